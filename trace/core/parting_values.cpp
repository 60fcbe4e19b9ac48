#include "core/parting_values.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/trace_record.h"

namespace {

// The values searched: the first ones each one of `alphabet`, the rest rising above them.
constexpr std::size_t searchedValues = 6;
constexpr std::int32_t alphabet = 3;

// partingAt is the number of moves that rule and other, their ideas judged's, give alike
// on values before the first they give differently, looked at up to limit moves; nothing
// where they give the same moves up to limit, or up to the end of the sort.
std::optional<std::size_t> partingAt(Rule rule, Rule other, SortForm judged,
                                     const std::vector<std::int32_t>& values, std::size_t limit)
{
    SortState state = startState(values);
    // The two gave the same moves, the first `alike` of each, and state is where they left
    // the sort.
    for (std::size_t alike = 0; alike < limit; ++alike) {
        const Move mine = nextMove(rule, state, judged);
        if (mine != nextMove(other, state, judged)) {
            return alike;
        }
        if (mine.kind == MoveKind::endSort) {
            return std::nullopt;
        }
        applyMove(state, mine);
    }
    return std::nullopt;
}

// candidate is the input of count values whose first ones are the digits of number in
// base `alphabet`, the most significant first, plus 1, and whose others rise from
// alphabet + 1.
std::vector<std::int32_t> candidate(std::size_t count, std::size_t first, std::int64_t number)
{
    std::vector<std::int32_t> values(count);
    // values[i + 1, first) hold the digits below i's.
    for (std::size_t i = first; i-- > 0; number /= alphabet) {
        values[i] = static_cast<std::int32_t>(number % alphabet) + 1;
    }
    // values[first, i) rise from alphabet + 1.
    for (std::size_t i = first; i < count; ++i) {
        values[i] = alphabet + 1 + static_cast<std::int32_t>(i - first);
    }
    return values;
}

}  // namespace

std::optional<std::vector<std::int32_t>> partingValues(std::int32_t count, Rule rule, SortForm form)
{
    return partingValues(count, rule, ruleOf(form), form);
}

std::optional<std::vector<std::int32_t>> partingValues(std::int32_t count, Rule rule, Rule other,
                                                       SortForm judged)
{
    if (count < 0 || count > recordLimit) {
        return std::nullopt;
    }
    const auto n = static_cast<std::size_t>(count);
    const std::size_t first = std::min(n, searchedValues);
    std::int64_t inputs = 1;
    // inputs is alphabet to the power of the values before this one.
    for (std::size_t i = 0; i < first; ++i) {
        inputs *= alphabet;
    }
    // Both runs end within (count - 1)^2 + count moves, their passes' pairs and ends.
    std::size_t soonest = (n + 1) * (n + 1);
    std::optional<std::vector<std::int32_t>> best;
    // best is the first of the inputs before this one that part soonest, within soonest moves.
    for (std::int64_t number = 0; number < inputs; ++number) {
        std::vector<std::int32_t> values = candidate(n, first, number);
        const std::optional<std::size_t> at = partingAt(rule, other, judged, values, soonest);
        if (at) {
            soonest = *at;
            best = std::move(values);
        }
    }
    return best;
}
