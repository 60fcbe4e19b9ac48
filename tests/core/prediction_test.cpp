/*
 * Checks the predicted costs of a bubble sort in three ways: against small worked cases, against
 * closed forms on an input whose counts outgrow 32 bits, and against the counts of a sort that
 * really runs. The predictions turn on the largest number of greater values standing before any
 * one value, and one pass more than that number is expected. The cost functions are then tried
 * alone, at ordinary, oversized and extreme arguments.
 */
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/prediction.h"

namespace {

constexpr std::int32_t minValue = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

TEST(Predict, NamesTheValueWithTheMostGreaterValuesBeforeIt)
{
    // most is the largest count of greater values before one value, at is that value's index (-1
    // for empty input), and exchanges is the number of pairs in the wrong order.
    struct Case {
        std::vector<std::int32_t> values;
        std::int32_t most;
        std::int32_t at;
        std::int64_t exchanges;
    };
    const std::vector<Case> cases = {
        {{}, 0, -1, 0},
        {{5}, 0, 0, 0},
        {{7, 2, 3, 8, 9, 1}, 5, 5, 7},
        {{3, 1, 3, 2}, 2, 3, 3},  // an equal value before is not a greater one
        {{2, 2, 2}, 0, 0, 0},
        {{maxValue, 0, minValue}, 2, 2, 3},
        {{1, 0, 1, 0}, 2, 3, 3},  // the first of the values with the most
    };
    for (const Case& c : cases) {
        const Prediction prediction = predict(c.values);
        EXPECT_EQ(prediction.mostGreaterBefore, c.most);
        EXPECT_EQ(prediction.mostGreaterBeforeAt, c.at);
        // In 7 2 3 8 9 1 the 1 has five greater values before it and moves one place forward a
        // pass, so five passes exchange and a sixth finds nothing to do.
        EXPECT_EQ(prediction.counts.passes, c.most + 1);
        EXPECT_EQ(prediction.counts.exchanges, c.exchanges);
    }
}

// The closed forms hold on large inputs too, where the counts outgrow 32 bits.
TEST(Predict, CountsALongDescendingInputInSixtyFourBits)
{
    const std::int32_t count = 100000;
    std::vector<std::int32_t> values(count);
    // Filling from the back puts minValue last, so every pair is out of order.
    std::iota(values.rbegin(), values.rend(), minValue);

    const Prediction prediction = predict(values);

    // Widened before multiplying: the result is 4999950000.
    const std::int64_t pairs = std::int64_t{count} * (count - 1) / 2;
    EXPECT_EQ(prediction.counts.exchanges, pairs);
    EXPECT_EQ(prediction.counts.passes, count);
    EXPECT_EQ(prediction.counts.comparisons, pairs);
    EXPECT_EQ(prediction.mostGreaterBeforeAt, count - 1);
}

TEST(Predict, AgreesWithTheSortOnRandomInputs)
{
    std::mt19937 random(7);
    for (const std::int32_t range : {3, 1000, maxValue}) {
        // -range is representable even for maxValue; range 3 allows only seven values, which
        // forces duplicates.
        std::uniform_int_distribution<std::int32_t> draw(-range, range);
        std::vector<std::int32_t> values(3000);
        for (std::int32_t& value : values) {
            value = draw(random);
        }
        // Predicted before the sort is handed the mutable data, while the input order still
        // stands.
        const Prediction prediction = predict(values);

        const SortCounts made = countedSort(
            values.data(), static_cast<std::int32_t>(values.size()), std::less<std::int32_t>());

        EXPECT_EQ(prediction.counts.passes, made.passes) << "range " << range;
        EXPECT_EQ(prediction.counts.comparisons, made.comparisons) << "range " << range;
        EXPECT_EQ(prediction.counts.exchanges, made.exchanges) << "range " << range;
    }
}

TEST(Costs, HoldAtTheExtremesOfTheirArguments)
{
    const std::int64_t most = std::int64_t{maxValue} * (maxValue - 1) / 2;
    EXPECT_EQ(comparisonsForPasses(6, 6), 15);
    EXPECT_EQ(comparisonsForPasses(6, 2), 9);
    // Passes beyond the useful ones add nothing to 5 + 4 + 3 + 2 + 1.
    EXPECT_EQ(comparisonsForPasses(6, 100), 15);
    EXPECT_EQ(comparisonsForPasses(maxValue, maxValue), most);
    EXPECT_EQ(comparisonsForPasses(maxValue, 1), maxValue - 1);
    EXPECT_EQ(comparisonsWithoutEarlyEnd(maxValue), most);
    EXPECT_EQ(comparisonsWithoutShorterPasses(maxValue, maxValue), 2 * most);
    EXPECT_EQ(comparisonsWithoutShorterPasses(6, 6), 30);
    for (const std::int32_t small : {minValue, -1, 0, 1}) {
        EXPECT_EQ(comparisonsForPasses(small, maxValue), 0) << small;
        EXPECT_EQ(comparisonsForPasses(maxValue, small), small == 1 ? maxValue - 1 : 0) << small;
        EXPECT_EQ(comparisonsWithoutEarlyEnd(small), 0) << small;
        EXPECT_EQ(comparisonsWithoutShorterPasses(small, maxValue), 0) << small;
        EXPECT_EQ(comparisonsWithoutShorterPasses(maxValue, small), small == 1 ? maxValue - 1 : 0)
            << small;
    }
}

}  // namespace
