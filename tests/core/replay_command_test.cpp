#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/moves.h"
#include "core/replay_command.h"
#include "core/sort_forms.h"

namespace {

// The line for the teacher: the form's name, the moves one blank apart in single quotes,
// the values as decimal integers, negative ones and the extremes of 32 bits included;
// --fix where the wrong moves were followed by the form's, none where they stood as made.
TEST(ReplayCommand, NamesTheFormTheMovesAndTheValues)
{
    struct Case {
        SortForm form;
        std::vector<Move> moves;
        std::vector<std::int32_t> values;
        bool fix;
        std::string line;
    };
    const std::vector<Case> cases = {
        {SortForm::both,
         {exchangeAt(0), exchangeAt(1), keepAt(2), endPass(), endSort()},
         {7, 2, 3, 8, 9, 1},
         true,
         "bubble_trace --fix --form both --moves 'x0 x1 k2 e s' 7 2 3 8 9 1"},
        {SortForm::textbook,
         {keepAt(0), endSort()},
         {-3, 2},
         true,
         "bubble_trace --fix --form textbook --moves 'k0 s' -3 2"},
        {SortForm::earlyEnd,
         {keepAt(12), endSort()},
         {INT32_MIN, 0, INT32_MAX},
         false,
         "bubble_trace --form earlyEnd --moves 'k12 s' -2147483648 0 2147483647"},
        {SortForm::shorterPasses,
         {endSort()},
         {},
         true,
         "bubble_trace --fix --form shorterPasses --moves 's'"},
        {SortForm::both,
         {exchangeAt(0), takeBack(), keepAt(0), takeBack(), exchangeAt(0)},
         {2, 1},
         false,
         "bubble_trace --form both --moves 'x0 u k0 u x0' 2 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replayCommand(c.form, c.moves, c.values, c.fix), c.line);
    }
}

// Moves that an argument cannot hold go to standard input by the shell's printf, in the same
// one line; a sort of no values reads its values there, so its moves stay an argument.
TEST(ReplayCommand, GivesMovesPastAnArgumentToStandardInput)
{
    // "k0 e e ... e": 2 + 2 x 65535 bytes, one more than an argument holds with its zero.
    std::vector<Move> moves = {keepAt(0)};
    std::string text = "k0";
    while (text.size() < longestArgument) {
        moves.push_back(endPass());
        text += " e";
    }
    ASSERT_EQ(text.size(), longestArgument);
    EXPECT_EQ(replayCommand(SortForm::textbook, moves, {3, -1}, true),
              "printf %s '" + text + "' | bubble_trace --fix --form textbook --moves-file - 3 -1");
    EXPECT_EQ(replayCommand(SortForm::both, moves, {}, false),
              "bubble_trace --form both --moves '" + text + "'");
    // One byte fewer fits: "e e ... e", 1 + 2 x 65535 bytes.
    moves.front() = endPass();
    text.replace(0, 2, "e");
    ASSERT_EQ(text.size(), longestArgument - 1);
    EXPECT_EQ(replayCommand(SortForm::both, moves, {1, 2}, false),
              "bubble_trace --form both --moves '" + text + "' 1 2");
}

}  // namespace
