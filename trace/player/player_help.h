#ifndef PLAYER_HELP_H
#define PLAYER_HELP_H

#include "player/player_screen.h"

// The player's help screen.

// drawHelp lists every key of the player in a window of columns by rows.
PlayerScreen drawHelp(int columns, int rows, bool unicode);

#endif
