#include "core/trace_sort.h"

#include <functional>
#include <utility>

TraceRecord traceSort(std::vector<std::int32_t>& values, bool keepPasses, SortObserver* observer)
{
    const auto count = static_cast<std::int32_t>(values.size());
    TraceRecord record;
    record.input = values;
    record.prediction = predict(values);
    if (observer != nullptr) {
        observer->begin(record.input, record.prediction);
    }
    SortObserver* const watcher =
        observer != nullptr && observer->watchesEachStep() ? observer : nullptr;

    if (!keepPasses && watcher == nullptr) {
        record.totals = countedSort(values.data(), count, std::less<std::int32_t>());
    } else {
        PassRecord pass;
        const auto onComparison =
            [&](std::int32_t position, std::int32_t left, std::int32_t right, bool exchanged) {
                const Comparison compared{position, left, right, exchanged};
                if (watcher != nullptr) {
                    watcher->comparison(compared);
                }
                if (keepPasses) {
                    pass.comparisons.push_back(compared);
                }
            };
        const auto onPass =
            [&](std::int32_t bound, std::int64_t /*comparisons*/, std::int64_t exchanges) {
                if (watcher != nullptr) {
                    watcher->passEnd(bound, exchanges, values);
                }
                if (keepPasses) {
                    pass.bound = bound;
                    pass.after = values;
                    pass.settledFrom = settledFrom(bound, exchanges);
                    pass.exchanges = exchanges;
                    record.passes.push_back(std::move(pass));
                    pass = PassRecord();
                }
            };  // GCOVR_EXCL_BR_LINE: its other branches unwind a push_back that threw
        record.totals =
            observedSort(values.data(), count, std::less<std::int32_t>(), onComparison, onPass);
    }
    if (observer != nullptr) {
        observer->end(record.totals);
    }
    return record;
}
