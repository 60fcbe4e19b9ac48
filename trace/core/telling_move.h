#ifndef TELLING_MOVE_H
#define TELLING_MOVE_H

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/move_rules.h"
#include "core/moves.h"

// The move of a learner's that tells a rule from the form: what the learner did there, said
// as one of a few kinds of clause, each with what its sentence needs.

// What the learner did at the telling move, where the form did otherwise:
//  restarted: compared [0] and [1] again right after an exchange;
//  skipped: left out the pair after the one just exchanged;
//  exchangedEqual, exchangedInOrder: exchanged a pair of equal values, or one in order;
//  keptOutOfOrder: kept a pair out of order;
//  comparedSettled: compared a pair that the passes before had settled;
//  leftSettled: ended the pass before such a pair, which the form still compares;
//  wentOnAfterClean: went on after a pass that exchanged nothing;
//  wentOnAfterLast: went on after the form's last pass, because it exchanged;
//  endedAfterExchange: ended the sort after a pass that exchanged;
//  endedAfterClean: ended the sort after a pass that exchanged nothing, before the form's
//  last pass;
//  endedAtExchange: ended the pass right after an exchange, before the next pair;
//  endedBefore: ended the pass before a pair that the form compares in it (one past the
//  shorter bound too, where the values do not show it settled);
//  endedInOrder: ended the sort mid-pass, the values being in order;
//  wentRightToLeft: compared the pair before the last, or the last pair at a pass's start,
//  going from right to left;
//  comparedPastBound: compared a pair past the bound of the pass that is not settled, as a
//  wrong move made before left the values.
// A clause that says a pair is settled is said only where the values from its right to the
// end are the largest, in order, as the passes before left them.
enum class TellingClause {
    restarted,
    skipped,
    exchangedEqual,
    exchangedInOrder,
    keptOutOfOrder,
    comparedSettled,
    leftSettled,
    wentOnAfterClean,
    wentOnAfterLast,
    endedAfterExchange,
    endedAfterClean,
    endedAtExchange,
    endedBefore,
    endedInOrder,
    wentRightToLeft,
    comparedPastBound
};

// clauseName is the clause's name for scripts: "restarted", "skipped", ...
const char* clauseName(TellingClause clause);

struct TellingMove {
    std::size_t index = 0;  // among the learner's moves, from 0
    SortState before;       // where the sort stood at it
    Move rule;              // what the rule gives there, which the learner made
    Move form;              // and what the form gives
    TellingClause clause = TellingClause::restarted;
    // The pair the clause speaks of: the one compared, exchanged, kept or left out; none for
    // a clause on the end of a pass.
    std::optional<std::int32_t> pair;
    // restarted, skipped, endedAtExchange: the pair exchanged just before
    std::optional<std::int32_t> exchanged;
    std::optional<std::int64_t>
        settledBy;  // comparedSettled, leftSettled: the pass that settled pair
    std::optional<std::int64_t> formPasses;  // wentOnAfterLast, endedAfterClean: the form's passes
};

// tellingMove is the telling move at index, where the sort stood at before, the rule named
// gave rule (the learner's move) and the form gave form, another move. The rules part only
// in the ways that the clauses name, so one of them always says it; which one is chosen
// from the two moves, the state and, where two rules part from the form alike, the rule.
TellingMove tellingMove(std::size_t index, const SortState& before, Rule named, const Move& rule,
                        const Move& form);

#endif
