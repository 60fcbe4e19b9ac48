#ifndef PLAYER_BARS_H
#define PLAYER_BARS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/replay.h"
#include "core/trace_record.h"
#include "player/player_screen.h"

// The player's chart: where the values go across the window, their bars on the zero line at
// one scale for both signs, the marks under them, and their numbers or their list.

// toSize is i as an index, for i >= 0.
inline std::size_t toSize(std::int64_t i)
{
    return static_cast<std::size_t>(i);
}

// Layout is where the values go across the window: each value a slot of columns from left,
// a bar filling barWidth of it (all but a blank between bars wherever a slot has two
// columns or more, so that equal neighbours never merge into one block), and which rows of
// numbers fit, each number in its slot with a blank.
struct Layout {
    int slot = 1;
    int barWidth = 1;
    int left = 0;
    bool numbersFit = false;
    bool greaterFits = false;
};

// layOut places the values of record across a window columns wide.
Layout layOut(const TraceRecord& record, int columns);

// isCompared is whether the bar at position i is one of the pair that frame compares.
bool isCompared(const Frame& frame, std::int32_t i);

// numbersRow is a row of numbers, each centred under its bar: the bars of slot columns from
// left, each barWidth wide. Each number fits its slot.
std::vector<Cell> numbersRow(const std::vector<std::int32_t>& numbers, int columns, int left,
                             int slot, int barWidth);

// barRows is the chart: chartRows rows and the zero line, the rows above it for positive
// values and those below for negative ones, split so that the values' common scale is the
// largest; a value fills its column by eighths of a row at that scale, any value but 0 at
// least one eighth, and a 0 is marked on the zero line.
std::vector<std::vector<Cell>> barRows(const TraceRecord& record, const Frame& frame,
                                       const Layout& layout, int columns, int chartRows,
                                       bool unicode);

// addMarkRows adds to rows what stands under the bars and their numbers: the marks of the
// pair compared, then the band of the settled tail with the pass's last position.
void addMarkRows(std::vector<std::vector<Cell>>& rows, const Frame& frame, const Layout& layout,
                 int columns);

// valueList is the values listed, for values too wide for their columns: "[i] v" each in a
// cell as wide as the widest position and value make it, as many cells to a row as the
// width takes, the pair compared in its marks' style. Every step takes as many rows, its
// values being the input's in another order.
std::vector<std::vector<Cell>> valueList(const TraceRecord& record, const Frame& frame,
                                         int columns);

// rowsAboveZero is how many of chartRows rows (at least 2 where both signs have values)
// stand above the zero line for values from low <= 0 to high >= 0: all of them or none
// where the values have one sign; else the split, a row at least on each side, that draws
// them at the largest common scale (so that the largest of each side is as tall as the
// whole rows allow it at that scale), of two such the nearer to each side's share.
int rowsAboveZero(int chartRows, std::int64_t low, std::int64_t high);

// eighthsPerUnit is the scale of the bars, in eighths of a row for 1, with rowsAbove of
// chartRows rows above the zero line: the largest at which the values from low to high
// fit their sides; 8 where there are none but 0.
double eighthsPerUnit(int chartRows, int rowsAbove, std::int64_t low, std::int64_t high);

// barCells is the cells of a bar of value that fills eighths eighths of rows, from the
// zero line out, painted with style: whole cells, and the last one filled in part. A
// negative bar hangs from the line, so its part is the top of its cell, drawn as the
// bottom part's glyph with the colours swapped. Without unicode a cell at least half full
// is '#', one less full '.'.
std::vector<Cell> barCells(std::int32_t value, int eighths, std::uint8_t style, bool unicode);

// fontHasEighths is whether the font of the terminal of that TERM draws the eighths of a
// cell (U+2581 to U+2587) and the heavy line that marks a 0: not the Linux console's
// ("linux", "linux-16color"...), whose fonts hold the full block and the light line alone.
bool fontHasEighths(std::string_view term);

// withoutEighths is cell as a font without the eighths shows it: a bar's top part as
// barCells draws it without unicode, '#' at least half full and '.' less, and a 0's mark
// as 'o'; any other cell as it is.
Cell withoutEighths(const Cell& cell);

#endif
