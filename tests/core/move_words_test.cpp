#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/json_moves.h"
#include "core/move_diagnosis.h"
#include "core/move_rules.h"
#include "core/move_words.h"
#include "core/moves.h"
#include "rule_runs.h"

namespace {

const std::vector<std::int32_t> example = {7, 2, 3, 8, 9, 1};

// The last line of text, its newline left out.
std::string lastLine(const std::string& text)
{
    const std::string line = text.substr(0, text.size() - 1);
    return line.substr(line.rfind('\n') + 1);
}

TEST(MoveWords, EachWrongIdeaIsNamedInItsOwnWordsWithTheMoveThatTellsIt)
{
    struct Case {
        Rule rule;
        std::vector<std::int32_t> values;
        std::string diagnosis;
    };
    const std::vector<Case> cases = {
        {Rule::textbook,
         {1, 2, 3},
         "your moves match the textbook form, which compares every pair in every pass and "
         "makes one pass fewer than the values, whatever they find: in pass 1 you ended the "
         "pass where the form ends the sort"},
        {Rule::earlyEnd,
         example,
         "your moves match comparing again the pairs that the passes before have already "
         "settled: in pass 2 you kept [4] and [5] where the form ends the pass"},
        {Rule::shorterPasses,
         {1, 2, 3},
         "your moves match going on after a pass that exchanged nothing: in pass 1 you ended "
         "the pass where the form ends the sort"},
        {Rule::restartsAfterExchange,
         example,
         "your moves match starting each pass over after an exchange: in pass 1 you kept [0] "
         "and [1] where the form exchanges [1] and [2]"},
        {Rule::exchangesEqual,
         {2, 2, 1},
         "your moves match exchanging equal neighbours too, which makes the sort unstable: in "
         "pass 1 you exchanged [0] and [1] where the form keeps [0] and [1]"},
        {Rule::descending,
         example,
         "your moves match exchanging the wrong way round, a pair whose left value is smaller: "
         "in pass 1 you kept [0] and [1] where the form exchanges [0] and [1]"},
        {Rule::onePass,
         example,
         "your moves match stopping after one pass, whatever it exchanged: in pass 1 you ended "
         "the sort where the form ends the pass"},
        {Rule::skipsAfterExchange,
         example,
         "your moves match skipping a pair after each exchange, as if the larger value needed "
         "no second look: in pass 1 you kept [2] and [3] where the form exchanges [1] and [2]"},
    };
    // The program's own form is a wrong idea only where another form is asked for.
    const std::vector<std::int32_t> sortedAfterOne = {2, 1, 3, 4};
    const JudgedMoves both = judgeMoves(sortedAfterOne,
                                        SortForm::textbook,
                                        ownMoves(Rule::both, startState(sortedAfterOne)),
                                        false);
    EXPECT_EQ(lastLine(movesReport(sortedAfterOne, both, false)),
              "your moves match the sort with both shorter passes and the early end: in pass 2 "
              "you ended the sort where the form keeps [2] and [3]");
    for (const Case& c : cases) {
        const std::vector<Move> moves = ownMoves(c.rule, startState(c.values));
        const JudgedMoves judged = judgeMoves(c.values, SortForm::both, moves, false);
        EXPECT_EQ(lastLine(movesReport(c.values, judged, false)), c.diagnosis)
            << ruleName(c.rule) << ": " << formatted(moves);
    }
}

// The line of the last move of the report, the one before the count.
std::string lastMoveLine(const std::string& report)
{
    const std::string head = report.substr(0, report.rfind("\nright "));
    return head.substr(head.rfind('\n') + 1);
}

TEST(MoveWords, AWrongMoveIsAnsweredWithWhatTheFormDoesThereAndWhy)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::string line;
    };
    const std::vector<Case> cases = {
        {SortForm::both,
         example,
         "x0 x1 k2 x3",
         "pass 1: x3 — the form keeps [3] and [4] here: 8 < 9, a pair already in order is kept"},
        {SortForm::both,
         {2, 2},
         "x0",
         "pass 1: x0 — the form keeps [0] and [1] here: 2 = 2, equal neighbours are kept, so "
         "that the sort stays stable"},
        {SortForm::both,
         example,
         "x0 x1 k2 k3 k0",
         "pass 1: k0 — the form exchanges [4] and [5] here: 9 > 1, a pair whose left value is "
         "greater is exchanged"},
        {SortForm::both,
         {2, 1},
         "x0 s",
         "pass 1: s — the form ends the pass here: it has compared the pairs up to its bound, "
         "and the pass exchanged, so another pass is needed"},
        {SortForm::textbook,
         {1, 2, 3},
         "k0 k1 s",
         "pass 1: s — the form ends the pass here: it has compared the pairs up to its bound, "
         "and without the early end it makes 2 passes"},
        {SortForm::both,
         {1, 2, 3},
         "k0 k1 e",
         "pass 1: e — the form ends the sort here: pass 1 exchanged nothing, so the values are "
         "in order"},
        {SortForm::shorterPasses,
         {2, 1},
         "x0 e",
         "pass 1: e — the form ends the sort here: it has made its 1 pass"},
        {SortForm::textbook,
         {3, 2, 1},
         "x0 x1 e x0 k1 e",
         "pass 2: e — the form ends the sort here: it has made its 2 passes"},
        {SortForm::both,
         {5},
         "e",
         "pass 1: e — the form ends the sort here: there is no pair to compare"},
        {SortForm::both, {}, "s", "pass 1: s — right"},
    };
    for (const Case& c : cases) {
        const std::int32_t count = static_cast<std::int32_t>(c.values.size());
        const ReadMoves read = readMoves(c.moves, count);
        const JudgedMoves judged = judgeMoves(c.values, c.form, read.moves, false);
        EXPECT_EQ(lastMoveLine(movesReport(c.values, judged, false)), c.line) << c.moves;
    }
}

}  // namespace
