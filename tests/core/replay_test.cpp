/*
 * Holds the step-by-step replay of a recorded sort to the record it was made from. Step 0 is the
 * input and step k the state after the k-th comparison, counted across passes. The first test
 * walks every step of several inputs; the second checks the jumps between the ends of passes.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/replay.h"
#include "core/trace_sort.h"

namespace {

// Takes the values by copy because traceSort sorts its argument in place; the caller's vector
// keeps the input order.
TraceRecord recordOf(std::vector<std::int32_t> values)
{
    return traceSort(values, true);
}

// Every step of the replay against the record: its comparison, the array it leaves (the
// record's own after each pass), the exchanges so far, and the settled tail.
TEST(Replay, StepsThroughTheRecordComparisonByComparison)
{
    const int32_t most = std::numeric_limits<std::int32_t>::max();
    const int32_t least = std::numeric_limits<std::int32_t>::min();
    for (const std::vector<std::int32_t>& values : {std::vector<std::int32_t>{7, 2, 3, 8, 9, 1},
                                                    {},
                                                    {5},
                                                    {2, 1},
                                                    {3, 3, 1, 3},
                                                    {most, least, 0, -1, 1, least, most}}) {
        const TraceRecord record = recordOf(values);
        const Replay replay = makeReplay(record);
        EXPECT_EQ(lastStep(replay), record.totals.comparisons);
        EXPECT_EQ(frameAt(replay, 0).values, values);
        std::int64_t k = 0;
        std::int64_t exchanges = 0;
        for (std::size_t p = 0; p < record.passes.size(); ++p) {
            for (const Comparison& made : record.passes[p].comparisons) {
                // k is raised first, so the first comparison is looked up at step 1.
                const Frame frame = frameAt(replay, ++k);
                exchanges += made.exchanged ? 1 : 0;
                ASSERT_NE(frame.compared, nullptr);
                EXPECT_EQ(frame.compared->position, made.position);
                EXPECT_EQ(frame.compared->left, made.left);
                EXPECT_EQ(frame.passNumber, static_cast<std::int32_t>(p) + 1);
                EXPECT_EQ(frame.exchanges, exchanges);
                // Exchanging two neighbours puts exactly one pair right, so the pairs still out of
                // order equal the exchanges still to come.
                EXPECT_EQ(frame.outOfOrderLeft, record.totals.exchanges - exchanges);
            }
            // A pass without comparisons adds no step, so it has no frame of its own to check.
            if (!record.passes[p].comparisons.empty()) {
                const Frame end = frameAt(replay, k);
                EXPECT_EQ(end.values, record.passes[p].after) << "pass " << p + 1;
                // For 7 2 3 8 9 1 the fifth pass records 1, but its end is the last step, where
                // the whole array is settled and the replay gives 0.
                EXPECT_EQ(end.settledFrom,
                          k == lastStep(replay) ? 0 : record.passes[p].settledFrom);
                std::int64_t inversions = 0;
                for (const std::int32_t greater : end.greater) {
                    inversions += greater;
                }
                EXPECT_EQ(inversions, end.outOfOrderLeft);
            }
        }
    }
}

TEST(Replay, PassKeysLandOnTheEndsOfPasses)
{
    const TraceRecord record = recordOf({7, 2, 3, 8, 9, 1});  // passes end at 5, 9, 12, 14, 15
    const Replay replay = makeReplay(record);
    std::vector<std::int64_t> forward;
    // Ends only because each jump moves forward until lastStep is reached.
    for (std::int64_t k = 0; k < lastStep(replay); k = nextPassEnd(replay, k)) {
        forward.push_back(nextPassEnd(replay, k));
    }
    EXPECT_EQ(forward, (std::vector<std::int64_t>{5, 9, 12, 14, 15}));
    EXPECT_EQ(nextPassEnd(replay, 15), 15);
    EXPECT_EQ(previousPassEnd(replay, 15), 14);
    EXPECT_EQ(previousPassEnd(replay, 9), 5);
    // Step 7 lies inside the second pass, so it goes back to that pass's start; step 5 is itself
    // an end and goes to the one before.
    EXPECT_EQ(previousPassEnd(replay, 7), 5);
    EXPECT_EQ(previousPassEnd(replay, 5), 0);
    EXPECT_EQ(previousPassEnd(replay, 0), 0);
}

}  // namespace
