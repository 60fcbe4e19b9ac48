#ifndef OBSERVED_SORT_H
#define OBSERVED_SORT_H

#include <cstdint>

#include "array_routines.h"

// Watching the sort at work: the very passes of sortValues, with a comparison that counts
// what the passes ask of it. The tests and bubble_trace both look through this.

struct SortCounts {
    std::int32_t passes = 0;
    std::int64_t comparisons = 0;
    std::int64_t exchanges = 0;
};

// BubbleSortLoop is the passes of sortValues, bubbleSort, as a sort that watchedSort may be
// given: a loop over bubblePass that calls afterPass(bound, exchanged) after each pass and
// returns its passes.
struct BubbleSortLoop {
    template <typename T, typename Less, typename AfterPass>
    std::int32_t operator()(T* first, std::int32_t count, const Less& less,
                            const AfterPass& afterPass) const
    {
        return bubbleSort(first, count, less, afterPass);
    }
};

// watchedSort sorts first[0, count) under less with sort, by default the passes of
// sortValues, and tells what the passes ask of less as they go: onComparison(position,
// left, right, exchanged) for each comparison of first[position] (left) with
// first[position + 1] (right), in the order made, and onPass(bound, comparisons,
// exchanges) after each pass, when first[0, count) holds what that pass left. sort must be
// a loop over bubblePass as BubbleSortLoop is. It returns the totals. With the passes of
// sortValues, a count of 1 or less makes one pass with no comparison and touches no element.
template <typename T, typename Less, typename OnComparison, typename OnPass,
          typename Sort = BubbleSortLoop>
SortCounts watchedSort(T* first, std::int32_t count, Less less, OnComparison onComparison,
                       OnPass onPass, Sort sort = Sort())
{
    SortCounts counts;
    std::int32_t position = 0;  // of the next comparison within the pass
    std::int64_t passExchanges = 0;
    // The pass asks less(right, left) of each pair from the front, and exchanges the pair
    // exactly when the answer is true, so each "true" counted here is one exchange.
    const auto countingLess = [&](const T& right, const T& left) {
        const bool outOfOrder = less(right, left);
        onComparison(position, left, right, outOfOrder);
        ++position;
        passExchanges += outOfOrder ? 1 : 0;
        return outOfOrder;
    };
    const auto endOfPass = [&](std::int32_t bound, bool /*exchanged*/) {
        onPass(bound, std::int64_t{position}, passExchanges);
        counts.comparisons += position;
        counts.exchanges += passExchanges;
        position = 0;
        passExchanges = 0;
    };
    // The call returns, or an exception unwinds it: the second is never tried.
    counts.passes = sort(first, count, countingLess, endOfPass);  // GCOVR_EXCL_BR_LINE
    return counts;
}

// settledFrom is the first position known to hold its final value after a pass that
// compared bound pairs and made exchanges: the values from the bound on are the largest,
// in their final places, and once a pass exchanges nothing so are all the others.
inline std::int32_t settledFrom(std::int32_t bound, std::int64_t exchanges)
{
    return exchanges == 0 ? 0 : bound;
}

// countedSort sorts first[0, count) under less with the passes of sortValues, as
// watchedSort does, and only counts: it tells nothing as it goes.
template <typename T, typename Less>
SortCounts countedSort(T* first, std::int32_t count, Less less)
{
    return watchedSort(
        first,
        count,
        less,
        [](std::int32_t /*position*/, const T& /*left*/, const T& /*right*/, bool /*exchanged*/) {},
        [](std::int32_t /*bound*/, std::int64_t /*comparisons*/, std::int64_t /*exchanges*/) {});
}

#endif
