#ifndef TRACE_SORT_H
#define TRACE_SORT_H

#include <cstdint>
#include <vector>

#include "core/observed_sort.h"
#include "core/prediction.h"
#include "core/trace_record.h"

// SortObserver is told what traceSort does as it happens, so that a long report needs
// no record: begin before the first comparison, then, when it watches each step, every
// comparison in the order made and every pass's end, and last end with the totals.
class SortObserver {
public:
    SortObserver() = default;
    SortObserver(const SortObserver&) = delete;
    SortObserver& operator=(const SortObserver&) = delete;
    virtual ~SortObserver() = default;

    virtual void begin(const std::vector<std::int32_t>& input, const Prediction& prediction) = 0;
    // False when only begin and end are wanted: the sort then only counts.
    virtual bool watchesEachStep() const = 0;
    virtual void comparison(const Comparison& compared) = 0;
    // A pass that compared bound pairs and made exchanges has ended, leaving values.
    virtual void passEnd(std::int32_t bound, std::int64_t exchanges,
                         const std::vector<std::int32_t>& values) = 0;
    virtual void end(const SortCounts& totals) = 0;

protected:
    SortObserver(SortObserver&&) = default;
    SortObserver& operator=(SortObserver&&) = default;
};

// traceSort sorts values, at most INT32_MAX of them, with the passes of sortValues, and
// returns the record of the run: the input, its predictions and the totals, and with
// keepPasses every pass and comparison too. observer, when given, is told of the run as
// it goes. Without the passes kept and without an observer of each step, the sort only
// counts, as fast as countedSort.
TraceRecord traceSort(std::vector<std::int32_t>& values, bool keepPasses,
                      SortObserver* observer = nullptr);

#endif
