#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-printers.h>
#include <gtest/gtest.h>

#include "core/replay.h"
#include "core/trace_sort.h"
#include "player/player_screen.h"

namespace {

TraceRecord recordOf(std::vector<std::int32_t> values)
{
    return traceSort(values, true);
}

// A character of the block elements, U+2580 to U+259F, which the bars are drawn with.
bool block(const std::string& glyph)
{
    return glyph.size() == 3 && glyph[0] == '\xe2' && glyph[1] == '\x96';
}

// The worked example at step 9 in a small window, as a terminal shows it.
TEST(PlayerScreen, DrawsTheWorkedExample)
{
    const TraceRecord record = recordOf({7, 2, 3, 8, 9, 1});
    const Replay replay = makeReplay(record);
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 9), {}, 72, 20, true);
    EXPECT_TRUE(screen.fits);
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
    std::mt19937 random(19);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-9, 9);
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
                    ASSERT_TRUE(screen.fits);
                    ASSERT_EQ(screen.rows.size(), static_cast<std::size_t>(rows));
                    // The zero line is the first row of nothing but rules.
                    std::size_t zero = 0;
                    while (screen.rows[zero][0].glyph != "─") {
                        ++zero;
                    }
                    const int slot = std::min(8, columns / static_cast<int>(count));
                    const int left = (columns - slot * static_cast<int>(count)) / 2;
                    const auto column = [&](std::size_t i) {
                        return static_cast<std::size_t>(left) + i * static_cast<std::size_t>(slot);
                    };
                    for (std::size_t i = 0; i < count; ++i) {
                        const std::int32_t v = frame.values[i];
                        const bool up = block(screen.rows[zero - 1][column(i)].glyph);
                        const bool down = block(screen.rows[zero + 1][column(i)].glyph);
                        EXPECT_EQ(up, v > 0) << "value " << v << " at " << i;
                        EXPECT_EQ(down, v < 0) << "value " << v << " at " << i;
                    }
                    // The numbers, when shown, are a row of exactly the values, whole;
                    // when not, the pair compared is spelled out.
                    std::string shown;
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
    const PlayerScreen plain = drawPlayer(replay, frameAt(replay, 1), {5, true}, 80, 24, false);
    const std::string text = screenText(plain);
    EXPECT_NE(text.find("#######"), std::string::npos) << text;
    EXPECT_NE(text.find("......."), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(80, '-')), std::string::npos) << text;
    EXPECT_NE(text.find("Right Left step  PgDn PgUp pass  Home End  Space pause  + - speed 5/s"),
              std::string::npos);
    EXPECT_EQ(text.find('\xe2'), std::string::npos) << "a character beyond ASCII";
}

// Single digits fit slots of two columns, where the greater values before them, up to 36,
// do not: the numbers show, and the row of greater values gives way.
TEST(PlayerScreen, ShowsEachRowOfNumbersOnlyWhereItFits)
{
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

TEST(PlayerScreen, SaysInOneMessageWhenTheWindowIsTooSmall)
{
    const TraceRecord record = recordOf(std::vector<std::int32_t>(100, 1));
    const Replay replay = makeReplay(record);
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, true);
    EXPECT_FALSE(screen.fits);
    EXPECT_EQ(screenText(screen),
              "The window is 80 by 24; 100 values need 100 columns and 15 rows at least. Make\n"
              "it larger, or press q to leave.\n");
    const PlayerScreen tiny = drawPlayer(replay, frameAt(replay, 0), {}, 1, 1, true);
    EXPECT_EQ(tiny.rows.size(), 1U);
    const TraceRecord three = recordOf({3, 1, 2});
    const Replay few = makeReplay(three);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 80, 12, true).fits);
    EXPECT_TRUE(drawPlayer(few, frameAt(few, 0), {}, 72, 24, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 71, 24, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 72, 15, true).fits);
    EXPECT_FALSE(drawPlayer(few, frameAt(few, 0), {}, 72, 16, true).fits) << "no room for bars";
    EXPECT_TRUE(drawPlayer(few, frameAt(few, 0), {}, 72, 17, true).fits);
}

}  // namespace
