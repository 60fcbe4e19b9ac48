#include "core/move_rules.h"

#include <array>
#include <utility>

namespace {

// RuleTraits are what set a rule apart: the two refinements of the sort's forms, and the
// one thing each wrong idea changes of `both`.
struct RuleTraits {
    bool shorterPasses = true;
    bool endsEarly = true;
    bool restartsAfterExchange = false;
    bool exchangesEqual = false;
    bool descending = false;
    bool onePass = false;
    bool skipsAfterExchange = false;
};

// formTraits are the traits of form's rule: its two refinements, and no wrong idea.
constexpr RuleTraits formTraits(SortForm form)
{
    RuleTraits traits;
    traits.shorterPasses = shortensPasses(form);
    traits.endsEarly = endsEarly(form);
    return traits;
}

// bothWith are the traits of `both` with the one thing a wrong idea changes.
constexpr RuleTraits bothWith(bool RuleTraits::*change)
{
    RuleTraits traits;
    traits.*change = true;
    return traits;
}

// What each rule is, in the order of `rules`.
constexpr std::array<RuleTraits, rules.size()> traitsByRule = {
    formTraits(SortForm::textbook),
    formTraits(SortForm::earlyEnd),
    formTraits(SortForm::shorterPasses),
    formTraits(SortForm::both),
    bothWith(&RuleTraits::restartsAfterExchange),
    bothWith(&RuleTraits::exchangesEqual),
    bothWith(&RuleTraits::descending),
    bothWith(&RuleTraits::onePass),
    bothWith(&RuleTraits::skipsAfterExchange)};

// And the name of each.
constexpr std::array<const char*, rules.size()> ruleNames = {formName(SortForm::textbook),
                                                             formName(SortForm::earlyEnd),
                                                             formName(SortForm::shorterPasses),
                                                             formName(SortForm::both),
                                                             "restartsAfterExchange",
                                                             "exchangesEqual",
                                                             "descending",
                                                             "onePass",
                                                             "skipsAfterExchange"};

// nextPair is the pair a rule with traits compares next where state stands, before its
// bound is looked at: the one after the last, or the first at a pass's start.
std::int64_t nextPair(const RuleTraits& traits, const SortState& state)
{
    if (!state.lastPair) {
        return 0;
    }
    if (state.lastExchanged && traits.restartsAfterExchange) {
        return 0;
    }
    const std::int64_t step = state.lastExchanged && traits.skipsAfterExchange ? 2 : 1;
    return std::int64_t{*state.lastPair} + step;
}

// exchanges is whether a rule with traits exchanges left and right, the values of a pair.
bool exchanges(const RuleTraits& traits, std::int32_t left, std::int32_t right)
{
    if (traits.descending) {
        return left < right;
    }
    return traits.exchangesEqual ? left >= right : left > right;
}

// atBound is the move of a rule with traits at the bound of the pass where state stands.
Move atBound(const RuleTraits& traits, const SortState& state)
{
    const auto n = static_cast<std::int64_t>(state.values.size());
    const bool over =
        traits.onePass || (traits.endsEarly ? !state.passExchanged : state.pass >= n - 1);
    return over ? endSort() : endPass();
}

}  // namespace

SortState startState(const std::vector<std::int32_t>& values)
{
    SortState state;
    state.values = values;
    return state;
}

void applyMove(SortState& state, const Move& move)
{
    state.lastExchanged = move.kind == MoveKind::exchange;
    if (compares(move)) {
        state.lastPair = move.pair;
    }
    if (move.kind == MoveKind::exchange) {
        const auto left = static_cast<std::size_t>(move.pair);
        std::swap(state.values.at(left), state.values.at(left + 1));
        state.passExchanged = true;
    }
    if (move.kind == MoveKind::endPass) {
        ++state.pass;
        state.lastPair.reset();
        state.passExchanged = false;
    }
}

MadeMove makeMove(SortState& state, const Move& move)
{
    const MadeMove made{move, state.lastPair, state.passExchanged, state.lastExchanged};
    applyMove(state, move);
    return made;
}

void takeBackMove(SortState& state, const MadeMove& made)
{
    if (made.move.kind == MoveKind::exchange) {
        const auto left = static_cast<std::size_t>(made.move.pair);
        std::swap(state.values.at(left), state.values.at(left + 1));
    }
    if (made.move.kind == MoveKind::endPass) {
        --state.pass;
    }
    state.lastPair = made.lastPair;
    state.passExchanged = made.passExchanged;
    state.lastExchanged = made.lastExchanged;
}

const char* ruleName(Rule rule)
{
    return ruleNames.at(static_cast<std::size_t>(rule));
}

Move nextMove(Rule rule, const SortState& state)
{
    const RuleTraits& traits = traitsByRule.at(static_cast<std::size_t>(rule));
    const auto n = static_cast<std::int64_t>(state.values.size());
    const std::int64_t bound = traits.shorterPasses ? n - state.pass : n - 1;
    const std::int64_t pair = nextPair(traits, state);
    if (pair >= bound) {
        return atBound(traits, state);
    }
    // pair < bound <= n - 1, so both positions are among the values.
    const auto left = static_cast<std::size_t>(pair);
    const auto at = static_cast<std::int32_t>(pair);
    return exchanges(traits, state.values[left], state.values[left + 1]) ? exchangeAt(at)
                                                                         : keepAt(at);
}
