#include "player/player_text.h"

#include <algorithm>

#include "core/words.h"

namespace {

std::string of(std::int64_t made, std::int64_t total)
{
    return std::to_string(made) + " of " + std::to_string(total);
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
            below.push_back("[" + std::to_string(i) + "] " +
                            std::to_string(frame.values[toSize(i)]) + ": " +
                            std::to_string(frame.greater[toSize(i)]) + " greater before it");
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
    std::vector<Cell> row(toSize(columns));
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
