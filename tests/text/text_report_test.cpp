/*
 * Checks the text that TextReport writes while traceSort sorts, at each level of detail and with
 * colour. Most tests go through reported, which runs one sort and returns the text, the counts
 * made and the sorted values. Some compare whole texts with the worked example, others compare two
 * reports of the same values or measure lines and columns. The summary test also holds the sort's
 * counts against those of predict.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/prediction.h"
#include "core/trace_sort.h"
#include "support/worked_example.h"
#include "text/text_report.h"

// The report of bubble_trace, written by TextReport as it watches traceSort.

namespace {

const std::vector<std::int32_t> programData = {7, 2, 3, 8, 9, 1};

struct Reported {
    std::string text;
    SortCounts made;
    std::vector<std::int32_t> sorted;
};

// values is a copy that traceSort sorts in place, so the caller's array keeps its order and can be
// reported again with another detail.
Reported reported(std::vector<std::int32_t> values, Detail detail, bool colour = false)
{
    std::ostringstream out;
    Reported result;
    TextReport report(out, detail, colour);
    result.made = traceSort(values, true, &report).totals;
    result.text = out.str();
    result.sorted = values;
    return result;
}

std::int64_t linesOf(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

TEST(TextReport, ShowsTheWorkedExampleRowByRowThenThePredictions)
{
    const Reported trace = reported(programData, Detail::passes);

    EXPECT_EQ(trace.text, workedExample + workedExampleSummary);
    EXPECT_EQ(trace.sorted, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
}

TEST(TextReport, SummaryIsThePredictionsAndTotalsAlone)
{
    EXPECT_EQ(reported(programData, Detail::summary).text, workedExampleSummary);

    std::vector<std::int32_t> values(5000);
    std::mt19937 random(3);
    // The fixed seed gives the same 5000 values on every run, and the cast from unsigned makes
    // about half of them negative.
    std::generate(
        values.begin(), values.end(), [&] { return static_cast<std::int32_t>(random()); });
    // The prediction has to come before traceSort, which leaves values sorted and so with nothing
    // left to predict.
    const SortCounts predicted = predict(values).counts;
    std::ostringstream out;
    TextReport report(out, Detail::summary, false);
    const SortCounts made = traceSort(values, false, &report).totals;

    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(made.passes, predicted.passes);
    EXPECT_EQ(made.comparisons, predicted.comparisons);
    EXPECT_EQ(made.exchanges, predicted.exchanges);
    const std::string tail = "passes: " + std::to_string(made.passes) +
                             "\ncomparisons: " + std::to_string(made.comparisons) +
                             "\nexchanges: " + std::to_string(made.exchanges) + "\n";
    EXPECT_EQ(out.str().substr(out.str().size() - tail.size()), tail);
}

TEST(TextReport, StepsAddOneLinePerComparisonBeforeTheRowOfItsPass)
{
    for (const std::vector<std::int32_t>& values :
         {programData, {}, {1}, {5, 1, 4, 2, 8}, {3, 3, 3}, {9, 8, 7, 6, 5, 4, 3, 2, 1}}) {
        const Reported plain = reported(values, Detail::passes);
        const Reported steps = reported(values, Detail::steps);
        // Nine falling values, for example, take 8 + 7 + ... + 1 = 36 comparisons, so their steps
        // report is 36 lines longer; the empty and one-value arrays add none.
        EXPECT_EQ(linesOf(steps.text), linesOf(plain.text) + steps.made.comparisons);
    }
    const std::string text = reported(programData, Detail::steps).text;
    const std::string firstPass = "      compares [0] 7 > [1] 2: exchanged\n"
                                  "      compares [1] 7 > [2] 3: exchanged\n"
                                  "      compares [2] 7 < [3] 8: kept\n"
                                  "      compares [3] 8 < [4] 9: kept\n"
                                  "      compares [4] 9 > [5] 1: exchanged\n"
                                  "   1      5          3  2 3 7 8 1 | 9\n";
    EXPECT_NE(text.find(firstPass), std::string::npos) << text;
    EXPECT_NE(reported({4, 4}, Detail::steps).text.find("[0] 4 = [1] 4: kept"), std::string::npos);
}

// Above rowArrayLimit values a row keeps its counts and leaves the array out, so the
// report grows with the passes alone.
TEST(TextReport, LongInputsLeaveTheArrayOutOfTheRows)
{
    for (const std::int32_t count : {rowArrayLimit, rowArrayLimit + 1}) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(count));
        // Filling from the back gives count - 1 down to 0, the worst case: each pass but the last
        // makes an exchange, so there are count passes.
        std::iota(values.rbegin(), values.rend(), 0);
        const Reported trace = reported(values, Detail::passes);
        const bool shown = count <= rowArrayLimit;

        std::istringstream lines(trace.text);
        std::string line;
        std::getline(lines, line);
        // For 64 values the input line is 188 characters: 7 for its label, 118 digits and 63
        // blanks. A longer input is not listed there, which keeps the line under 100.
        EXPECT_EQ(line.size() > 100, shown) << line;
        std::getline(lines, line);
        // The first of these two reads skips the blank line, the second takes the heading.
        std::getline(lines, line);
        EXPECT_EQ(line.find("array") != std::string::npos, shown) << line;
        std::getline(lines, line);
        // The three count columns take 22 characters, 4 + 7 + 11 with the gaps between them, so
        // anything beyond that is the array. In the first pass over falling values each comparison
        // exchanges, which makes both numbers count - 1.
        EXPECT_EQ(line.substr(0, 22), shown ? "   1     63         63" : "   1     64         64");
        EXPECT_EQ(line.size() > 22, shown) << line;
        // Three lines come before the rows (input, blank, heading) and twelve after them (a blank
        // and the eleven of the summary), so 64 values give 79 lines.
        EXPECT_EQ(linesOf(trace.text), 3 + count + 12);
    }
}

// Ten thousand passes and more widen the pass column, and every row keeps to the heading.
TEST(TextReport, ColumnsStayAlignedWhateverTheNumberOfPasses)
{
    // These are the last number of passes with four digits, which fits under the heading, and the
    // first with five, which does not.
    for (const std::int32_t count : {9999, 10000}) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(count));
        std::iota(values.rbegin(), values.rend(), 0);
        const Reported trace = reported(values, Detail::passes);
        ASSERT_EQ(trace.made.passes, count);

        std::istringstream lines(trace.text);
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        std::string heading;
        std::getline(lines, heading);
        // With this many values the array is left out, so the exchanges column ends the heading
        // and each row must be exactly as long.
        EXPECT_EQ(heading.substr(heading.size() - 9), "exchanges");
        std::int32_t rows = 0;
        while (std::getline(lines, line) && !line.empty()) {
            ++rows;
            ASSERT_EQ(line.size(), heading.size()) << line;
        }
        EXPECT_EQ(rows, count);
        EXPECT_EQ(line, "");
        // The heading is aligned to the right, so a fifth digit moves it one character in.
        EXPECT_EQ(heading.find("pass"), static_cast<std::size_t>(count >= 10000 ? 1 : 0));
    }
}

TEST(TextReport, ColourAddsEscapeCodesAndNoOtherCharacter)
{
    for (const Detail detail : {Detail::passes, Detail::steps, Detail::summary}) {
        const Reported plain = reported(programData, detail);
        const Reported coloured = reported(programData, detail, true);
        // Without this check a report that ignored the colour setting would pass the comparison
        // below.
        EXPECT_NE(coloured.text, plain.text);
        EXPECT_EQ(std::regex_replace(coloured.text, std::regex("\x1b\\[[0-9;]*m"), ""), plain.text);
    }
}

}  // namespace
