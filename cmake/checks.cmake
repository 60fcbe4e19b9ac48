# Static analysis and formatting, each a target of its own; a target is there only when
# its tool is installed. cppcheck reads the headers through the units that include them:
# a header read alone seems to leave its structs' members unused.
file(GLOB_RECURSE checked_units CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/trace/*.cpp
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.cpp)
file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
  ${CMAKE_SOURCE_DIR}/trace/*.cpp ${CMAKE_SOURCE_DIR}/trace/*.h
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
  ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.h)

find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
if(RUN_CLANG_TIDY)
  add_custom_target(tidy
    COMMAND ${RUN_CLANG_TIDY} -quiet -p ${CMAKE_BINARY_DIR}
            "${CMAKE_SOURCE_DIR}/(src|trace|tests|bench)/.*[.]cpp$"
    USES_TERMINAL
    VERBATIM)
endif()

find_program(CPPCHECK cppcheck)
if(CPPCHECK)
  add_custom_target(cppcheck
    COMMAND ${CPPCHECK} --quiet --error-exitcode=1 --inline-suppr --std=c++17 --language=c++
            --enable=warning,style,performance,portability --suppress=useStlAlgorithm
            --library=googletest --library=posix
            -I ${CMAKE_SOURCE_DIR}/src -I ${CMAKE_SOURCE_DIR}/trace -I ${CMAKE_SOURCE_DIR}/tests
            -DBUBBLE_TRACE_VERSION="0" -DTRACE_VERSION="0"
            ${checked_units}
    USES_TERMINAL
    VERBATIM)
endif()

find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
if(CLANG_FORMAT)
  add_custom_target(format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${checked_sources}
    VERBATIM)
  add_custom_target(format
    COMMAND ${CLANG_FORMAT} -i ${checked_sources}
    VERBATIM)
endif()
