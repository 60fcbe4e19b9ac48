#include "player/player_screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

std::size_t at(std::int64_t i)
{
    return static_cast<std::size_t>(i);
}

// wrap breaks text into lines of at most width columns at blanks; a word longer than a
// line stands alone on its line, whole. The text is ASCII but for the arrows of the keys
// line, which are one column each.
std::vector<std::string> wrap(const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    int used = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) {
            to = text.size();
        }
        const std::string word = text.substr(from, to - from);
        int wide = 0;
        for (const char c : word) {
            wide += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        if (used > 0 && used + 1 + wide > width) {
            lines.push_back(line);
            line.clear();
            used = 0;
        }
        line += (used > 0 ? " " : "") + word;
        used += (used > 0 ? 1 : 0) + wide;
        from = to + 1;
    }
    lines.push_back(line);
    return lines;
}

std::vector<Cell> textRow(const std::string& text, int columns, std::uint8_t style)
{
    std::vector<Cell> row(at(columns));
    std::size_t column = 0;
    for (std::size_t i = 0; i < text.size() && column < row.size(); ++column) {
        std::size_t length = 1;
        while (i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        row[column] = {text.substr(i, length), style};
        i += length;
    }
    return row;
}

void addText(std::vector<std::vector<Cell>>& rows, const std::vector<std::string>& lines,
             int columns, std::uint8_t style = stylePlain)
{
    for (const std::string& line : lines) {
        rows.push_back(textRow(line, columns, style));
    }
}

std::string of(std::int64_t made, std::int64_t total)
{
    return std::to_string(made) + " of " + std::to_string(total);
}

// A row of numbers, each centred under its bar: the bars of slot columns from left, each
// barWidth wide. Each number fits its slot.
std::vector<Cell> numbersRow(const std::vector<std::int32_t>& numbers, int columns, int left,
                             int slot, int barWidth)
{
    std::vector<Cell> row(at(columns));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string text = std::to_string(numbers[i]);
        const int from = left + static_cast<int>(i) * slot;
        const int start = std::max(from, from + (barWidth - static_cast<int>(text.size()) + 1) / 2);
        for (std::size_t k = 0; k < text.size(); ++k) {
            row[at(start + static_cast<int>(k))].glyph = text[k];
        }
    }
    return row;
}

// The glyph of a cell that a bar fills by eighths (0 to 8) from its bottom.
const char* const lowerEighths[] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

// Where the values go across the window: each value a slot of columns from left, a bar
// filling barWidth of it (all but a blank between bars wherever a slot has two columns or
// more, so that equal neighbours never merge into one block), and
// which rows of numbers fit, each number in its slot with a blank.
struct Layout {
    int slot = 1;
    int barWidth = 1;
    int left = 0;
    bool numbersFit = false;
    bool greaterFits = false;
};

Layout layOut(const TraceRecord& record, int columns)
{
    const auto count = static_cast<std::int32_t>(record.input.size());
    Layout layout;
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
    layout.numbersFit = static_cast<int>(longestValue) < layout.slot;
    layout.greaterFits = layout.numbersFit && static_cast<int>(longestGreater) < layout.slot;
    return layout;
}

// Whether the bar at position i is one of the pair that frame compares.
bool isCompared(const Frame& frame, std::int32_t i)
{
    const Comparison* const c = frame.compared;
    return c != nullptr && (i == c->position || i == c->position + 1);
}

// The text above the bars: the pass and its bound, the step and the counters.
std::vector<std::string> textAbove(const Replay& replay, const Frame& frame)
{
    const SortCounts& totals = replay.record->totals;
    std::string passLine = passWords(replay, frame);
    if (const std::string bound = boundWords(frame); !bound.empty()) {
        passLine += " " + bound;
    }
    std::vector<std::string> above;
    above.push_back(passLine);
    above.push_back(stepWords(frame));
    above.push_back("comparisons " + of(frame.step, totals.comparisons) + "   exchanges " +
                    of(frame.exchanges, totals.exchanges));
    above.push_back("out-of-order pairs left " + std::to_string(frame.outOfOrderLeft) + "   step " +
                    of(frame.step, frame.lastStep));
    return above;
}

// The keys that matter most, in 60 columns, or the step being typed after ':'.
std::string keysLine(const PlayerState& state, bool unicode)
{
    if (state.goTo) {
        return "Go to step: " + *state.goTo + "_  (Enter goes, Esc does not)";
    }
    return std::string("? help  ") + (unicode ? "← → step" : "h l step") +
           "  PgUp PgDn pass  Space " + (state.playing ? "pause" : "play") + "  " +
           std::to_string(state.stepsPerSecond) + "/s  q quit";
}

// The text below the bars: the pair compared where the numbers do not show it, why the
// sort makes its passes, the marks' legend and the keys.
std::vector<std::string> textBelow(const Replay& replay, const Frame& frame,
                                   const PlayerState& state, const Layout& layout, bool unicode,
                                   const std::string& note)
{
    const TraceRecord& record = *replay.record;
    std::vector<std::string> below;
    if (!layout.numbersFit && frame.compared != nullptr) {
        for (const std::int32_t i : {frame.compared->position, frame.compared->position + 1}) {
            below.push_back("[" + std::to_string(i) + "] " + std::to_string(frame.values[at(i)]) +
                            ": " + std::to_string(frame.greater[at(i)]) + " greater before it");
        }
    }
    std::int32_t most = 0;
    for (const std::int32_t greater : frame.greater) {
        most = std::max(most, greater);
    }
    const std::string why =
        std::to_string(most) + " now, " + std::to_string(record.prediction.mostGreaterBefore) +
        " in the input, so " + countWords(record.totals.passes, "pass", "passes") + " (1 + " +
        std::to_string(record.prediction.mostGreaterBefore) + ").";
    below.push_back(layout.greaterFits && !frame.values.empty()
                        ? "Under each value, the greater values before it: at most " + why
                        : "The most greater values before any one value: " + why);
    if (state.showsForms) {
        // The four forms stepped with this one, a comparison each a step.
        for (const FormRecord& form : record.forms) {
            below.push_back(formWords(form, frame.step));
        }
    }
    below.emplace_back("^ compared  x exchanged  = settled  | the pass's last");
    below.push_back(note.empty() ? keysLine(state, unicode) : note);
    return below;
}

// The chart: chartRows rows and the zero line, the rows above it for positive values and
// those below for negative ones, split so that the values' common scale is the largest; a
// value fills its column by eighths of a row at that scale, any value but 0 at least one
// eighth, and a 0 is marked on the zero line.
std::vector<std::vector<Cell>> barRows(const TraceRecord& record, const Frame& frame,
                                       const Layout& layout, int columns, int chartRows,
                                       bool unicode)
{
    std::int64_t low = 0;
    std::int64_t high = 0;
    for (const std::int32_t v : record.input) {
        low = std::min<std::int64_t>(low, v);
        high = std::max<std::int64_t>(high, v);
    }
    const int rowsAbove = rowsAboveZero(chartRows, low, high);
    const double scale = eighthsPerUnit(chartRows, rowsAbove, low, high);
    std::vector<std::vector<Cell>> chart(at(chartRows + 1), std::vector<Cell>(at(columns)));
    for (int column = 0; column < columns; ++column) {
        chart[at(rowsAbove)][at(column)].glyph = unicode ? "─" : "-";
    }
    const auto count = static_cast<std::int32_t>(frame.values.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t v = frame.values[at(i)];
        const std::uint8_t paint = !isCompared(frame, i)       ? stylePlain
                                   : frame.compared->exchanged ? styleExchanged
                                                               : styleCompared;
        const auto column = [&](int k) { return at(layout.left + i * layout.slot + k); };
        if (v == 0) {
            for (int k = 0; k < layout.barWidth; ++k) {
                chart[at(rowsAbove)][column(k)] = {unicode ? "━" : "o", paint};
            }
            continue;
        }
        const auto magnitude = static_cast<double>(std::llabs(static_cast<std::int64_t>(v)));
        const int eighths = std::max(1, static_cast<int>(std::lround(magnitude * scale)));
        const std::vector<Cell> cells = barCells(v, eighths, paint, unicode);
        for (std::size_t r = 0; r < cells.size(); ++r) {
            const int out = static_cast<int>(r);
            const int chartRow = v > 0 ? rowsAbove - 1 - out : rowsAbove + 1 + out;
            for (int k = 0; k < layout.barWidth; ++k) {
                chart[at(chartRow)][column(k)] = cells[r];
            }
        }
    }
    return chart;
}

// Under the bars and their numbers, added to rows: the marks of the pair compared, then the
// band of the settled tail with the pass's last position.
void addMarkRows(std::vector<std::vector<Cell>>& rows, const Frame& frame, const Layout& layout,
                 int columns)
{
    std::vector<Cell> marks(at(columns));
    std::vector<Cell> band(at(columns));
    const auto count = static_cast<std::int32_t>(frame.values.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const bool bound = i == frame.bound && frame.step < frame.lastStep;
        for (int column = 0; column < layout.barWidth; ++column) {
            const std::size_t x = at(layout.left + i * layout.slot + column);
            if (isCompared(frame, i)) {
                const bool exchanged = frame.compared->exchanged;
                marks[x] = {exchanged ? "x" : "^", exchanged ? styleExchanged : styleCompared};
            }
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

std::vector<std::vector<std::string>> wrapped(const std::vector<std::string>& texts, int columns,
                                              int& rowsUsed)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& text : texts) {
        lines.push_back(wrap(text, columns));
        rowsUsed += static_cast<int>(lines.back().size());
    }
    return lines;
}

// The text of a window columns wide, wrapped, and the rows that it and the rows of numbers,
// marks and the zero line take.
struct Text {
    Layout layout;
    std::vector<std::vector<std::string>> above;
    std::vector<std::vector<std::string>> below;
    int rowsBesideBars = 0;
};

Text textFor(const Replay& replay, const Frame& frame, const PlayerState& state, int columns,
             bool unicode, const std::string& note = "")
{
    Text text;
    text.layout = layOut(*replay.record, columns);
    int rows = 0;
    text.above = wrapped(textAbove(replay, frame), columns, rows);
    // The pass line takes as many rows at every step as at the first comparison, whose
    // bound is the longest, so that the chart stands still.
    if (frame.lastStep > 0) {
        const auto first = wrap(textAbove(replay, frameAt(replay, 1)).front(), columns);
        for (std::size_t extra = text.above.front().size(); extra < first.size(); ++extra) {
            text.above.front().emplace_back();
            ++rows;
        }
    }
    // The totals and the end, said at the last step, take their rows at every step, so that
    // the chart stands still.
    std::vector<std::string> ending = wrap(sortedWords(*replay.record), columns);
    if (frame.step != frame.lastStep) {
        ending.assign(ending.size(), "");
    }
    rows += static_cast<int>(ending.size());
    text.above.push_back(ending);
    // The pair spelled out takes its rows from step 0 on, for the same reason.
    Frame anyStep = frame;
    if (anyStep.compared == nullptr && !replay.record->passes.front().comparisons.empty()) {
        anyStep.compared = &replay.record->passes.front().comparisons.front();
    }
    const std::vector<std::string> below =
        textBelow(replay, frame, state, text.layout, unicode, note);
    const std::size_t spelled =
        textBelow(replay, anyStep, state, text.layout, unicode, note).size() - below.size();
    text.below = wrapped(below, columns, rows);
    const std::vector<std::string> blankRow(1);
    text.below.insert(text.below.begin(), spelled, blankRow);
    rows += static_cast<int>(spelled);
    const int numberRows = (text.layout.numbersFit ? 1 : 0) + (text.layout.greaterFits ? 1 : 0);
    text.rowsBesideBars = rows + numberRows + 2 + 1;  // marks, band; zero line
    return text;
}

constexpr int leastBarRows = 3;

// The values listed, for values too wide for their columns: "[i] v" each in a cell as wide
// as the widest position and value make it, as many cells to a row as the width takes, the
// pair compared in its marks' style. Every step takes as many rows, its values being the
// input's in another order.
std::vector<std::vector<Cell>> valueList(const TraceRecord& record, const Frame& frame, int columns)
{
    const std::size_t count = frame.values.size();
    std::size_t longest = 0;
    for (const std::int32_t v : record.input) {
        longest = std::max(longest, std::to_string(v).size());
    }
    const std::size_t cell = std::to_string(count).size() + 3 + longest + 2;  // "[i] v" and blanks
    const std::size_t perRow = std::max<std::size_t>(1, (at(columns) + 2) / cell);
    std::vector<std::vector<Cell>> rows;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % perRow == 0) {
            rows.emplace_back(at(columns));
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

PlayerScreen messageScreen(const std::string& message, int columns, int rows)
{
    PlayerScreen screen;
    screen.fits = false;
    addText(screen.rows, wrap(message, columns), columns);
    screen.rows.resize(std::min(screen.rows.size(), at(rows)));
    return screen;
}

}  // namespace

double eighthsPerUnit(int chartRows, int rowsAbove, std::int64_t low, std::int64_t high)
{
    // A side without values sets no limit.
    const double up = high > 0 ? 8.0 * rowsAbove / static_cast<double>(high) : 0.0;
    const double down = low < 0 ? 8.0 * (chartRows - rowsAbove) / static_cast<double>(-low) : 0.0;
    if (high > 0 && low < 0) {
        return std::min(up, down);
    }
    return high > 0 ? up : low < 0 ? down : 8.0;
}

int rowsAboveZero(int chartRows, std::int64_t low, std::int64_t high)
{
    if (low == 0 || high == 0) {
        return high > 0 ? chartRows : 0;
    }
    const std::int64_t span = high - low;
    const int share = static_cast<int>((chartRows * high + span / 2) / span);
    // Every split that leaves each side a row, the nearest to the share first.
    int best = std::clamp(share, 1, std::max(chartRows - 1, 1));
    for (int above = 1; above < chartRows; ++above) {
        const double scale = eighthsPerUnit(chartRows, above, low, high);
        const double bestScale = eighthsPerUnit(chartRows, best, low, high);
        if (scale > bestScale ||
            (scale == bestScale && std::abs(above - share) < std::abs(best - share))) {
            best = above;
        }
    }
    return best;
}

std::vector<Cell> barCells(std::int32_t value, int eighths, std::uint8_t style, bool unicode)
{
    std::vector<Cell> cells;
    for (int r = 0; r * 8 < eighths; ++r) {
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
            cell.style = static_cast<std::uint8_t>(cell.style | styleReverse);
        }
        cells.push_back(cell);
    }
    return cells;
}

namespace {

// The size of window that would show frame: columns if it is wide enough, and the rows
// that it needs.
std::pair<int, int> neededSize(const Replay& replay, const Frame& frame, const PlayerState& state,
                               int columns, bool unicode)
{
    const auto count = static_cast<std::int32_t>(frame.values.size());
    const int width = std::max({columns, count, playerMinimumColumns});
    return {width, textFor(replay, frame, state, width, unicode).rowsBesideBars + leastBarRows};
}

std::string sizeWords(int columns, int rows)
{
    return std::to_string(columns) + "x" + std::to_string(rows);
}

// drawPlayer with note, where it is not empty, in place of the keys line.
PlayerScreen drawFrame(const Replay& replay, const Frame& frame, const PlayerState& state,
                       int columns, int rows, bool unicode, const std::string& note)
{
    const TraceRecord& record = *replay.record;
    const auto count = static_cast<std::int32_t>(frame.values.size());
    const Text text = textFor(replay, frame, state, columns, unicode, note);
    int chartRows = rows - text.rowsBesideBars;
    if (columns < std::max(count, playerMinimumColumns) || chartRows < leastBarRows) {
        const auto [width, height] = neededSize(replay, frame, state, columns, unicode);
        return messageScreen("The window is " + sizeWords(columns, rows) + "; this needs " +
                                 sizeWords(width, height) + ". Make it larger, or press q.",
                             columns,
                             rows);
    }
    const Layout& layout = text.layout;
    // Values too wide for their columns are listed, where the list leaves the bars room.
    std::vector<std::vector<Cell>> list;
    if (!layout.numbersFit) {
        list = valueList(record, frame, columns);
        if (chartRows - static_cast<int>(list.size()) < leastBarRows) {
            list.clear();
        }
        chartRows -= static_cast<int>(list.size());
    }

    PlayerScreen screen;
    for (std::size_t i = 0; i < text.above.size(); ++i) {
        addText(screen.rows, text.above[i], columns, i == 1 ? styleBold : stylePlain);
    }
    const auto chart = barRows(record, frame, layout, columns, chartRows, unicode);
    screen.rows.insert(screen.rows.end(), chart.begin(), chart.end());
    if (layout.numbersFit) {
        screen.rows.push_back(
            numbersRow(frame.values, columns, layout.left, layout.slot, layout.barWidth));
    }
    if (layout.greaterFits) {
        screen.rows.push_back(
            numbersRow(frame.greater, columns, layout.left, layout.slot, layout.barWidth));
    }
    addMarkRows(screen.rows, frame, layout, columns);
    screen.rows.insert(screen.rows.end(), list.begin(), list.end());
    for (const std::vector<std::string>& lines : text.below) {
        addText(screen.rows, lines, columns);
    }
    return screen;
}

}  // namespace

PlayerScreen drawPlayer(const Replay& replay, const Frame& frame, const PlayerState& state,
                        int columns, int rows, bool unicode)
{
    PlayerScreen screen = drawFrame(replay, frame, state, columns, rows, unicode, "");
    if (screen.fits || !state.showsForms) {
        return screen;
    }
    // The four forms do not fit: the chart stays, and says so where the keys were.
    PlayerState chartOnly = state;
    chartOnly.showsForms = false;
    const auto [width, height] = neededSize(replay, frame, state, columns, unicode);
    const PlayerScreen chart = drawFrame(replay,
                                         frame,
                                         chartOnly,
                                         columns,
                                         rows,
                                         unicode,
                                         "No room for the four forms (" + sizeWords(width, height) +
                                             "); c again goes back");
    return chart.fits ? chart : drawFrame(replay, frame, chartOnly, columns, rows, unicode, "");
}

PlayerScreen drawHelp(int columns, int rows, bool unicode)
{
    const char* const keys[] = {
        "The keys of the player",
        "",
        unicode ? "→ l         the next step" : "Right l     the next step",
        unicode ? "← h         the step before" : "Left h      the step before",
        unicode ? "↓ j n PgDn  the end of the next pass"
                : "Down j n PgDn  the end of the next pass",
        unicode ? "↑ k p PgUp  the end of the pass before"
                : "Up k p PgUp  the end of the pass before",
        "Home g      the first step, the input",
        "End G       the last step",
        ":           go to a step: type its number, then Enter",
        "Backspace   take back a digit of the step being typed",
        "Space       play or pause",
        "+ -         faster or slower",
        "c           the four forms of the sort, stepped with this one",
        "Ctrl-L      draw the screen again",
        "? F1        this help; any key leaves it",
        "Esc         close this help, or give up a step typed",
        "q Ctrl-D    quit (Ctrl-C too)",
    };
    PlayerScreen screen;
    for (const char* const line : keys) {
        addText(screen.rows, wrap(line, columns), columns);
    }
    screen.rows.resize(std::min(screen.rows.size(), at(rows)));
    return screen;
}

std::string screenText(const PlayerScreen& screen)
{
    std::string text;
    for (const std::vector<Cell>& row : screen.rows) {
        std::string line;
        for (const Cell& cell : row) {
            line += cell.glyph;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}
