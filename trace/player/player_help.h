#ifndef PLAYER_HELP_H
#define PLAYER_HELP_H

#include <cstdint>

#include "player/player_screen.h"

// The player's help screen.

// helpPages is how many pages the list of every key of the player takes in a window of
// columns by rows: 1 where it fits whole.
std::int32_t helpPages(int columns, int rows, bool unicode);

// drawHelp lists every key of the player in a window of columns by rows: whole where it
// fits, else its page page (from 0; the last where there are fewer) with a last row that
// says which page of how many it is and which keys turn to the others.
PlayerScreen drawHelp(int columns, int rows, bool unicode, std::int32_t page = 0);

#endif
