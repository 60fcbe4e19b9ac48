/*
 * Sorts the values in place and passes what happens to a text report, a record, both or neither.
 * Two callbacks carry the events: comparisons gather in one pass record, which the end of the pass
 * completes and files.
 */
#include "trace_run.h"

#include <functional>
#include <optional>
#include <utility>

TraceRecord traceSort(std::vector<std::int32_t>& values, std::ostream* out, Detail detail,
                      bool colour, bool keepPasses)
{
    const auto count = static_cast<std::int32_t>(values.size());
    TraceRecord record;
    // Copied before the sort reorders values, since the report is given this copy as its input.
    record.input = values;
    record.prediction = predict(values);
    std::optional<TextReport> report;
    if (out != nullptr) {
        report.emplace(*out, detail, colour, record.input, record.prediction);
        report->begin();
    }

    // With no rows to write and no passes to keep, only the totals matter, so the sort runs
    // without callbacks.
    if (!keepPasses && (!report || detail == Detail::summary)) {
        record.made = countedSort(values.data(), count, std::less<std::int32_t>());
    } else {
        PassRecord pass;
        const auto onComparison =
            [&](std::int32_t position, std::int32_t left, std::int32_t right, bool exchanged) {
                if (report) {
                    report->comparison(position, left, right, exchanged);
                }
                if (keepPasses) {
                    pass.comparisons.push_back({position, left, right, exchanged});
                }
            };
        const auto onPass =
            [&](std::int32_t bound, std::int64_t /*comparisons*/, std::int64_t exchanges) {
                if (report) {
                    report->pass(bound, exchanges, values.data());
                }
                if (keepPasses) {
                    pass.bound = bound;
                    // Copies the whole array for each pass, so a kept record grows with passes
                    // times count.
                    pass.after = values;
                    pass.settledFrom = settledFrom(bound, exchanges);
                    pass.exchanges = exchanges;
                    record.passes.push_back(std::move(pass));
                    // A moved-from record has no specified contents, so the next pass starts from
                    // a fresh one.
                    pass = PassRecord();
                }
            };  // GCOVR_EXCL_BR_LINE: its other branches unwind a push_back that threw
        record.made =
            observedSort(values.data(), count, std::less<std::int32_t>(), onComparison, onPass);
    }
    if (report) {
        report->end(record.made);
    }
    return record;
}
