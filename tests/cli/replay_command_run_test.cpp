#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_diagnosis.h"
#include "core/moves.h"
#include "core/replay_command.h"
#include "core/sort_forms.h"
#include "support/child_process.h"

namespace {

// The folder of the program, where a shell finds bubble_trace by its name.
std::string traceFolder()
{
    const std::string path = TRACE_PATH;
    return path.substr(0, path.rfind('/'));
}

// The teacher's line, pasted into a shell, replays the learner's sort: the same count of
// right moves as the learner was told, a wrong move and a negative value included.
TEST(ReplayCommand, RunByAShellFindsTheSameRightMoves)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::vector<Move> moves;
        bool fix;
    };
    const std::vector<Case> cases = {
        {SortForm::both,
         {7, 2, 3, 8, 9, 1},
         {exchangeAt(0), exchangeAt(1), exchangeAt(2), keepAt(3), exchangeAt(4), endSort()},
         true},
        {SortForm::textbook, {-3, 2, -7}, {keepAt(0), keepAt(1), endPass(), endSort()}, true},
        // As made, the wrong exchange of [1] and [2] stands, and the form's moves after it
        // are judged where it left the values.
        {SortForm::both,
         {1, 2, 3},
         {keepAt(0), exchangeAt(1), keepAt(0), exchangeAt(1), endPass()},
         false},
    };
    for (const Case& c : cases) {
        const JudgedMoves judged = judgeMoves(c.values, c.form, c.moves, c.fix);
        const std::string line = replayCommand(c.form, c.moves, c.values, c.fix);
        Launch launch{"sh", {"-c", line}};
        launch.emptyEnvironment = true;
        launch.environment = {"PATH=" + traceFolder() + ":/usr/bin:/bin", "LANG=C"};
        const Outcome outcome = run("/bin/sh", launch);

        EXPECT_TRUE(outcome.exitedWith(0)) << line << "\n" << outcome.errors;
        const std::string count = "\nright " + std::to_string(judged.right) + " of " +
                                  std::to_string(judged.moves.size()) + "\n";
        EXPECT_NE(outcome.output().find(count), std::string::npos) << line << "\n"
                                                                   << outcome.output();
        EXPECT_LT(judged.right, static_cast<std::int64_t>(judged.moves.size())) << line;
    }
}

}  // namespace
