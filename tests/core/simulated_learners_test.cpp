#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_diagnosis.h"
#include "core/rule_runs.h"

// Simulated learners: each holds an idea of the sort (a rule) and makes its moves, slipping
// now and then to another move, with the form's move made in place of each wrong one
// (fix, the page's default) or each move made as given. What the diagnosis names of their
// moves is held against what the moves show.
namespace {

// A learner: the idea it holds, how often it slips, and whether its wrong moves are fixed.
struct Learner {
    Rule idea = Rule::both;
    double slips = 0.0;
    bool fix = false;
};

// everyMove is every move of a sort of count values: e, s, and xI and kI of each pair.
std::vector<Move> everyMove(std::size_t count)
{
    std::vector<Move> moves = {endPass(), endSort()};
    // moves holds e, s and the moves of the pairs before this one.
    for (std::int32_t pair = 0; pair + 1 < static_cast<std::int32_t>(count); ++pair) {
        moves.push_back(exchangeAt(pair));
        moves.push_back(keepAt(pair));
    }
    return moves;
}

// randomInput is 4 to 8 values from 0 to 6, so that equal values are common.
std::vector<std::int32_t> randomInput(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> size(4, 8);
    std::uniform_int_distribution<std::int32_t> value(0, 6);
    std::vector<std::int32_t> values(size(random));
    // The values before this one are drawn.
    for (std::int32_t& v : values) {
        v = value(random);
    }
    return values;
}

// movesOf is the moves of learner on values judged by form: at each move its idea's move
// from where the sort stands as the learner sees it (the form's moves in place of its
// wrong ones, with fix), or with chance slips another move drawn from every move; up to the
// first s made, or 3 n^2 moves. A random mover is a learner that always slips.
std::vector<Move> movesOf(const Learner& learner, const std::vector<std::int32_t>& values,
                          SortForm form, std::mt19937& random)
{
    const std::vector<Move> every = everyMove(values.size());
    std::uniform_int_distribution<std::size_t> pick(0, every.size() - 1);
    std::bernoulli_distribution slip(learner.slips);
    const std::size_t limit = 3 * values.size() * values.size();
    SortState state = startState(values);
    std::vector<Move> moves;
    // state is where moves left the sort, as the learner sees it; none of them made an s.
    while (moves.size() < limit) {
        const Move intended = nextMove(learner.idea, state, form);
        Move move = intended;
        // A slip is another move than the idea's; a random mover's, any move.
        if (slip(random)) {
            do {
                move = every[pick(random)];
            } while (learner.slips < 1.0 && move == intended);
        }
        moves.push_back(move);
        const Move expected = nextMove(ruleOf(form), state);
        const Move made = learner.fix && move != expected ? expected : move;
        applyMove(state, made);
        if (made == endSort()) {
            break;
        }
    }
    return moves;
}

// Fits is what the counts of a diagnosis show of the moves made: the rules that give at
// least half of them and more than the form's rule, and of those the ones that give the
// most.
struct Fits {
    std::vector<Rule> best;
};

Fits fitsOf(const Diagnosis& diagnosis, SortForm form, std::size_t made)
{
    const std::int64_t formGives = diagnosis.given[static_cast<std::size_t>(ruleOf(form))];
    std::int64_t most = 0;
    Fits fits;
    // fits.best holds the rules before this one that fit and give most, most of them.
    for (const Rule rule : rules) {
        const std::int64_t gives = diagnosis.given[static_cast<std::size_t>(rule)];
        if (gives <= formGives || static_cast<std::size_t>(gives) * 2 < made || gives < most) {
            continue;
        }
        if (gives > most) {
            fits.best.clear();
            most = gives;
        }
        fits.best.push_back(rule);
    }
    return fits;
}

// stateBefore is where the sort stood before moves[index], judged by form, the moves
// before it made or (with fix) the form's in place of each wrong one.
SortState stateBefore(const std::vector<std::int32_t>& values, SortForm form,
                      const std::vector<Move>& moves, std::size_t index, bool fix)
{
    SortState state = startState(values);
    // state is where the moves before this one left the sort.
    for (std::size_t i = 0; i < index; ++i) {
        const Move expected = nextMove(ruleOf(form), state);
        applyMove(state, fix ? expected : moves[i]);
    }
    return state;
}

// The runs of one learner on many inputs in each form: how many had the idea alone fit best,
// and how often it was then named.
struct Tally {
    std::int64_t runs = 0;
    std::int64_t aloneBest = 0;
    std::int64_t namedWhenAlone = 0;
    std::int64_t named = 0;  // any rule named, of all runs
};

// What the diagnosis of a run must hold whatever the learner: where two or more rules fit
// best alike none is named and they are the tied; where one does it is named; with fix,
// the rule named gives at least as many moves as any other, and its telling move is the
// learner's own, at the state where it was judged, right after the exchange made there
// where its clause speaks of one.
void expectHonest(const std::vector<std::int32_t>& values, SortForm form,
                  const std::vector<Move>& moves, bool fix, const JudgedMoves& judged)
{
    const Diagnosis& diagnosis = judged.diagnosis;
    const Fits fits = fitsOf(diagnosis, form, judged.moves.size());
    const std::string run = ruleName(ruleOf(form)) + std::string(": ") + formatted(moves);
    if (fits.best.size() == 1) {
        ASSERT_EQ(diagnosis.rule, fits.best.front()) << run;
        EXPECT_TRUE(diagnosis.tied.empty()) << run;
    } else {
        ASSERT_FALSE(diagnosis.rule || diagnosis.telling) << run;
        std::vector<Rule> byName = fits.best;
        std::sort(byName.begin(), byName.end(), [](Rule a, Rule b) {
            return std::string(ruleName(a)) < std::string(ruleName(b));
        });
        EXPECT_EQ(diagnosis.tied, fits.best.size() > 1 ? byName : std::vector<Rule>()) << run;
        return;
    }
    const auto named = static_cast<std::size_t>(*diagnosis.rule);
    for (const Rule other : rules) {
        EXPECT_GE(diagnosis.given[named], diagnosis.given[static_cast<std::size_t>(other)]) << run;
    }
    ASSERT_TRUE(diagnosis.telling) << run;
    const TellingMove& telling = *diagnosis.telling;
    EXPECT_EQ(moves[telling.index], telling.rule) << run;
    EXPECT_NE(telling.rule, telling.form) << run;
    const SortState before = stateBefore(values, form, moves, telling.index, fix);
    EXPECT_EQ(before.values, telling.before.values) << run;
    EXPECT_EQ(before.pass, telling.before.pass) << run;
    if (telling.exchanged) {
        ASSERT_GT(telling.index, 0U) << run;
        const JudgedMove& last = judged.moves[telling.index - 1];
        EXPECT_EQ(fix && !last.right ? last.expected : last.move, exchangeAt(*telling.exchanged))
            << run << " at " << telling.index;
    }
}

// runLearner runs learner on `inputs` random inputs in each form but its own idea's, checks
// each diagnosis, and tallies them.
Tally runLearner(const Learner& learner, std::int32_t inputs, std::mt19937& random)
{
    Tally tally;
    for (const SortForm form : sortForms) {
        if (ruleOf(form) == learner.idea) {
            continue;
        }
        for (std::int32_t i = 0; i < inputs; ++i) {
            const std::vector<std::int32_t> values = randomInput(random);
            const std::vector<Move> moves = movesOf(learner, values, form, random);
            const JudgedMoves judged = judgeMoves(values, form, moves, learner.fix);
            expectHonest(values, form, moves, learner.fix, judged);
            const Fits fits = fitsOf(judged.diagnosis, form, judged.moves.size());
            ++tally.runs;
            tally.named += judged.diagnosis.rule ? 1 : 0;
            if (fits.best == std::vector<Rule>{learner.idea}) {
                ++tally.aloneBest;
                tally.namedWhenAlone += judged.diagnosis.rule == learner.idea ? 1 : 0;
            }
        }
    }
    return tally;
}

// Each idea the program knows, with 5 % of slips, as made and fixed: where it alone fits
// best it is named (at least 95 % of such runs), and it alone fits best in most runs made
// as given, where nothing hides it.
TEST(SimulatedLearners, EachIdeaIsNamedWhereItAloneFitsBest)
{
    std::mt19937 random(39);
    for (const bool fix : {false, true}) {
        for (const Rule idea : rules) {
            const Tally tally = runLearner({idea, 0.05, fix}, 60, random);
            const std::string said = std::string(ruleName(idea)) + (fix ? " fixed" : " made");
            EXPECT_GT(tally.aloneBest, 0) << said;
            EXPECT_GE(tally.namedWhenAlone * 100, tally.aloneBest * 95)
                << said << ": " << tally.namedWhenAlone << " of " << tally.aloneBest;
        }
    }
}

// Learners with no slips, as made: each idea alone fits best in at least half of the runs
// in which its moves part from the form's, so that the ideas are told apart at all.
TEST(SimulatedLearners, WithoutSlipsEachIdeaIsMostlyToldApart)
{
    std::mt19937 random(39);
    for (const Rule idea : rules) {
        const Tally tally = runLearner({idea, 0.0, false}, 60, random);
        EXPECT_GE(tally.aloneBest * 2, tally.runs - tally.runs / 4)
            << ruleName(idea) << ": " << tally.aloneBest << " of " << tally.runs;
    }
}

// A random mover, made and fixed, is named in at most 5 % of its runs.
TEST(SimulatedLearners, ARandomMoverIsRarelyNamed)
{
    std::mt19937 random(39);
    for (const bool fix : {false, true}) {
        const Tally tally = runLearner({Rule::both, 1.0, fix}, 250, random);
        EXPECT_LE(tally.named * 100, tally.runs * 5)
            << (fix ? "fixed: " : "made: ") << tally.named << " of " << tally.runs;
    }
}

// Heavy slips, made and fixed, where ties are common: every diagnosis is honest
// (expectHonest), ties included.
TEST(SimulatedLearners, TiesAreNeverNamedAlone)
{
    std::mt19937 random(39);
    std::int64_t tied = 0;
    for (const bool fix : {false, true}) {
        for (const Rule idea : rules) {
            for (std::int32_t i = 0; i < 40; ++i) {
                const std::vector<std::int32_t> values = randomInput(random);
                const Learner learner{idea, 0.3, fix};
                const std::vector<Move> moves = movesOf(learner, values, SortForm::both, random);
                const JudgedMoves judged = judgeMoves(values, SortForm::both, moves, fix);
                expectHonest(values, SortForm::both, moves, fix, judged);
                tied += judged.diagnosis.tied.empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(tied, 10);
}

}  // namespace
