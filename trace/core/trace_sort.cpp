#include "core/trace_sort.h"

#include <functional>
#include <utility>

namespace {

// The sort that only counts, as fast as countedSort. Its loop is compiled apart from the
// watched one's, which would otherwise cost it a third of its speed.
SortCounts countedOnly(std::vector<std::int32_t>& values)
{
    return countedSort(
        values.data(), static_cast<std::int32_t>(values.size()), std::less<std::int32_t>());
}

// The sort watched: each comparison and each pass's end told to watcher, when there is
// one, and with keepPasses kept in record.
SortCounts watched(std::vector<std::int32_t>& values, bool keepPasses, SortObserver* watcher,
                   TraceRecord& record)
{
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
    return watchedSort(values.data(),
                       static_cast<std::int32_t>(values.size()),
                       std::less<std::int32_t>(),
                       onComparison,
                       onPass);
}

}  // namespace

TraceRecord traceSort(std::vector<std::int32_t>& values, bool keepPasses, SortObserver* observer)
{
    TraceRecord record;
    record.input = values;
    record.prediction = predict(values);
    if (observer != nullptr) {
        observer->begin(record.input, record.prediction);
    }
    SortObserver* const watcher =
        observer != nullptr && observer->watchesEachStep() ? observer : nullptr;
    record.totals = !keepPasses && watcher == nullptr
                        ? countedOnly(values)
                        : watched(values, keepPasses, watcher, record);
    for (const SortForm form : sortForms) {
        record.forms.at(static_cast<std::size_t>(form)) =
            keepPasses
                ? recordForm(form, record.input)
                : formFromCounts(form, static_cast<std::int32_t>(values.size()), record.totals);
    }
    if (observer != nullptr) {
        observer->end(record.totals);
    }
    return record;
}
