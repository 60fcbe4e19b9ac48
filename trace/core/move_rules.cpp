#include "core/move_rules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// RuleTraits are what set a rule apart: the two refinements of the sort's forms, and the
// one thing each idea changes of the form that judges.
struct RuleTraits {
    bool shorterPasses = true;
    bool endsEarly = true;
    bool restartsAfterExchange = false;
    bool exchangesEqual = false;
    bool descending = false;
    bool onePass = false;
    bool skipsAfterExchange = false;
    bool endsPassAtExchange = false;
    bool passesOnePairShort = false;
    bool stopsWhenInOrder = false;
    bool rightToLeft = false;
};

// formTraits are the traits of form's rule: its two refinements, and no idea changed.
constexpr RuleTraits formTraits(SortForm form)
{
    RuleTraits traits;
    traits.shorterPasses = shortensPasses(form);
    traits.endsEarly = endsEarly(form);
    return traits;
}

// The one thing each idea changes, in the order of `rules` after the forms.
constexpr std::array<bool RuleTraits::*, rules.size() - sortForms.size()> changes = {
    &RuleTraits::restartsAfterExchange,
    &RuleTraits::exchangesEqual,
    &RuleTraits::descending,
    &RuleTraits::onePass,
    &RuleTraits::skipsAfterExchange,
    &RuleTraits::endsPassAtExchange,
    &RuleTraits::passesOnePairShort,
    &RuleTraits::stopsWhenInOrder,
    &RuleTraits::rightToLeft};

// traitsOf are the traits of rule: a form's own, or judged's with the idea's one change.
RuleTraits traitsOf(Rule rule, SortForm judged)
{
    const auto index = static_cast<std::size_t>(rule);
    if (index < sortForms.size()) {
        return formTraits(sortForms[index]);
    }
    RuleTraits traits = formTraits(judged);
    traits.*changes.at(index - sortForms.size()) = true;
    return traits;
}

// And the name of each.
constexpr std::array<const char*, rules.size()> ruleNames = {formName(SortForm::textbook),
                                                             formName(SortForm::earlyEnd),
                                                             formName(SortForm::shorterPasses),
                                                             formName(SortForm::both),
                                                             "restartsAfterExchange",
                                                             "exchangesEqual",
                                                             "descending",
                                                             "onePass",
                                                             "skipsAfterExchange",
                                                             "endsPassAtExchange",
                                                             "passesOnePairShort",
                                                             "stopsWhenInOrder",
                                                             "rightToLeft"};

// nextPair is the pair a rule with traits compares next where state stands, before its
// bound is looked at: the one after the last, or the first at a pass's start (from the
// right, the one before the last, or the last pair).
std::int64_t nextPair(const RuleTraits& traits, const SortState& state)
{
    if (traits.rightToLeft) {
        const auto n = static_cast<std::int64_t>(state.values.size());
        return state.lastPair ? std::int64_t{*state.lastPair} - 1 : n - 2;
    }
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

// pastLastPass is whether a rule with traits has made all its passes where state stands:
// n - 1 without the early end; a rule that ends early has no last. (Stopping after one pass
// ends at the bound of any pass moves made against it reached.)
bool pastLastPass(const RuleTraits& traits, const SortState& state)
{
    const auto n = static_cast<std::int64_t>(state.values.size());
    return !traits.endsEarly && !traits.onePass && state.pass > n - 1;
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

Move nextMove(Rule rule, const SortState& state, SortForm judged)
{
    const RuleTraits traits = traitsOf(rule, judged);
    const auto n = static_cast<std::int64_t>(state.values.size());
    // Whether the values are in order is looked at only by the rule that stops there, which
    // keeps every other rule's move O(1).
    if (pastLastPass(traits, state) ||
        (traits.stopsWhenInOrder && std::is_sorted(state.values.begin(), state.values.end()))) {
        return endSort();
    }
    if (traits.endsPassAtExchange && state.lastExchanged) {
        return atBound(traits, state);
    }
    const std::int64_t pair = nextPair(traits, state);
    if (traits.rightToLeft) {
        // From the right, the bound is the lowest pair the pass compares, 0 or more.
        const std::int64_t lowest = traits.shorterPasses ? state.pass - 1 : 0;
        if (pair < lowest) {
            return atBound(traits, state);
        }
    } else {
        const std::int64_t shorter = traits.passesOnePairShort ? 1 : 0;
        const std::int64_t bound = (traits.shorterPasses ? n - state.pass : n - 1) - shorter;
        if (pair >= bound) {
            return atBound(traits, state);
        }
    }
    // 0 <= pair < n - 1, so both positions are among the values.
    const auto left = static_cast<std::size_t>(pair);
    const auto at = static_cast<std::int32_t>(pair);
    return exchanges(traits, state.values[left], state.values[left + 1]) ? exchangeAt(at)
                                                                         : keepAt(at);
}
