#include "core/page_moves_json.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/json_moves.h"
#include "core/json_text.h"
#include "core/move_diagnosis.h"
#include "core/move_rules.h"
#include "core/move_words.h"
#include "core/read_values.h"
#include "core/replay_command.h"
#include "core/trace_record.h"
#include "core/yourself_page_words.h"

namespace {

// The JSON is written by appending each piece to one string, so that the module that
// carries this code stays small: a chain of + would make a temporary at each step.

const char* truth(bool value)
{
    return value ? "true" : "false";
}

void addNumber(std::string& json, std::int64_t number)
{
    json += std::to_string(number);
}

// The sentences the page shows of the moves judged (pageAnswers, the move the last u took
// back, the count and the diagnosis), each with its stop.
void addWords(std::string& json, const std::vector<std::int32_t>& values, const JudgedMoves& judged,
              bool fix)
{
    json += R"({"answers": [)";
    const std::vector<std::string> answers = pageAnswers(values, judged, fix);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        json += i == 0 ? "" : ", ";
        json += jsonText(answers[i]);
    }
    json += R"(], "takenBack": )";
    if (const std::optional<Move> move = lastTakenBack(judged)) {
        json += jsonText(stoppedWords(takenBackWords(*move)));
    } else {
        json += "null";
    }
    json += R"(, "count": )";
    json += jsonText(stoppedWords(rightOfMadeWords(judged)));
    json += R"(, "diagnosis": )";
    json += jsonText(stoppedWords(diagnosisWords(judged)));
    json += '}';
}

void addMove(std::string& json, const Move& move)
{
    json += '"';
    json += formatMove(move);  // x, k, e, s and digits: no escape is needed
    json += '"';
}

void addState(std::string& json, const SortState& state)
{
    json += R"({"values": [)";
    for (std::size_t i = 0; i < state.values.size(); ++i) {
        json += i == 0 ? "" : ", ";
        addNumber(json, state.values[i]);
    }
    json += R"(], "pass": )";
    addNumber(json, state.pass);
    json += R"(, "lastPair": )";
    if (state.lastPair) {
        addNumber(json, *state.lastPair);
    } else {
        json += "null";
    }
    json += R"(, "passExchanged": )";
    json += truth(state.passExchanged);
    json += R"(, "lastExchanged": )";
    json += truth(state.lastExchanged);
    json += '}';
}

// The document of pageMovesJson, of judged, the moves judged on values against form.
std::string documentOf(const std::vector<std::int32_t>& values, SortForm form,
                       const JudgedMoves& judged, bool fix)
{
    std::string json = movesJson(judged);
    json.resize(json.size() - 2);  // its closing brace and newline, for the fields that follow
    json += ",\n \"over\": ";
    json += truth(judged.over);
    json += R"(, "state": )";
    addState(json, judged.end);
    json += R"(, "next": )";
    if (judged.over) {
        json += "null";
    } else {
        addMove(json, nextMove(ruleOf(form), judged.end));
    }
    json += ",\n \"replay\": ";
    if (judged.given.empty()) {
        json += "null";
    } else {
        json += '"';
        json += replayCommand(form, judged.given, values, fix);
        json += '"';
    }
    json += ",\n \"words\": ";
    addWords(json, values, judged, fix);
    json += "}\n";
    return json;
}

// The form of this name, if any: the names that --json gives the forms.
std::optional<SortForm> formNamed(std::string_view name)
{
    for (const SortForm form : sortForms) {
        if (name == ruleName(ruleOf(form))) {
            return form;
        }
    }
    return std::nullopt;
}

// The text of request up to its next newline, taken off it.
std::string_view takeLine(std::string_view& request)
{
    const std::size_t end = std::min(request.find('\n'), request.size());
    const std::string_view line = request.substr(0, end);
    request.remove_prefix(std::min(end + 1, request.size()));
    return line;
}

}  // namespace

std::string pageMovesJson(const std::vector<std::int32_t>& values, SortForm form,
                          const std::vector<Move>& moves, bool fix)
{
    return documentOf(values, form, judgeMoves(values, form, moves, fix), fix);
}

PageMovesAnswer answerMovesRequest(std::string_view request)
{
    const std::string_view head = takeLine(request);
    const std::size_t blank = std::min(head.find(' '), head.size());
    const std::string_view name = head.substr(0, blank);
    const std::string_view fixWord = head.substr(std::min(blank + 1, head.size()));
    const std::optional<SortForm> form = formNamed(name);
    if (!form) {
        return {2,
                "the form " + quotedToken(name) +
                    " is none of textbook, earlyEnd, shorterPasses and both"};
    }
    if (fixWord != "fix" && fixWord != "made") {
        return {2, quotedToken(fixWord) + " is neither fix nor made"};
    }
    const std::string_view movesText = takeLine(request);
    std::vector<std::int32_t> values;
    if (const auto bad = readValues(request, values, static_cast<std::size_t>(recordLimit))) {
        return {2,
                "the values, line " + std::to_string(bad->line) + ", column " +
                    std::to_string(bad->column) + ": " + describe(*bad)};
    }
    const ReadMoves read = readMoves(movesText, static_cast<std::int32_t>(values.size()));
    if (read.bad) {
        return {2, badMoveWords(*read.bad, static_cast<std::int64_t>(values.size()))};
    }
    const bool fix = fixWord == "fix";
    const JudgedMoves judged = judgeMoves(values, *form, read.moves, fix);
    if (judged.refused) {
        // A move after the sort was over, or a u with no move standing: as bubble_trace
        // refuses them.
        return {2,
                badMoveWords(refusedMoveAt(read, judged.refused->index, judged.refused->problem),
                             static_cast<std::int64_t>(values.size()))};
    }
    return {0, documentOf(values, *form, judged, fix)};
}
