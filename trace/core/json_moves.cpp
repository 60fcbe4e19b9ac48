#include "core/json_moves.h"

#include <cstddef>
#include <cstdint>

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
           quoted(formatMove(judged.expected)) + "}";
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
    return json + (judged.moves.empty() ? "" : "\n ") + "],\n" + R"( "right": )" +
           std::to_string(judged.right) + R"(, "made": )" +
           std::to_string(static_cast<std::int64_t>(judged.moves.size())) + R"(, "sorted": )" +
           (judged.sorted ? "true" : "false") + R"(, "diagnosis": )" + diagnosis + "}\n";
}
