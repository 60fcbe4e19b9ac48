#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_diagnosis.h"
#include "core/rule_runs.h"

namespace {

// movesOf is the moves of text over values, which must read without a bad token.
std::vector<Move> movesOf(const std::string& text, const std::vector<std::int32_t>& values)
{
    const ReadMoves read = readMoves(text, static_cast<std::int32_t>(values.size()));
    EXPECT_FALSE(read.bad) << text;
    return read.moves;
}

// randomInputs is a few hundred inputs of 4 to 10 values, from a fixed seed, with many
// equal values.
std::vector<std::vector<std::int32_t>> randomInputs(std::mt19937& random)
{
    std::uniform_int_distribution<std::int32_t> size(4, 10);
    std::uniform_int_distribution<std::int32_t> value(0, 5);
    std::vector<std::vector<std::int32_t>> inputs(300);
    // The inputs before this one are filled in.
    for (std::vector<std::int32_t>& input : inputs) {
        input.resize(static_cast<std::size_t>(size(random)));
        // The values before this one are drawn.
        for (std::int32_t& v : input) {
            v = value(random);
        }
    }
    return inputs;
}

// rulesBut is every rule but the form's own.
std::vector<Rule> rulesBut(SortForm form)
{
    std::vector<Rule> others;
    // others holds the rules before this one but the form's.
    for (const Rule rule : rules) {
        if (rule != ruleOf(form)) {
            others.push_back(rule);
        }
    }
    return others;
}

// indexOf is where rule's count stands in a diagnosis.
std::size_t indexOf(Rule rule)
{
    return static_cast<std::size_t>(rule);
}

// runWithOneSlip is a run of rule on values with one slip: at a move drawn at random,
// another move than the rule's, drawn from every move that values allow; then the rule's
// moves from where that left the sort, unless the slip is s.
std::vector<Move> runWithOneSlip(Rule rule, const std::vector<std::int32_t>& values,
                                 std::mt19937& random, SortForm judged)
{
    const std::vector<Move> run = ownMoves(rule, startState(values), judged);
    std::uniform_int_distribution<std::size_t> at(0, run.size() - 1);
    const std::size_t slipAt = at(random);
    SortState state = startState(values);
    std::vector<Move> moves(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(slipAt));
    // state is where moves left the sort.
    for (const Move& move : moves) {
        applyMove(state, move);
    }
    std::vector<Move> others = {endPass(), endSort()};
    // others holds e, s and the moves of the pairs before this one.
    for (std::int32_t pair = 0; pair + 1 < static_cast<std::int32_t>(values.size()); ++pair) {
        others.push_back(exchangeAt(pair));
        others.push_back(keepAt(pair));
    }
    others.erase(std::find(others.begin(), others.end(), run[slipAt]));
    std::uniform_int_distribution<std::size_t> pick(0, others.size() - 1);
    moves.push_back(others[pick(random)]);
    applyMove(state, moves.back());
    if (moves.back() != endSort()) {
        const std::vector<Move> rest = ownMoves(rule, state, judged);
        moves.insert(moves.end(), rest.begin(), rest.end());
    }
    return moves;
}

// toldApart is whether rule's own moves on values, its ideas judged's, are those of no
// other rule, so that moves can show it at all.
bool toldApart(Rule rule, const std::vector<std::int32_t>& values, SortForm judged)
{
    const std::vector<Move> own = ownMoves(rule, startState(values), judged);
    return std::none_of(rules.begin(), rules.end(), [&](Rule other) {
        return other != rule && ownMoves(other, startState(values), judged) == own;
    });
}

// On the moves of any other rule, in each form, where they differ from the form's, the
// diagnosis names a rule that gives every one of them, with the first move at which it
// and the form part; the moves before it are all right. Where other rules give every one
// too, none is named: the rules that do are tied, the rule's own among them.
TEST(MoveDiagnosis, OnEachRulesMovesItNamesARuleThatGivesEveryOne)
{
    std::mt19937 random(34);
    const std::vector<std::vector<std::int32_t>> inputs = randomInputs(random);
    std::int64_t differing = 0;
    for (const SortForm form : sortForms) {
        for (const Rule rule : rulesBut(form)) {
            for (const std::vector<std::int32_t>& values : inputs) {
                const std::vector<Move> moves = ownMoves(rule, startState(values), form);
                // Exchanging equal neighbours, a form that ends only after a pass without
                // an exchange never ends on equal values.
                if (moves.back() != endSort()) {
                    ASSERT_EQ(rule, Rule::exchangesEqual) << ruleName(ruleOf(form));
                    continue;
                }
                const JudgedMoves judged = judgeMoves(values, form, moves, false);
                const Diagnosis& diagnosis = judged.diagnosis;
                const auto made = static_cast<std::int64_t>(moves.size());
                if (judged.right == made) {
                    EXPECT_FALSE(diagnosis.rule) << ruleName(rule) << " " << formatted(moves);
                    continue;
                }
                ++differing;
                if (!diagnosis.tied.empty()) {
                    EXPECT_FALSE(diagnosis.rule || diagnosis.telling);
                    EXPECT_NE(std::find(diagnosis.tied.begin(), diagnosis.tied.end(), rule),
                              diagnosis.tied.end());
                    for (const Rule tied : diagnosis.tied) {
                        EXPECT_EQ(diagnosis.given[indexOf(tied)], made) << formatted(moves);
                    }
                    continue;
                }
                ASSERT_TRUE(diagnosis.rule && diagnosis.telling)
                    << ruleName(rule) << " in " << ruleName(ruleOf(form)) << ": "
                    << formatted(moves);
                EXPECT_EQ(diagnosis.given[indexOf(*diagnosis.rule)], made)
                    << ruleName(rule) << " in " << ruleName(ruleOf(form)) << ": "
                    << formatted(moves);
                const TellingMove& telling = *diagnosis.telling;
                EXPECT_EQ(nextMove(*diagnosis.rule, telling.before, form), telling.rule);
                EXPECT_EQ(nextMove(ruleOf(form), telling.before), telling.form);
                EXPECT_NE(telling.rule, telling.form);
                EXPECT_EQ(moves[telling.index], telling.rule);
                EXPECT_EQ(judged.moves[telling.index].expected, telling.form);
                for (std::size_t i = 0; i < telling.index; ++i) {
                    EXPECT_TRUE(judged.moves[i].right) << formatted(moves) << " at " << i;
                }
            }
        }
    }
    // Most runs part from the form's somewhere.
    EXPECT_GT(differing, 4000);
}

// shownApart is whether moves, made on values, tell rule from other: at some move one of
// the two gives the learner's move and the other does not. Where none does, the two give
// the same move at every move that either gives, and no count of them can tell which.
bool shownApart(Rule rule, Rule other, const std::vector<std::int32_t>& values,
                const std::vector<Move>& moves, SortForm judged)
{
    SortState state = startState(values);
    // state is where the moves before this one left the sort, and none of them told.
    for (const Move& move : moves) {
        const Move mine = nextMove(rule, state, judged);
        const Move theirs = nextMove(other, state, judged);
        if (mine != theirs && (mine == move || theirs == move)) {
            return true;
        }
        applyMove(state, move);
    }
    return false;
}

// With one slip among a rule's moves, the diagnosis still names it at least nine times in
// ten, where no rule gives more of them and the form's gives fewer, on inputs where no
// other rule makes the same moves, and where the moves tell it from each rule that gives
// as many. A slip can hide what tells two rules apart: an s that ends the sort before the
// forms with and without the early end part, or a move of neither in place of the one
// move where they part; the rules then give the same moves wherever either gives one, and
// whichever the diagnosis names, it is the other's run as often.
TEST(MoveDiagnosis, WithOneSlipItStillNamesTheRule)
{
    std::mt19937 random(34);
    const std::vector<std::vector<std::int32_t>> inputs = randomInputs(random);
    for (const SortForm form : sortForms) {
        for (const Rule rule : rulesBut(form)) {
            std::int64_t runs = 0;
            std::int64_t named = 0;
            for (const std::vector<std::int32_t>& values : inputs) {
                const std::vector<Move> moves = runWithOneSlip(rule, values, random, form);
                if (!toldApart(rule, values, form)) {
                    continue;
                }
                const Diagnosis diagnosis = judgeMoves(values, form, moves, false).diagnosis;
                const std::int64_t given = diagnosis.given[indexOf(rule)];
                const bool most = std::all_of(rules.begin(), rules.end(), [&](Rule other) {
                    const std::int64_t theirs = diagnosis.given[indexOf(other)];
                    return other == rule || theirs < given ||
                           (theirs == given && shownApart(rule, other, values, moves, form));
                });
                if (most && given > diagnosis.given[indexOf(ruleOf(form))]) {
                    ++runs;
                    named += diagnosis.rule == rule ? 1 : 0;
                }
            }
            EXPECT_GT(runs, 100) << ruleName(rule) << " in " << ruleName(ruleOf(form));
            EXPECT_GE(named * 100, runs * 90) << ruleName(rule) << " in " << ruleName(ruleOf(form))
                                              << ": " << named << " of " << runs;
        }
    }
}

// On the form's own moves every move is right and nothing is named, on every input.
TEST(MoveDiagnosis, OnTheFormsOwnMovesItNamesNothing)
{
    std::mt19937 random(34);
    for (const std::vector<std::int32_t>& values : randomInputs(random)) {
        for (const SortForm form : sortForms) {
            const std::vector<Move> moves = ownMoves(ruleOf(form), startState(values));
            const JudgedMoves judged = judgeMoves(values, form, moves, false);
            EXPECT_EQ(judged.right, static_cast<std::int64_t>(moves.size()));
            EXPECT_FALSE(judged.diagnosis.rule || judged.diagnosis.telling)
                << ruleName(ruleOf(form)) << ": " << formatted(moves);
        }
    }
}

// A few diagnoses worked by hand, the preference among rules that give as many included.
TEST(MoveDiagnosis, TheRuleNamedAndTheMoveThatTellsItFromTheForm)
{
    struct Case {
        SortForm form;
        std::vector<std::int32_t> values;
        std::string moves;
        std::optional<Rule> named;
        std::size_t index;  // of the telling move
        std::string ruleGives;
        std::string formGives;
    };
    const std::vector<Case> cases = {
        {SortForm::both, {3, 2, 1}, "x0 x1 s", Rule::onePass, 2, "s", "e"},
        // both, exchangesEqual: the same moves, without equal values; the form first.
        {SortForm::textbook, {3, 2, 1}, "x0 x1 e x0 e s", Rule::both, 4, "e", "k1"},
        {SortForm::both, {3, 2, 1}, "x0 x1 e x0 k1 s", Rule::textbook, 4, "k1", "e"},
        {SortForm::both,
         {3, 2, 1},
         "x0 k0 x1 x0 k0 k1 e k0 s",
         Rule::restartsAfterExchange,
         1,
         "k0",
         "x1"},
        {SortForm::both, {2, 2, 1}, "x0 x1 e x0 e s", Rule::exchangesEqual, 0, "x0", "k0"},
        {SortForm::both, {3, 2, 1}, "k0 k1 s", Rule::descending, 0, "k0", "x0"},
        {SortForm::both, {2, 1, 3, 4}, "x0 k2 e k0 k1 s", Rule::skipsAfterExchange, 1, "k2", "k1"},
        {SortForm::both, {2, 1, 3, 4}, "x0 e k0 k1 s", Rule::endsPassAtExchange, 1, "e", "k1"},
        {SortForm::both, {3, 2, 1}, "x1 x0 e x1 e s", Rule::rightToLeft, 0, "x1", "x0"},
        {SortForm::both, {3, 1, 2, 4}, "x0 x1 s", Rule::stopsWhenInOrder, 2, "s", "k2"},
        {SortForm::both, {3, 1, 2, 4}, "x0 x1 e k0 s", Rule::passesOnePairShort, 2, "e", "k2"},
        // Judged by the textbook form, the ideas are the textbook form's.
        {SortForm::textbook,
         {3, 2, 1, 4},
         "x0 e k0 x1 e x0 s",
         Rule::endsPassAtExchange,
         1,
         "e",
         "x1"},
        // Fewer than half the moves are the rule's: none is named.
        {SortForm::both, {3, 2, 1}, "k1 k1 k1 k1 x0 x1 s", std::nullopt, 0, "", ""},
        // The first move where the rule and the form part is the form's, so the telling
        // move is the first of the learner's that the rule gives and the form does not.
        {SortForm::both, {1, 2, 3}, "k0 x1 e x0 e s", Rule::descending, 1, "x1", "k1"},
        // As many moves of the form's as of any other rule: nothing named.
        {SortForm::both, {3, 2, 1}, "x0 x1 e x0 e s", std::nullopt, 0, "", ""},
        {SortForm::both, {3, 2, 1}, "", std::nullopt, 0, "", ""},
        {SortForm::both, {3, 2, 1}, "k1 k0", std::nullopt, 0, "", ""},
    };
    for (const Case& c : cases) {
        const JudgedMoves judged = judgeMoves(c.values, c.form, movesOf(c.moves, c.values), false);
        const Diagnosis& diagnosis = judged.diagnosis;
        EXPECT_EQ(diagnosis.rule, c.named) << c.moves;
        ASSERT_EQ(diagnosis.telling.has_value(), c.named.has_value()) << c.moves;
        if (diagnosis.telling) {
            EXPECT_EQ(diagnosis.telling->index, c.index) << c.moves;
            EXPECT_EQ(formatMove(diagnosis.telling->rule), c.ruleGives) << c.moves;
            EXPECT_EQ(formatMove(diagnosis.telling->form), c.formGives) << c.moves;
        }
    }
}

// Where two rules fit alike and best, none is named: both are tied, in their names' order,
// and the input that parts them soonest is the one to tell them apart.
TEST(MoveDiagnosis, RulesThatFitAlikeAreTiedAndNoneIsNamed)
{
    const std::vector<std::int32_t> values = {1, 3, 2, 4};
    const JudgedMoves judged =
        judgeMoves(values, SortForm::both, movesOf("k0 x1 e k0 k1 s", values), false);
    EXPECT_FALSE(judged.diagnosis.rule || judged.diagnosis.telling);
    EXPECT_EQ(judged.diagnosis.tied,
              (std::vector<Rule>{Rule::endsPassAtExchange, Rule::skipsAfterExchange}));
    const std::optional<std::vector<std::int32_t>> parting = diagnosisParting(judged);
    ASSERT_TRUE(parting);
    EXPECT_NE(ownMoves(Rule::endsPassAtExchange, startState(*parting)),
              ownMoves(Rule::skipsAfterExchange, startState(*parting)));
    // Told apart, one alone is named.
    const std::vector<std::int32_t> apart = {2, 1, 3, 4};
    EXPECT_EQ(
        judgeMoves(apart, SortForm::both, movesOf("x0 e k0 k1 s", apart), false).diagnosis.rule,
        Rule::endsPassAtExchange);
    // On three values the two make the same moves on every input: no input tells them
    // apart, and none is given.
    const std::vector<std::int32_t> three = {3, 2, 1};
    const JudgedMoves alike = judgeMoves(three, SortForm::both, movesOf("x0 e k0 s", three), false);
    EXPECT_EQ(alike.diagnosis.tied, judged.diagnosis.tied);
    EXPECT_FALSE(diagnosisParting(alike));
}

// Each move judged, as `--moves --json` gives it: the move, whether it is the form's, and
// the form's move there. With the fix the form's move is made in place of a wrong one, so
// the sort goes on as the form's; without it the wrong move is made as given.
TEST(MoveDiagnosis, EachMoveJudgedWithAndWithoutTheFix)
{
    const std::vector<std::int32_t> values = {3, 2, 1};
    const std::vector<Move> moves = movesOf("k0 x1 e x0 e s", values);
    const std::vector<std::string> expected = {"x0", "x1", "e", "x0", "e", "s"};
    for (const bool fix : {true, false}) {
        const JudgedMoves judged = judgeMoves(values, SortForm::both, moves, fix);
        ASSERT_EQ(judged.moves.size(), moves.size());
        // The same judgements either way: the first move is wrong, and after it the wrong
        // sort goes on as the form's would from there.
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_EQ(judged.moves[i].move, moves[i]);
            EXPECT_EQ(judged.moves[i].right, i != 0) << i;
            EXPECT_EQ(formatMove(judged.moves[i].expected), expected[i]) << i;
        }
        EXPECT_EQ(judged.right, 5);
        EXPECT_TRUE(judged.over);
        EXPECT_FALSE(judged.refused);
        EXPECT_EQ(judged.sorted, fix);
        const std::vector<std::int32_t> end =
            fix ? std::vector<std::int32_t>{1, 2, 3} : std::vector<std::int32_t>{1, 3, 2};
        EXPECT_EQ(judged.end.values, end);
        EXPECT_EQ(judged.counts.comparisons, 3);
        EXPECT_EQ(judged.counts.exchanges, fix ? 3 : 2);
        EXPECT_EQ(judged.counts.passes, 3);
    }
}

// The sort ends at the first s made: by the learner, or by the fix in place of a wrong
// move, where any move after it is left unmade and the first of them is told.
TEST(MoveDiagnosis, TheSortEndsAtTheFirstSMade)
{
    const std::vector<std::int32_t> values = {1, 2};
    const std::vector<Move> moves = movesOf("k0 k0 e", values);
    const JudgedMoves fixed = judgeMoves(values, SortForm::both, moves, true);
    EXPECT_EQ(fixed.moves.size(), 2U);
    EXPECT_EQ(fixed.right, 1);
    EXPECT_EQ(formatMove(fixed.moves[1].expected), "s");
    EXPECT_TRUE(fixed.over && fixed.sorted);
    ASSERT_TRUE(fixed.refused);
    EXPECT_EQ(fixed.refused->index, 2U);
    EXPECT_EQ(fixed.refused->problem, MoveProblem::moveAfterSort);
    const JudgedMoves asMade = judgeMoves(values, SortForm::both, moves, false);
    EXPECT_EQ(asMade.moves.size(), 3U);
    EXPECT_FALSE(asMade.over || asMade.refused);
    EXPECT_EQ(asMade.counts.passes, 2);
    const JudgedMoves past =
        judgeMoves(values, SortForm::both, {keepAt(0), endSort(), endPass()}, false);
    EXPECT_EQ(past.moves.size(), 2U);
    EXPECT_EQ(past.right, 2);
    ASSERT_TRUE(past.refused);
    EXPECT_EQ(past.refused->index, 2U);
    EXPECT_EQ(past.refused->problem, MoveProblem::moveAfterSort);
}

// Under fix a wrong s ends nothing: the form's move is made in its place and the sort goes
// on; the first s made ends it, a right one or any without fix, and a move after it is
// refused there.
TEST(MoveDiagnosis, AWrongSUnderFixEndsNothing)
{
    const std::vector<std::int32_t> values = {2, 1};
    const std::vector<Move> moves = movesOf("x0 s s", values);
    const JudgedMoves fixed = judgeMoves(values, SortForm::both, moves, true);
    ASSERT_EQ(fixed.moves.size(), 3U);
    EXPECT_FALSE(fixed.moves[1].right);
    EXPECT_EQ(formatMove(fixed.moves[1].expected), "e");
    EXPECT_TRUE(fixed.moves[2].right);
    EXPECT_TRUE(fixed.over && fixed.sorted && !fixed.refused);
    EXPECT_EQ(fixed.counts.passes, 2);
    const JudgedMoves asMade = judgeMoves(values, SortForm::both, moves, false);
    EXPECT_EQ(asMade.moves.size(), 2U);
    ASSERT_TRUE(asMade.refused);
    EXPECT_EQ(asMade.refused->index, 2U);
    EXPECT_EQ(asMade.refused->problem, MoveProblem::moveAfterSort);
}

// u takes back the last move that stands, as made (the form's under fix, in place of a wrong
// one): the sort stands as before it, the move stays judged and counted, and is marked taken
// back; u itself is not judged. A u with no move standing is refused where it is.
TEST(MoveDiagnosis, UTakesBackTheLastMoveThatStands)
{
    const std::vector<std::int32_t> values = {3, 1, 2};
    struct Case {
        std::string moves;
        bool fix;
        std::vector<bool> takenBack;  // of each judged move
        std::int64_t right;
        std::vector<std::int32_t> end;
        std::int64_t pass;
        std::int64_t comparisons;
        std::int64_t exchanges;
    };
    const std::vector<Case> cases = {
        {"x0 u", false, {true}, 1, {3, 1, 2}, 1, 0, 0},
        {"x0 x1 u u x0", false, {true, true, false}, 3, {1, 3, 2}, 1, 1, 1},
        {"x0 x1 e u", false, {false, false, true}, 3, {1, 2, 3}, 1, 2, 2},
        // Under fix the form's x0 stands in place of k0, and u takes that back.
        {"k0 u k0", true, {true, false}, 0, {1, 3, 2}, 1, 1, 1},
        {"k0 u k0", false, {true, false}, 0, {3, 1, 2}, 1, 1, 0},
        // A wrong e taken back leaves the pass as it was: its last pair and exchange.
        {"x0 e u x1", false, {false, true, false}, 2, {1, 2, 3}, 1, 2, 2},
    };
    for (const Case& c : cases) {
        const JudgedMoves judged =
            judgeMoves(values, SortForm::both, movesOf(c.moves, values), c.fix);
        ASSERT_EQ(judged.moves.size(), c.takenBack.size()) << c.moves;
        std::int64_t takenBack = 0;
        for (std::size_t i = 0; i < c.takenBack.size(); ++i) {
            EXPECT_EQ(judged.moves[i].takenBack, c.takenBack[i]) << c.moves << " " << i;
            takenBack += c.takenBack[i] ? 1 : 0;
        }
        EXPECT_EQ(judged.takenBack, takenBack) << c.moves;
        EXPECT_EQ(judged.right, c.right) << c.moves;
        EXPECT_EQ(judged.end.values, c.end) << c.moves;
        EXPECT_EQ(judged.end.pass, c.pass) << c.moves;
        EXPECT_EQ(judged.counts.comparisons, c.comparisons) << c.moves;
        EXPECT_EQ(judged.counts.exchanges, c.exchanges) << c.moves;
        EXPECT_EQ(judged.given, movesOf(c.moves, values)) << c.moves;
        EXPECT_FALSE(judged.refused) << c.moves;
    }
    // Taken back, an e leaves the pass whole again: its last pair and what it exchanged.
    const JudgedMoves again = judgeMoves(values, SortForm::both, movesOf("x0 e u", values), false);
    EXPECT_EQ(again.end.lastPair, 0);
    EXPECT_TRUE(again.end.passExchanged && again.end.lastExchanged);
    for (const char* const text : {"u", "x0 u u", "x0 u x0 u u k1"}) {
        const std::vector<Move> moves = movesOf(text, values);
        const JudgedMoves judged = judgeMoves(values, SortForm::both, moves, false);
        ASSERT_TRUE(judged.refused) << text;
        EXPECT_EQ(judged.refused->problem, MoveProblem::nothingToTakeBack) << text;
        EXPECT_EQ(moves[judged.refused->index], takeBack()) << text;
        EXPECT_EQ(judged.given.size(), judged.refused->index) << text;
    }
}

}  // namespace
