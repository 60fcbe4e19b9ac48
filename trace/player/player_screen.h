#ifndef PLAYER_SCREEN_H
#define PLAYER_SCREEN_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/replay.h"
#include "core/words.h"

// What bubble_trace --play draws, worked out apart from the terminal: a grid of cells, one
// column each, from a frame of the replay and the window's size.

// How a cell is painted, beside its character; a terminal without colour still shows the
// marks by their characters.
enum Style : std::uint8_t {
    stylePlain = 0,
    styleReverse = 1,    // the cell's colours swapped: an upper part of a cell filled
    styleCompared = 2,   // the pair compared
    styleExchanged = 4,  // the pair exchanged
    styleBold = 8,
};

struct Cell {
    std::string glyph = " ";  // one character, UTF-8
    std::uint8_t style = stylePlain;
};

struct PlayerState {
    std::int32_t stepsPerSecond = 2;
    bool playing = false;
    // While a step is being typed after ':', its digits so far; the keys line then asks
    // for it.
    std::optional<std::string> goTo;
    bool showsForms = false;  // a line for each of the four forms, under the chart
};

struct PlayerScreen {
    // False when the window is too small for the values: rows then holds one message.
    bool fits = true;
    std::vector<std::vector<Cell>> rows;
};

// The narrowest window that shows count values: a column a value, and 20 at least. Its
// text wraps to the width; below three rows of bars the window is too small (six values
// need 18 rows at 80 columns, 19 at 60).
constexpr int playerMinimumColumns = 20;

// drawPlayer lays out frame of replay in a window of columns by rows (each at least 1):
// the step in words, its pass and counters, the values as bars of block characters on a
// zero line (eighth blocks for their tops; without unicode, '#' and '-'), their numbers
// and the greater values before each while they fit, the marks of the pair compared or
// exchanged, the settled tail and the pass's last position, with showsForms the four
// forms of the sort at this step, and the keys on the last row.
// A window too small for them gets one message, which says what size would do.
PlayerScreen drawPlayer(const Replay& replay, const Frame& frame, const PlayerState& state,
                        int columns, int rows, bool unicode);

// tooSmallScreen is the one message of a window of columns by rows too small for what it
// shows, which needs neededColumns by neededRows: it says both sizes.
PlayerScreen tooSmallScreen(int columns, int rows, int neededColumns, int neededRows);

// The text of the screen, a line a row with its trailing blanks dropped: for tests.
std::string screenText(const PlayerScreen& screen);

#endif
