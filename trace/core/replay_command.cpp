/*
 * Builds the command as text from left to right: options and the form's rule name, then the quoted
 * moves, then the values.
 */
#include "core/replay_command.h"

#include <cstddef>

#include "core/move_rules.h"

std::string replayCommand(SortForm form, const std::vector<Move>& moves,
                          const std::vector<std::int32_t>& values, bool fix)
{
    std::string command = fix ? "bubble_trace --fix --form " : "bubble_trace --form ";
    command += ruleName(ruleOf(form));
    command += " --moves '";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The blank goes before each move except the first, so the quoted list neither starts nor
        // ends with one.
        command += (i == 0 ? "" : " ") + formatMove(moves[i]);
    }
    command += "'";
    for (const std::int32_t value : values) {
        command += " " + std::to_string(value);
    }
    return command;
}
