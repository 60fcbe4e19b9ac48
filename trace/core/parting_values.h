#ifndef PARTING_VALUES_H
#define PARTING_VALUES_H

#include <cstdint>
#include <optional>
#include <vector>

#include "core/move_rules.h"
#include "core/sort_forms.h"

// An input on which a rule and a form of the sort part soonest, to show a learner whose
// moves matched the rule where the form would have done otherwise.

// partingValues is an input of count values on which rule's own moves (its ideas form's) and form's
// part soonest: the fewest moves of the two alike before the first they give differently. It looks
// among the inputs whose first min(count, 6) values are each 1, 2 or 3 and whose others rise from 4
// on, so that the rest of the values is in order and greater than the first; among those that part
// as soon, the first whose first values, read as digits, are least. Nothing where count is above
// recordLimit or the two part on none of them. Cost: at most 3^6 = 729 inputs, each run move by
// move only as far as the soonest parting found so far, each move O(1): at most 729 times the moves
// of the two on count values, (count - 1)^2 + count, and in practice far fewer, as most rules part
// within a pass.
std::optional<std::vector<std::int32_t>> partingValues(std::int32_t count, Rule rule,
                                                       SortForm form);

// partingValues is, as above, an input of count values on which the moves of rule and of
// other, each with the ideas of judged, part soonest: the input that tells two rules apart
// where the moves fit them alike.
std::optional<std::vector<std::int32_t>> partingValues(std::int32_t count, Rule rule, Rule other,
                                                       SortForm judged);

#endif
