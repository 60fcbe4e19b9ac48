/*
 * Sorts small arrays into records, turns each record into a replay, takes the frame at a step
 * number and checks either the frame's fields and words or the screen drawn from it. Step 0 is the
 * input and step k the state after the k-th comparison, counted across all passes. The screen is
 * asked for as rows of cells at a given width and height and compared as text, so no terminal is
 * needed. The expected values come from the record, from layout arithmetic repeated here, or from
 * the worked example 7 2 3 8 9 1, written out in full.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-printers.h>
#include <gtest/gtest.h>

#include "player_screen.h"
#include "replay.h"
#include "trace_run.h"

namespace {

// Takes its own copy, so the caller's vector keeps the input order and can still be compared with
// step 0 after the sort.
TraceRecord recordOf(std::vector<std::int32_t> values)
{
    return traceSort(values, nullptr, Detail::passes, false, true);
}

// A character of the block elements, U+2580 to U+259F, which the bars are drawn with.
bool block(const std::string& glyph)
{
    // In UTF-8 these characters are three bytes beginning E2 96. The zero line's ─ is E2 94 80 and
    // so does not count as a bar, which the checks beside that line depend on.
    return glyph.size() == 3 && glyph[0] == '\xe2' && glyph[1] == '\x96';
}

// Every step of the replay against the record: its comparison, the array it leaves (the
// record's own after each pass), the exchanges so far, and the settled tail.
TEST(Replay, StepsThroughTheRecordComparisonByComparison)
{
    // The two extremes lie further apart than 32 bits can hold, so an ordering made by subtracting
    // values would overflow on the last input.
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
        EXPECT_EQ(lastStep(replay), record.made.comparisons);
        EXPECT_EQ(frameAt(replay, 0).values, values);
        // Runs on from pass to pass and is never reset, because steps are numbered over the whole
        // sort: the first comparison of pass 2 in the worked example is step 6, not step 1.
        std::int64_t k = 0;
        std::int64_t exchanges = 0;
        for (std::size_t p = 0; p < record.passes.size(); ++p) {
            for (const Comparison& made : record.passes[p].comparisons) {
                const Frame frame = frameAt(replay, ++k);
                exchanges += made.exchanged ? 1 : 0;
                ASSERT_NE(frame.compared, nullptr);
                EXPECT_EQ(frame.compared->position, made.position);
                EXPECT_EQ(frame.compared->left, made.left);
                EXPECT_EQ(frame.pass, static_cast<std::int32_t>(p) + 1);
                EXPECT_EQ(frame.exchanges, exchanges);
                // Exchanging two neighbours that are out of order removes exactly one out-of-order
                // pair, so the pairs left are the exchanges still to come. The worked example
                // makes 7 in all; after step 9 it has made 4, which leaves 3.
                EXPECT_EQ(frame.outOfOrderLeft, record.made.exchanges - exchanges);
            }
            // A pass that compares nothing has no step of its own: k would still be the end of the
            // pass before it, or the input, so there is no frame to hold against it.
            if (!record.passes[p].comparisons.empty()) {
                const Frame end = frameAt(replay, k);
                EXPECT_EQ(end.values, record.passes[p].after) << "pass " << p + 1;
                // At the last step the whole array is settled, whatever tail the pass itself had
                // settled, because the sort ends there.
                EXPECT_EQ(end.settledFrom,
                          k == lastStep(replay) ? 0 : record.passes[p].settledFrom);
                // Counting, for each value, the greater ones before it counts each out-of-order
                // pair once, at its right-hand value. At step 9 of the worked example the counts
                // are 0 0 0 3 0 0, and 3 pairs are left.
                std::int64_t inversions = 0;
                for (const std::int32_t greater : end.greater) {
                    inversions += greater;
                }
                EXPECT_EQ(inversions, end.outOfOrderLeft);
            }
        }
    }
}

// The passes of the worked example make 5, 4, 3, 2, 1 and 0 comparisons, so step 9 is the last of
// pass 2 and step 10 the first of pass 3. The wording is compared exactly, so a change to it must
// be made here too.
TEST(Replay, SaysTheStepAndThePassInTheWordsOfSteps)
{
    const TraceRecord record = recordOf({7, 2, 3, 8, 9, 1});
    const Replay replay = makeReplay(record);
    EXPECT_EQ(stepWords(frameAt(replay, 0)), "the input, before any comparison");
    EXPECT_EQ(passWords(replay, frameAt(replay, 0)), "before pass 1 of 6");
    EXPECT_EQ(stepWords(frameAt(replay, 9)), "compares [3] 8 > [4] 1: exchanged");
    EXPECT_EQ(stepWords(frameAt(replay, 10)), "compares [0] 2 < [1] 3: kept");
    EXPECT_EQ(passWords(replay, frameAt(replay, 9)), "pass 2 of 6");
    // Step 15 is the only comparison of pass 5, and its frame carries that pass number. The words
    // name pass 6 all the same, since that pass has no step at which it could be mentioned.
    EXPECT_EQ(passWords(replay, frameAt(replay, 15)),
              "pass 6 of 6, which compares nothing, so the sort ends");
    // Equal values are kept, not exchanged, and the sign between them is = rather than <.
    const TraceRecord equal = recordOf({4, 4});
    EXPECT_EQ(stepWords(frameAt(makeReplay(equal), 1)), "compares [0] 4 = [1] 4: kept");

    // With no values, step 0 is the first step and the last one at once, so the pass words tell of
    // the end of the sort and not of a pass about to begin.
    const TraceRecord none = recordOf({});
    EXPECT_EQ(stepWords(frameAt(makeReplay(none), 0)), "the input: no values");
    EXPECT_EQ(passWords(makeReplay(none), frameAt(makeReplay(none), 0)),
              "pass 1 of 1, which compares nothing, so the sort ends");
    // A last pass that compares something is only itself.
    const TraceRecord sorted = recordOf({1, 2, 3});
    EXPECT_EQ(passWords(makeReplay(sorted), frameAt(makeReplay(sorted), 2)), "pass 1 of 1");
}

// Passes without comparisons give the keys no extra stop: pass 6 ends at step 15 just as pass 5
// does, and 15 is listed once.
TEST(Replay, PassKeysLandOnTheEndsOfPasses)
{
    const TraceRecord record = recordOf({7, 2, 3, 8, 9, 1});  // passes end at 5, 9, 12, 14, 15
    const Replay replay = makeReplay(record);
    std::vector<std::int64_t> forward;
    // The loop ends only because each call lands on a later step than k until the last one is
    // reached.
    for (std::int64_t k = 0; k < lastStep(replay); k = nextPassEnd(replay, k)) {
        forward.push_back(nextPassEnd(replay, k));
    }
    EXPECT_EQ(forward, (std::vector<std::int64_t>{5, 9, 12, 14, 15}));
    // At either end of the replay the keys stay where they are. Going back from an end, such as 9,
    // lands on the end before it, 5; going back from inside a pass, such as 7, lands on the end of
    // the pass before, also 5.
    EXPECT_EQ(nextPassEnd(replay, 15), 15);
    EXPECT_EQ(previousPassEnd(replay, 15), 14);
    EXPECT_EQ(previousPassEnd(replay, 9), 5);
    EXPECT_EQ(previousPassEnd(replay, 7), 5);
    EXPECT_EQ(previousPassEnd(replay, 5), 0);
    EXPECT_EQ(previousPassEnd(replay, 0), 0);
}

// The worked example at step 9 in a small window, as a terminal shows it.
TEST(PlayerScreen, DrawsTheWorkedExample)
{
    const TraceRecord record = recordOf({7, 2, 3, 8, 9, 1});
    const Replay replay = makeReplay(record);
    // The empty braces leave the playing state at its defaults, which the last row shows as
    // stopped at 2 steps a second.
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 9), {}, 72, 20, true);
    EXPECT_TRUE(screen.fits);
    // Six slots of 8 columns take 48 of the 72, so 12 are left on each side; a bar fills 7 columns
    // and leaves one as a gap. The greatest value, 9, fills all six chart rows, and the others
    // scale to it in eighths of a row: 2 takes 2 * 6 / 9 = 1.33 rows, one full row and ▃, three
    // eighths.
    EXPECT_EQ(screenText(screen),
              "pass 2 of 6 (bound 4: it compares the pairs up to [3] and [4])\n"
              "compares [3] 8 > [4] 1: exchanged\n"
              "comparisons 9 of 15   exchanges 4 of 7\n"
              "out-of-order pairs left 3   step 9 of 15\n"
              "\n"
              "                                            ▃▃▃▃▃▃▃ ███████\n"
              "                            ▅▅▅▅▅▅▅         ███████ ███████\n"
              "                            ███████         ███████ ███████\n"
              "                            ███████         ███████ ███████\n"
              "            ▃▃▃▃▃▃▃ ███████ ███████         ███████ ███████\n"
              "            ███████ ███████ ███████ ▅▅▅▅▅▅▅ ███████ ███████\n"
              "────────────────────────────────────────────────────────────────────────\n"
              "               2       3       7       1       8       9\n"
              "               0       0       0       3       0       0\n"
              "                                    xxxxxxx xxxxxxx\n"
              "                                            ======= =======\n"
              "Under each value, the greater values before it. The most greater values\n"
              "before any one value: 3 now, 5 in the input, so 6 passes (1 + 5).\n"
              "^ compared  x exchanged  = settled  | the pass's last position\n"
              "→ ← step  PgDn PgUp pass  Home End  Space play  + - speed 2/s  q quit\n");
    EXPECT_EQ(screen.rows.size(), 20U);
}

// For random inputs, at the extremes too, and windows of several sizes: each bar fills
// its column from the zero line up for a positive value and down for a negative one; a
// number is shown whole or not at all (and the pair is then spelled out); the marks are
// under the pair compared, the band under the settled tail.
TEST(PlayerScreen, BarsNumbersAndMarksHoldInEveryWindow)
{
    // The fixed seed gives the same inputs on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(19);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-9, 9);
    // The counts reach slots of every kind: 9 values in 80 columns get the full 8, 40 get 2, and
    // 200 fit only the window of 220, with one column each.
    for (const std::size_t count : {1U, 2U, 9U, 40U, 200U}) {
        for (const bool wide : {false, true}) {
            std::vector<std::int32_t> values(count);
            for (std::int32_t& v : values) {
                v = wide ? any(random) : small(random);
            }
            const TraceRecord record = recordOf(values);
            const Replay replay = makeReplay(record);
            for (const auto& [columns, rows] : {std::pair{80, 24}, {120, 40}, {220, 60}}) {
                for (const std::int64_t k :
                     {std::int64_t{0}, lastStep(replay) / 2, lastStep(replay)}) {
                    const Frame frame = frameAt(replay, k);
                    const PlayerScreen screen = drawPlayer(replay, frame, {}, columns, rows, true);
                    SCOPED_TRACE(std::to_string(count) + " values in " + std::to_string(columns) +
                                 " by " + std::to_string(rows) + ", step " + std::to_string(k));
                    if (static_cast<int>(count) > columns) {
                        EXPECT_FALSE(screen.fits);
                        continue;
                    }
                    // Stops the test here if the window was refused, because the message drawn
                    // instead has no zero line for the search below to find.
                    ASSERT_TRUE(screen.fits);
                    ASSERT_EQ(screen.rows.size(), static_cast<std::size_t>(rows));
                    // The zero line is the first row of nothing but rules.
                    std::size_t zero = 0;
                    while (screen.rows[zero][0].glyph != "─") {
                        ++zero;
                    }
                    // Repeats the drawing's layout and must change with it: slots are at most 8
                    // columns wide and the chart is centred. For 9 values in 80 columns the slot
                    // is 8 and the left margin (80 - 72) / 2 = 4.
                    const int slot = std::min(8, columns / static_cast<int>(count));
                    const int left = (columns - slot * static_cast<int>(count)) / 2;
                    const auto column = [&](std::size_t i) {
                        return static_cast<std::size_t>(left) + i * static_cast<std::size_t>(slot);
                    };
                    for (std::size_t i = 0; i < count; ++i) {
                        const std::int32_t v = frame.values[i];
                        // The rows touching the zero line are enough to tell the sign: any value
                        // but 0 reaches into one of them, however small it is beside the others,
                        // and 0 reaches into neither.
                        const bool up = block(screen.rows[zero - 1][column(i)].glyph);
                        const bool down = block(screen.rows[zero + 1][column(i)].glyph);
                        EXPECT_EQ(up, v > 0) << "value " << v << " at " << i;
                        EXPECT_EQ(down, v < 0) << "value " << v << " at " << i;
                    }
                    // The numbers, when shown, are a row of exactly the values, whole;
                    // when not, the pair compared is spelled out.
                    std::string shown;
                    // Joins the values with single spaces; each screen line is split into words
                    // and joined the same way, so padding does not matter. A number cut short or
                    // left out makes the line differ.
                    for (const std::int32_t v : frame.values) {
                        shown += (shown.empty() ? "" : " ") + std::to_string(v);
                    }
                    bool numbers = false;
                    std::istringstream lines(screenText(screen));
                    for (std::string line; std::getline(lines, line);) {
                        std::istringstream words(line);
                        std::string joined;
                        for (std::string word; words >> word;) {
                            joined += (joined.empty() ? "" : " ") + word;
                        }
                        numbers = numbers || joined == shown;
                    }
                    // Step 0 has compared nothing, so there is no pair to spell out. The text
                    // gives the value standing at the position after the step, hence the frame's
                    // values are used: in the worked example at step 9, position 3 holds 1 with 3
                    // greater before it, though 8 stood there when compared.
                    if (!numbers && k > 0) {
                        const Comparison& c = *frame.compared;
                        const auto at = static_cast<std::size_t>(c.position);
                        EXPECT_NE(screenText(screen).find("[" + std::to_string(c.position) + "] " +
                                                          std::to_string(frame.values[at]) + ": " +
                                                          std::to_string(frame.greater[at]) +
                                                          " greater before it\n"),
                                  std::string::npos);
                    }
                }
            }
        }
    }
}

// The chart's rows go to each side of the zero line in proportion, and a side with any
// value keeps a row at least: the smallest value beside an extreme still shows. No values
// draw the zero line alone. Without unicode the bars are '#' (a part of a cell '.') and
// the line '-'.
TEST(PlayerScreen, SplitsTheRowsAtTheZeroLineAndDrawsWithoutUnicode)
{
    struct Case {
        std::vector<std::int32_t> values;
        bool above;  // rows above the zero line
        bool below;
    };
    const std::vector<Case> cases = {
        {{3, 1, 2}, true, false},
        {{-3, -1, -2}, false, true},
        {{1000, -1}, true, true},
        {{-1000, 1}, true, true},
        {{}, false, false},
        {{0, 0}, false, false},
    };
    for (const Case& c : cases) {
        const TraceRecord record = recordOf(c.values);
        const Replay replay = makeReplay(record);
        const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, true);
        ASSERT_TRUE(screen.fits);
        std::size_t zero = 0;
        while (screen.rows[zero][0].glyph != "─") {
            ++zero;
        }
        // Searches the whole row, so the test need not know in which columns the bars stand. Where
        // a side has no bars, the row next to the line holds other text or nothing, and no block.
        const auto blocks = [&](std::size_t row) {
            return std::any_of(screen.rows[row].begin(),
                               screen.rows[row].end(),
                               [](const Cell& cell) { return block(cell.glyph); });
        };
        EXPECT_EQ(blocks(zero - 1), c.above) << testing::PrintToString(c.values);
        EXPECT_EQ(blocks(zero + 1), c.below) << testing::PrintToString(c.values);
    }
    const TraceRecord record = recordOf({200, -1});
    const Replay replay = makeReplay(record);
    // At 5 steps a second and playing, so the last row offers pause where a stopped replay offers
    // play. The step exchanges the two values: 200 fills whole cells and -1 only a part of one.
    const PlayerScreen plain = drawPlayer(replay, frameAt(replay, 1), {5, true}, 80, 24, false);
    const std::string text = screenText(plain);
    EXPECT_NE(text.find("#######"), std::string::npos) << text;
    EXPECT_NE(text.find("......."), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(80, '-')), std::string::npos) << text;
    EXPECT_NE(text.find("Right Left step  PgDn PgUp pass  Home End  Space pause  + - speed 5/s"),
              std::string::npos);
    // E2 is the first UTF-8 byte of everything from U+2000 to U+2FFF, which takes in the arrows,
    // the line and the blocks of the unicode screen.
    EXPECT_EQ(text.find('\xe2'), std::string::npos) << "a character beyond ASCII";
}

// Single digits fit slots of two columns, where the greater values before them, up to 36,
// do not: the numbers show, and the row of greater values gives way.
TEST(PlayerScreen, ShowsEachRowOfNumbersOnlyWhereItFits)
{
    // Each digit from 9 down to 0 comes four times, 40 values in 80 columns. The zeros have 9 * 4
    // = 36 greater values before them, and two digits with a space between neighbours need three
    // columns.
    std::vector<std::int32_t> values;
    for (std::int32_t v = 9; v >= 0; --v) {
        values.insert(values.end(), 4, v);
    }
    const TraceRecord record = recordOf(values);
    const Replay replay = makeReplay(record);
    const std::string text = screenText(drawPlayer(replay, frameAt(replay, 0), {}, 80, 30, true));
    EXPECT_NE(text.find(" 9 9 9 9 8 8 8 8 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("Under each value"), std::string::npos) << text;
}

// Covers both ways of being too small: more values than columns, and a window below the least size
// that the other rows need even for a few values.
TEST(PlayerScreen, SaysInOneMessageWhenTheWindowIsTooSmall)
{
    const TraceRecord record = recordOf(std::vector<std::int32_t>(100, 1));
    const Replay replay = makeReplay(record);
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, true);
    EXPECT_FALSE(screen.fits);
    EXPECT_EQ(screenText(screen),
              "The window is 80 by 24; 100 values need 100 columns and 15 rows at least. Make\n"
              "it larger, or press q to leave.\n");
    // Even the message is cut to the window's height, so a window of one row gets one row.
    const PlayerScreen tiny = drawPlayer(replay, frameAt(replay, 0), {}, 1, 1, true);
    EXPECT_EQ(tiny.rows.size(), 1U);
    const TraceRecord three = recordOf({3, 1, 2});
    const Replay few = makeReplay(three);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 80, 12, true).fits);
    // Three slots of 8 need only 24 columns, so the least width of 72 does not come from the
    // chart. The checks stand on both sides of each limit: 72 columns against 71, and 17 rows
    // against 16.
    EXPECT_TRUE(drawPlayer(few, frameAt(few, 0), {}, 72, 24, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 71, 24, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 72, 15, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 72, 16, true).fits) << "no room for bars";
    EXPECT_TRUE(drawPlayer(few, frameAt(few, 0), {}, 72, 17, true).fits);
}

}  // namespace
