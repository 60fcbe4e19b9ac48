/*
 * Turns a recorded sort and one frame of its replay into rows of styled cells, and keeps nothing
 * between calls. The Layout computed from the record and the window's width is handed to the bars
 * and to the marks alike, which is what keeps them in the same columns. For the bars, the rows are
 * first split around the zero line, that split gives the scale, and the scale turns each value
 * into eighths of a row that become cells. The list of values needs no Layout, since it sets its
 * own cell width.
 */
#include "player/player_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The glyph of a cell that a bar fills by eighths (0 to 8) from its bottom.
const char* const lowerEighths[] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

}  // namespace

Layout layOut(const TraceRecord& record, int columns)
{
    const auto count = static_cast<std::int32_t>(record.input.size());
    Layout layout;
    // 12 values in 80 columns get slots of 6, bars of 5 and a left margin of (80 - 72) / 2 = 4.
    // With more values than columns the slot is 0, so no bar is drawn and no numbers fit. The max
    // guards the division when there are no values.
    layout.slot = std::min(8, columns / std::max(count, 1));
    layout.barWidth = layout.slot >= 2 ? layout.slot - 1 : layout.slot;
    layout.left = (columns - layout.slot * count) / 2;
    std::size_t longestValue = 0;
    std::size_t longestGreater = 0;
    for (std::size_t i = 0; i < record.input.size(); ++i) {
        longestValue = std::max(longestValue, std::to_string(record.input[i]).size());
        longestGreater =
            std::max(longestGreater, std::to_string(record.prediction.greaterBefore[i]).size());
    }
    // Strictly less, so that a blank is left between neighbouring numbers.
    layout.numbersFit = static_cast<int>(longestValue) < layout.slot;
    layout.greaterFits = layout.numbersFit && static_cast<int>(longestGreater) < layout.slot;
    return layout;
}

bool isCompared(const Frame& frame, std::int32_t i)
{
    // A frame may compare nothing; its pointer is then null and no bar is marked.
    const Comparison* const c = frame.compared;
    return c != nullptr && (i == c->position || i == c->position + 1);
}

std::vector<Cell> numbersRow(const std::vector<std::int32_t>& numbers, int columns, int left,
                             int slot, int barWidth)
{
    std::vector<Cell> row(toSize(columns));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string text = std::to_string(numbers[i]);
        const int from = left + static_cast<int>(i) * slot;
        // An odd blank goes to the left: 2 digits over a bar of 5 start at (5 - 2 + 1) / 2 = 2.
        const int start = std::max(from, from + (barWidth - static_cast<int>(text.size()) + 1) / 2);
        for (std::size_t k = 0; k < text.size(); ++k) {
            row[toSize(start + static_cast<int>(k))].glyph = text[k];
        }
    }
    return row;
}

std::vector<std::vector<Cell>> barRows(const TraceRecord& record, const Frame& frame,
                                       const Layout& layout, int columns, int chartRows,
                                       bool unicode)
{
    // Both start at 0, so the range includes the zero line even when all values have one sign.
    // They come from the input, not the frame, so the scale stays the same from step to step.
    std::int64_t low = 0;
    std::int64_t high = 0;
    for (const std::int32_t v : record.input) {
        low = std::min<std::int64_t>(low, v);
        high = std::max<std::int64_t>(high, v);
    }
    const int rowsAbove = rowsAboveZero(chartRows, low, high);
    const double scale = eighthsPerUnit(chartRows, rowsAbove, low, high);
    // One row more than chartRows: the zero line takes the row at index rowsAbove.
    std::vector<std::vector<Cell>> chart(toSize(chartRows + 1), std::vector<Cell>(toSize(columns)));
    for (int column = 0; column < columns; ++column) {
        chart[toSize(rowsAbove)][toSize(column)].glyph = unicode ? "─" : "-";
    }
    const auto count = static_cast<std::int32_t>(frame.values.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t v = frame.values[toSize(i)];
        const std::uint8_t paint = !isCompared(frame, i)       ? stylePlain
                                   : frame.compared->exchanged ? styleExchanged
                                                               : styleCompared;
        const auto column = [&](int k) { return toSize(layout.left + i * layout.slot + k); };
        if (v == 0) {
            for (int k = 0; k < layout.barWidth; ++k) {
                chart[toSize(rowsAbove)][column(k)] = {unicode ? "━" : "o", paint};
            }
            continue;
        }
        // Widened before the absolute value is taken, as that of the lowest 32-bit value does not
        // fit in 32 bits.
        const auto magnitude = static_cast<double>(std::llabs(static_cast<std::int64_t>(v)));
        // With 1 beside 1000 in 10 rows the scale is 0.08, which rounds to 0; the max still shows
        // one eighth.
        const int eighths = std::max(1, static_cast<int>(std::lround(magnitude * scale)));
        const std::vector<Cell> cells = barCells(v, eighths, paint, unicode);
        for (std::size_t r = 0; r < cells.size(); ++r) {
            const int out = static_cast<int>(r);
            // The first cell touches the zero line, and later ones move away from it, upwards or
            // downwards by sign.
            const int chartRow = v > 0 ? rowsAbove - 1 - out : rowsAbove + 1 + out;
            for (int k = 0; k < layout.barWidth; ++k) {
                chart[toSize(chartRow)][column(k)] = cells[r];
            }
        }
    }
    return chart;
}

void addMarkRows(std::vector<std::vector<Cell>>& rows, const Frame& frame, const Layout& layout,
                 int columns)
{
    std::vector<Cell> marks(toSize(columns));
    std::vector<Cell> band(toSize(columns));
    const auto count = static_cast<std::int32_t>(frame.values.size());
    for (std::int32_t i = 0; i < count; ++i) {
        // At the last step the bound is no longer marked.
        const bool bound = i == frame.bound && frame.step < frame.lastStep;
        for (int column = 0; column < layout.barWidth; ++column) {
            const std::size_t x = toSize(layout.left + i * layout.slot + column);
            if (isCompared(frame, i)) {
                const bool exchanged = frame.compared->exchanged;
                marks[x] = {exchanged ? "x" : "^", exchanged ? styleExchanged : styleCompared};
            }
            // The settled tail is tested first, so it hides the bound where both fall on one
            // position.
            if (i >= frame.settledFrom) {
                band[x].glyph = "=";
            } else if (bound) {
                band[x].glyph = "|";
            }
        }
    }
    rows.push_back(marks);
    rows.push_back(band);
}

std::vector<std::vector<Cell>> valueList(const TraceRecord& record, const Frame& frame, int columns)
{
    const std::size_t count = frame.values.size();
    std::size_t longest = 0;
    for (const std::int32_t v : record.input) {
        longest = std::max(longest, std::to_string(v).size());
    }
    const std::size_t cell = std::to_string(count).size() + 3 + longest + 2;  // "[i] v" and blanks
    // The last cell of a row needs no blanks after it, hence the 2 added. With 12 values of up to
    // 3 characters a cell is 2 + 3 + 3 + 2 = 10 wide, and 78 columns hold 80 / 10 = 8. At least 1,
    // since the loop divides by it.
    const std::size_t perRow = std::max<std::size_t>(1, (toSize(columns) + 2) / cell);
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % perRow == 0) {
            rows.emplace_back(toSize(columns));
        }
        const auto position = static_cast<std::int32_t>(i);
        const std::uint8_t style = !isCompared(frame, position) ? stylePlain
                                   : frame.compared->exchanged  ? styleExchanged
                                                                : styleCompared;
        const std::string text = "[" + std::to_string(i) + "] " + std::to_string(frame.values[i]);
        for (std::size_t k = 0; k < text.size(); ++k) {
            rows.back()[i % perRow * cell + k] = {std::string(1, text[k]), style};
        }
    }
    return rows;
}

double eighthsPerUnit(int chartRows, int rowsAbove, std::int64_t low, std::int64_t high)
{
    // A side without values sets no limit.
    const double up = high > 0 ? 8.0 * rowsAbove / static_cast<double>(high) : 0.0;
    const double down = low < 0 ? 8.0 * (chartRows - rowsAbove) / static_cast<double>(-low) : 0.0;
    // With both signs, the side with less room for its largest value limits the scale for both.
    if (high > 0 && low < 0) {
        return std::min(up, down);
    }
    return high > 0 ? up : low < 0 ? down : 8.0;
}

int rowsAboveZero(int chartRows, std::int64_t low, std::int64_t high)
{
    // When all values are 0 this gives no rows above, so the zero line is the top row.
    if (low == 0 || high == 0) {
        return high > 0 ? chartRows : 0;
    }
    const std::int64_t span = std::max<std::int64_t>(high - low, 1);
    // Half the span is added to round to the nearest row: for 10 rows and values from -5 to 10,
    // (100 + 7) / 15 = 7.
    const int share = static_cast<int>((chartRows * high + span / 2) / span);
    // Every split that leaves each side a row, the share's kept where another draws as large.
    int best = std::clamp(share, 1, std::max(chartRows - 1, 1));
    for (int above = 1; above < chartRows; ++above) {
        const double scale = eighthsPerUnit(chartRows, above, low, high);
        const double bestScale = eighthsPerUnit(chartRows, best, low, high);
        // Strictly greater, so a tie keeps the share: in that example 6 and 7 rows above both give
        // 4.8 eighths per unit, and 7 stays.
        if (scale > bestScale) {
            best = above;
        }
    }
    return best;
}

std::vector<Cell> barCells(std::int32_t value, int eighths, std::uint8_t style, bool unicode)
{
    std::vector<Cell> cells;
    for (int r = 0; r * 8 < eighths; ++r) {
        // 19 eighths make cells of 8, 8 and 3.
        const int filled = std::min(8, eighths - r * 8);
        Cell cell;
        cell.style = style;
        if (!unicode) {
            cell.glyph = filled >= 4 ? "#" : ".";  // a part of a cell, but seen
        } else if (value > 0 || filled == 8) {
            cell.glyph = lowerEighths[filled];
        } else {
            // The top part of a cell: the bottom part's glyph, colours swapped.
            cell.glyph = lowerEighths[8 - filled];
            // For 3 eighths the glyph is the lower 5; swapping the colours leaves the top 3 in the
            // bar's colour. A full cell never comes here, as its counterpart would be a blank.
            cell.style = static_cast<std::uint8_t>(cell.style | styleReverse);
        }
        cells.push_back(cell);
    }
    return cells;
}

bool fontHasEighths(std::string_view term)
{
    // The hyphen is part of the test, so a name that merely begins with "linux" does not match.
    return term != "linux" && term.substr(0, 6) != "linux-";
}

Cell withoutEighths(const Cell& cell)
{
    if (cell.glyph == "━") {
        return {"o", cell.style};
    }
    // Runs from 1 to 7, leaving the blank and the full block as they are.
    for (int filled = 1; filled < 8; ++filled) {
        if (cell.glyph == lowerEighths[filled]) {
            // A top part below the zero line is the bottom part's glyph, colours swapped.
            const bool hanging = (cell.style & styleReverse) != 0;
            // Undoes the complement taken in barCells: a reversed glyph of 5 eighths stands for 3,
            // which becomes '.'.
            const int part = hanging ? 8 - filled : filled;
            return {part >= 4 ? "#" : ".", static_cast<std::uint8_t>(cell.style & ~styleReverse)};
        }
    }
    return cell;
}
