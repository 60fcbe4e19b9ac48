#ifndef MOVE_RULES_H
#define MOVE_RULES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/moves.h"
#include "core/sort_forms.h"

// Where a sort made of moves stands: what the moves so far have left.
struct SortState {
    std::vector<std::int32_t> values;      // the array as the moves left it
    std::int64_t pass = 1;                 // 1 + the e moves so far
    std::optional<std::int32_t> lastPair;  // the pair compared last in this pass; none at its start
    bool passExchanged = false;            // this pass has made an exchange
    bool lastExchanged = false;            // the last move was an exchange
};

// startState is where a sort of values stands before any move.
SortState startState(const std::vector<std::int32_t>& values);

// applyMove makes move as made, whatever any rule says: xI exchanges [I] and [I + 1], kI
// keeps them, e starts the next pass; s changes nothing but the last move. A compared
// pair must lie within the values (readMoves refuses any other).
void applyMove(SortState& state, const Move& move);

// A move made on a sort, with what it changed of the state that the move itself does not
// tell, so that it can be taken back.
struct MadeMove {
    Move move;
    std::optional<std::int32_t> lastPair;
    bool passExchanged = false;
    bool lastExchanged = false;
};

// makeMove makes move on state as applyMove does, and returns what takeBackMove needs.
MadeMove makeMove(SortState& state, const Move& move);

// takeBackMove takes back made, the last move made on state that still stands: state stands
// again exactly as before it (the values, the pass, the last pair, what the pass exchanged).
void takeBackMove(SortState& state, const MadeMove& made);

// A rule gives the next move from where a sort stands. The four forms of the sort come
// first, in sortForms' order; then the ideas of it that learners are known to hold, each
// the form that judges the moves with one thing changed (so that judged by `textbook` the
// ideas are textbook's, and judged by `both` they are `both`'s):
//  restartsAfterExchange: after an exchange the next pair is the first;
//  exchangesEqual: equal neighbours are exchanged too;
//  descending: a pair is exchanged where the left is smaller;
//  onePass: the sort is over at the end of pass 1, whatever it exchanged;
//  skipsAfterExchange: after an exchange the next pair is the one after the pair the
//  larger value went to, as if that value needed no second look;
//  endsPassAtExchange: a pass ends at its first exchange, as if one exchange carried the
//  largest value to the end;
//  passesOnePairShort: each pass ends one pair before the form's bound;
//  stopsWhenInOrder: the sort is over as soon as the values are in order, mid-pass or at
//  the end of a pass that exchanged;
//  rightToLeft: each pass goes from the right end to the left, carrying the smallest value
//  to the front (over the pairs from the last down to pass - 1 with the shorter passes, and
//  down to the first without): a correct sort of the other direction, not a wrong idea.
// Comparing the pairs that the passes before settled is earlyEnd; going on after a pass
// that exchanged nothing is shorterPasses.
enum class Rule {
    textbook,
    earlyEnd,
    shorterPasses,
    both,
    restartsAfterExchange,
    exchangesEqual,
    descending,
    onePass,
    skipsAfterExchange,
    endsPassAtExchange,
    passesOnePairShort,
    stopsWhenInOrder,
    rightToLeft
};

// Every rule, in Rule's order.
constexpr std::array<Rule, 13> rules = {Rule::textbook,
                                        Rule::earlyEnd,
                                        Rule::shorterPasses,
                                        Rule::both,
                                        Rule::restartsAfterExchange,
                                        Rule::exchangesEqual,
                                        Rule::descending,
                                        Rule::onePass,
                                        Rule::skipsAfterExchange,
                                        Rule::endsPassAtExchange,
                                        Rule::passesOnePairShort,
                                        Rule::stopsWhenInOrder,
                                        Rule::rightToLeft};

// ruleOf is the rule of form.
constexpr Rule ruleOf(SortForm form)
{
    return static_cast<Rule>(form);
}

// ruleName is the rule's name for scripts; a form's is its formName.
const char* ruleName(Rule rule);

// nextMove is the move rule gives where state stands, its ideas those of judged. Over n
// values, pass p compares the pairs below its bound, n - p with the shorter passes and
// n - 1 without (none where that is 0 or less), each the one after the pair compared last
// (the first at a pass's start); it exchanges a pair out of order (the left greater) and
// keeps any other. At the bound the sort is over where the rule ends early and the pass
// exchanged nothing, or where it does not end early and p >= n - 1; otherwise the pass is
// over. Past its last pass (where moves made against it went on) a rule without the early
// end gives s.
Move nextMove(Rule rule, const SortState& state, SortForm judged = SortForm::both);

#endif
