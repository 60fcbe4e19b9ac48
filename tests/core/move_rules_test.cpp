#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/form_record.h"
#include "core/move_diagnosis.h"
#include "core/move_rules.h"
#include "core/observed_sort.h"
#include "core/rule_runs.h"
#include "support/every_array.h"

namespace {

// describe is values as a message shows them.
std::string describe(const std::vector<std::int32_t>& values)
{
    std::ostringstream text;
    text << "[";
    for (const std::int32_t value : values) {
        text << ' ' << value;
    }
    text << " ]";
    return text.str();
}

// watchedMoves is the moves that the program's own sort makes in form on values, as
// watched: a move for each comparison, an e after each pass but the last, where s stands.
// A form that makes no pass at all (no early end, fewer than two values) is over at once.
std::vector<Move> watchedMoves(SortForm form, std::vector<std::int32_t> values)
{
    std::vector<Move> moves;
    watchedSort(
        values.data(),
        static_cast<std::int32_t>(values.size()),
        std::less<std::int32_t>(),
        [&](std::int32_t position, std::int32_t /*left*/, std::int32_t /*right*/, bool exchanged) {
            moves.push_back(exchanged ? exchangeAt(position) : keepAt(position));
        },
        [&](std::int32_t /*bound*/, std::int64_t /*comparisons*/, std::int64_t /*exchanges*/) {
            moves.push_back(endPass());
        },
        [form](std::int32_t* first, std::int32_t n, const auto& less, const auto& afterPass) {
            return sortInForm(form, first, n, less, afterPass);
        });
    if (moves.empty()) {
        moves.push_back(endSort());
    }
    moves.back() = endSort();
    return moves;
}

// ruleIsTheSort is what the rules must hold of form on values, as the program's sort made it.
testing::AssertionResult ruleIsTheSort(SortForm form, const std::vector<std::int32_t>& values)
{
    const std::vector<Move> watched = watchedMoves(form, values);
    const JudgedMoves judged = judgeMoves(values, form, watched, false);
    const FormRecord record = recordForm(form, values);
    std::vector<std::int32_t> sorted = values;
    std::stable_sort(sorted.begin(), sorted.end());
    // A sort of fewer than two values is over in pass 1, where the forms without the early
    // end make no pass at all.
    const std::int32_t passes = std::max(record.totals.passes, 1);
    if (judged.right == static_cast<std::int64_t>(watched.size()) && judged.over && judged.sorted &&
        judged.end.values == sorted && judged.counts.comparisons == record.totals.comparisons &&
        judged.counts.exchanges == record.totals.exchanges && judged.counts.passes == passes &&
        !judged.diagnosis.rule && ownMoves(ruleOf(form), startState(values)) == watched) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << ruleName(ruleOf(form)) << " on " << describe(values) << ": the sort made "
           << formatted(watched) << ", the rule "
           << formatted(ownMoves(ruleOf(form), startState(values))) << "; right " << judged.right
           << " of " << judged.moves.size();
}

// Each form's rule gives, at every move, the move the program's sort makes in that form,
// from the first to the last, which leaves the values sorted with the form's counts.
TEST(MoveRules, EachFormsRuleIsTheProgramsSortOnEverySmallArray)
{
    // Three letters make every run of equals among seven values, four every order of four.
    const std::vector<std::pair<std::vector<std::int32_t>, std::size_t>> alphabets = {
        {{0, 1, 2}, 7}, {{0, 1, 2, 3}, 6}};
    for (const auto& [alphabet, longest] : alphabets) {
        for (const SortForm form : sortForms) {
            forEachArray(alphabet, longest, [form](const std::vector<std::int32_t>& values) {
                const testing::AssertionResult held = ruleIsTheSort(form, values);
                EXPECT_TRUE(held);
                return static_cast<bool>(held);
            });
        }
    }
}

// Each rule's whole run on a few small inputs, worked by hand: each idea is the form that
// judges (`both` unless told) with its one change, and no two rules are the same.
TEST(MoveRules, EachRulesOwnMovesOnSmallInputs)
{
    struct Case {
        Rule rule;
        std::vector<std::int32_t> values;
        std::string moves;
        SortForm judged = SortForm::both;
    };
    const std::vector<Case> cases = {
        {Rule::textbook, {3, 2, 1}, "x0 x1 e x0 k1 s"},
        {Rule::earlyEnd, {3, 2, 1}, "x0 x1 e x0 k1 e k0 k1 s"},
        {Rule::shorterPasses, {3, 2, 1}, "x0 x1 e x0 s"},
        {Rule::both, {3, 2, 1}, "x0 x1 e x0 e s"},
        {Rule::restartsAfterExchange, {3, 2, 1}, "x0 k0 x1 x0 k0 k1 e k0 s"},
        {Rule::both, {2, 2, 1}, "k0 x1 e x0 e s"},
        {Rule::exchangesEqual, {2, 2, 1}, "x0 x1 e x0 e s"},
        {Rule::descending, {3, 2, 1}, "k0 k1 s"},
        {Rule::descending, {1, 2, 3}, "x0 x1 e x0 e s"},
        {Rule::onePass, {3, 2, 1}, "x0 x1 s"},
        {Rule::skipsAfterExchange, {3, 2, 1}, "x0 e k0 s"},
        {Rule::skipsAfterExchange, {2, 1, 3, 4}, "x0 k2 e k0 k1 s"},
        {Rule::endsPassAtExchange, {3, 2, 1}, "x0 e k0 s"},
        {Rule::passesOnePairShort, {3, 2, 1}, "x0 e s"},
        {Rule::stopsWhenInOrder, {3, 2, 1}, "x0 x1 e x0 s"},
        {Rule::rightToLeft, {3, 2, 1}, "x1 x0 e x1 e s"},
        // Judged by the textbook form, the ideas are the textbook form's.
        {Rule::endsPassAtExchange, {3, 2, 1}, "x0 e k0 x1 s", SortForm::textbook},
        {Rule::rightToLeft, {3, 2, 1}, "x1 x0 e x1 k0 s", SortForm::textbook},
        {Rule::stopsWhenInOrder, {2, 1, 3}, "x0 s", SortForm::textbook},
        {Rule::onePass, {3, 2, 1}, "x0 x1 s", SortForm::textbook},
        {Rule::passesOnePairShort, {3, 2, 1}, "x0 e k0 s", SortForm::textbook},
        // No pair to compare: every rule is over at once.
        {Rule::textbook, {}, "s"},
        {Rule::both, {}, "s"},
        {Rule::shorterPasses, {5}, "s"},
        {Rule::restartsAfterExchange, {5}, "s"},
        // Two values: one pass, and `both` looks at its second, which compares nothing.
        {Rule::textbook, {2, 1}, "x0 s"},
        {Rule::shorterPasses, {2, 1}, "x0 s"},
        {Rule::earlyEnd, {2, 1}, "x0 e k0 s"},
        {Rule::both, {2, 1}, "x0 e s"},
        {Rule::both, {1, 2}, "k0 s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatted(ownMoves(c.rule, startState(c.values), c.judged)), c.moves)
            << ruleName(c.rule) << " on " << describe(c.values) << " judged by "
            << ruleName(ruleOf(c.judged));
    }
}

// From where a learner's moves left the sort, a rule goes on from the pair compared last
// and the pass the e moves reached, whatever the form would have done.
TEST(MoveRules, TheNextMoveFromWhereTheLearnersMovesLeftTheSort)
{
    struct Case {
        Rule rule;
        std::vector<std::int32_t> values;
        std::string made;
        std::string next;
    };
    const std::vector<Case> cases = {
        {Rule::both, {1, 2, 3, 4}, "k2", "s"},         // past the bound, nothing exchanged
        {Rule::both, {1, 2, 3, 4}, "k0 x2", "e"},      // past the bound after an exchange
        {Rule::both, {1, 3, 2, 4}, "k2", "s"},         // k2 is the last pair of pass 1
        {Rule::both, {4, 3, 2, 1}, "k1", "x2"},        // the pair after the last
        {Rule::textbook, {1, 2, 3}, "e", "k0"},        // the full pass at pass 2 of 3;
        {Rule::textbook, {1, 2}, "e e e", "s"},        // past its last pass, over at once
        {Rule::earlyEnd, {1, 2}, "e e e k0", "s"},     // clean
        {Rule::earlyEnd, {2, 1}, "e e e x0", "e"},     // not clean
        {Rule::shorterPasses, {2, 1, 3}, "e", "x0"},   // pass 2 of 3 values: one pair
        {Rule::shorterPasses, {2, 1, 3}, "e e", "s"},  // pass 3 compares nothing
        {Rule::both, {2, 1}, "e", "s"},                // pass 2 of 2 compares nothing
        {Rule::both, {2, 1, 3}, "x0 x0", "k1"},        // exchanged back: still exchanged
        {Rule::restartsAfterExchange, {3, 1, 2}, "x1", "x0"},
        {Rule::restartsAfterExchange, {1, 2, 3}, "x1", "k0"},
        {Rule::restartsAfterExchange, {1, 2, 3}, "e e x0", "e"},  // bound 1, restart at 0
        {Rule::skipsAfterExchange, {1, 2, 3, 4}, "x0", "k2"},
        {Rule::skipsAfterExchange, {1, 2, 3, 4}, "x0 k1", "k2"},  // a keep steps by one
        {Rule::onePass, {3, 2, 1}, "e e k0 x0", "s"},
        {Rule::exchangesEqual, {1, 1}, "", "x0"},
        {Rule::descending, {1, 1}, "", "k0"},
        {Rule::descending, {2, 1}, "", "k0"},
        {Rule::endsPassAtExchange, {1, 3, 2, 4}, "k0 x1", "e"},
        {Rule::endsPassAtExchange, {1, 2, 3, 4}, "k0 x1 e", "k0"},  // a new pass starts
        {Rule::endsPassAtExchange, {1, 2, 3}, "k0 k1", "s"},        // none: the early end
        {Rule::passesOnePairShort, {1, 2, 3, 4}, "k0 k1", "s"},     // bound 3, less one
        {Rule::passesOnePairShort, {2, 1, 3, 4}, "x0 k1", "e"},
        {Rule::stopsWhenInOrder, {2, 1, 3}, "x0", "s"},  // mid-pass, in order
        {Rule::stopsWhenInOrder, {1, 2, 3}, "", "s"},
        {Rule::stopsWhenInOrder, {3, 2, 1}, "x0", "x1"},
        {Rule::rightToLeft, {3, 2, 1}, "", "x1"},  // from the right
        {Rule::rightToLeft, {3, 1, 2}, "k1", "x0"},
        {Rule::rightToLeft, {1, 3, 2}, "x1 k0", "e"},  // the pass exchanged
        {Rule::rightToLeft, {1, 2, 3}, "e", "k1"},     // pass 2 of 3: one pair
        {Rule::rightToLeft, {1, 2}, "", "k0"},
        {Rule::rightToLeft, {1}, "", "s"},
        {Rule::onePass, {3, 2, 1}, "e", "x0"},  // on to the bound
    };
    for (const Case& c : cases) {
        SortState state = startState(c.values);
        for (const Move& move :
             readMoves(c.made, static_cast<std::int32_t>(c.values.size())).moves) {
            applyMove(state, move);
        }
        EXPECT_EQ(formatMove(nextMove(c.rule, state)), c.next)
            << ruleName(c.rule) << " on " << describe(c.values) << " after " << c.made;
    }
}

// A move is made as given: an exchange moves the values whatever a rule says, and each move
// leaves what the rules look at.
TEST(MoveRules, EachMoveLeavesTheStateTheRulesLookAt)
{
    SortState state = startState({1, 3, 2});
    EXPECT_EQ(state.pass, 1);
    EXPECT_FALSE(state.lastPair || state.passExchanged || state.lastExchanged);
    applyMove(state, exchangeAt(0));  // not out of order, exchanged all the same
    EXPECT_EQ(state.values, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(state.lastPair, 0);
    EXPECT_TRUE(state.passExchanged && state.lastExchanged);
    applyMove(state, keepAt(1));  // out of order, kept all the same
    EXPECT_EQ(state.values, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(state.lastPair, 1);
    EXPECT_TRUE(state.passExchanged);
    EXPECT_FALSE(state.lastExchanged);
    applyMove(state, exchangeAt(1));
    applyMove(state, endPass());
    EXPECT_EQ(state.pass, 2);
    EXPECT_FALSE(state.lastPair || state.passExchanged || state.lastExchanged);
    applyMove(state, exchangeAt(0));
    applyMove(state, endSort());
    EXPECT_EQ(state.values, (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(state.pass, 2);
    EXPECT_FALSE(state.lastExchanged);
}

TEST(MoveRules, TheFormsKeepTheirNamesAndTheWrongIdeasHaveTheirs)
{
    // The forms' names are formName's, which --json gives.
    const std::vector<std::string> expected = {"textbook",
                                               "earlyEnd",
                                               "shorterPasses",
                                               "both",
                                               "restartsAfterExchange",
                                               "exchangesEqual",
                                               "descending",
                                               "onePass",
                                               "skipsAfterExchange",
                                               "endsPassAtExchange",
                                               "passesOnePairShort",
                                               "stopsWhenInOrder",
                                               "rightToLeft"};
    std::vector<std::string> names(rules.size());
    std::transform(rules.begin(), rules.end(), names.begin(), ruleName);
    EXPECT_EQ(names, expected);
    for (const SortForm form : sortForms) {
        EXPECT_EQ(ruleName(ruleOf(form)), expected.at(static_cast<std::size_t>(form)));
    }
}

}  // namespace
