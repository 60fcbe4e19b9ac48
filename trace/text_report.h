#ifndef TEXT_REPORT_H
#define TEXT_REPORT_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "observed_sort.h"
#include "prediction.h"

enum class Detail { passes, steps, summary };

// Above this many values a row of the report leaves the array out and keeps its counts.
constexpr std::int32_t rowArrayLimit = 64;

// TextReport writes what bubble_trace shows on standard output, piece by piece while the
// sort runs, so that nothing of the sort need be kept: the input and one row per pass
// (with Detail::steps, also a line per comparison before the row of its pass), then the
// predictions beside what happened, and last the three lines "passes: P",
// "comparisons: C" and "exchanges: E". Detail::summary writes only the part after the
// rows. Colour adds terminal escape codes and changes no other character.
class TextReport {
public:
    TextReport(std::ostream& stream, Detail shown, bool inColour,
               const std::vector<std::int32_t>& values, const Prediction& predicted);

    // The input, and the heading of the rows.
    void begin();
    // One comparison of values[position] (left) with values[position + 1] (right).
    void comparison(std::int32_t position, std::int32_t left, std::int32_t right, bool exchanged);
    // The row of a pass that compared bound pairs, with values as the pass left them.
    void pass(std::int32_t bound, std::int64_t exchanges, const std::int32_t* values);
    // What the input predicted beside what the sort did, and the totals.
    void end(const SortCounts& made);

private:
    void paint(const char* code);

    std::ostream& out;
    Detail detail;
    bool colour;
    const std::vector<std::int32_t>& input;
    Prediction prediction;
    std::int32_t count;
    bool showArray;
    std::int32_t passes = 0;
    int passWidth;
    int boundWidth;
    int exchangesWidth;
};

#endif
