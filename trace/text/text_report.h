#ifndef TEXT_REPORT_H
#define TEXT_REPORT_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/detail.h"
#include "core/trace_sort.h"

// Above this many values a row of the report leaves the array out and keeps its counts.
constexpr std::int32_t rowArrayLimit = 64;

// TextReport writes what bubble_trace shows on standard output, piece by piece while the
// sort runs, so that nothing of the sort need be kept: the input and one row per pass
// (with Detail::steps, also a line per comparison before the row of its pass), then the
// predictions beside what happened, and last the three lines "passes: P",
// "comparisons: C" and "exchanges: E". Detail::summary writes only the part after the
// rows. Colour adds terminal escape codes and changes no other character. It is the
// observer of one traceSort.
class TextReport final : public SortObserver {
public:
    TextReport(std::ostream& stream, Detail shown, bool inColour);

    // The input, and the heading of the rows.
    void begin(const std::vector<std::int32_t>& input, const Prediction& predicted) override;
    bool watchesEachStep() const override;
    // With Detail::steps, the line of one comparison.
    void comparison(const Comparison& compared) override;
    // The row of a pass that compared bound pairs, with values as the pass left them.
    void passEnd(std::int32_t bound, std::int64_t exchanges,
                 const std::vector<std::int32_t>& values) override;
    // What the input predicted beside what the sort did, and the totals.
    void end(const SortCounts& made) override;

private:
    void paint(const char* code);

    std::ostream& out;
    Detail detail;
    bool colour;
    Prediction prediction;
    std::int32_t mostGreaterValue = 0;  // the value at prediction.mostGreaterBeforeAt
    std::int32_t count = 0;
    bool showArray = true;
    std::int32_t passes = 0;
    int stepIndent = 4;  // the width of the column of the passes in English
    int passWidth = 4;
    int boundWidth = 5;
    int exchangesWidth = 9;
};

#endif
