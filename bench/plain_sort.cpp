#include <cstdint>
#include <iostream>
#include <vector>

#include "array_routines.h"

// plain_sort: reads whitespace-separated values from standard input, sorts them with
// sortValues and prints the smallest and the largest. It is bubble_trace --summary without
// the counting, the predictions and the report, for timing the two side by side.
int main()
{
    std::vector<std::int32_t> values;
    for (std::int32_t value = 0; std::cin >> value;) {
        values.push_back(value);
    }
    sortValues(values.data(), static_cast<std::int32_t>(values.size()));
    if (!values.empty()) {
        std::cout << values.front() << ' ' << values.back() << '\n';
    }
    return 0;
}
