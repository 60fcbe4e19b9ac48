#include "core/json_moves.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/json_trace.h"

namespace {

std::string quoted(const std::string& text)
{
    return '"' + text + '"';  // a move's text and a name need no escape
}

std::string judgedJson(const JudgedMove& judged)
{
    return R"(  {"move": )" + quoted(formatMove(judged.move)) + R"(, "right": )" +
           (judged.right ? "true" : "false") + R"(, "expected": )" +
           quoted(formatMove(judged.expected)) + R"(, "takenBack": )" +
           (judged.takenBack ? "true" : "false") + "}";
}

// numberOrNull is number in JSON, or null where there is none.
template <typename Number>
std::string numberOrNull(const std::optional<Number>& number)
{
    if (!number) {
        return "null";
    }
    return std::to_string(*number);
}

// tellingJson is the telling move of a diagnosis, or null where it names nothing: what the
// sentence of its clause says, each as the core has it.
std::string tellingJson(const std::optional<TellingMove>& telling)
{
    if (!telling) {
        return "null";
    }
    std::string values = "null";
    if (telling->pair) {
        const auto left = static_cast<std::size_t>(*telling->pair);
        values = "[" + std::to_string(telling->before.values[left]) + ", " +
                 std::to_string(telling->before.values[left + 1]) + "]";
    }
    return R"({"index": )" + std::to_string(telling->index) + R"(, "pass": )" +
           std::to_string(telling->before.pass) + R"(, "move": )" +
           quoted(formatMove(telling->rule)) + R"(, "rule": )" + quoted(formatMove(telling->rule)) +
           R"(, "form": )" + quoted(formatMove(telling->form)) + ",\n  " + R"("clause": )" +
           quoted(clauseName(telling->clause)) + R"(, "pair": )" + numberOrNull(telling->pair) +
           R"(, "values": )" + values + R"(, "exchanged": )" + numberOrNull(telling->exchanged) +
           R"(, "settledBy": )" + numberOrNull(telling->settledBy) + R"(, "formPasses": )" +
           numberOrNull(telling->formPasses) + "}";
}

// partingJson is the input on which the rule diagnosed and the form part soonest, or the
// first two rules tied, or null.
std::string partingJson(const JudgedMoves& judged)
{
    const std::optional<std::vector<std::int32_t>> parting = diagnosisParting(judged);
    if (!parting) {
        return "null";
    }
    std::string json = "[";
    // json holds the values before this one, each followed by ", ".
    for (const std::int32_t value : *parting) {
        json += std::to_string(value) + ", ";
    }
    return json.substr(0, json.size() - 2) + "]";
}

}  // namespace

std::string movesJson(const JudgedMoves& judged)
{
    std::string json = R"({"format": )" + std::to_string(jsonFormat) + R"(, "form": )" +
                       quoted(ruleName(ruleOf(judged.form))) + ",\n" + R"( "moves": [)";
    for (std::size_t i = 0; i < judged.moves.size(); ++i) {
        json += (i == 0 ? "\n" : ",\n") + judgedJson(judged.moves[i]);
    }
    std::string diagnosis = "null";
    if (judged.diagnosis.rule) {
        diagnosis = quoted(ruleName(*judged.diagnosis.rule));
    }
    std::string tied;
    // tied holds the names of the rules tied before this one, each followed by ", ".
    for (const Rule rule : judged.diagnosis.tied) {
        tied += quoted(ruleName(rule)) + ", ";
    }
    tied = "[" + tied.substr(0, tied.empty() ? 0 : tied.size() - 2) + "]";
    return json + (judged.moves.empty() ? "" : "\n ") + "],\n" + R"( "right": )" +
           std::to_string(judged.right) + R"(, "made": )" +
           std::to_string(static_cast<std::int64_t>(judged.moves.size())) + R"(, "takenBack": )" +
           std::to_string(judged.takenBack) + R"(, "sorted": )" +
           (judged.sorted ? "true" : "false") + R"(, "diagnosis": )" + diagnosis + R"(, "tied": )" +
           tied + ",\n" + R"( "telling": )" + tellingJson(judged.diagnosis.telling) + ",\n" +
           R"( "parting": )" + partingJson(judged) + "}\n";
}
