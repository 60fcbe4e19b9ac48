# Static analysis and formatting, each a target of its own; a target is there only when
# its tool is installed. cppcheck reads the headers through the units that include them:
# a header read alone seems to leave its structs' members unused.
file(GLOB_RECURSE checked_units CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/trace/*.cpp
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.cpp)
file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
  ${CMAKE_SOURCE_DIR}/trace/*.cpp ${CMAKE_SOURCE_DIR}/trace/*.h
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
  ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.h
  ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)

find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
if(RUN_CLANG_TIDY)
  add_custom_target(tidy
    COMMAND ${RUN_CLANG_TIDY} -quiet -p ${CMAKE_BINARY_DIR}
            "${CMAKE_SOURCE_DIR}/(src|trace|tests|bench|tools)/.*[.]cpp$"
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
            -I ${CMAKE_SOURCE_DIR}/tools/page_pack
            -DBUBBLE_TRACE_VERSION="0" -DTRACE_VERSION="0"
            ${checked_units}
    USES_TERMINAL
    VERBATIM)
endif()

# The format of every language the project is written in, and the lint of its scripts:
# clang-format for the C++; Prettier and ESLint, which npm ci brings as the lockfile pins
# them, for the JavaScript; black and flake8, Debian's, for the Python. format-check runs
# those that are here and names what brings each one that is not; in CI all must be here.
file(GLOB_RECURSE checked_scripts CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/trace/page/script/*.js ${CMAKE_SOURCE_DIR}/tests/*.mjs
  ${CMAKE_SOURCE_DIR}/bench/*.mjs ${CMAKE_SOURCE_DIR}/tools/*.mjs)
list(APPEND checked_scripts ${CMAKE_SOURCE_DIR}/eslint.config.mjs)
set(checked_python ${CMAKE_SOURCE_DIR}/tests/player/player_test.py
  ${CMAKE_SOURCE_DIR}/tests/player/player_yourself_test.py
  ${CMAKE_SOURCE_DIR}/tools/player_picture.py)

find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
set(node_tools ${CMAKE_SOURCE_DIR}/node_modules/.bin)
find_program(NODE_FOR_CHECKS node)
find_program(BLACK black)
find_program(FLAKE8 flake8)
set(format_checks "")
set(format_writes "")
set(format_missing "")
if(CLANG_FORMAT)
  list(APPEND format_checks COMMAND ${CLANG_FORMAT} --dry-run --Werror ${checked_sources})
  list(APPEND format_writes COMMAND ${CLANG_FORMAT} -i ${checked_sources})
else()
  list(APPEND format_missing "clang-format (the Debian package clang-format)")
endif()
if(NODE_FOR_CHECKS AND EXISTS ${node_tools}/prettier AND EXISTS ${node_tools}/eslint)
  list(APPEND format_checks
    COMMAND ${node_tools}/prettier --check --log-level warn ${checked_scripts}
    COMMAND ${node_tools}/eslint --max-warnings 0 ${checked_scripts})
  list(APPEND format_writes COMMAND ${node_tools}/prettier --write --log-level warn ${checked_scripts})
else()
  list(APPEND format_missing "Prettier and ESLint (npm ci)")
endif()
if(BLACK AND FLAKE8)
  list(APPEND format_checks
    COMMAND ${BLACK} --quiet --check ${checked_python}
    COMMAND ${FLAKE8} ${checked_python})
  list(APPEND format_writes COMMAND ${BLACK} --quiet ${checked_python})
else()
  list(APPEND format_missing "black and flake8 (the Debian packages black and flake8)")
endif()
foreach(missing IN LISTS format_missing)
  if(in_ci)
    message(FATAL_ERROR "format-check needs ${missing}: CI must not pass by skipping it")
  endif()
  message(STATUS "format-check will not check what needs ${missing}")
  list(APPEND format_checks COMMAND ${CMAKE_COMMAND} -E echo "format-check: not checked, for want of ${missing}")
endforeach()
add_custom_target(format-check ${format_checks} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
add_custom_target(format ${format_writes} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
