#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "array_routines.h"
#include "core/prediction.h"
#include "demo/sorted_copies.h"
#include "support/every_array.h"

namespace {

// What the sort must cost, computed from the input alone.

// The number of pairs i < j with values[i] > values[j]: each exchange removes exactly one.
std::int64_t inversions(const std::vector<std::int32_t>& values)
{
    std::int64_t count = 0;
    for (std::size_t j = 0; j < values.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            count += values[i] > values[j] ? 1 : 0;
        }
    }
    return count;
}

// One pass more than the most greater values standing before any one value: each pass
// moves a value one place left past at most one greater value, and the last pass finds
// nothing to exchange (the inversion table's maximum; Knuth, TAOCP vol. 3, 5.2.2).
std::int32_t passes(const std::vector<std::int32_t>& values)
{
    std::int32_t most = 0;
    for (std::size_t j = 0; j < values.size(); ++j) {
        std::int32_t greaterBefore = 0;
        for (std::size_t i = 0; i < j; ++i) {
            greaterBefore += values[i] > values[j] ? 1 : 0;
        }
        most = std::max(most, greaterBefore);
    }
    return most + 1;
}

// Pass k compares count - k pairs, or none once that reaches 0.
std::int64_t comparisons(std::int32_t count, std::int32_t passCount)
{
    std::int64_t total = 0;
    for (std::int32_t k = 1; k <= passCount; ++k) {
        total += std::max(count - k, 0);
    }
    return total;
}

testing::AssertionResult sortsAsTheClosedFormsSay(const std::vector<std::int32_t>& values)
{
    std::vector<Tagged> items = tagged(values);
    const std::vector<Tagged> expected = stableSorted(items);
    const SortCounts counts = countedSort(items.data(), sizeOf(items), byValue);
    const std::int32_t passCount = counts.passes;

    const bool stablySorted = items == expected;
    const bool sortValuesSorts = sortedWithSortValues(values) == sortedWithStdSort(values);

    const std::int32_t expectedPasses = passes(values);
    const std::int64_t expectedComparisons = comparisons(sizeOf(items), expectedPasses);
    const std::int64_t expectedExchanges = inversions(values);
    // bubble_trace's fast forms of the same counts.
    const SortCounts predicted = predict(values).counts;
    const bool predictedRight = predicted.passes == expectedPasses &&
                                predicted.comparisons == expectedComparisons &&
                                predicted.exchanges == expectedExchanges;
    if (stablySorted && sortValuesSorts && predictedRight && passCount == expectedPasses &&
        counts.comparisons == expectedComparisons && counts.exchanges == expectedExchanges) {
        return testing::AssertionSuccess();
    }
    std::ostringstream input;
    for (const std::int32_t value : values) {
        input << value << ' ';
    }
    return testing::AssertionFailure()
           << "input [ " << input.str() << "]: " << (stablySorted ? "" : "not stably sorted, ")
           << (sortValuesSorts ? "" : "sortValues does not sort, ")
           << (predictedRight ? "" : "predict is wrong, ") << "passes " << passCount
           << " (expected " << expectedPasses << "), comparisons " << counts.comparisons
           << " (expected " << expectedComparisons << "), exchanges " << counts.exchanges
           << " (expected " << expectedExchanges << ")";
}

constexpr std::int32_t longest = 8;

TEST(SortExhaustively, EveryPermutationUpToEightValues)
{
    std::int64_t cases = 0;
    for (std::int32_t length = 0; length <= longest; ++length) {
        std::vector<std::int32_t> values(static_cast<std::size_t>(length));
        std::iota(values.begin(), values.end(), 0);
        do {
            ASSERT_TRUE(sortsAsTheClosedFormsSay(values));
            ++cases;
        } while (std::next_permutation(values.begin(), values.end()));
    }
    EXPECT_EQ(cases, 46234);  // 0! + 1! + ... + 8!
}

// Every array of up to eight values drawn from a few letters, so that equal values stand
// together in every arrangement; the second alphabet holds the extremes of the type.
TEST(SortExhaustively, EveryArrayOverSmallAlphabetsUpToEightValues)
{
    const std::vector<std::vector<std::int32_t>> alphabets = {
        {-1, 0, 1},
        {std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()},
    };
    for (const std::vector<std::int32_t>& alphabet : alphabets) {
        const std::int64_t cases =
            forEachArray(alphabet, longest, [](const std::vector<std::int32_t>& values) {
                const testing::AssertionResult sorted = sortsAsTheClosedFormsSay(values);
                EXPECT_TRUE(sorted);
                return static_cast<bool>(sorted);
            });
        EXPECT_EQ(cases, 9841);  // 3^0 + 3^1 + ... + 3^8
    }
}

}  // namespace
