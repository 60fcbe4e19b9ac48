/*
 * Runs the sort on cases worked by hand, one example followed step by step, random arrays and the
 * limits of its count and bound. Most tests tag each value with its starting position, take a
 * stably sorted copy as the expected result, and only then sort the tagged array in place, so
 * equal values that changed order would show. The counts of passes, comparisons and exchanges are
 * checked beside the order, because a sort that does needless work still gives the right array.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "array_routines.h"
#include "demo/sorted_copies.h"

namespace {

// The extremes serve as values, where comparing by subtraction would overflow, and as counts and
// bounds.
constexpr std::int32_t minValue = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

// The expected counts include the last pass, which exchanges nothing, so passes is at least 1 even
// for an empty input. {4, -5, 0} takes two exchanges in its first pass and one comparison in its
// second: 2 passes, 2 + 1 = 3 comparisons, 2 exchanges.
struct SortCase {
    std::string name;
    std::vector<std::int32_t> input;
    std::int32_t passes;
    std::int64_t comparisons;
    std::int64_t exchanges;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SortCase; without it a failure would print the raw bytes of the case.
void PrintTo(const SortCase& sortCase, std::ostream* out)
{
    *out << sortCase.name;
}

class SortCaseTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortCaseTest, SortsStablyWithTheExpectedPassesComparisonsAndExchanges)
{
    const SortCase& sortCase = GetParam();
    std::vector<Tagged> items = tagged(sortCase.input);
    // The copy has to be taken before countedSort, which reorders items in place.
    const std::vector<Tagged> expected = stableSorted(items);

    const SortCounts counts = countedSort(items.data(), sizeOf(items), byValue);

    EXPECT_EQ(items, expected);
    EXPECT_EQ(counts.passes, sortCase.passes);
    EXPECT_EQ(counts.comparisons, sortCase.comparisons);
    EXPECT_EQ(counts.exchanges, sortCase.exchanges);
    // sortValues reports no counts and equal plain integers look alike, so only its resulting
    // order can be compared.
    EXPECT_EQ(sortedWithSortValues(sortCase.input), sortedWithStdSort(sortCase.input));
}

// A small value at the end is the costly case: in SmallestLast the 1 moves one place left a pass,
// so five passes exchange and a sixth finds nothing, 5 + 4 + 3 + 2 + 1 + 0 = 15 comparisons.
// LargestFirst carries its 6 to the end in one pass and needs 5 + 4 = 9. The names become parts of
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortCaseTest,
    testing::Values(SortCase{"Empty", {}, 1, 0, 0}, SortCase{"One", {5}, 1, 0, 0},
                    SortCase{"PairInOrder", {1, 2}, 1, 1, 0},
                    SortCase{"PairReversed", {2, 1}, 2, 1, 1},
                    SortCase{"Ascending", {1, 2, 3, 4, 5, 6}, 1, 5, 0},
                    SortCase{"Descending", {6, 5, 4, 3, 2, 1}, 6, 15, 15},
                    SortCase{"AllEqual", {4, 4, 4, 4}, 1, 3, 0},
                    SortCase{"Duplicates", {3, 1, 3, 2}, 3, 6, 3},
                    SortCase{"NegativesInOrder", {-5, 0, 4}, 1, 2, 0},
                    SortCase{"NegativesMixed", {4, -5, 0}, 2, 3, 2},
                    SortCase{"Extremes", {0, maxValue, -1, minValue, 1}, 4, 10, 6},
                    SortCase{"SmallestLast", {2, 3, 4, 5, 6, 1}, 6, 15, 5},
                    SortCase{"LargestFirst", {6, 1, 2, 3, 4, 5}, 2, 9, 5},
                    SortCase{"ProgramData", {7, 2, 3, 8, 9, 1}, 6, 15, 7}),
    [](const testing::TestParamInfo<SortCase>& testCase) { return testCase.param.name; });

// Each pass, as watchedSort reports it and as the array stands when it is reported, and
// each comparison, in the order made.
TEST(WatchedSort, TheProgramDataGoesThroughTheWorkedExample)
{
    struct Pass {
        std::int32_t bound;
        std::vector<std::int32_t> after;
        std::int64_t exchanges;
    };
    // The bounds add up to the 15 comparisons and the exchanges to the 7 checked at the end. The
    // row with bound 0 compares nothing, but it is there because the pass before it still
    // exchanged.
    const std::vector<Pass> expected = {
        {5, {2, 3, 7, 8, 1, 9}, 3},
        {4, {2, 3, 7, 1, 8, 9}, 1},
        {3, {2, 3, 1, 7, 8, 9}, 1},
        {2, {2, 1, 3, 7, 8, 9}, 1},
        {1, {1, 2, 3, 7, 8, 9}, 1},
        {0, {1, 2, 3, 7, 8, 9}, 0},
    };
    // The first pass carries 7 up to 8, then 9 to the end.
    const std::vector<std::string> firstPass = {
        "0: 7 2 exchanged", "1: 7 3 exchanged", "2: 7 8 kept", "3: 8 9 kept", "4: 9 1 exchanged"};
    std::vector<Tagged> items = tagged({7, 2, 3, 8, 9, 1});
    std::vector<Pass> passes;
    std::vector<std::string> comparisons;

    const SortCounts counts = watchedSort(
        items.data(),
        sizeOf(items),
        byValue,
        [&](std::int32_t position, const Tagged& left, const Tagged& right, bool exchanged) {
            // passes stays empty until the first pass is reported, which happens after its
            // comparisons, so only that pass is written down. The pair is expected as it stood
            // when compared: 7 2, though the exchange puts 2 first.
            if (passes.empty()) {
                comparisons.push_back(std::to_string(position) + ": " + std::to_string(left.value) +
                                      " " + std::to_string(right.value) +
                                      (exchanged ? " exchanged" : " kept"));
            }
        },
        [&](std::int32_t bound, std::int64_t passComparisons, std::int64_t exchanges) {
            EXPECT_EQ(passComparisons, bound);
            // items is read here while the sort is still under way, which gives the array as this
            // pass left it.
            passes.push_back({bound, valuesOf(items), exchanges});
        });

    // This must stop the test, since the loop below indexes passes by the size of expected.
    ASSERT_EQ(passes.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(passes[k].bound, expected[k].bound) << "pass " << k + 1;
        EXPECT_EQ(passes[k].after, expected[k].after) << "pass " << k + 1;
        EXPECT_EQ(passes[k].exchanges, expected[k].exchanges) << "pass " << k + 1;
    }
    EXPECT_EQ(comparisons, firstPass);
    EXPECT_EQ(counts.passes, 6);
    EXPECT_EQ(counts.comparisons, 15);
    EXPECT_EQ(counts.exchanges, 7);
}

TEST(SortValues, MatchesStableSortOnRandomArrays)
{
    // The fixed seed makes a failure repeatable with the same standard library; the engine runs on
    // from one array to the next.
    std::mt19937 random(20261221);
    std::vector<std::int32_t> lengths;
    for (std::int32_t length = 0; length <= 40; ++length) {
        lengths.push_back(length);
    }
    lengths.insert(lengths.end(), {63, 64, 65, 200, 1000});
    // Few distinct values give many equal neighbours; the full range gives extremes.
    const std::vector<std::uniform_int_distribution<std::int32_t>> ranges = {
        std::uniform_int_distribution<std::int32_t>(-3, 3),
        std::uniform_int_distribution<std::int32_t>(minValue, maxValue),
    };

    // The range is copied because drawing from a distribution changes it and the list is const.
    for (std::uniform_int_distribution<std::int32_t> range : ranges) {
        for (const std::int32_t length : lengths) {
            std::vector<std::int32_t> values(static_cast<std::size_t>(length));
            std::generate(values.begin(), values.end(), [&] { return range(random); });
            std::vector<Tagged> items = tagged(values);
            const std::vector<Tagged> expected = stableSorted(items);

            const SortCounts counts = countedSort(items.data(), sizeOf(items), byValue);

            EXPECT_EQ(items, expected) << "length " << length;
            // An empty array still takes one pass, hence the 1.
            EXPECT_LE(counts.passes, std::max(length, 1));
            // The product is widened to 64 bits before it is formed. Length 0 gives 0 * -1 / 2 =
            // 0, and length 1000 allows 499500.
            EXPECT_LE(counts.comparisons, std::int64_t{length} * (length - 1) / 2);
            EXPECT_EQ(sortedWithSortValues(values), sortedWithStdSort(values));
        }
    }
}

// A null array shows that nothing is read or written: any access would crash, or be
// reported by the sanitizers.
TEST(SortValues, CountsOfOneOrLessTouchNoElement)
{
    constexpr std::int32_t counts[] = {minValue, -1, 0, 1};
    for (const std::int32_t count : counts) {
        sortValues(nullptr, count);

        const SortCounts observed = countedSort<Tagged>(nullptr, count, byValue);
        EXPECT_EQ(observed.passes, 1) << "count " << count;
        EXPECT_EQ(observed.comparisons, 0) << "count " << count;
    }
    // A bound of 1 is left out, though a count of 1 is not: a pass with bound b compares b pairs
    // and so reaches b + 1 elements.
    constexpr std::int32_t bounds[] = {minValue, -1, 0};
    for (const std::int32_t bound : bounds) {
        std::int64_t comparisons = 0;
        const auto countingLess = [&comparisons](const Tagged& a, const Tagged& b) {
            ++comparisons;
            return byValue(a, b);
        };
        // The element type is spelled out because it can't be deduced from nullptr. False means
        // that the pass exchanged nothing.
        EXPECT_FALSE(bubblePass<Tagged>(nullptr, bound, countingLess));
        EXPECT_EQ(comparisons, 0) << "bound " << bound;
    }
}

// The largest count and bound, on one-byte elements to keep the array at 2 GiB. The
// sort's last pair is out of order, so its first pass exchanges at the very end of its
// range, and the element just past that range is not touched. A pass with the largest
// bound then reaches that element too.
TEST(SortValues, TheLargestCountAndBoundReachTheLastElement)
{
    const auto end = static_cast<std::size_t>(maxValue);  // one past the sort's range
    // The addition is done in std::size_t, as maxValue + 1 would overflow 32 bits.
    std::vector<std::uint8_t> bytes(end + 1, 0);
    bytes[end - 2] = 1;

    const std::int32_t passes = bubbleSort(bytes.data(), maxValue, std::less<std::uint8_t>());

    // The first pass moves the 1 from end - 2 to end - 1, and the second finds nothing to
    // exchange.
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(bytes[end - 2], 0);
    EXPECT_EQ(bytes[end - 1], 1);
    // The 1 now stands before this 0, so a sort that went one pair too far would have exchanged
    // them.
    EXPECT_EQ(bytes[end], 0);

    EXPECT_TRUE(bubblePass(bytes.data(), maxValue, std::less<std::uint8_t>()));
    EXPECT_EQ(bytes[end - 1], 0);
    EXPECT_EQ(bytes[end], 1);
}

}  // namespace
