#include <algorithm>
#include <cstdint>
#include <limits>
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

// Found by the comparison of vectors of them, through the type's own namespace.
bool operator==(const Comparison& a, const Comparison& b)
{
    return a.position == b.position && a.left == b.left && a.right == b.right &&
           a.exchanged == b.exchanged;
}

namespace {

const std::vector<std::int32_t> programData = {7, 2, 3, 8, 9, 1};

struct Traced {
    std::string text;
    SortCounts made;
    std::vector<std::int32_t> sorted;
    TraceRecord record;
};

Traced traced(std::vector<std::int32_t> values, Detail detail, bool colour = false)
{
    std::ostringstream out;
    Traced result;
    TextReport report(out, detail, colour);
    result.record = traceSort(values, true, &report);
    result.made = result.record.totals;
    result.text = out.str();
    result.sorted = values;
    return result;
}

std::int64_t linesOf(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

TEST(TraceSort, ShowsTheWorkedExampleRowByRowThenThePredictions)
{
    const Traced trace = traced(programData, Detail::passes);

    EXPECT_EQ(trace.text, workedExample + workedExampleSummary);
    EXPECT_EQ(trace.sorted, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
}

TEST(TraceSort, SummaryIsThePredictionsAndTotalsAlone)
{
    EXPECT_EQ(traced(programData, Detail::summary).text, workedExampleSummary);

    std::vector<std::int32_t> values(5000);
    std::mt19937 random(3);
    std::generate(
        values.begin(), values.end(), [&] { return static_cast<std::int32_t>(random()); });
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

TEST(TraceSort, StepsAddOneLinePerComparisonBeforeTheRowOfItsPass)
{
    for (const std::vector<std::int32_t>& values :
         {programData, {}, {1}, {5, 1, 4, 2, 8}, {3, 3, 3}, {9, 8, 7, 6, 5, 4, 3, 2, 1}}) {
        const Traced plain = traced(values, Detail::passes);
        const Traced steps = traced(values, Detail::steps);
        EXPECT_EQ(linesOf(steps.text), linesOf(plain.text) + steps.made.comparisons);
    }
    const std::string text = traced(programData, Detail::steps).text;
    const std::string firstPass = "      compares [0] 7 > [1] 2: exchanged\n"
                                  "      compares [1] 7 > [2] 3: exchanged\n"
                                  "      compares [2] 7 < [3] 8: kept\n"
                                  "      compares [3] 8 < [4] 9: kept\n"
                                  "      compares [4] 9 > [5] 1: exchanged\n"
                                  "   1      5          3  2 3 7 8 1 | 9\n";
    EXPECT_NE(text.find(firstPass), std::string::npos) << text;
    EXPECT_NE(traced({4, 4}, Detail::steps).text.find("[0] 4 = [1] 4: kept"), std::string::npos);
}

// Above rowArrayLimit values a row keeps its counts and leaves the array out, so the
// report grows with the passes alone.
TEST(TraceSort, LongInputsLeaveTheArrayOutOfTheRows)
{
    for (const std::int32_t count : {rowArrayLimit, rowArrayLimit + 1}) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(count));
        std::iota(values.rbegin(), values.rend(), 0);
        const Traced trace = traced(values, Detail::passes);
        const bool shown = count <= rowArrayLimit;

        std::istringstream lines(trace.text);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line.size() > 100, shown) << line;
        std::getline(lines, line);
        std::getline(lines, line);
        EXPECT_EQ(line.find("array") != std::string::npos, shown) << line;
        std::getline(lines, line);
        EXPECT_EQ(line.substr(0, 22), shown ? "   1     63         63" : "   1     64         64");
        EXPECT_EQ(line.size() > 22, shown) << line;
        EXPECT_EQ(linesOf(trace.text), 3 + count + 12);
    }
}

// Ten thousand passes and more widen the pass column, and every row keeps to the heading.
TEST(TraceSort, ColumnsStayAlignedWhateverTheNumberOfPasses)
{
    for (const std::int32_t count : {9999, 10000}) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(count));
        std::iota(values.rbegin(), values.rend(), 0);
        const Traced trace = traced(values, Detail::passes);
        ASSERT_EQ(trace.made.passes, count);

        std::istringstream lines(trace.text);
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        std::string heading;
        std::getline(lines, heading);
        EXPECT_EQ(heading.substr(heading.size() - 9), "exchanges");
        std::int32_t rows = 0;
        while (std::getline(lines, line) && !line.empty()) {
            ++rows;
            ASSERT_EQ(line.size(), heading.size()) << line;
        }
        EXPECT_EQ(rows, count);
        EXPECT_EQ(line, "");
        EXPECT_EQ(heading.find("pass"), static_cast<std::size_t>(count >= 10000 ? 1 : 0));
    }
}

TEST(TraceSort, ColourAddsEscapeCodesAndNoOtherCharacter)
{
    for (const Detail detail : {Detail::passes, Detail::steps, Detail::summary}) {
        const Traced plain = traced(programData, detail);
        const Traced coloured = traced(programData, detail, true);
        EXPECT_NE(coloured.text, plain.text);
        EXPECT_EQ(std::regex_replace(coloured.text, std::regex("\x1b\\[[0-9;]*m"), ""), plain.text);
    }
}

// The record holds what the report shows: each pass's bound, its comparisons in order,
// the array after it and where its settled tail starts.
TEST(TraceSort, RecordsEveryPassAndComparison)
{
    const TraceRecord record = traced(programData, Detail::summary).record;

    EXPECT_EQ(record.input, programData);
    ASSERT_EQ(record.passes.size(), 6U);
    const PassRecord& first = record.passes[0];
    EXPECT_EQ(first.bound, 5);
    const std::vector<Comparison> firstComparisons = {
        {0, 7, 2, true}, {1, 7, 3, true}, {2, 7, 8, false}, {3, 8, 9, false}, {4, 9, 1, true}};
    EXPECT_EQ(first.comparisons, firstComparisons);
    EXPECT_EQ(first.after, (std::vector<std::int32_t>{2, 3, 7, 8, 1, 9}));
    EXPECT_EQ(first.settledFrom, 5);
    EXPECT_EQ(first.exchanges, 3);
    EXPECT_EQ(record.passes[4].comparisons, (std::vector<Comparison>{{0, 2, 1, true}}));
    EXPECT_EQ(record.passes[4].settledFrom, 1);
    const PassRecord& last = record.passes[5];
    EXPECT_EQ(last.bound, 0);
    EXPECT_TRUE(last.comparisons.empty());
    EXPECT_EQ(last.after, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(last.settledFrom, 0);
    for (const PassRecord& pass : record.passes) {
        EXPECT_EQ(static_cast<std::int64_t>(pass.comparisons.size()), std::max(pass.bound, 0));
    }

    std::vector<std::int32_t> values = programData;
    const TraceRecord countsOnly = traceSort(values, false);
    EXPECT_TRUE(countsOnly.passes.empty());
    EXPECT_EQ(countsOnly.totals.comparisons, 15);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 9}));
}

TEST(SettledFrom, IsTheBoundUntilAPassExchangesNothing)
{
    EXPECT_EQ(settledFrom(5, 3), 5);
    EXPECT_EQ(settledFrom(5, 0), 0);
    EXPECT_EQ(settledFrom(0, 0), 0);
    EXPECT_EQ(settledFrom(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(settledFrom(-1, 0), 0);
}

}  // namespace
