/*
 * Derives the sort's passes, comparisons and exchanges from the input alone, without sorting it.
 * predict ranks the values, walks them once with a Fenwick tree to count the greater ones before
 * each, sums those counts into the exchanges and takes the largest plus one as the passes.
 * comparisonsForPasses turns that into comparisons.
 */
#include "core/prediction.h"

#include <algorithm>
#include <cstddef>

Prediction predict(const std::vector<std::int32_t>& values)
{
    // Each value's rank among the distinct values, from 1, so that a Fenwick tree over the
    // ranks counts how many values seen so far are no greater than the next one.
    std::vector<std::int32_t> distinct = values;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::int32_t> seenUpTo(distinct.size() + 1, 0);

    Prediction prediction;
    prediction.greaterBefore.reserve(values.size());
    for (std::size_t j = 0; j < values.size(); ++j) {
        const auto rank = static_cast<std::size_t>(
            std::lower_bound(distinct.begin(), distinct.end(), values[j]) - distinct.begin() + 1);
        std::int32_t noGreaterBefore = 0;
        // Clearing the lowest set bit visits blocks that together cover ranks 1 to rank: rank 6
        // reads entries 6 and 4.
        for (std::size_t r = rank; r > 0; r &= r - 1) {
            noGreaterBefore += seenUpTo[r];
        }
        for (std::size_t r = rank; r < seenUpTo.size(); r += r & (~r + 1)) {
            ++seenUpTo[r];
        }
        // Equal values count as no greater, so duplicates add no exchange. Input 3, 1, 2 gives 0,
        // 1, 1: two exchanges, two passes, 2 + 1 = 3 comparisons.
        const std::int32_t greaterBefore = static_cast<std::int32_t>(j) - noGreaterBefore;
        prediction.greaterBefore.push_back(greaterBefore);
        prediction.counts.exchanges += greaterBefore;
        // The strict comparison keeps the first position among ties.
        if (prediction.mostGreaterBeforeAt < 0 || greaterBefore > prediction.mostGreaterBefore) {
            prediction.mostGreaterBefore = greaterBefore;
            prediction.mostGreaterBeforeAt = static_cast<std::int32_t>(j);
        }
    }
    prediction.counts.passes = prediction.mostGreaterBefore + 1;
    prediction.counts.comparisons =
        comparisonsForPasses(static_cast<std::int32_t>(values.size()), prediction.counts.passes);
    return prediction;
}

std::int64_t comparisonsForPasses(std::int32_t count, std::int32_t passes)
{
    // (count - 1) + (count - 2) + ... + (count - m) over the m passes that compare anything.
    const std::int64_t m =
        std::max<std::int64_t>(0, std::min<std::int64_t>(passes, count - std::int64_t{1}));
    return m * count - m * (m + 1) / 2;
}

std::int64_t comparisonsWithoutEarlyEnd(std::int32_t count)
{
    return comparisonsForPasses(count, count);
}

std::int64_t comparisonsWithoutShorterPasses(std::int32_t count, std::int32_t passes)
{
    return std::max<std::int64_t>(0, passes) * std::max<std::int64_t>(0, count - std::int64_t{1});
}
