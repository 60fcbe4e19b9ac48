#include "trace_run.h"

#include <functional>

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
        made = observedSort(
            values.data(),
            count,
            std::less<std::int32_t>(),
            [&](std::int32_t position, std::int32_t left, std::int32_t right, bool exchanged) {
                report.comparison(position, left, right, exchanged);
                if (exchanged && picture != nullptr) {
                    exchangedAt.push_back(position);
                }
            },
            [&](std::int32_t bound, std::int64_t /*comparisons*/, std::int64_t exchanges) {
                report.pass(bound, exchanges, values.data());
                if (picture != nullptr) {
                    picture->push_back({values, exchangedAt, settledFrom(bound, exchanges)});
                    exchangedAt.clear();
                }
            });
    }
    report.end(made);
    return made;
}
