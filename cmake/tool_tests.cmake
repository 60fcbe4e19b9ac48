# The tests that need a tool beside GoogleTest, each skipped (status 77) when its tool is
# missing, except in CI.
set(trace $<TARGET_FILE:bubble_trace>)
set(here ${PROJECT_SOURCE_DIR}/tests)

# The picture, read by a real XML parser and rendered (xmllint, rsvg-convert).
add_test(NAME SvgPicture.IsWellFormedAndRenders COMMAND bash ${here}/picture/svg_picture_check ${trace})
set_tests_properties(SvgPicture.IsWellFormedAndRenders PROPERTIES SKIP_RETURN_CODE 77)

# The JSON read by Node's own parser and held against the report; the page's pure modules
# under node:test; the module held against the program; the page walked in chromium by
# playwright-core, and looked at with axe-core (npm ci installs both).
find_program(NODE node)
if(NODE)
  add_test(NAME TraceJson.SaysWhatTheReportSays
    COMMAND ${NODE} ${here}/cli/trace_json_check.mjs ${trace})
  add_test(NAME PageModules.ReplayGradeAndSayAsTheProgramDoes
    COMMAND ${NODE} --test ${here}/page/modules_test.mjs)
  set_tests_properties(PageModules.ReplayGradeAndSayAsTheProgramDoes PROPERTIES
    ENVIRONMENT "BUBBLE_TRACE=${trace}")
  if(BROWSER_SORT)
    add_test(NAME TraceModule.SaysWhatTheProgramSays
      COMMAND ${NODE} ${here}/wasm/trace_module_check.mjs ${trace} ${page_module})
  endif()
  add_test(NAME Page.StepsThroughTheSortInABrowser COMMAND ${NODE} ${here}/page/page_test.mjs ${trace})
  add_test(NAME Page.AsksBeforeItShows COMMAND ${NODE} ${here}/page/page_predict_test.mjs ${trace})
  add_test(NAME Page.ReadsRightOnEveryScreenAndToEveryReader
    COMMAND ${NODE} ${here}/page/page_view_test.mjs ${trace})
  set_tests_properties(Page.StepsThroughTheSortInABrowser Page.AsksBeforeItShows
    Page.ReadsRightOnEveryScreenAndToEveryReader PROPERTIES SKIP_RETURN_CODE 77)
elseif(DEFINED ENV{CI})
  message(FATAL_ERROR "node is missing: install the Debian package nodejs")
else()
  message(STATUS "node is missing: the JSON and page checks are left out")
endif()

# The terminal player under a pseudo-terminal, read by Debian's terminal emulator for
# tests (python3-pyte).
if(CURSES_FOUND)
  find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(DEBIAN_PYTHON)
    add_test(NAME Player.StepsThroughTheSortInATerminal
      COMMAND ${DEBIAN_PYTHON} ${here}/player/player_test.py ${trace})
    set_tests_properties(Player.StepsThroughTheSortInATerminal PROPERTIES SKIP_RETURN_CODE 77)
  elseif(DEFINED ENV{CI})
    message(FATAL_ERROR "python3 is missing: install the Debian packages python3 and python3-pyte")
  endif()
endif()

# The manual pages render without a warning, and bubble_trace(1) lists what --help does.
add_test(NAME Manual.RendersAndListsTheOptionsOfHelp
  COMMAND bash ${here}/cli/manual_check ${trace} ${CMAKE_BINARY_DIR}/man)
set_tests_properties(Manual.RendersAndListsTheOptionsOfHelp PROPERTIES SKIP_RETURN_CODE 77)

# Installs into a fresh prefix and runs what was installed.
add_test(NAME Install.TheInstalledProgramsRun
  COMMAND bash ${here}/cli/install_check ${CMAKE_BINARY_DIR}
          ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_MANDIR}
          ${PROJECT_VERSION})

# Line and branch coverage of src/ and trace/, from every test but the one that sorts 2 GiB
# (which covers no line the others miss). Branches that the compiler adds for exceptions,
# and those on lines of nothing but braces (the clean-up after an exception), are left
# out; so are the few lines and branches marked GCOVR_EXCL in the sources, each with its
# reason. trace/player/player.cpp, the terminal player's loop, is tested only as a whole
# program under a pseudo-terminal (tests/player/player_test.py), and most of its ways out
# end the process by a signal, which writes no coverage data: what it draws,
# player_screen.cpp and core/replay.cpp, is measured. player_none.cpp is built only
# without ncurses.
if(COVERAGE)
  find_program(GCOVR gcovr REQUIRED)
  add_custom_target(coverage
    COMMAND find . -name "*.gcda" -delete
    COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure --exclude-regex TheLargestCount
    COMMAND ${GCOVR} --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
            --filter ${PROJECT_SOURCE_DIR}/trace/
            --exclude ${PROJECT_SOURCE_DIR}/trace/player/player.cpp
            --exclude ${PROJECT_SOURCE_DIR}/trace/player/player_none.cpp
            --exclude-throw-branches --exclude-unreachable-branches
            --txt - --print-summary --fail-under-line 100 --fail-under-branch 100 .
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS unit_tests program_tests
    USES_TERMINAL
    VERBATIM)
endif()
