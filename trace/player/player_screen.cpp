#include "player/player_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/catalog.h"
#include "player/player_bars.h"
#include "player/player_text.h"

namespace {

// Shared by drawFrame's check and neededSize, so that the size asked for agrees with the size
// accepted.
constexpr int leastBarRows = 3;

PlayerScreen messageScreen(const std::string& message, int columns, int rows)
{
    PlayerScreen screen;
    screen.fits = false;
    addText(screen.rows, wrap(message, columns), columns);
    screen.rows.resize(std::min(screen.rows.size(), toSize(rows)));
    return screen;
}

// The rows of the list of the values, where their numbers do not fit their columns.
int listRows(const TraceRecord& record, const Frame& frame, const Layout& layout, int columns)
{
    if (layout.numbersFit) {
        return 0;
    }
    return static_cast<int>(valueList(record, frame, columns).size());
}

// The size of window that would show every step of the replay as frame is shown: columns if
// it is wide enough, and the rows that it needs.
std::pair<int, int> neededSize(const Replay& replay, const Frame& frame, const PlayerState& state,
                               int columns, bool unicode)
{
    const auto count = static_cast<std::int32_t>(frame.values.size());
    const int width = std::max({columns, count, playerMinimumColumns});
    const Text text = textFor(replay, frame, state, width, unicode);
    return {width,
            text.rowsBesideBars + listRows(*replay.record, frame, text.layout, width) +
                leastBarRows};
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
    const Layout& layout = text.layout;
    // Values too wide for their columns are listed, every one, so that each can be read.
    const bool wide = columns >= std::max(count, playerMinimumColumns);
    std::vector<std::vector<Cell>> list;
    if (wide && !layout.numbersFit) {
        list = valueList(record, frame, columns);
    }
    const int chartRows = rows - text.rowsBesideBars - static_cast<int>(list.size());
    if (!wide || chartRows < leastBarRows) {
        const auto [width, height] = neededSize(replay, frame, state, columns, unicode);
        return tooSmallScreen(columns, rows, width, height);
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
    PlayerScreen chart = drawFrame(
        replay,
        frame,
        chartOnly,
        columns,
        rows,
        unicode,
        say("No room for the four forms (%1$s); c again goes back", {sizeWords(width, height)}));
    if (chart.fits) {
        return chart;
    }
    // A window too small for the chart alone asks at once for the size that shows the forms
    // (the note takes no more rows than the keys line would).
    return tooSmallScreen(columns, rows, width, height);
}

PlayerScreen tooSmallScreen(int columns, int rows, int neededColumns, int neededRows)
{
    return messageScreen(say("The window is %1$s; this needs %2$s. Make it larger, or press q.",
                             {sizeWords(columns, rows), sizeWords(neededColumns, neededRows)}),
                         columns,
                         rows);
}

std::string screenText(const PlayerScreen& screen)
{
    std::string text;
    for (const std::vector<Cell>& row : screen.rows) {
        std::string line;
        for (const Cell& cell : row) {
            line += cell.glyph;
        }
        // In a row all blank, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased and only its newline stays.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}
