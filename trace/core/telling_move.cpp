#include "core/telling_move.h"

#include <algorithm>
#include <array>

namespace {

// The name of each clause, in TellingClause's order.
constexpr std::array<const char*, 16> clauseNames = {"restarted",
                                                     "skipped",
                                                     "exchangedEqual",
                                                     "exchangedInOrder",
                                                     "keptOutOfOrder",
                                                     "comparedSettled",
                                                     "leftSettled",
                                                     "wentOnAfterClean",
                                                     "wentOnAfterLast",
                                                     "endedAfterExchange",
                                                     "endedAfterClean",
                                                     "endedAtExchange",
                                                     "endedBefore",
                                                     "endedInOrder",
                                                     "wentRightToLeft",
                                                     "comparedPastBound"};

// pairClause is the clause where the rule and the form compare the same pair, of values
// left and right, one exchanging it and the other keeping it. The form exchanges only a
// pair out of order, so the rule that keeps one keeps it out of order.
TellingClause pairClause(const Move& rule, std::int32_t left, std::int32_t right)
{
    if (rule.kind == MoveKind::keep) {
        return TellingClause::keptOutOfOrder;
    }
    return left == right ? TellingClause::exchangedEqual : TellingClause::exchangedInOrder;
}

// endClause is the clause where the rule and the form end the pass where state stands,
// one going on and the other ending the sort.
TellingClause endClause(const SortState& state, const Move& rule)
{
    if (rule.kind == MoveKind::endPass) {
        return state.passExchanged ? TellingClause::wentOnAfterLast
                                   : TellingClause::wentOnAfterClean;
    }
    return state.passExchanged ? TellingClause::endedAfterExchange : TellingClause::endedAfterClean;
}

// settledFrom is whether state's values from position to the end are the largest of them,
// in order: where a pass has settled them.
// 0 < position < the count of values. Cost: one look at each value.
bool settledFrom(const SortState& state, std::size_t position)
{
    const auto from = state.values.begin() + static_cast<std::ptrdiff_t>(position);
    return std::is_sorted(from, state.values.end()) &&
           *std::max_element(state.values.begin(), from) <= *from;
}

// settledPair says of telling, whose pair is past the bound of its pass, which pass settled
// the pair, where the values show it settled: pass p settles position n - p, so pair j
// is settled by pass n - 1 - j, a pass before this one (the pair is past the bound n - p
// of pass p, or the form's passes are over). Otherwise it is said with unsettled, the
// clause that does not speak of settling.
void settledPair(TellingMove& telling, TellingClause unsettled)
{
    const auto n = static_cast<std::int64_t>(telling.before.values.size());
    if (settledFrom(telling.before, static_cast<std::size_t>(*telling.pair) + 1)) {
        telling.settledBy = n - 1 - *telling.pair;
    } else {
        telling.clause = unsettled;
    }
}

// isForm is whether rule is one of the forms of the sort, not an idea of one.
bool isForm(Rule rule)
{
    return static_cast<std::size_t>(rule) < sortForms.size();
}

// endedMidPass is the clause where the learner ended the pass or the sort before the pair
// the form compares next, as the rule named did.
TellingClause endedMidPass(const SortState& before, Rule named, const Move& rule)
{
    if (rule.kind == MoveKind::endSort &&
        std::is_sorted(before.values.begin(), before.values.end())) {
        return TellingClause::endedInOrder;
    }
    // A pass one pair short, or one from the right, ends where it does whatever the move
    // before it did.
    if (!before.lastExchanged || named == Rule::passesOnePairShort || named == Rule::rightToLeft) {
        return TellingClause::endedBefore;
    }
    return named == Rule::skipsAfterExchange ? TellingClause::skipped
                                             : TellingClause::endedAtExchange;
}

}  // namespace

const char* clauseName(TellingClause clause)
{
    return clauseNames.at(static_cast<std::size_t>(clause));
}

TellingMove tellingMove(std::size_t index, const SortState& before, Rule named, const Move& rule,
                        const Move& form)
{
    TellingMove telling;
    telling.index = index;
    telling.before = before;
    telling.rule = rule;
    telling.form = form;
    const auto n = static_cast<std::int64_t>(before.values.size());
    // The rules move on to another pair than the one after the last only after an
    // exchange: to the first (restarted) or past the next (skipped), or from the right;
    // and they compare the pairs up to their bound, n - p or n - 1, or stop at the end of
    // a pass or mid-pass.
    if (compares(rule) && compares(form) && rule.pair == form.pair) {
        const auto left = static_cast<std::size_t>(rule.pair);
        telling.clause = pairClause(rule, before.values[left], before.values[left + 1]);
        telling.pair = rule.pair;
    } else if (compares(rule) && named == Rule::rightToLeft) {
        telling.clause = TellingClause::wentRightToLeft;
        telling.pair = rule.pair;
    } else if (compares(rule) && rule.pair == 0 && before.lastExchanged) {
        telling.clause = TellingClause::restarted;
        telling.pair = 0;
        telling.exchanged = before.lastPair;
    } else if (compares(rule) && compares(form)) {
        telling.clause = TellingClause::skipped;
        telling.pair = form.pair;
        telling.exchanged = before.lastPair;
    } else if (compares(rule)) {
        telling.clause = TellingClause::comparedSettled;
        telling.pair = rule.pair;
        settledPair(telling, TellingClause::comparedPastBound);
    } else if (compares(form) && form.pair >= n - before.pass && isForm(named)) {
        // Only a form shortens the passes of one that does not.
        telling.clause = TellingClause::leftSettled;
        telling.pair = form.pair;
        settledPair(telling, TellingClause::endedBefore);
    } else if (compares(form)) {
        telling.clause = endedMidPass(before, named, rule);
        telling.pair = form.pair;
        const bool afterExchange = telling.clause == TellingClause::skipped ||
                                   telling.clause == TellingClause::endedAtExchange;
        telling.exchanged = afterExchange ? before.lastPair : std::nullopt;
    } else {
        telling.clause = endClause(before, rule);
        const bool formPasses = telling.clause == TellingClause::wentOnAfterLast ||
                                telling.clause == TellingClause::endedAfterClean;
        telling.formPasses = formPasses ? std::optional<std::int64_t>(n - 1) : std::nullopt;
    }
    return telling;
}
