#include "player/player_yourself_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/keys.h"
#include "core/move_rules.h"
#include "core/move_words.h"
#include "core/yourself_page_words.h"
#include "player/player_bars.h"
#include "player/player_text.h"

namespace {

constexpr int leastBarRows = 3;

// The most rows that the teacher's line and, in a test, the moves marked take on the screen;
// what is longer is cut there, and the line is written out whole when the player is left.
constexpr std::size_t mostLineRows = 3;

// The lines of text, each wrapped, and the rows they take: above the chart, below it the
// moves marked (a test's, at its end), then the rest.
struct Lines {
    std::vector<std::string> above;
    std::vector<std::string> marked;
    std::vector<std::string> below;
};

void addWrapped(std::vector<std::string>& lines, const std::string& text, int columns)
{
    const std::vector<std::string> wrapped = wrap(text, columns);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

// Adds text wrapped, in mostLineRows rows at most: the last of them then ends in an
// ellipsis, in place of the words that would not fit.
void addCut(std::vector<std::string>& lines, const std::string& text, int columns, bool unicode)
{
    std::vector<std::string> wrapped = wrap(text, columns);
    if (wrapped.size() > mostLineRows) {
        wrapped.resize(mostLineRows);
        const std::string ellipsis = unicode ? "…" : "...";
        std::string& last = wrapped.back();
        // Room for the ellipsis: the last row's words, less as many as take its columns.
        const auto room = static_cast<std::size_t>(std::max(columns - 3, 0));
        last = wrap(last, static_cast<int>(room)).front() + " " + ellipsis;
    }
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

// The mark before each wrong move in a test's moves at the end.
std::string wrongMark(bool unicode)
{
    return unicode ? "✗" : "!";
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

// The choice in the title's words: "with the fix", "with undo", "as a test".
std::string choiceWords(YourselfChoice choice)
{
    switch (choice) {
    case YourselfChoice::fix:
        return say("with the fix");
    case YourselfChoice::undo:
        return say("with undo");
    default:
        return say("as a test");
    }
}

// What the mode says before the first move: how the moves are judged, as chosen, that m
// chooses otherwise, and the cursor's mark.
std::string startWords(YourselfChoice choice)
{
    switch (choice) {
    case YourselfChoice::fix:
        return say("Each move is checked as you make it, and the form's move is made in place "
                   "of a wrong one; m chooses undo or a test. ^ marks the pair under the cursor.");
    case YourselfChoice::undo:
        return say("Each move is checked as you make it, and a wrong one stands for u to take "
                   "back; m chooses a test or the fix. ^ marks the pair under the cursor.");
    default:
        return say("No move is checked until you end the sort with s or give up with g; m "
                   "chooses the fix or undo. ^ marks the pair under the cursor.");
    }
}

// The moves of a test at its end as they were given, each u among them, each wrong one
// after the mark: "x0 ✗k1 u x1 ...".
std::string markedMoves(const JudgedMoves& judgedMoves, bool unicode)
{
    std::string moves;
    std::size_t next = 0;  // the judged move of the next move given that is not a u
    for (const Move& given : judgedMoves.given) {
        const bool wrong = given.kind != MoveKind::takeBack && !judgedMoves.moves[next++].right;
        if (!moves.empty()) {
            moves += ' ';
        }
        if (wrong) {
            moves += wrongMark(unicode);
        }
        moves += formatMove(given);
    }
    return say("Your moves, each wrong one marked %1$s: %2$s", {wrongMark(unicode), moves});
}

// The text around the chart: above it the form, the choice and the pass, the answer to the
// last move (two rows at least, so that the chart mostly stands still) and the count; below
// it, at the end, a test's moves marked, the diagnosis and the teacher's line, and the keys.
Lines linesFor(const Yourself& yourself, const JudgedMoves& judgedMoves, int columns, bool unicode)
{
    const YourselfWords words = yourselfWords(yourself, judgedMoves);
    const bool over = yourselfOver(yourself, judgedMoves);
    Lines lines;
    addWrapped(lines.above,
               say("Sort it yourself, as the form %1$s does, %2$s: pass %3$s",
                   {ruleName(ruleOf(yourself.form)),
                    choiceWords(yourself.choice),
                    std::to_string(judgedMoves.end.pass)}),
               columns);
    const std::size_t answerFrom = lines.above.size();
    addWrapped(
        lines.above, words.answer.empty() ? startWords(yourself.choice) : words.answer, columns);
    lines.above.resize(std::max(lines.above.size(), answerFrom + 2));
    lines.above.push_back(words.count);
    if (over) {
        if (yourself.choice == YourselfChoice::test) {
            addCut(lines.marked, markedMoves(judgedMoves, unicode), columns, unicode);
        }
        addWrapped(lines.below, words.diagnosis, columns);
        addWrapped(lines.below,
                   say("The command that replays your moves, written out whole on leaving the "
                       "player:"),
                   columns);
        addCut(lines.below, words.replay, columns, unicode);
    }
    addWrapped(lines.below, keysLine(unicode), columns);
    return lines;
}

// The rows of a test's moves marked: each wrong move, its mark with it, in the style of a
// pair exchanged, so that it shows in colour as well as by its mark.
void addMarkedRows(std::vector<std::vector<Cell>>& rows, const std::vector<std::string>& lines,
                   int columns, bool unicode)
{
    const std::string mark = wrongMark(unicode);
    for (const std::string& line : lines) {
        std::vector<Cell> row = textRow(line, columns, stylePlain);
        constexpr auto wrongStyle = static_cast<std::uint8_t>(styleExchanged | styleBold);
        bool wrong = false;
        for (Cell& cell : row) {
            wrong = cell.glyph == mark || (wrong && cell.glyph != " ");
            cell.style = wrong ? wrongStyle : static_cast<std::uint8_t>(stylePlain);
        }
        rows.push_back(row);
    }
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
    const bool fix = yourself.choice == YourselfChoice::fix;
    const bool test = yourself.choice == YourselfChoice::test;
    const bool over = yourselfOver(yourself, judgedMoves);
    words.replay = yourselfLine(yourself);
    const std::optional<Move> takenBack = lastTakenBack(judgedMoves);
    if (test && !over) {
        // Nothing that says right or wrong: the move as made, and how many stand.
        const auto made = std::count_if(judgedMoves.moves.begin(),
                                        judgedMoves.moves.end(),
                                        [](const JudgedMove& move) { return !move.takenBack; });
        if (takenBack) {
            words.answer = takenBackWords(*takenBack);
        } else if (made > 0) {
            const Move& last = judgedMoves.moves.back().move;
            const std::int64_t pass =
                judgedMoves.end.pass - (last.kind == MoveKind::endPass ? 1 : 0);
            words.answer = say("pass %1$s: %2$s", {std::to_string(pass), formatMove(last)});
        }
        words.count = sayCount("%1$s move so far", "%1$s moves so far", made);
        return words;
    }
    const std::vector<std::string> answers = moveAnswers(yourself.values, judgedMoves, fix);
    if (takenBack && !over) {
        words.answer = takenBackWords(*takenBack);
    } else if (!answers.empty()) {
        words.answer = answers.back();
        // At a test's end, the first wrong move, where there is one, is the one to look at.
        const auto wrong = std::find_if(judgedMoves.moves.begin(),
                                        judgedMoves.moves.end(),
                                        [](const JudgedMove& move) { return !move.right; });
        if (test && wrong != judgedMoves.moves.end()) {
            words.answer = answers[toSize(wrong - judgedMoves.moves.begin())];
        }
    }
    words.count = rightOfMadeWords(judgedMoves);
    words.diagnosis = diagnosisWords(judgedMoves);
    return words;
}

PlayerScreen drawYourself(const TraceRecord& record, const Yourself& yourself, int columns,
                          int rows, bool unicode)
{
    const JudgedMoves judgedMoves = judged(yourself);
    const Lines lines = linesFor(yourself, judgedMoves, columns, unicode);
    const Layout layout = layOut(record, columns);
    Comparison underCursor;
    const Frame frame = cursorFrame(
        judgedMoves.end, yourselfOver(yourself, judgedMoves), yourself.cursor, underCursor);
    std::vector<std::vector<Cell>> list;
    if (!layout.numbersFit) {
        list = valueList(record, frame, columns);
    }
    // The rows of text and numbers; with bars, the zero line and the marks' row too. At the
    // end, where the window lacks the rows for bars, the numbers stand alone: what the
    // moves show matters more there than the chart.
    const bool over = yourselfOver(yourself, judgedMoves);
    const auto textRows = [&](const Lines& of) {
        return static_cast<int>(of.above.size() + of.marked.size() + of.below.size() +
                                list.size()) +
               (layout.numbersFit ? 1 : 0);
    };
    const auto count = static_cast<std::int32_t>(record.input.size());
    const int chartRows = rows - textRows(lines) - 2;
    const bool bars = chartRows >= leastBarRows;
    if (columns < std::max(count, playerMinimumColumns) ||
        (!bars && !(over && textRows(lines) <= rows))) {
        const int width = std::max({columns, count, playerMinimumColumns});
        const Lines needed = linesFor(yourself, judgedMoves, width, unicode);
        return tooSmallScreen(
            columns, rows, width, textRows(needed) + (over ? 0 : 2 + leastBarRows));
    }
    PlayerScreen screen;
    for (std::size_t i = 0; i < lines.above.size(); ++i) {
        screen.rows.push_back(textRow(lines.above[i], columns, i == 0 ? styleBold : stylePlain));
    }
    if (bars) {
        const auto chart = barRows(record, frame, layout, columns, chartRows, unicode);
        screen.rows.insert(screen.rows.end(), chart.begin(), chart.end());
    } else {
        // Blank rows where the bars would stand, so that the rest keeps its place.
        while (static_cast<int>(screen.rows.size()) <
               rows - textRows(lines) + static_cast<int>(lines.above.size())) {
            screen.rows.push_back(textRow("", columns, stylePlain));
        }
    }
    if (layout.numbersFit) {
        screen.rows.push_back(
            numbersRow(frame.values, columns, layout.left, layout.slot, layout.barWidth));
    }
    if (bars) {
        addMarkRows(screen.rows, frame, layout, columns);
        screen.rows
            .pop_back();  // the band of the settled tail, which the mode leaves to the learner
    }
    screen.rows.insert(screen.rows.end(), list.begin(), list.end());
    addMarkedRows(screen.rows, lines.marked, columns, unicode);
    addText(screen.rows, lines.below, columns);
    return screen;
}
