#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_diagnosis.h"
#include "core/move_rules.h"
#include "core/move_words.h"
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

// pasted is the outcome of line pasted into sh, as a teacher would: read as sh's input, not
// passed to it as an argument, which a line of more than 128 KiB could not be.
Outcome pasted(const std::string& line)
{
    Launch launch{"sh"};
    launch.inputText = line + "\n";
    launch.emptyEnvironment = true;
    launch.environment = {"PATH=" + traceFolder() + ":/usr/bin:/bin", "LANG=C"};
    return run("/bin/sh", launch);
}

// textbookMoves are the moves of form's rule on values, each right, to the end of the sort.
std::vector<Move> formMoves(SortForm form, const std::vector<std::int32_t>& values)
{
    std::vector<Move> moves;
    SortState state = startState(values);
    // moves holds the form's moves so far, made on state.
    do {
        moves.push_back(nextMove(ruleOf(form), state));
        applyMove(state, moves.back());
    } while (moves.back() != endSort());
    return moves;
}

// movesOf is the moves of text over count values, which must read without a bad token.
std::vector<Move> movesOf(const std::string& text, std::int32_t count)
{
    const ReadMoves read = readMoves(text, count);
    EXPECT_FALSE(read.bad) << text;
    return read.moves;
}

struct Case {
    std::string what;
    SortForm form;
    std::vector<std::int32_t> values;
    std::vector<Move> moves;
    bool fix;
};

// The teacher's line, pasted into a shell, replays the learner's sort to the count the
// learner was told, "right R of M" with those taken back, whichever way the sort ended.
void expectReplayed(const Case& c)
{
    const JudgedMoves judged = judgeMoves(c.values, c.form, c.moves, c.fix);
    ASSERT_FALSE(judged.refused) << c.what;
    const std::string line = replayCommand(c.form, c.moves, c.values, c.fix);
    const Outcome outcome = pasted(line);
    EXPECT_TRUE(outcome.exitedWith(0)) << c.what << "\n" << outcome.errors;
    const std::string count = "\n" + rightOfMadeWords(judged) + "\n";
    EXPECT_NE(outcome.output().find(count), std::string::npos) << c.what << ": " << count << "in\n"
                                                               << outcome.output().substr(0, 2000);
}

TEST(ReplayCommand, RunByAShellFindsTheSameCountEveryWayASortEnds)
{
    const std::vector<std::int32_t> example = {7, 2, 3, 8, 9, 1};
    const std::vector<Case> cases = {
        {"a right s, a wrong move fixed before it",
         SortForm::both,
         example,
         movesOf("x0 x1 x2 k3 x4 e x0 x1 k2 x3 e x0 k1 x2 e x0 x1 e x0 e s", 6),
         true},
        {"a right s, negative values",
         SortForm::textbook,
         {-3, 2, -7},
         movesOf("k0 k1 e s", 3),
         true},
        {"a wrong s under fix, the sort going on to a right one",
         SortForm::both,
         {2, 1},
         movesOf("x0 s s", 2),
         true},
        {"moves taken back with u, under fix",
         SortForm::both,
         {3, 1, 2},
         movesOf("k0 u x0 x1 u x1 e u e k0 s", 3),
         true},
        {"moves taken back with u, as made",
         SortForm::earlyEnd,
         {2, 1},
         movesOf("k0 u x0 e u e x0 e s", 2),
         false},
        {"a sort given up before s", SortForm::both, example, movesOf("x0 x1 k2", 6), true},
        {"a sort given up after a u", SortForm::both, example, movesOf("x0 u", 6), false},
        // As made, the wrong exchange of [1] and [2] stands, and the form's moves after it
        // are judged where it left the values.
        {"a wrong move standing without fix",
         SortForm::both,
         {1, 2, 3},
         movesOf("k0 x1 k0 x1 e", 3),
         false},
        {"a wrong s without fix, which ends the sort",
         SortForm::shorterPasses,
         {2, 1, 3},
         movesOf("x0 k1 s", 3),
         false},
    };
    for (const Case& c : cases) {
        expectReplayed(c);
    }
}

// Where the moves would pass what Linux takes in one argument (textbook moves of 175
// values and more), the line gives them to bubble_trace's standard input by the shell's
// builtin printf, and still replays in one pasted line; up to the limit they stay an
// argument, which still runs.
TEST(ReplayCommand, MovesPastTheArgumentLimitStillReplay)
{
    std::vector<std::int32_t> descending;
    for (std::int32_t value = 200; value > 0; --value) {
        descending.push_back(value);
    }
    const std::vector<Move> textbook = formMoves(SortForm::textbook, descending);
    const std::string line = replayCommand(SortForm::textbook, textbook, descending, true);
    EXPECT_GT(line.size(), longestArgument);
    EXPECT_EQ(line.rfind("printf %s 'x0 x1 ", 0), 0U) << line.substr(0, 80);
    expectReplayed({"200 values, textbook", SortForm::textbook, descending, textbook, true});

    // k0 u, n times, and e u, m times: 5n - 1 + 4m bytes of moves, the last that an argument
    // takes with its zero byte, and one more.
    for (const auto& [pairs, ends, inArgument] :
         {std::tuple{26212, 3, true}, std::tuple{26213, 2, false}}) {
        std::vector<Move> moves;
        for (int i = 0; i < pairs; ++i) {
            moves.insert(moves.end(), {keepAt(0), takeBack()});
        }
        for (int i = 0; i < ends; ++i) {
            moves.insert(moves.end(), {endPass(), takeBack()});
        }
        const std::string bytes = replayCommand(SortForm::both, moves, {1, 2}, false);
        EXPECT_EQ(bytes.find("--moves '") != std::string::npos, inArgument) << pairs;
        expectReplayed({"at the limit of an argument", SortForm::both, {1, 2}, moves, false});
    }
}

}  // namespace
