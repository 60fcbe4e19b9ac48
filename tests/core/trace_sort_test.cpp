/*
 * Checks the record that traceSort makes while it sorts a vector in place. One small input is
 * followed through its passes, then sorted again with recording off, which must leave the totals
 * and the sorted result but no passes. The rule for where the settled tail starts is tested by
 * itself.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/trace_sort.h"

// Found by the comparison of vectors of them, through the type's own namespace.
bool operator==(const Comparison& a, const Comparison& b)
{
    return a.position == b.position && a.left == b.left && a.right == b.right &&
           a.exchanged == b.exchanged;
}

namespace {

const std::vector<std::int32_t> programData = {7, 2, 3, 8, 9, 1};

// The record holds what the views show: each pass's bound, its comparisons in order,
// the array after it and where its settled tail starts.
TEST(TraceSort, RecordsEveryPassAndComparison)
{
    std::vector<std::int32_t> sorted = programData;
    const TraceRecord record = traceSort(sorted, true);

    EXPECT_EQ(record.input, programData);
    // Must hold before passes 0, 4 and 5 are indexed below. The sixth pass has bound 0 and
    // compares nothing.
    ASSERT_EQ(record.passes.size(), 6U);
    const PassRecord& first = record.passes[0];
    EXPECT_EQ(first.bound, 5);
    // The 7 moves past 2 and 3 and stops at 8; the 8 stays before 9, and 9 moves past 1, leaving 2
    // 3 7 8 1 9.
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
        // A bound of b allows comparisons at positions 0 to b - 1; a negative one would allow
        // none.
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
    // A pass that exchanges nothing proves the whole array in order, so the tail starts at 0
    // whatever the bound.
    EXPECT_EQ(settledFrom(5, 0), 0);
    EXPECT_EQ(settledFrom(0, 0), 0);
    EXPECT_EQ(settledFrom(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(settledFrom(-1, 0), 0);
}

}  // namespace
