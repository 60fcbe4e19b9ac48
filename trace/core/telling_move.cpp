#include "core/telling_move.h"

#include <array>

namespace {

// The name of each clause, in TellingClause's order.
constexpr std::array<const char*, 11> clauseNames = {"restarted",
                                                     "skipped",
                                                     "exchangedEqual",
                                                     "exchangedInOrder",
                                                     "keptOutOfOrder",
                                                     "comparedSettled",
                                                     "leftSettled",
                                                     "wentOnAfterClean",
                                                     "wentOnAfterLast",
                                                     "endedAfterExchange",
                                                     "endedAfterClean"};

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

}  // namespace

const char* clauseName(TellingClause clause)
{
    return clauseNames.at(static_cast<std::size_t>(clause));
}

TellingMove tellingMove(std::size_t index, const SortState& before, const Move& rule,
                        const Move& form)
{
    TellingMove telling;
    telling.index = index;
    telling.before = before;
    telling.rule = rule;
    telling.form = form;
    const auto n = static_cast<std::int64_t>(before.values.size());
    // Pass p settles position n - p, so pair j is settled by pass n - 1 - j.
    const auto settler = [n](const Move& move) { return n - 1 - move.pair; };
    // The rules move on to another pair than the one after the last only after an
    // exchange: to the first (restarted) or past the next (skipped); and they compare the
    // pairs up to their bound, n - p or n - 1, or stop at the end of a pass.
    if (compares(rule) && compares(form) && rule.pair == form.pair) {
        const auto left = static_cast<std::size_t>(rule.pair);
        telling.clause = pairClause(rule, before.values[left], before.values[left + 1]);
        telling.pair = rule.pair;
    } else if (compares(rule) && rule.pair == 0 && before.lastExchanged) {
        telling.clause = TellingClause::restarted;
        telling.pair = 0;
        telling.exchanged = before.lastPair;
    } else if (compares(form) && form.pair >= n - before.pass) {
        telling.clause = TellingClause::leftSettled;
        telling.pair = form.pair;
        telling.settledBy = settler(form);
    } else if (compares(form)) {
        telling.clause = TellingClause::skipped;
        telling.pair = form.pair;
        telling.exchanged = before.lastPair;
    } else if (compares(rule)) {
        telling.clause = TellingClause::comparedSettled;
        telling.pair = rule.pair;
        telling.settledBy = settler(rule);
    } else {
        telling.clause = endClause(before, rule);
        const bool formPasses = telling.clause == TellingClause::wentOnAfterLast ||
                                telling.clause == TellingClause::endedAfterClean;
        telling.formPasses = formPasses ? std::optional<std::int64_t>(n - 1) : std::nullopt;
    }
    return telling;
}
