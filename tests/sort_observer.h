#ifndef SORT_OBSERVER_H
#define SORT_OBSERVER_H

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "array_routines.h"

// What the sort tests need to watch a sort at work: elements that remember where they
// started, a comparison that counts what the sort asks of it, and copies of an array
// sorted by sortValues and by std::sort, to hold side by side.

// A value and the position it started from, so that the order of equal values shows.
struct Tagged {
    std::int32_t value;
    std::int32_t tag;
};

inline bool operator==(const Tagged& a, const Tagged& b)
{
    return a.value == b.value && a.tag == b.tag;
}

inline void PrintTo(const Tagged& item, std::ostream* out)
{
    *out << item.value << "#" << item.tag;
}

struct Counts {
    std::int64_t comparisons = 0;
    std::int64_t exchanges = 0;
};

// Orders by value alone and counts each comparison, and each verdict "out of order",
// which is exactly when the sort exchanges a pair.
struct CountingLess {
    Counts* counts;

    bool operator()(const Tagged& a, const Tagged& b) const
    {
        ++counts->comparisons;
        const bool outOfOrder = a.value < b.value;
        counts->exchanges += outOfOrder ? 1 : 0;
        return outOfOrder;
    }
};

inline std::int32_t sizeOf(const std::vector<Tagged>& items)
{
    return static_cast<std::int32_t>(items.size());
}

inline std::vector<Tagged> tagged(const std::vector<std::int32_t>& values)
{
    std::vector<Tagged> items;
    items.reserve(values.size());
    for (const std::int32_t value : values) {
        items.push_back({value, static_cast<std::int32_t>(items.size())});
    }
    return items;
}

inline std::vector<std::int32_t> valuesOf(const std::vector<Tagged>& items)
{
    std::vector<std::int32_t> values;
    values.reserve(items.size());
    for (const Tagged& item : items) {
        values.push_back(item.value);
    }
    return values;
}

inline std::vector<Tagged> stableSorted(std::vector<Tagged> items)
{
    std::stable_sort(items.begin(), items.end(), [](const Tagged& a, const Tagged& b) {
        return a.value < b.value;
    });
    return items;
}

inline std::vector<std::int32_t> sortedWithSortValues(std::vector<std::int32_t> values)
{
    sortValues(values.data(), static_cast<std::int32_t>(values.size()));
    return values;
}

inline std::vector<std::int32_t> sortedWithStdSort(std::vector<std::int32_t> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

#endif
