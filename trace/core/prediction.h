#ifndef PREDICTION_H
#define PREDICTION_H

#include <cstdint>
#include <vector>

#include "core/observed_sort.h"

// What the input alone says the sort will do, before it runs.
struct Prediction {
    // exchanges: the out-of-order pairs (i < j with values[i] > values[j]), since each
    // exchange puts exactly one such pair in order.
    // passes: 1 + mostGreaterBefore, since each pass moves a value at most one place
    // left, past one greater value, and the last pass finds nothing to exchange.
    // comparisons: comparisonsForPasses(count, passes).
    SortCounts counts;
    // The most greater values that stand before any one value, and the first position
    // of a value with that many; -1 when there is no value.
    std::int32_t mostGreaterBefore = 0;
    std::int32_t mostGreaterBeforeAt = -1;
    // For each position of the input, the greater values that stand before it: the
    // inversion table. Each exchange lowers the count of the smaller value by one.
    std::vector<std::int32_t> greaterBefore;
};

// predict works out the passes, comparisons and exchanges of sorting values, which hold
// at most INT32_MAX values, in O(count log count) time and O(count) memory.
Prediction predict(const std::vector<std::int32_t>& values);

// comparisonsForPasses is what passes passes compare over count values: pass k compares
// count - k pairs, or none once that reaches 0. Counts and passes of 0 or less give 0.
std::int64_t comparisonsForPasses(std::int32_t count, std::int32_t passes);

// Without the early end every pass up to the one that compares nothing would run.
std::int64_t comparisonsWithoutEarlyEnd(std::int32_t count);

// Without the shorter passes, each of the same passes would compare count - 1 pairs.
std::int64_t comparisonsWithoutShorterPasses(std::int32_t count, std::int32_t passes);

#endif
