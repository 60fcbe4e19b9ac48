#include "trace_run.h"

#include <functional>
#include <utility>

#include "prediction.h"

SortCounts traceSort(std::vector<std::int32_t>& values, std::ostream& out, Detail detail,
                     bool colour, std::vector<PictureRow>* picture)
{
    const auto count = static_cast<std::int32_t>(values.size());
    const std::vector<std::int32_t> input = values;
    const Prediction prediction = predict(input);
    TextReport report(out, detail, colour, input, prediction);
    report.begin();

    SortCounts made;
    if (detail == Detail::summary && picture == nullptr) {
        made = countedSort(values.data(), count, std::less<std::int32_t>());
    } else {
        if (picture != nullptr) {
            picture->push_back({input, {}, count});
        }
        std::vector<std::int32_t> exchangedAt;
        const auto onComparison =
            [&](std::int32_t position, std::int32_t left, std::int32_t right, bool exchanged) {
                report.comparison(position, left, right, exchanged);
                if (exchanged && picture != nullptr) {
                    exchangedAt.push_back(position);
                }
            };
        const auto onPass = [&](std::int32_t bound,
                                std::int64_t /*comparisons*/,
                                std::int64_t exchanges) {
            report.pass(bound, exchanges, values.data());
            if (picture != nullptr) {
                picture->push_back({values, std::move(exchangedAt), settledFrom(bound, exchanges)});
                exchangedAt.clear();
            }
        };  // GCOVR_EXCL_BR_LINE: its other branches unwind a push_back that threw
        made = observedSort(values.data(), count, std::less<std::int32_t>(), onComparison, onPass);
    }
    report.end(made);
    return made;
}
