#ifndef REFERENCE_PASSES_H
#define REFERENCE_PASSES_H

#include <cstdint>

// Other ways to write the pass that sortValues makes, for the benchmark to hold up beside
// it. Each compares and exchanges exactly the same pairs; they differ only in how the
// machine gets there.

// The textbook pass: compare in the array, exchange through a temporary.
inline bool textbookPass(std::int32_t* first, std::int32_t bound)
{
    bool exchanged = false;
    for (std::int32_t i = 0; i < bound; ++i) {
        if (first[i + 1] < first[i]) {
            const std::int32_t held = first[i];
            first[i] = first[i + 1];
            first[i + 1] = held;
            exchanged = true;
        }
    }
    return exchanged;
}

// The value that bubbles up is held in a local and stored only once it lands.
inline bool landingPass(std::int32_t* first, std::int32_t bound)
{
    if (bound < 1) {
        return false;
    }
    bool exchanged = false;
    std::int32_t carried = first[0];
    for (std::int32_t i = 0; i < bound; ++i) {
        const std::int32_t next = first[i + 1];
        if (next < carried) {
            first[i] = next;
            exchanged = true;
        } else {
            first[i] = carried;
            carried = next;
        }
    }
    first[bound] = carried;
    return exchanged;
}

// Branch-free: write the smaller value down, carry the larger, flag any pair out of order.
inline bool branchFreePass(std::int32_t* first, std::int32_t bound)
{
    if (bound < 1) {
        return false;
    }
    bool exchanged = false;
    std::int32_t carried = first[0];
    for (std::int32_t i = 0; i < bound; ++i) {
        const std::int32_t next = first[i + 1];
        const bool outOfOrder = next < carried;
        first[i] = outOfOrder ? next : carried;
        carried = outOfOrder ? carried : next;
        exchanged = exchanged || outOfOrder;
    }
    first[bound] = carried;
    return exchanged;
}

// The sort around any of the passes: the same shrinking bound and early end as sortValues.
template <bool (*pass)(std::int32_t*, std::int32_t)>
void sortWithPass(std::int32_t* first, std::int32_t count)
{
    bool exchanged = true;
    for (std::int32_t bound = count > 0 ? count - 1 : 0; exchanged; --bound) {
        exchanged = pass(first, bound);
    }
}

#endif
