#include "player/player_yourself_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/catalog.h"
#include "core/keys.h"
#include "core/move_rules.h"
#include "core/move_words.h"
#include "core/replay_command.h"
#include "player/player_bars.h"
#include "player/player_text.h"

namespace {

constexpr int leastBarRows = 3;

// The lines of text, each wrapped, and the rows they take.
struct Lines {
    std::vector<std::string> above;
    std::vector<std::string> below;
};

void addWrapped(std::vector<std::string>& lines, const std::string& text, int columns)
{
    const std::vector<std::string> wrapped = wrap(text, columns);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

// The keys line of the mode: the keys of its own rows of the table, then those that go back
// to watching and that list what each key does.
std::string keysLine(bool unicode)
{
    const KeyNames names = unicode ? KeyNames::symbols : KeyNames::words;
    std::string moves;
    std::string back;
    std::string help;
    for (const KeyRow& row : keyRows) {
        const std::string keys = shownKeys(row.playerKeys, names);
        if (row.mode == KeyMode::yourself && !keys.empty()) {
            moves += (moves.empty() ? "" : " ") + keys;
        } else if (row.action == "yourself") {
            back = keys;
        } else if (row.action == "help") {
            help = keys;
        }
    }
    return say("%1$s  %2$s back to watching  %3$s what each key does", {moves, back, help});
}

// The text around the chart: above it the form and the pass, the answer to the last move
// (two rows at least, so that the chart mostly stands still) and the count; below it, at the
// end, the diagnosis and the teacher's line, and the keys.
Lines linesFor(const Yourself& yourself, const JudgedMoves& judgedMoves, int columns, bool unicode)
{
    const YourselfWords words = yourselfWords(yourself, judgedMoves);
    Lines lines;
    addWrapped(lines.above,
               say("Sort it yourself, as the form %1$s does: pass %2$s",
                   {ruleName(ruleOf(yourself.form)), std::to_string(judgedMoves.end.pass)}),
               columns);
    const std::size_t answerFrom = lines.above.size();
    addWrapped(lines.above,
               words.answer.empty()
                   ? say("Each move is checked by the form's rule as you make it; ^ marks the "
                         "pair under the cursor.")
                   : words.answer,
               columns);
    lines.above.resize(std::max(lines.above.size(), answerFrom + 2));
    lines.above.push_back(words.count);
    if (judgedMoves.over) {
        addWrapped(lines.below, words.diagnosis, columns);
        addWrapped(lines.below, say("The command that replays your moves:"), columns);
        addWrapped(lines.below, words.replay, columns);
    }
    addWrapped(lines.below, keysLine(unicode), columns);
    return lines;
}

// The chart's frame: the values as the moves left them, the pair under the cursor marked as
// compared until the sort is over, nothing settled nor bounded, which the learner is to find.
Frame cursorFrame(const SortState& state, bool over, std::int32_t cursor, Comparison& underCursor)
{
    Frame frame;
    frame.values = state.values;
    frame.greater.assign(state.values.size(), 0);
    frame.settledFrom = static_cast<std::int32_t>(state.values.size());
    if (!over && state.values.size() >= 2) {
        const auto i = toSize(cursor);
        underCursor = {cursor, state.values[i], state.values[i + 1], false};
        frame.compared = &underCursor;
    }
    return frame;
}

}  // namespace

YourselfWords yourselfWords(const Yourself& yourself, const JudgedMoves& judgedMoves)
{
    YourselfWords words;
    const std::vector<std::string> answers = moveAnswers(yourself.values, judgedMoves, true);
    if (!answers.empty()) {
        words.answer = answers.back();
    }
    words.count = rightOfMadeWords(judgedMoves);
    words.diagnosis = diagnosisWords(judgedMoves);
    words.replay = replayCommand(yourself.form, yourself.moves, yourself.values, true);
    return words;
}

PlayerScreen drawYourself(const TraceRecord& record, const Yourself& yourself, int columns,
                          int rows, bool unicode)
{
    const JudgedMoves judgedMoves = judged(yourself);
    const Lines lines = linesFor(yourself, judgedMoves, columns, unicode);
    const Layout layout = layOut(record, columns);
    Comparison underCursor;
    const Frame frame =
        cursorFrame(judgedMoves.end, judgedMoves.over, yourself.cursor, underCursor);
    std::vector<std::vector<Cell>> list;
    if (!layout.numbersFit) {
        list = valueList(record, frame, columns);
    }
    const int besideBars = static_cast<int>(lines.above.size() + lines.below.size() + list.size()) +
                           (layout.numbersFit ? 1 : 0) + 1 + 1;  // the zero line, the marks
    const auto count = static_cast<std::int32_t>(record.input.size());
    const int chartRows = rows - besideBars;
    if (columns < std::max(count, playerMinimumColumns) || chartRows < leastBarRows) {
        const int width = std::max({columns, count, playerMinimumColumns});
        const Lines needed = linesFor(yourself, judgedMoves, width, unicode);
        const int listRows = layout.numbersFit ? 0 : static_cast<int>(list.size());
        return tooSmallScreen(columns,
                              rows,
                              width,
                              static_cast<int>(needed.above.size() + needed.below.size()) +
                                  listRows + (layout.numbersFit ? 1 : 0) + 2 + leastBarRows);
    }
    PlayerScreen screen;
    for (std::size_t i = 0; i < lines.above.size(); ++i) {
        screen.rows.push_back(textRow(lines.above[i], columns, i == 0 ? styleBold : stylePlain));
    }
    const auto chart = barRows(record, frame, layout, columns, chartRows, unicode);
    screen.rows.insert(screen.rows.end(), chart.begin(), chart.end());
    if (layout.numbersFit) {
        screen.rows.push_back(
            numbersRow(frame.values, columns, layout.left, layout.slot, layout.barWidth));
    }
    addMarkRows(screen.rows, frame, layout, columns);
    screen.rows.pop_back();  // the band of the settled tail, which the mode leaves to the learner
    screen.rows.insert(screen.rows.end(), list.begin(), list.end());
    addText(screen.rows, lines.below, columns);
    return screen;
}
