#ifndef PLAYER_TEXT_H
#define PLAYER_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/replay.h"
#include "player/player_bars.h"
#include "player/player_screen.h"

// The player's words around the chart, wrapped to the window's width.

// wrap breaks text into lines of at most width columns at blanks; a word longer than a
// line stands alone on its line, whole. The text is ASCII but for the arrows of the keys
// line, which are one column each.
std::vector<std::string> wrap(const std::string& text, int width);

// textRow is text in a row of columns cells painted with style, cut at the width.
std::vector<Cell> textRow(const std::string& text, int columns, std::uint8_t style);

// addText adds lines to rows, a row each.
void addText(std::vector<std::vector<Cell>>& rows, const std::vector<std::string>& lines,
             int columns, std::uint8_t style = stylePlain);

// Text is the text of a window columns wide, wrapped, and the rows that it and the rows of
// numbers, marks and the zero line take.
struct Text {
    Layout layout;
    std::vector<std::vector<std::string>> above;
    std::vector<std::vector<std::string>> below;
    int rowsBesideBars = 0;
};

// textFor lays out the text of frame in a window columns wide: above the chart the pass,
// the step and the counts, and the end's rows; below it the pair spelled out, the why line,
// the four forms with state.showsForms, the legend, and the keys, or note in their place
// where it is not empty. Each takes as many rows at every step, so that the chart stands
// still.
Text textFor(const Replay& replay, const Frame& frame, const PlayerState& state, int columns,
             bool unicode, const std::string& note = "");

#endif
