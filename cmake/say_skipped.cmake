# Run by ctest after the tests: one line for each test that did not run, naming the Debian
# packages or the command (npm ci) that bring what it needs.
# Usage: cmake -D folder=FOLDER_OF_SKIPS -P cmake/say_skipped.cmake
file(GLOB skips ${folder}/*)
list(LENGTH skips count)
if(count EQUAL 0)
  message("No test was skipped.")
  return()
endif()
list(SORT skips)
message("${count} tests did not run, for want of what each line names:")
foreach(skip IN LISTS skips)
  file(READ ${skip} line)
  string(STRIP "${line}" line)
  message("  ${line}")
endforeach()
