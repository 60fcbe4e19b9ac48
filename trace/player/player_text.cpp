#include "player/player_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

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

// A value of the pair compared spelled out: its position, itself, and the greater values
// before it.
std::string pairLine(std::int32_t position, std::int32_t value, std::int32_t greater)
{
    return greaterSentence(position, value, greater);
}

// Whether the pair compared is spelled out under the chart: where the numbers do not show
// it, and the sort compares any.
bool spellsThePair(const Replay& replay, const Layout& layout)
{
    return !layout.numbersFit && !replay.record->passes.front().comparisons.empty();
}

// The text below the bars: the pair compared where the numbers do not show it (two blank
// lines before the first comparison), why the sort makes its passes, the marks' legend and
// the keys.
std::vector<std::string> textBelow(const Replay& replay, const Frame& frame,
                                   const PlayerState& state, const Layout& layout, bool unicode,
                                   const std::string& note)
{
    const TraceRecord& record = *replay.record;
    std::vector<std::string> below;
    if (spellsThePair(replay, layout)) {
        below.resize(2);
        if (frame.compared != nullptr) {
            const std::int32_t i = frame.compared->position;
            below[0] = pairLine(i, frame.values[toSize(i)], frame.greater[toSize(i)]);
            below[1] = pairLine(i + 1, frame.values[toSize(i + 1)], frame.greater[toSize(i + 1)]);
        }
    }
    std::int32_t most = 0;
    for (const std::int32_t greater : frame.greater) {
        most = std::max(most, greater);
    }
    const std::int64_t passes = record.totals.passes;
    const std::string now = std::to_string(most);
    const std::string input = std::to_string(record.prediction.mostGreaterBefore);
    below.push_back(layout.greaterFits && !frame.values.empty()
                        ? sayCount("Under each value, the greater values before it: at most %2$s "
                                   "now, %3$s in the input, so %1$s pass (1 + %3$s).",
                                   "Under each value, the greater values before it: at most %2$s "
                                   "now, %3$s in the input, so %1$s passes (1 + %3$s).",
                                   passes,
                                   {now, input})
                        : mostGreaterSentence(passes, most, record.prediction.mostGreaterBefore));
    if (state.showsForms) {
        // The four forms stepped with this one, a comparison each a step.
        for (const FormRecord& form : record.forms) {
            below.push_back(formWords(form, frame.step));
        }
    }
    below.push_back(say("%1$s compared  %2$s exchanged  %3$s settled  %4$s the pass's last",
                        {"^", "x", "=", "|"}));
    below.push_back(note.empty() ? keysLine(state, unicode) : note);
    return below;
}

// most takes for each of its first texts.size() texts the larger of its rows so far and
// those of that text wrapped to columns.
void takeMost(std::vector<std::size_t>& most, const std::vector<std::string>& texts, int columns)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        most[i] = std::max(most[i], wrap(texts[i], columns).size());
    }
}

// The value of record whose number is the widest, and another as wide that is greater (or
// wider, where none is): a pair of them is compared as wide as any pair of the sort.
std::pair<std::int32_t, std::int32_t> widestPair(const TraceRecord& record)
{
    std::int32_t widest = record.input.front();
    for (const std::int32_t v : record.input) {
        if (std::to_string(v).size() > std::to_string(widest).size()) {
            widest = v;
        }
    }
    // Either a negative value one less, or a positive one more, is as wide or wider.
    if (widest == std::numeric_limits<std::int32_t>::max() ||
        (widest < 0 && widest != std::numeric_limits<std::int32_t>::min())) {
        return {widest - 1, widest};
    }
    return {widest, widest + 1};
}

// The rows that each line above the chart and below it takes at the step of the sort that
// needs most for it: each line is said at every step in one template of a few (the step's
// words exchanged, kept or equal; a pass with a bound or without), whose numbers are at
// most as wide as at one of the steps tried here, or at a step made of the widest numbers
// of each; and a line wrapped never takes fewer rows for a word made wider.
std::pair<std::vector<std::size_t>, std::vector<std::size_t>>
mostRows(const Replay& replay, const Frame& frame, const PlayerState& state, const Layout& layout,
         int columns, bool unicode, const std::string& note)
{
    const std::vector<std::string> aboveNow = textAbove(replay, frame);
    const std::vector<std::string> belowNow =
        textBelow(replay, frame, state, layout, unicode, note);
    std::vector<std::size_t> above(aboveNow.size());
    std::vector<std::size_t> below(belowNow.size());
    takeMost(above, aboveNow, columns);
    takeMost(below, belowNow, columns);
    // The keys line in each of its states, a note in its place taking no fewer rows.
    PlayerState other = state;
    other.stepsPerSecond = 30;
    other.goTo.reset();
    for (const bool playing : {false, true}) {
        other.playing = playing;
        below.back() = std::max(below.back(), wrap(keysLine(other, unicode), columns).size());
    }
    other.goTo = std::string(18, '9');
    below.back() = std::max(below.back(), wrap(keysLine(other, unicode), columns).size());
    const std::int64_t last = lastStep(replay);
    if (last == 0) {
        return {above, below};
    }
    const TraceRecord& record = *replay.record;
    const Frame first = frameAt(replay, 0);
    const Frame end = frameAt(replay, last);
    // The first comparison's pass has the widest bound; the last's the widest number.
    Frame widestPass = frameAt(replay, 1);
    widestPass.passNumber = end.passNumber;
    takeMost(above, textAbove(replay, first), columns);
    takeMost(above, textAbove(replay, widestPass), columns);
    // The counts at their widest: every comparison and exchange made, the pairs out of order
    // as many as at the start; the pair compared the last two positions, at their widest.
    Frame widest = end;
    widest.outOfOrderLeft = first.outOfOrderLeft;
    const auto count = static_cast<std::int32_t>(record.input.size());
    const auto [low, high] = widestPair(record);
    for (const Comparison& pair : {Comparison{count - 2, high, low, true},
                                   Comparison{count - 2, low, high, false},
                                   Comparison{count - 2, high, high, false}}) {
        widest.compared = &pair;
        takeMost(above, textAbove(replay, widest), columns);
    }
    // Below: the greater values before each at their most, at the start; each form at the
    // last step before it ends and at the end.
    takeMost(below, textBelow(replay, first, state, layout, unicode, note), columns);
    takeMost(below, textBelow(replay, end, state, layout, unicode, note), columns);
    if (state.showsForms) {
        for (const FormRecord& form : record.forms) {
            const std::int64_t before =
                std::clamp<std::int64_t>(form.totals.comparisons - 1, 0, last);
            takeMost(below,
                     textBelow(replay, frameAt(replay, before), state, layout, unicode, note),
                     columns);
        }
    }
    if (spellsThePair(replay, layout)) {
        std::vector<std::string> pair(2);
        for (std::int32_t greater = 0; greater < count; ++greater) {
            pair[0] = pairLine(count - 2, low, greater);
            pair[1] = pairLine(count - 1, high, greater);
            takeMost(below, pair, columns);
        }
    }
    return {above, below};
}

// addWrapped adds texts to lines wrapped, each to as many rows as rows says, the rows to
// used.
void addWrapped(std::vector<std::vector<std::string>>& lines, const std::vector<std::string>& texts,
                const std::vector<std::size_t>& rows, int columns, int& used)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lines.push_back(wrap(texts[i], columns));
        lines.back().resize(rows[i]);
        used += static_cast<int>(rows[i]);
    }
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
    const auto [aboveRows, belowRows] =
        mostRows(replay, frame, state, text.layout, columns, unicode, note);
    int rows = 0;
    addWrapped(text.above, textAbove(replay, frame), aboveRows, columns, rows);
    // The totals and the end, said at the last step, take their rows at every step, so that
    // the chart stands still.
    std::vector<std::string> ending = wrap(sortedWords(*replay.record), columns);
    if (frame.step != frame.lastStep) {
        ending.assign(ending.size(), "");
    }
    rows += static_cast<int>(ending.size());
    text.above.push_back(ending);
    addWrapped(text.below,
               textBelow(replay, frame, state, text.layout, unicode, note),
               belowRows,
               columns,
               rows);
    const int numberRows = (text.layout.numbersFit ? 1 : 0) + (text.layout.greaterFits ? 1 : 0);
    text.rowsBesideBars = rows + numberRows + 2 + 1;  // marks, band; zero line
    return text;
}
