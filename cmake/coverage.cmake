# Line and branch coverage of src/ and trace/, from every test but the one that sorts 2 GiB
# (which covers no line the others miss). Branches that the compiler adds for exceptions,
# and those on lines of nothing but braces (the clean-up after an exception), are left
# out; so are the few lines and branches marked GCOVR_EXCL in the sources, each with its
# reason. trace/player/player.cpp, the terminal player's loop, and player_terminal.cpp, its
# terminal, are tested only as a whole program under a pseudo-terminal
# (tests/player/player_test.py), and most of their ways out end the process by a signal,
# which writes no coverage data: what the player does with each key (player_playback.cpp),
# what it draws (player_screen.cpp) and core/replay.cpp are measured. player_none.cpp is
# built only without ncurses.
if(COVERAGE)
  find_program(GCOVR gcovr REQUIRED)
  add_custom_target(coverage
    COMMAND find . -name "*.gcda" -delete
    COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure --exclude-regex TheLargestCount
    COMMAND ${GCOVR} --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
            --filter ${PROJECT_SOURCE_DIR}/trace/
            --exclude ${PROJECT_SOURCE_DIR}/trace/player/player.cpp
            --exclude ${PROJECT_SOURCE_DIR}/trace/player/player_terminal.cpp
            --exclude ${PROJECT_SOURCE_DIR}/trace/player/player_none.cpp
            --exclude-throw-branches --exclude-unreachable-branches
            --txt - --print-summary --fail-under-line 100 --fail-under-branch 100 .
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS unit_tests program_tests language_tests page_pack_tests carried_language_tests
    USES_TERMINAL
    VERBATIM)
endif()
