#ifndef SORT_OBSERVER_H
#define SORT_OBSERVER_H

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "array_routines.h"
#include "core/observed_sort.h"

// What the sort tests need beside watchedSort: elements that remember where they started,
// and copies of an array sorted by sortValues and by std::sort, to hold side by side.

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

// Orders tagged elements by value alone, as the sort sees them.
inline bool byValue(const Tagged& a, const Tagged& b)
{
    return a.value < b.value;
}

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
    std::stable_sort(items.begin(), items.end(), byValue);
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
