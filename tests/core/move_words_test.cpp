#include <algorithm>
#include <cstddef>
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

// Its first pass in the form `both` is x0 x1 k2 k3 x4, which leaves 2 3 7 8 1 9. It holds kept and
// exchanged pairs, so a case can stop at either kind.
const std::vector<std::int32_t> example = {7, 2, 3, 8, 9, 1};

// The last line of text, its newline left out.
std::string lastLine(const std::string& text)
{
    // The last character is dropped whatever it is, so text must end with a newline. Text of one
    // line comes back whole: rfind then gives npos, and npos + 1 is 0.
    const std::string line = text.substr(0, text.size() - 1);
    return line.substr(line.rfind('\n') + 1);
}

// Each wrong idea and each form, named in its own words, with a clause of its own for each
// way the telling move parts from the form's: what the learner did there, on which pair,
// in which pass, and what the moves around it had done.
TEST(MoveWords, EachWrongIdeaIsNamedInItsOwnWordsWithTheMoveThatTellsIt)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::string diagnosis;
    };
    const std::string textbook = "your moves match the textbook form, which compares every pair in "
                                 "every pass and makes one pass fewer than the values, whatever "
                                 "they find: ";
    const std::string earlyEnd = "your moves match the form with the early end alone, which "
                                 "compares every pair in every pass: ";
    const std::vector<Case> cases = {
        {SortForm::both,
         {3, 2, 1},
         "x0 k0 x1 x0 k0 k1 e k0 s",
         "your moves match starting each pass over after an exchange: in pass 1 you compared [0] "
         "and [1] again after the exchange of [0] and [1]"},
        {SortForm::both,
         {3, 2, 1, 4},
         "x0 k2 e",
         "your moves match skipping a pair after each exchange, as if the larger value needed no "
         "second look: in pass 1 you left out [1] and [2] after the exchange of [0] and [1]"},
        {SortForm::both,
         {2, 2, 1},
         "x0 x1 e x0 e s",
         "your moves match exchanging equal neighbours too, which makes the sort unstable: in "
         "pass 1 you exchanged [0] and [1], equal neighbours (2 = 2)"},
        {SortForm::both,
         {1, 2, 3},
         "x0",
         "your moves match exchanging the wrong way round, a pair whose left value is smaller: "
         "in pass 1 you exchanged [0] and [1], though they were in order (1 < 2)"},
        {SortForm::both,
         {3, 2, 1},
         "k0",
         "your moves match exchanging the wrong way round, a pair whose left value is smaller: "
         "in pass 1 you kept [0] and [1], though they were out of order (3 > 2)"},
        {SortForm::both,
         {7, 2, 3, 8, 9, 1},
         // The textbook form's passes to its last, which exchanged, to tell it from the
         // early end alone.
         "x0 x1 k2 k3 x4 e k0 k1 k2 x3 k4 e k0 k1 x2 k3 k4 e k0 x1 k2 k3 k4 e x0 k1 k2 k3 k4 s",
         textbook + "in pass 2 you compared [4] and [5], which pass 1 had already settled"},
        {SortForm::textbook,
         {3, 2, 1},
         "x0 x1 e x0 e s",
         "your moves match the sort with both shorter passes and the early end: in pass 2 you "
         "stopped before [1] and [2], which pass 1 had settled, where the form compares them "
         "too"},
        {SortForm::both,
         {1, 2, 3},
         "k0 k1 e k0 s",
         "your moves match the form with shorter passes alone, which makes one pass fewer than "
         "the values, whatever they find: you went on after pass 1, which exchanged nothing"},
        {SortForm::textbook,
         {3, 2, 1},
         "x0 x1 e x0 k1 e k0 k1 s",
         earlyEnd + "you went on after pass 2 because it exchanged, though the form makes 2 "
                    "passes"},
        {SortForm::both,
         {7, 2, 3, 8, 9, 1},
         "x0 x1 k2 k3 x4 s",
         "your moves match stopping after one pass, whatever it exchanged: you ended the sort "
         "after pass 1, though it exchanged"},
        {SortForm::earlyEnd,
         {3, 2, 1},
         "x0 x1 e x0 k1 s",
         textbook + "you ended the sort after pass 2, though it exchanged"},
        {SortForm::textbook,
         {2, 1, 3, 4},
         "x0 k1 k2 e k0 k1 k2 s",
         earlyEnd + "you ended the sort after pass 2 because it exchanged nothing, though the "
                    "form makes 3 passes"},
    };
    for (const Case& c : cases) {
        const ReadMoves read = readMoves(c.moves, static_cast<std::int32_t>(c.values.size()));
        ASSERT_FALSE(read.bad) << c.moves;
        const JudgedMoves judged = judgeMoves(c.values, c.form, read.moves, false);
        EXPECT_EQ(lastLine(movesReport(c.values, judged, false)), c.diagnosis) << c.moves;
    }
}

// What the diagnosis's sentence says of the telling move, as --moves --json writes it, for
// a page to say the same: the clause and what it needs, each number where the clause has
// one and null elsewhere.
TEST(MoveWords, TheTellingMoveAsJsonHoldsWhatItsSentenceSays)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::string telling;
    };
    const std::vector<Case> cases = {
        {SortForm::both,
         {7, 2, 3, 8, 9, 1},
         // The textbook form's passes to its last, which exchanged, to tell it from the
         // early end alone.
         "x0 x1 k2 k3 x4 e k0 k1 k2 x3 k4 e k0 k1 x2 k3 k4 e k0 x1 k2 k3 k4 e x0 k1 k2 k3 k4 s",
         R"({"index": 10, "pass": 2, "move": "k4", "rule": "k4", "form": "e",)"
         "\n"
         R"(  "clause": "comparedSettled", "pair": 4, "values": [8, 9], "exchanged": null,)"
         R"( "settledBy": 1, "formPasses": null})"},
        {SortForm::textbook,
         {2, 1, 3, 4},
         "x0 k1 k2 e k0 k1 k2 s",
         R"({"index": 7, "pass": 2, "move": "s", "rule": "s", "form": "e",)"
         "\n"
         R"(  "clause": "endedAfterClean", "pair": null, "values": null, "exchanged": null,)"
         R"( "settledBy": null, "formPasses": 3})"},
    };
    for (const Case& c : cases) {
        const ReadMoves read = readMoves(c.moves, static_cast<std::int32_t>(c.values.size()));
        ASSERT_FALSE(read.bad) << c.moves;
        const std::string json = movesJson(judgeMoves(c.values, c.form, read.moves, false));
        const std::size_t start = json.find(R"("telling": )") + 11;
        EXPECT_EQ(json.substr(start, json.find(",\n \"parting\"") - start), c.telling) << json;
    }
}

// The line of the last move of the report, the one before the count.
std::string lastMoveLine(const std::string& report)
{
    // The newline in the search ties it to a line that begins with "right", so a move's own line
    // that ends in that word is not taken for the count. The cut also drops what follows the
    // count, such as the diagnosis.
    const std::string head = report.substr(0, report.rfind("\nright "));
    return head.substr(head.rfind('\n') + 1);
}

// Earlier moves only bring the sort to the point in question. The answer comes from where the sort
// stands, not from the pair typed: k0 after x0 x1 k2 k3 is answered with [4] and [5], the next
// pair.
TEST(MoveWords, AWrongMoveIsAnsweredWithWhatTheFormDoesThereAndWhy)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::string line;
    };
    // After k0 k1 on 1 2 3, s is wrong in the textbook form, which still owes the second of its 3
    // - 1 passes, while e is wrong in `both`, since the pass exchanged nothing. The cases that end
    // after 1 pass and after 2 passes cover the singular and the plural.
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
        // This bounds the pairs a move may name, 0 to count - 2. With one value or none there is
        // no such pair, so only e and s can be read.
        const std::int32_t count = static_cast<std::int32_t>(c.values.size());
        const ReadMoves read = readMoves(c.moves, count);
        const JudgedMoves judged = judgeMoves(c.values, c.form, read.moves, false);
        EXPECT_EQ(lastMoveLine(movesReport(c.values, judged, false)), c.line) << c.moves;
    }
}

}  // namespace

namespace {

// tailSettled is whether values from position to the end are the largest of them, in order.
bool tailSettled(const std::vector<std::int32_t>& values, std::size_t position)
{
    std::vector<std::int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return std::equal(sorted.begin() + static_cast<std::ptrdiff_t>(position),
                      sorted.end(),
                      values.begin() + static_cast<std::ptrdiff_t>(position));
}

// Every clause true of the state it speaks of, where a wrong move made before it still
// stands (--moves without --fix): a table of one case for each clause, each run as made
// and the clause's claims checked against the values and moves as the learner left them,
// replayed here move by move.
TEST(MoveWords, EachClauseIsTrueOfTheStateWhereAWrongMoveStands)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::string clause;
    };
    const std::vector<Case> cases = {
        {SortForm::shorterPasses, {3, 2, 3}, "x0 x0 x0", "restarted"},
        {SortForm::earlyEnd, {4, 1, 2, 3}, "k1 k2 k1 k2 x0 k2", "skipped"},
        {SortForm::textbook, {2, 2, 1}, "k1 e x0", "exchangedEqual"},
        {SortForm::shorterPasses, {1, 4, 4}, "e x0", "exchangedInOrder"},
        {SortForm::earlyEnd, {4, 1, 3}, "x1 k0 k1 e k0 s", "keptOutOfOrder"},
        {SortForm::shorterPasses, {1, 1, 1}, "e k0 k1 e k0 k1 e s", "comparedSettled"},
        {SortForm::textbook, {3, 1, 2}, "x0 x1 e x0 x0 x0 e", "leftSettled"},
        {SortForm::both, {4, 4, 1}, "k1 e x0 s", "wentOnAfterClean"},
        {SortForm::textbook, {4, 1, 1}, "e x1 e s", "wentOnAfterLast"},
        {SortForm::shorterPasses, {3, 3, 2, 1}, "k0 x2 s", "endedAfterExchange"},
        {SortForm::shorterPasses, {1, 4, 3, 1}, "x1 x2 e k0 k0 k1 k1 s", "endedAfterClean"},
        {SortForm::earlyEnd, {1, 1, 3, 3}, "k0 k1 e k0 x0 e", "endedAtExchange"},
        {SortForm::both, {1, 4, 4}, "x0 e k1 s", "endedBefore"},
        {SortForm::shorterPasses, {1, 4, 2, 4}, "e x1 e s", "endedInOrder"},
        {SortForm::both, {3, 4, 4, 2}, "k1 k0", "wentRightToLeft"},
        {SortForm::both, {3, 1, 1}, "x1 e k1 x0 x1 s", "comparedPastBound"},
    };
    std::vector<std::string> clauses;
    for (const Case& c : cases) {
        const std::vector<Move> moves =
            readMoves(c.moves, static_cast<std::int32_t>(c.values.size())).moves;
        const JudgedMoves judged = judgeMoves(c.values, c.form, moves, false);
        const std::string run = std::string(ruleName(ruleOf(c.form))) + ": " + c.moves;
        ASSERT_TRUE(judged.diagnosis.telling) << run;
        const TellingMove& telling = *judged.diagnosis.telling;
        ASSERT_EQ(clauseName(telling.clause), c.clause) << run;
        clauses.push_back(c.clause);
        // The state where the telling move was made, replayed from the moves as made.
        SortState state = startState(c.values);
        bool exchangedInPass = false;
        bool wrongBefore = false;
        for (std::size_t i = 0; i < telling.index; ++i) {
            wrongBefore = wrongBefore || !judged.moves[i].right;
            exchangedInPass = moves[i].kind != MoveKind::endPass &&
                              (exchangedInPass || moves[i].kind == MoveKind::exchange);
            applyMove(state, moves[i]);
        }
        EXPECT_TRUE(wrongBefore) << run;
        EXPECT_EQ(telling.before.values, state.values) << run;
        EXPECT_EQ(moves[telling.index], telling.rule) << run;
        const std::string words = diagnosisWords(judged);
        EXPECT_NE(words.find("pass " + std::to_string(state.pass)), std::string::npos) << words;
        const auto n = state.values.size();
        if (telling.pair) {
            const auto left = static_cast<std::size_t>(*telling.pair);
            const std::int32_t a = state.values[left];
            const std::int32_t b = state.values[left + 1];
            // The pair said is the clause's, but where the sentence speaks of the exchange
            // before or of the values in order instead.
            const std::size_t said = words.find("[" + std::to_string(left) + "]");
            EXPECT_TRUE(c.clause == "endedInOrder" || c.clause == "endedAtExchange" ||
                        said != std::string::npos)
                << words;
            EXPECT_TRUE(c.clause != "exchangedEqual" || a == b) << run;
            EXPECT_TRUE(c.clause != "exchangedInOrder" || a < b) << run;
            EXPECT_TRUE(c.clause != "keptOutOfOrder" || a > b) << run;
            const bool settled = tailSettled(state.values, left + 1);
            if (c.clause == "comparedSettled" || c.clause == "leftSettled") {
                EXPECT_TRUE(settled) << run;
                EXPECT_LT(*telling.settledBy, state.pass) << run;
            }
            EXPECT_TRUE(c.clause != "comparedPastBound" || !settled) << run;
            EXPECT_TRUE(c.clause != "wentRightToLeft" ||
                        *telling.pair == (state.lastPair ? *state.lastPair - 1
                                                         : static_cast<std::int32_t>(n) - 2))
                << run;
        }
        if (telling.exchanged) {
            EXPECT_EQ(moves[telling.index - 1], exchangeAt(*telling.exchanged)) << run;
        }
        EXPECT_TRUE(c.clause != "endedInOrder" ||
                    std::is_sorted(state.values.begin(), state.values.end()))
            << run;
        const bool clean = c.clause == "wentOnAfterClean" || c.clause == "endedAfterClean";
        const bool exchanged = c.clause == "wentOnAfterLast" || c.clause == "endedAfterExchange";
        EXPECT_TRUE(!clean || !exchangedInPass) << run;
        EXPECT_TRUE(!exchanged || exchangedInPass) << run;
    }
    // One case for each clause.
    std::sort(clauses.begin(), clauses.end());
    EXPECT_EQ(std::unique(clauses.begin(), clauses.end()), clauses.end());
    EXPECT_EQ(clauses.size(), 16U);
}

// The form's answer where it ends the sort after a pass without an exchange: that the
// values are in order only where they are; where a wrong move left them out of order, it
// says so. With --fix the answers speak of the values as the form's moves left them.
TEST(MoveWords, TheFormsAnswersSpeakOfTheValuesAsTheMovesLeftThem)
{
    const std::vector<std::int32_t> values = {2, 1};
    const std::vector<Move> moves = {keepAt(0), endPass()};
    EXPECT_EQ(moveAnswers(values, judgeMoves(values, SortForm::both, moves, false), false).back(),
              "pass 1: e — the form ends the sort here: pass 1 exchanged nothing, though a "
              "wrong move left the values out of order");
    // Fixed, the form's x0 stood in place of the k0: the pass exchanged, and another pass
    // is needed; the e is right.
    EXPECT_EQ(moveAnswers(values, judgeMoves(values, SortForm::both, moves, true), true),
              (std::vector<std::string>{"pass 1: k0 — the form exchanges [0] and [1] here: 2 > "
                                        "1, a pair whose left value is greater is exchanged",
                                        "pass 1: e — right"}));
    // Fixed, each answer speaks of the values the form's moves left: after the form's x0,
    // [0] and [1] hold 1 and 2.
    const std::vector<std::int32_t> three = {2, 1, 3};
    const std::vector<Move> again = {keepAt(0), exchangeAt(1)};
    EXPECT_EQ(moveAnswers(three, judgeMoves(three, SortForm::both, again, true), true).back(),
              "pass 1: x1 — the form keeps [1] and [2] here: 2 < 3, a pair already in order is "
              "kept");
    // A right move is said in its own pass: the e of pass 1, then the s of pass 2.
    const std::vector<Move> passes = {exchangeAt(0), endPass(), endSort()};
    EXPECT_EQ(
        moveAnswers(values, judgeMoves(values, SortForm::both, passes, false), false),
        (std::vector<std::string>{"pass 1: x0 — right", "pass 1: e — right", "pass 2: s — right"}));
}

// Rules tied are named in a list, by their names' order, each in a few words; with three
// values, no input of the size tells the first two apart.
TEST(MoveWords, TheRulesTiedAreListedEachInItsOwnWords)
{
    JudgedMoves judged;
    judged.end = startState({3, 2, 1});
    judged.diagnosis.tied = {Rule::both,
                             Rule::descending,
                             Rule::earlyEnd,
                             Rule::endsPassAtExchange,
                             Rule::exchangesEqual,
                             Rule::onePass,
                             Rule::passesOnePairShort,
                             Rule::restartsAfterExchange,
                             Rule::rightToLeft,
                             Rule::shorterPasses,
                             Rule::skipsAfterExchange,
                             Rule::stopsWhenInOrder,
                             Rule::textbook};
    EXPECT_EQ(diagnosisWords(judged),
              "your moves fit the sort with both shorter passes and the early end, exchanging "
              "the wrong way round, the form with the early end alone, ending each pass at its "
              "first exchange, exchanging equal neighbours too, stopping after one pass, ending "
              "each pass one pair short, starting each pass over after an exchange, passes from "
              "right to left, the form with shorter passes alone, skipping a pair after each "
              "exchange, stopping as soon as the values are in order and the textbook form "
              "alike; the values 1 2 1 would tell them apart");
    judged.diagnosis.tied = {Rule::endsPassAtExchange, Rule::skipsAfterExchange};
    EXPECT_EQ(diagnosisWords(judged),
              "your moves fit ending each pass at its first exchange and skipping a pair after "
              "each exchange alike, and no input of this size tells them apart");
}

// With one value no sentence names a pair: each move's answer, the count and the
// diagnosis, in every form and either way.
TEST(MoveWords, WithOneValueNoSentenceNamesAPair)
{
    for (const SortForm form : sortForms) {
        for (const bool fix : {false, true}) {
            for (const std::vector<Move>& moves : std::vector<std::vector<Move>>{
                     {endSort()}, {endPass()}, {endPass(), endPass(), endSort()}}) {
                const JudgedMoves judged = judgeMoves({5}, form, moves, fix);
                const std::string report = movesReport({5}, judged, fix);
                EXPECT_EQ(report.find('['), std::string::npos) << report;
            }
        }
    }
}

}  // namespace
