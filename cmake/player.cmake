# The terminal player of bubble_trace --play, drawn with ncurses: a build without ncurses
# links player_none.cpp in its place, which refuses --play and says what to install.
option(REQUIRE_PLAYER "Stop when ncurses, for bubble_trace --play, is missing" ${in_ci})
set(CURSES_NEED_WIDE TRUE)
find_package(Curses QUIET)
if(CURSES_FOUND)
  trace_layer(player SOURCES player/player_keys.cpp player/player_playback.cpp player/player_bars.cpp
    player/player_text.cpp player/player_help.cpp player/player_screen.cpp
    player/player_yourself.cpp player/player_yourself_screen.cpp
    player/player_terminal.cpp player/player.cpp USES core
    LINKS ${CURSES_LIBRARIES})
  target_include_directories(trace_player PRIVATE ${CURSES_INCLUDE_DIRS})
elseif(REQUIRE_PLAYER)
  message(FATAL_ERROR "ncurses is missing: install the Debian package libncurses-dev")
else()
  message(STATUS "ncurses is missing: bubble_trace is built without --play")
  trace_layer(player SOURCES player/player_keys.cpp player/player_playback.cpp player/player_bars.cpp
    player/player_text.cpp player/player_help.cpp player/player_screen.cpp
    player/player_yourself.cpp player/player_yourself_screen.cpp
    player/player_none.cpp
    USES core)
endif()
