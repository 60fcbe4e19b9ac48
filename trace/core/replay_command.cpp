#include "core/replay_command.h"

#include <cstddef>

#include "core/move_rules.h"

std::string replayCommand(SortForm form, const std::vector<Move>& moves,
                          const std::vector<std::int32_t>& values, bool fix)
{
    std::string text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        text += (i == 0 ? "" : " ") + formatMove(moves[i]);
    }
    // The moves in an argument of their own, its terminating byte included, where that fits;
    // else printed by the shell's builtin printf, which execs nothing, into standard input.
    const bool inArgument = text.size() < longestArgument || values.empty();
    std::string command;
    if (!inArgument) {
        command += "printf %s '";
        command += text;
        command += "' | ";
    }
    command += fix ? "bubble_trace --fix --form " : "bubble_trace --form ";
    command += ruleName(ruleOf(form));
    if (inArgument) {
        command += " --moves '";
        command += text;
        command += "'";
    } else {
        command += " --moves-file -";
    }
    for (const std::int32_t value : values) {
        command += " " + std::to_string(value);
    }
    return command;
}
