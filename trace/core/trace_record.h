#ifndef TRACE_RECORD_H
#define TRACE_RECORD_H

#include <array>
#include <cstdint>
#include <vector>

#include "core/form_record.h"
#include "core/observed_sort.h"
#include "core/prediction.h"

// What one run of the sort did, as the picture, the JSON and the page show it.

// One comparison of the values at position and position + 1.
struct Comparison {
    std::int32_t position = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool exchanged = false;
};

struct PassRecord {
    std::int32_t bound = 0;  // the pairs it compared
    std::vector<Comparison> comparisons;
    std::vector<std::int32_t> after;  // the array as the pass left it
    std::int32_t settledFrom = 0;     // see settledFrom()
    std::int64_t exchanges = 0;
};

// Above this many values bubble_trace keeps no record of the passes, and so draws no
// picture and makes no page: the cells would be too thin to see, and the record grows
// with the square of the count.
constexpr std::int32_t recordLimit = 200;

struct TraceRecord {
    std::vector<std::int32_t> input;
    Prediction prediction;
    // Every pass, when they were kept; otherwise empty.
    std::vector<PassRecord> passes;
    SortCounts totals;  // the passes, comparisons and exchanges made
    // The four forms of the sort on the same input, in the order of sortForms: sorted and
    // with their passes when the passes were kept, else worked out from the totals.
    std::array<FormRecord, 4> forms;
};

#endif
