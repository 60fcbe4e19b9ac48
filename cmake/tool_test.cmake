# tool_test, which adds a test that needs a tool beside GoogleTest, and the list of the
# tests that did not run at the end of the run. in_ci is ON where a missing tool must stop
# the configure.

# What did not run, said where the run ends: before the tests, ctest empties the folder of
# skips; a skipped test leaves there one line that names it and what brings its tool; after
# them (even when some failed), ctest prints those lines, so that they are the run's last.
set(skipped_folder ${CMAKE_BINARY_DIR}/skipped)
set(say_skipped ${CMAKE_CURRENT_LIST_DIR}/say_skipped.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CTestCustom.cmake.in ${CMAKE_BINARY_DIR}/CTestCustom.cmake
  @ONLY)

# tool_test(NAME FOUND variable NEEDS "what brings it" COMMAND command...) adds test NAME,
# which runs COMMAND when variable is true.
function(tool_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "FOUND;NEEDS" "COMMAND")
  if(${test_FOUND})
    add_test(NAME ${name} COMMAND ${test_COMMAND})
  elseif(in_ci)
    message(FATAL_ERROR "${name} needs ${test_NEEDS}: CI must not pass by skipping it")
  else()
    message(STATUS "${name} will be skipped: it needs ${test_NEEDS}")
    # It says why, leaves that line in the folder of skips, and ends with 77: skipped.
    add_test(NAME ${name} COMMAND sh -c [[mkdir -p "$1" && echo "$2" | tee "$1/$3.txt"; exit 77]]
      sh ${skipped_folder} "${name} needs ${test_NEEDS}" ${name})
  endif()
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
