/*
 * Composes the sentences around the chart and wraps them to the window, adding up the rows they
 * take so that the caller can tell what is left for the bars. textFor leads: it settles the layout
 * first, since the text below depends on which numbers fit, then has the lines above and below
 * built and wrapped into one running row count. It pads with empty rows where a step has less to
 * say than another. The finished lines become cells through textRow and addText, which cut at the
 * width and do not wrap again.
 */
#include "player/player_text.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/keys.h"
#include "core/words.h"

namespace {

// The text above the bars: the pass and its bound, the step and the counters.
std::vector<std::string> textAbove(const Replay& replay, const Frame& frame)
{
    const SortCounts& totals = replay.record->totals;
    std::string passLine = passWords(replay, frame);
    // The blank goes in only with a bound, so a pass line without one has no trailing blank.
    if (const std::string bound = boundWords(frame); !bound.empty()) {
        passLine += " " + bound;
    }
    std::vector<std::string> above;
    // The pass line must stay first: textFor takes the front of this list to measure and pad it.
    above.push_back(passLine);
    above.push_back(stepSentence(frame));
    // A step is one comparison, so the same number serves as the comparisons made and as the step
    // reached.
    const std::string step = std::to_string(frame.step);
    above.push_back(say("comparisons %1$s of %2$s   exchanges %3$s of %4$s",
                        {step,
                         std::to_string(totals.comparisons),
                         std::to_string(frame.exchanges),
                         std::to_string(totals.exchanges)}));
    above.push_back(
        say("out-of-order pairs left %1$s   step %2$s of %3$s",
            {std::to_string(frame.outOfOrderLeft), step, std::to_string(frame.lastStep)}));
    return above;
}

// The keys that matter most, in 60 columns, or the step being typed after ':'.
std::string keysLine(const PlayerState& state, bool unicode)
{
    // Tested before playing, so the prompt replaces the keys in either state. A goTo that holds an
    // empty string counts too: the prompt stands before the first digit is typed.
    if (state.goTo) {
        return say("Go to step: %1$s_  (Enter goes, Esc does not)", {*state.goTo});
    }
    const std::string rate = std::to_string(state.stepsPerSecond);
    const char* const arrows = unicode ? "← →" : "h l";
    // The names of PgUp, PgDn and Space, in the chosen language, as the list of keys says them.
    const KeyNames names = unicode ? KeyNames::symbols : KeyNames::words;
    const std::string passKeys = shownKeys("PageUp PageDown", names);
    const std::string playKey = shownKeys("Space", names);
    if (state.playing) {
        return say("? help  %1$s step  %2$s pass  %3$s pause  %4$s/s  q quit",
                   {arrows, passKeys, playKey, rate});
    }
    return say("? help  %1$s step  %2$s pass  %3$s play  %4$s/s  q quit",
               {arrows, passKeys, playKey, rate});
}

// The text below the bars: the pair compared where the numbers do not show it, why the
// sort makes its passes, the marks' legend and the keys.
std::vector<std::string> textBelow(const Replay& replay, const Frame& frame,
                                   const PlayerState& state, const Layout& layout, bool unicode,
                                   const std::string& note)
{
    const TraceRecord& record = *replay.record;
    std::vector<std::string> below;
    // Two lines, for the left and the right value of the pair, or none at all; textFor makes up
    // for the difference with blank rows.
    if (!layout.numbersFit && frame.compared != nullptr) {
        for (const std::int32_t i : {frame.compared->position, frame.compared->position + 1}) {
            below.push_back(sayCount("[%2$s] %3$s: %1$s greater before it",
                                     "[%2$s] %3$s: %1$s greater before it",
                                     frame.greater[toSize(i)],
                                     {std::to_string(i), std::to_string(frame.values[toSize(i)])}));
        }
    }
    // Starting from 0 gives an answer for an empty input too.
    std::int32_t most = 0;
    for (const std::int32_t greater : frame.greater) {
        most = std::max(most, greater);
    }
    const std::int64_t passes = record.totals.passes;
    const std::string now = std::to_string(most);
    const std::string input = std::to_string(record.prediction.mostGreaterBefore);
    // passes is the count that chooses between "pass" and "passes" and fills %1$s; now and input
    // follow as %2$s and %3$s. With no values there is nothing to stand under, so the second
    // wording is used even where the row would fit.
    below.push_back(layout.greaterFits && !frame.values.empty()
                        ? sayCount("Under each value, the greater values before it: at most %2$s "
                                   "now, %3$s in the input, so %1$s pass (1 + %3$s).",
                                   "Under each value, the greater values before it: at most %2$s "
                                   "now, %3$s in the input, so %1$s passes (1 + %3$s).",
                                   passes,
                                   {now, input})
                        : sayCount("The most greater values before any one value: %2$s now, "
                                   "%3$s in the input, so %1$s pass (1 + %3$s).",
                                   "The most greater values before any one value: %2$s now, "
                                   "%3$s in the input, so %1$s passes (1 + %3$s).",
                                   passes,
                                   {now, input}));
    if (state.showsForms) {
        // The four forms stepped with this one, a comparison each a step.
        for (const FormRecord& form : record.forms) {
            below.push_back(formWords(form, frame.step));
        }
    }
    below.push_back(say("%1$s compared  %2$s exchanged  %3$s settled  %4$s the pass's last",
                        {"^", "x", "=", "|"}));
    // A note takes the place of the keys as the last entry, so the number of entries is the same
    // with or without one.
    below.push_back(note.empty() ? keysLine(state, unicode) : note);
    return below;
}

// Adds to rowsUsed without resetting it, so calls for several blocks can share one counter. Every
// text adds at least one row, an empty one included.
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

}  // namespace

// Fills each line greedily. At width 10, "alpha beta gamma" gives "alpha beta" (5 + 1 + 4 = 10
// fits) and then "gamma" (10 + 1 + 5 = 16 does not).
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
        // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so an
        // arrow of three bytes counts as one column.
        for (const char c : word) {
            wide += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        // With used at 0 the word is placed whatever its width, so an overlong word neither leaves
        // an empty line before it nor gets split.
        if (used > 0 && used + 1 + wide > width) {
            lines.push_back(line);
            line.clear();
            used = 0;
        }
        // Two blanks in a row yield an empty word, which still adds its blank: "a  b" grows from 1
        // to 2 to 4 columns and keeps its gap. At the start of a line such a word adds nothing.
        line += (used > 0 ? " " : "") + word;
        used += (used > 0 ? 1 : 0) + wide;
        from = to + 1;
    }
    // Runs for empty text as well, so the result is never empty and callers may take its front.
    lines.push_back(line);
    return lines;
}

std::vector<Cell> textRow(const std::string& text, int columns, std::uint8_t style)
{
    // The row is full width from the start; cells past the end of the text stay plain blanks,
    // without style.
    std::vector<Cell> row(toSize(columns));
    std::size_t column = 0;
    for (std::size_t i = 0; i < text.size() && column < row.size(); ++column) {
        std::size_t length = 1;
        // Takes a whole UTF-8 character into one cell, so i moves by bytes while column moves by
        // one.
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
             int columns, std::uint8_t style)
{
    for (const std::string& line : lines) {
        rows.push_back(textRow(line, columns, style));
    }
}

Text textFor(const Replay& replay, const Frame& frame, const PlayerState& state, int columns,
             bool unicode, const std::string& note)
{
    Text text;
    text.layout = layOut(*replay.record, columns);
    int rows = 0;
    text.above = wrapped(textAbove(replay, frame), columns, rows);
    // The pass line takes as many rows at every step as at the first comparison, whose
    // bound is the longest, so that the chart stands still.
    if (frame.lastStep > 0) {
        // Needs a step 1 to look at, hence the test above. If the line wraps to two rows there and
        // to one here, one empty row is added.
        const auto first = wrap(textAbove(replay, frameAt(replay, 1)).front(), columns);
        for (std::size_t extra = text.above.front().size(); extra < first.size(); ++extra) {
            text.above.front().emplace_back();
            ++rows;
        }
    }
    // The totals and the end, said at the last step, take their rows at every step, so that
    // the chart stands still.
    std::vector<std::string> ending = wrap(sortedWords(*replay.record), columns);
    // Only the words are blanked; the number of lines stays. With no comparisons the first step is
    // also the last, and the ending shows at once.
    if (frame.step != frame.lastStep) {
        ending.assign(ending.size(), "");
    }
    rows += static_cast<int>(ending.size());
    text.above.push_back(ending);
    // The pair spelled out takes its rows from step 0 on, for the same reason.
    Frame anyStep = frame;
    // Only a copy of the frame is changed, and its pointer refers into the replay's record.
    // Reading the first pass requires the record to hold one.
    if (anyStep.compared == nullptr && !replay.record->passes.front().comparisons.empty()) {
        anyStep.compared = &replay.record->passes.front().comparisons.front();
    }
    const std::vector<std::string> below =
        textBelow(replay, frame, state, text.layout, unicode, note);
    // Builds the text a second time as if a pair were compared and takes the difference: 2 where
    // the numbers do not fit and this frame compares nothing, otherwise 0. It cannot go below 0,
    // as anyStep has a pair whenever frame has.
    const std::size_t spelled =
        textBelow(replay, anyStep, state, text.layout, unicode, note).size() - below.size();
    text.below = wrapped(below, columns, rows);
    const std::vector<std::string> blankRow(1);
    // The blanks go in front, where the pair's lines would stand. They bypass wrapped, so their
    // rows are added by hand.
    text.below.insert(text.below.begin(), spelled, blankRow);
    rows += static_cast<int>(spelled);
    // With both number rows shown, 2 + 2 + 1 = 5 rows are added to those of the text.
    const int numberRows = (text.layout.numbersFit ? 1 : 0) + (text.layout.greaterFits ? 1 : 0);
    text.rowsBesideBars = rows + numberRows + 2 + 1;  // marks, band; zero line
    return text;
}
