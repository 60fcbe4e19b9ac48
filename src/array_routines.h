#ifndef ARRAY_ROUTINES_H
#define ARRAY_ROUTINES_H

#include <cstdint>

// sortValues sorts values[0, count) in place into ascending order; equal values keep
// their order. A count of 1 or less touches no element.
void sortValues(std::int32_t* values, std::int32_t count);

// printValues writes values[0, count) to standard output on one line, each value
// followed by one blank, then ends the line and flushes. A count of 0 or less writes
// only the newline.
void printValues(const std::int32_t* values, std::int32_t count);

// A line of the sort that ends in "// pane: name" is one that the page's code pane lights
// for a step of that name; the page's build takes the marks out of the code it shows.

// bubblePass compares the neighbours (i, i + 1) of first[0, bound] for i from 0 up to
// bound - 1, asking less(first[i + 1], first[i]) once for each in that order, and exchanges
// each pair for which it answers true, which carries the largest value of first[0, bound]
// to first[bound]. It returns whether it exchanged anything. A bound of 0 or less touches
// no element.
// Cost: bound compares, 0 to bound exchanges, one read and at most two writes a step.
template <typename T, typename Less>
bool bubblePass(T* first, std::int32_t bound, Less less)
{
    if (bound < 1) {
        return false;  // no pair to compare, and first may hold no element at all
    }
    bool exchanged = false;
    // larger holds first[i] at the top of each step: the value being carried up is kept
    // in hand rather than read back from where the step before has just written it.
    T larger = first[0];
    for (std::int32_t i = 0; i < bound; ++i) {
        const T next = first[i + 1];
        if (less(next, larger)) {   // pane: compare
            first[i] = next;        // pane: exchange
            first[i + 1] = larger;  // pane: exchange
            exchanged = true;
        } else {
            larger = next;  // pane: keep
        }
    }
    return exchanged;
}

// bubbleSort sorts first[0, count) into non-decreasing order under less, stably, and
// returns the number of passes it made. After each pass it calls afterPass(bound,
// exchanged) with the number of pairs that pass compared and whether it exchanged any.
// A count of 1 or less makes one pass that touches no element.
// Cost: stable, 1 pass and count - 1 compares on sorted input; count passes and
// count * (count - 1) / 2 compares and exchanges on strictly descending input.
template <typename T, typename Less, typename AfterPass>
std::int32_t bubbleSort(T* first, std::int32_t count, Less less, AfterPass afterPass)
{
    // A count of 0 or less has no pair to compare (and count - 1 would overflow at
    // the type's minimum).
    std::int32_t bound = count > 0 ? count - 1 : 0;  // pane: start
    std::int32_t passes = 0;
    bool exchanged = true;
    // Pass k compares bound = count - k pairs. After pass k:
    //  1. the k largest values stand in their final places, first[count - k, count);
    //  2. only neighbours strictly out of order have been exchanged, so equal values
    //     keep their order;
    //  3. if the pass exchanged nothing, first[0, count) is sorted and the sort ends.
    while (exchanged) {
        exchanged = bubblePass(first, bound, less);
        afterPass(bound, exchanged);
        --bound;
        ++passes;
    }
    return passes;
}

// bubbleSort without an observer of its passes.
template <typename T, typename Less>
std::int32_t bubbleSort(T* first, std::int32_t count, Less less)
{
    return bubbleSort(first, count, less, [](std::int32_t /*bound*/, bool /*exchanged*/) {});
}

#endif
