#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-printers.h>
#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/replay.h"
#include "core/trace_sort.h"
#include "player/player_bars.h"
#include "player/player_help.h"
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
    // Two rows stay free for the totals and the end, said at the last step.
    EXPECT_EQ(screenText(screen),
              "pass 2 of 6 (bound 4: it compares the pairs up to [3] and [4])\n"
              "compares [3] 8 > [4] 1: exchanged\n"
              "comparisons 9 of 15   exchanges 4 of 7\n"
              "out-of-order pairs left 3   step 9 of 15\n"
              "\n"
              "\n"
              "                                            ▄▄▄▄▄▄▄ ███████\n"
              "                            ▇▇▇▇▇▇▇         ███████ ███████\n"
              "                            ███████         ███████ ███████\n"
              "            ▁▁▁▁▁▁▁ ▅▅▅▅▅▅▅ ███████         ███████ ███████\n"
              "            ███████ ███████ ███████ ▄▄▄▄▄▄▄ ███████ ███████\n"
              "────────────────────────────────────────────────────────────────────────\n"
              "               2       3       7       1       8       9\n"
              "               0       0       0       3       0       0\n"
              "                                    xxxxxxx xxxxxxx\n"
              "                                            ======= =======\n"
              "Under each value, the greater values before it: at most 3 now, 5 in the\n"
              "input, so 6 passes (1 + 5).\n"
              "^ compared  x exchanged  = settled  | the pass's last\n"
              "? help  ← → step  PgUp PgDn pass  Space play  2/s  q quit\n");
    const std::string last = screenText(drawPlayer(replay, frameAt(replay, 15), {}, 72, 20, true));
    EXPECT_NE(last.find("pass 5 of 6\ncompares [0] 2 > [1] 1: exchanged\n"), std::string::npos)
        << last;
    EXPECT_NE(last.find("Sorted: 6 passes, 15 comparisons, 7 exchanges. Pass 6 compares nothing,\n"
                        "so the sort ends.\n"),
              std::string::npos)
        << last;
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
                    if (!screen.fits) {
                        // Too few rows for the list of every value: the size that shows it.
                        const std::string text = screenText(screen);
                        std::smatch match;
                        ASSERT_TRUE(std::regex_search(
                            text, match, std::regex("this needs ([0-9]+)x([0-9]+)")))
                            << text;
                        EXPECT_GT(std::stoi(match[2]), rows) << text;
                        EXPECT_TRUE(
                            drawPlayer(
                                replay, frame, {}, std::stoi(match[1]), std::stoi(match[2]), true)
                                .fits)
                            << text;
                        continue;
                    }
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
    const PlayerScreen plain =
        drawPlayer(replay, frameAt(replay, 1), {5, true, std::nullopt}, 80, 24, false);
    const std::string text = screenText(plain);
    EXPECT_NE(text.find("#######"), std::string::npos) << text;
    EXPECT_NE(text.find("......."), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(80, '-')), std::string::npos) << text;
    EXPECT_NE(text.find("? help  h l step  PgUp PgDn pass  Space pause  5/s  q quit"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find('\xe2'), std::string::npos) << "a character beyond ASCII";
}

// Single digits fit slots of two columns, where the greater values before them, up to 36,
// do not: the numbers show, and the row of greater values gives way. Bars of two columns
// keep a blank between them, so that equal neighbours stay apart.
TEST(PlayerScreen, ShowsEachRowOfNumbersOnlyWhereItFits)
{
    std::vector<std::int32_t> values;
    for (std::int32_t v = 9; v >= 0; --v) {
        values.insert(values.end(), 4, v);
    }
    const TraceRecord record = recordOf(values);
    const Replay replay = makeReplay(record);
    const std::string text = screenText(drawPlayer(replay, frameAt(replay, 0), {}, 80, 30, true));
    EXPECT_NE(text.find("9 9 9 9 8 8 8 8 7"), std::string::npos) << text;
    EXPECT_NE(text.find("█ █ █ █ █"), std::string::npos) << text;
    EXPECT_EQ(text.find("Under each value"), std::string::npos) << text;
    // Nothing is under no value.
    const TraceRecord none = recordOf({});
    const Replay empty = makeReplay(none);
    EXPECT_EQ(screenText(drawPlayer(empty, frameAt(empty, 0), {}, 80, 24, true)).find("Under each"),
              std::string::npos);
}

// A window too small says in one message what would do, at its width if that is wide
// enough, and the size it names is just enough: at its width, one row fewer is too few.
TEST(PlayerScreen, SaysInOneMessageWhenTheWindowIsTooSmall)
{
    const TraceRecord record = recordOf(std::vector<std::int32_t>(100, 1));
    const Replay replay = makeReplay(record);
    const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, true);
    EXPECT_FALSE(screen.fits);
    // A column a value is too narrow for their numbers: ten rows list them.
    EXPECT_EQ(screenText(screen),
              "The window is 80x24; this needs 100x26. Make it larger, or press q.\n");
    EXPECT_TRUE(drawPlayer(replay, frameAt(replay, 0), {}, 100, 26, true).fits);
    EXPECT_FALSE(drawPlayer(replay, frameAt(replay, 0), {}, 100, 25, true).fits);
    EXPECT_EQ(drawPlayer(replay, frameAt(replay, 0), {}, 1, 1, true).rows.size(), 1U);

    const TraceRecord six = recordOf({7, 2, 3, 8, 9, 1});
    const Replay worked = makeReplay(six);
    EXPECT_TRUE(drawPlayer(worked, frameAt(worked, 0), {}, 60, 20, true).fits) << "a tmux pane";
    EXPECT_FALSE(drawPlayer(worked, frameAt(worked, 0), {}, 19, 60, true).fits) << "too narrow";
    const std::regex needs("this needs ([0-9]+)x([0-9]+)");
    for (const auto& [columns, rows] : {std::pair{20, 5}, {40, 10}, {60, 12}, {80, 8}, {19, 30}}) {
        const PlayerScreen small = drawPlayer(worked, frameAt(worked, 0), {}, columns, rows, true);
        ASSERT_FALSE(small.fits) << columns << "x" << rows;
        const std::string text = screenText(small);
        std::string flat = text;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        std::smatch match;
        ASSERT_TRUE(std::regex_search(flat, match, needs)) << text;
        EXPECT_LE(small.rows.size(), static_cast<std::size_t>(rows)) << text;
        EXPECT_NE(text.find("press q."), std::string::npos) << "cut short: " << text;
        const int width = std::stoi(match[1]);
        const int height = std::stoi(match[2]);
        EXPECT_EQ(width, std::max(columns, 20)) << text;
        EXPECT_TRUE(drawPlayer(worked, frameAt(worked, 0), {}, width, height, true).fits) << text;
        EXPECT_FALSE(drawPlayer(worked, frameAt(worked, 0), {}, width, height - 1, true).fits)
            << text;
    }
}

// The zero line stands where the values' share of the rows puts it, rounded to the
// nearest, unless the row beside it draws them larger.
TEST(PlayerScreen, PutsTheZeroLineByTheShareOfEachSide)
{
    EXPECT_EQ(rowsAboveZero(10, -1, 2), 7) << "6.7 rows above";
    EXPECT_EQ(rowsAboveZero(10, -2, 1), 3) << "3.3 rows above";
    EXPECT_EQ(rowsAboveZero(10, 0, 5), 10);
    EXPECT_EQ(rowsAboveZero(10, -5, 0), 0);
    EXPECT_EQ(rowsAboveZero(10, -1, 1000), 9) << "a row for the negative values";
    EXPECT_EQ(rowsAboveZero(10, -1000, 1), 1) << "a row for the positive values";
    // 5 and -3 in 4 rows: by their shares 3 rows and 1, 5 then 2.7 eighths a unit; 2 and 2
    // draw them larger, at 3.2.
    EXPECT_EQ(rowsAboveZero(4, -3, 5), 2) << "the split of the larger scale";
    EXPECT_DOUBLE_EQ(eighthsPerUnit(4, 2, -3, 5), 3.2);
    EXPECT_DOUBLE_EQ(eighthsPerUnit(4, 4, 0, 5), 6.4) << "one sign: its rows";
    EXPECT_DOUBLE_EQ(eighthsPerUnit(4, 0, -2, 0), 16.0);
    EXPECT_DOUBLE_EQ(eighthsPerUnit(4, 0, 0, 0), 8.0) << "no bars";
}

// A bar's cells from the zero line out: whole ones, then the part; a negative bar's part is
// the top of its cell, drawn reversed.
TEST(PlayerScreen, FillsEachBarByEighthsOnBothSides)
{
    const auto glyphs = [](std::int32_t value, int eighths, bool unicode) {
        std::string text;
        for (const Cell& cell : barCells(value, eighths, stylePlain, unicode)) {
            text += cell.glyph + ((cell.style & styleReverse) != 0 ? "r" : "") + "|";
        }
        return text;
    };
    EXPECT_EQ(glyphs(5, 13, true), "█|▅|");
    EXPECT_EQ(glyphs(-5, 13, true), "█|▃r|") << "five eighths of the top of a cell";
    EXPECT_EQ(glyphs(-1, 1, true), "▇r|") << "one eighth, at the top";
    EXPECT_EQ(glyphs(-1, 7, true), "▁r|");
    EXPECT_EQ(glyphs(3, 16, true), "█|█|");
    EXPECT_EQ(glyphs(0, 0, true), "");
    EXPECT_EQ(glyphs(5, 12, false), "#|#|") << "half a cell is seen as much";
    EXPECT_EQ(glyphs(-5, 11, false), "#|.|");
}

// Every key, each row of the table of keys a line in the window's width.
TEST(PlayerScreen, HelpListsEveryKey)
{
    const std::string help = screenText(drawHelp(60, 40, true));
    std::vector<std::string> lines = playerKeyLines(KeyNames::symbols, KeyMode::watching);
    EXPECT_EQ(lines.size(), 18U);
    lines.insert(lines.end(),
                 {"→ l ",
                  "← h ",
                  "↓ j n PgDn  the end of the next pass",
                  "↑ k p PgUp  the end of the pass before",
                  "Home g",
                  "End G",
                  ":",
                  "Enter",
                  "Space",
                  "+ =",
                  "Ctrl-L",
                  "? F1",
                  "Esc         close the list of keys",
                  "Backspace",
                  "q Ctrl-D"});
    for (const std::string& key : lines) {
        EXPECT_NE(help.find(key), std::string::npos) << key << " in\n" << help;
    }
    // Below them, under a heading of their own, the keys of sorting it yourself.
    const std::string tall = screenText(drawHelp(60, 30, true));
    const std::size_t heading = tall.find("While sorting it yourself");
    ASSERT_NE(heading, std::string::npos) << tall;
    EXPECT_GT(tall.find("k           keep the pair under the cursor"), heading) << tall;
    EXPECT_GT(tall.find("u           take the wrong move back"), heading) << tall;
    EXPECT_EQ(screenText(drawHelp(60, 20, false)).find('\xe2'), std::string::npos);
    EXPECT_EQ(drawHelp(30, 5, true).rows.size(), 5U);
}

// While a step is typed after ':', the keys line asks for it; otherwise it fits 60 columns.
TEST(PlayerScreen, KeysLineFitsSixtyColumnsOrAsksForTheStep)
{
    const TraceRecord six = recordOf({7, 2, 3, 8, 9, 1});
    const Replay worked = makeReplay(six);
    for (const bool unicode : {true, false}) {
        const PlayerState fastest{30, true, std::nullopt};
        const PlayerScreen screen =
            drawPlayer(worked, frameAt(worked, 3), fastest, 60, 24, unicode);
        const std::string text = screenText(screen);
        EXPECT_NE(text.find("? help"), std::string::npos) << text;
        EXPECT_NE(text.rfind("q quit\n"), std::string::npos) << "on one line: " << text;
    }
    const PlayerState typing{2, false, std::string("12")};
    const std::string text =
        screenText(drawPlayer(worked, frameAt(worked, 3), typing, 80, 24, true));
    EXPECT_NE(text.find("Go to step: 12_"), std::string::npos) << text;
}

}  // namespace

namespace {

// The zero line: the first row that starts with the rule, the values' chart above it.
std::size_t zeroLine(const PlayerScreen& screen, const std::string& rule = "─")
{
    std::size_t zero = 0;
    while (zero < screen.rows.size() && screen.rows[zero].back().glyph != rule) {
        ++zero;
    }
    return zero;
}

// The height of the bar in column, in eighths of a row: above the zero line a full block is
// 8 and a lower part its eighths; below it (negative) a reversed lower part is the eighths
// it leaves.
int barEighths(const PlayerScreen& screen, std::size_t column)
{
    const std::vector<std::string> parts = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
    const auto eighths = [&](const Cell& cell) {
        const auto found = std::find(parts.begin(), parts.end(), cell.glyph);
        const int lower = found == parts.end() ? 0 : static_cast<int>(found - parts.begin()) + 1;
        return (cell.style & styleReverse) != 0 ? 8 - lower : lower;
    };
    const std::size_t zero = zeroLine(screen);
    int height = 0;
    for (std::size_t row = zero; row-- > 0 && eighths(screen.rows[row][column]) > 0;) {
        height += eighths(screen.rows[row][column]);
    }
    for (std::size_t row = zero + 1;
         row < screen.rows.size() && eighths(screen.rows[row][column]) > 0;
         ++row) {
        height -= eighths(screen.rows[row][column]);
    }
    return height;
}

}  // namespace

// Every bar at its true height to the eighth, on both sides of zero: one scale for both,
// at which the largest of the side that limits fills its rows, whatever rows the window
// has; a value too small for an eighth keeps one.
TEST(PlayerScreen, DrawsEachBarAtItsTrueHeightOnBothSides)
{
    const std::vector<std::vector<std::int32_t>> inputs = {
        {10, -10}, {10, -10, 5, -5}, {3, -1000, 7}, {1, 2, -3, 9, -9, 0, 4}, {-7, 100, 1, -1}};
    for (const std::vector<std::int32_t>& values : inputs) {
        const TraceRecord record = recordOf(values);
        const Replay replay = makeReplay(record);
        for (const int rows : {18, 19, 24, 31, 40}) {
            const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, rows, true);
            ASSERT_TRUE(screen.fits) << rows;
            const int count = static_cast<int>(values.size());
            const int slot = std::min(8, 80 / count);
            const int left = (80 - slot * count) / 2;
            std::vector<int> heights;
            double scale = 0;
            for (int i = 0; i < count; ++i) {
                const int column = left + i * slot;
                heights.push_back(barEighths(screen, static_cast<std::size_t>(column)));
                const auto v = static_cast<double>(values[static_cast<std::size_t>(i)]);
                if (v != 0) {
                    scale = std::max(scale, std::abs(heights.back()) / std::abs(v));
                }
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                const double wanted = values[i] * scale;
                const double least = values[i] > 0 ? 1 : values[i] < 0 ? -1 : 0;
                EXPECT_LE(std::abs(heights[i] - wanted),
                          std::max(0.5, std::abs(least - wanted)) + 1e-9)
                    << testing::PrintToString(values) << " in 80x" << rows << ": " << values[i]
                    << " is " << heights[i] << " eighths, not " << wanted << "\n"
                    << screenText(screen);
            }
            if (values == std::vector<std::int32_t>{10, -10}) {
                EXPECT_EQ(heights[0], -heights[1]) << rows << "\n" << screenText(screen);
            }
        }
    }
}

// A 0 has no bar: it is marked on the zero line, in its columns only.
TEST(PlayerScreen, MarksAZeroOnTheZeroLine)
{
    const TraceRecord record = recordOf({3, 0, -2});
    const Replay replay = makeReplay(record);
    for (const bool unicode : {true, false}) {
        const PlayerScreen screen = drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, unicode);
        const std::string rule = unicode ? "─" : "-";
        const std::vector<Cell>& line = screen.rows[zeroLine(screen, rule)];
        std::string marks;
        for (const Cell& cell : line) {
            marks += cell.glyph == rule ? "." : cell.glyph == (unicode ? "━" : "o") ? "0" : "?";
        }
        // Three slots of 8 from column 28, the zero's bar 7 wide from column 36.
        EXPECT_EQ(marks, std::string(36, '.') + std::string(7, '0') + std::string(37, '.'));
    }
}

// Values too wide for their columns are listed with their positions, at every step on as
// many rows, so that each value is read and the chart stands still; the pair compared is
// spelled out besides. Where the list would leave the bars too few rows, the window is too
// small, and says the size that shows the list whole.
TEST(PlayerScreen, ListsTheValuesTooWideForTheirColumns)
{
    const std::vector<std::int32_t> values = {1234567890, 0, 5};
    const TraceRecord record = recordOf(values);
    const Replay replay = makeReplay(record);
    const std::size_t zero = zeroLine(drawPlayer(replay, frameAt(replay, 0), {}, 80, 24, true));
    for (std::int64_t k = 0; k <= lastStep(replay); ++k) {
        const Frame frame = frameAt(replay, k);
        const PlayerScreen screen = drawPlayer(replay, frame, {}, 80, 24, true);
        const std::string text = screenText(screen);
        std::string listed;
        for (std::size_t i = 0; i < frame.values.size(); ++i) {
            listed += "[" + std::to_string(i) + "] " + std::to_string(frame.values[i]);
            listed += std::string(16 - listed.size() % 16, ' ');
        }
        listed.erase(listed.find_last_not_of(' ') + 1);
        EXPECT_NE(text.find("\n" + listed + "\n"), std::string::npos) << "step " << k << "\n"
                                                                      << text;
        EXPECT_EQ(zeroLine(screen), zero) << "step " << k;
    }
    // Two hundred values of ten digits: their list takes more rows than the window leaves.
    const TraceRecord wide = recordOf(std::vector<std::int32_t>(200, -2000000000));
    const Replay replayWide = makeReplay(wide);
    const std::string text =
        screenText(drawPlayer(replayWide, frameAt(replayWide, 1), {}, 200, 30, true));
    EXPECT_EQ(text, "The window is 200x30; this needs 200x36. Make it larger, or press q.\n");
    const std::string enough =
        screenText(drawPlayer(replayWide, frameAt(replayWide, 1), {}, 200, 36, true));
    EXPECT_NE(enough.find("[199] -2000000000"), std::string::npos) << enough;
    EXPECT_NE(enough.find("[1] -2000000000: 0 greater before it"), std::string::npos) << enough;
}

// c puts a line for each of the four forms between the why line and the legend; in a
// window too small for them the chart stays, and the keys' line says so, the size that
// would do, and that c again goes back.
TEST(PlayerScreen, PutsTheFormsAboveTheLegendOrSaysThereIsNoRoom)
{
    const TraceRecord six = recordOf({7, 2, 3, 8, 9, 1});
    const Replay worked = makeReplay(six);
    PlayerState forms;
    forms.showsForms = true;
    std::istringstream lines(
        screenText(drawPlayer(worked, frameAt(worked, 3), forms, 80, 30, true)));
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
        shown.push_back(line);
    }
    const auto legend = std::find(
        shown.begin(), shown.end(), "^ compared  x exchanged  = settled  | the pass's last");
    ASSERT_NE(legend, shown.end());
    ASSERT_GE(legend - shown.begin(), 6);
    EXPECT_EQ(legend[-4].rfind("textbook: ", 0), 0U) << legend[-4];
    EXPECT_EQ(legend[-3].rfind("early end only: ", 0), 0U) << legend[-3];
    EXPECT_EQ(legend[-2].rfind("shorter passes only: ", 0), 0U) << legend[-2];
    EXPECT_EQ(legend[-1].rfind("both (this sort): ", 0), 0U) << legend[-1];
    EXPECT_EQ(legend[-5], "so 6 passes (1 + 5).") << "the why line's end";

    const PlayerScreen small = drawPlayer(worked, frameAt(worked, 3), forms, 80, 18, true);
    ASSERT_TRUE(small.fits) << "the chart stays";
    const std::string text = screenText(small);
    const std::regex note("\nNo room for the four forms \\(80x([0-9]+)\\); c again goes back\n$");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, note)) << text;
    EXPECT_EQ(text.find("textbook:"), std::string::npos) << text;
    EXPECT_NE(text.find("compares [2] 7 < [3] 8: kept"), std::string::npos) << text;
    const int rows = std::stoi(match[1]);
    const std::string enough =
        screenText(drawPlayer(worked, frameAt(worked, 3), forms, 80, rows, true));
    EXPECT_NE(enough.find("textbook:"), std::string::npos) << enough;
    EXPECT_NE(screenText(drawPlayer(worked, frameAt(worked, 3), forms, 80, rows - 1, true))
                  .find("No room for the four forms"),
              std::string::npos);
    // Too small for the chart too: it asks at once for the size that shows the forms.
    EXPECT_EQ(screenText(drawPlayer(worked, frameAt(worked, 3), forms, 80, 12, true)),
              screenText(tooSmallScreen(80, 12, 80, rows)));
}

// The size that a window too small for a step asks for, "" where the step fits.
std::string askedSize(const PlayerScreen& screen)
{
    std::string text = screenText(screen);
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::smatch match;
    return std::regex_search(text, match, std::regex("this needs ([0-9]+x[0-9]+)")) ? match[1].str()
                                                                                    : "";
}

// Whether every value of frame can be read on screen: in a row of nothing but the numbers,
// under the bars, or as "[i] v" in the list of the values.
bool everyValueRead(const PlayerScreen& screen, const Frame& frame)
{
    std::vector<std::string> numbers;
    for (const std::int32_t v : frame.values) {
        numbers.push_back(std::to_string(v));
    }
    std::istringstream lines(screenText(screen));
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream row(line);
        std::vector<std::string> inRow;
        for (std::string word; row >> word;) {
            inRow.push_back(word);
        }
        if (inRow == numbers) {
            return true;
        }
        words.insert(words.end(), inRow.begin(), inRow.end());
    }
    std::size_t listed = 0;
    for (std::size_t w = 0; w + 1 < words.size(); ++w) {
        if (listed < numbers.size() && words[w] == "[" + std::to_string(listed) + "]" &&
            words[w + 1] == numbers[listed]) {
            ++listed;
        }
    }
    return listed == numbers.size();
}

// For inputs of every kind in the windows of a laptop, a tmux pane and smaller, with and
// without the four forms: the window fits every step or none, and then asks at every step
// for the one size that shows every step, the forms' too where they are shown; that size is
// just enough; and wherever a step fits, each value can be read.
TEST(PlayerScreen, AsksForOneSizeThatShowsEveryStepAndEveryValue)
{
    std::vector<std::int32_t> twoDigits;
    std::vector<std::int32_t> forty;
    for (std::int32_t i = 0; i < 40; ++i) {
        forty.push_back((i * 17) % 40 + 1);
        if (i < 18) {
            twoDigits.push_back(i % 2 == 0 ? 90 - i * 4 : -(10 + i * 5));
        }
    }
    const std::vector<std::vector<std::int32_t>> inputs = {
        {7, 2, 3, 8, 9, 1},
        twoDigits,
        forty,
        {1234567890, -1234567890, 5, 0, 2147483647, -2147483648, 99},
        {2147483647, -5, 3},
        {-2147483648, 5, 3},
        {3, 1, 2},
        {5},
    };
    const std::vector<std::pair<int, int>> sizes = {
        {80, 24}, {60, 20}, {50, 18}, {50, 21}, {50, 22}, {40, 30}, {20, 12}};
    for (const std::vector<std::int32_t>& values : inputs) {
        const TraceRecord record = recordOf(values);
        const Replay replay = makeReplay(record);
        for (const bool forms : {false, true}) {
            PlayerState state;
            state.showsForms = forms;
            for (const auto& [columns, rows] : sizes) {
                SCOPED_TRACE(std::to_string(values.size()) + " values from " +
                             std::to_string(values.front()) + " in " + std::to_string(columns) +
                             "x" + std::to_string(rows) + (forms ? " with the forms" : ""));
                std::set<std::string> asked;
                std::set<bool> fits;
                // Every step, or some 80 of a long sort with its first and last.
                const std::int64_t stride = std::max<std::int64_t>(1, lastStep(replay) / 80);
                for (std::int64_t k = 0; k <= lastStep(replay);
                     k = k == lastStep(replay) ? k + 1 : std::min(k + stride, lastStep(replay))) {
                    const Frame frame = frameAt(replay, k);
                    const PlayerScreen screen =
                        drawPlayer(replay, frame, state, columns, rows, true);
                    const std::string text = screenText(screen);
                    fits.insert(screen.fits);
                    asked.insert(screen.fits ? "" : askedSize(screen));
                    if (screen.fits) {
                        EXPECT_TRUE(everyValueRead(screen, frame)) << "step " << k << "\n" << text;
                        // The forms that do not fit say the size that shows them.
                        std::string flat = text;
                        std::replace(flat.begin(), flat.end(), '\n', ' ');
                        std::smatch note;
                        if (std::regex_search(
                                flat,
                                note,
                                std::regex("No room for the four forms \\(([0-9x]+)\\)"))) {
                            asked.insert(note[1].str());
                        }
                    }
                }
                EXPECT_EQ(fits.size(), 1U) << "some steps fit, some do not";
                asked.erase("");
                std::string askedFor;
                for (const std::string& size : asked) {
                    askedFor += size + " ";
                }
                ASSERT_LE(asked.size(), 1U) << askedFor;
                if (asked.empty()) {
                    continue;
                }
                const std::string size = *asked.begin();
                const int width = std::stoi(size);
                const int height = std::stoi(size.substr(size.find('x') + 1));
                bool oneFewer = true;
                for (std::int64_t k = 0; k <= lastStep(replay);
                     k = k == lastStep(replay) ? k + 1 : std::min(k + stride, lastStep(replay))) {
                    const Frame frame = frameAt(replay, k);
                    const PlayerScreen screen =
                        drawPlayer(replay, frame, state, width, height, true);
                    const std::string text = screenText(screen);
                    EXPECT_TRUE(screen.fits) << size << ", step " << k << "\n" << text;
                    EXPECT_EQ(text.find("No room"), std::string::npos) << size << "\n" << text;
                    EXPECT_TRUE(everyValueRead(screen, frame)) << size << ", step " << k << "\n"
                                                               << text;
                    if (oneFewer) {
                        const PlayerScreen fewer =
                            drawPlayer(replay, frame, state, width, height - 1, true);
                        oneFewer =
                            fewer.fits && screenText(fewer).find("No room") == std::string::npos;
                    }
                }
                EXPECT_FALSE(oneFewer) << size << " is more than every step needs";
            }
        }
    }
}

// The list of keys in a window of any size: whole where it fits; else in pages, each as
// tall as the window and ending in a row that says which page it is and the keys to the
// others, the pages together the whole list in its order.
TEST(PlayerScreen, HelpTurnsItsPagesInAnyWindow)
{
    for (const auto& [columns, rows] :
         {std::pair{80, 24}, {60, 20}, {50, 18}, {40, 10}, {30, 5}, {80, 40}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        const std::string whole = screenText(drawHelp(columns, 200, true));
        const std::int32_t pages = helpPages(columns, rows, true);
        const auto lines = static_cast<int>(std::count(whole.begin(), whole.end(), '\n'));
        EXPECT_EQ(pages == 1, lines <= rows) << whole;
        std::string joined;
        for (std::int32_t page = 0; page < pages; ++page) {
            const PlayerScreen screen = drawHelp(columns, rows, true, page);
            EXPECT_EQ(screen.rows.size(), static_cast<std::size_t>(pages == 1 ? lines : rows));
            std::string text = screenText(screen);
            if (pages > 1) {
                const std::size_t footer =
                    text.rfind("Page " + std::to_string(page + 1) + " of " + std::to_string(pages));
                ASSERT_NE(footer, std::string::npos) << text;
                std::string said = text.substr(footer);
                std::replace(said.begin(), said.end(), '\n', ' ');
                const bool last = page + 1 == pages;
                EXPECT_EQ(said.find(", the last") != std::string::npos, last) << said;
                EXPECT_EQ(said.find("PgDn or Space goes on") != std::string::npos, !last) << said;
                EXPECT_NE(said.find("PgUp goes back"), std::string::npos) << said;
                text.erase(footer);
            }
            joined += text;
        }
        // Each page ends where a key's lines do, so that they stand together: the rows after
        // are blank.
        const auto unblank = [](std::string text) {
            for (std::size_t blank = text.find("\n\n"); blank != std::string::npos;
                 blank = text.find("\n\n")) {
                text.erase(blank, 1);
            }
            return text;
        };
        EXPECT_EQ(unblank(joined), unblank(whole));
        EXPECT_NE(joined.find("\nu "), std::string::npos) << "the last key listed";
        // A page past the last, left by a window made larger, is the last.
        EXPECT_EQ(screenText(drawHelp(columns, rows, true, pages + 3)),
                  screenText(drawHelp(columns, rows, true, pages - 1)));
    }
}

// Where the terminal's font lacks the eighths (the Linux console), the bars' tops are drawn
// as without unicode, '#' at least half a cell and '.' less, whichever side of the zero
// line; a 0's mark is 'o'; full cells, the zero line and every other cell stay.
TEST(PlayerScreen, DrawsTheTopsInASCIIWhereTheFontLacksTheEighths)
{
    const std::vector<std::pair<Cell, Cell>> cells = {
        {{"▁", stylePlain}, {".", stylePlain}},
        {{"▃", styleCompared}, {".", styleCompared}},
        {{"▄", stylePlain}, {"#", stylePlain}},
        {{"▇", styleExchanged}, {"#", styleExchanged}},
        {{"▇", styleReverse}, {".", stylePlain}},  // one eighth at the top of a cell
        {{"▄", styleReverse | styleCompared}, {"#", styleCompared}},
        {{"▁", styleReverse}, {"#", stylePlain}},
        {{"█", stylePlain}, {"█", stylePlain}},
        {{"━", styleCompared}, {"o", styleCompared}},
        {{"─", stylePlain}, {"─", stylePlain}},
        {{"→", stylePlain}, {"→", stylePlain}},
        {{"x", styleExchanged}, {"x", styleExchanged}},
    };
    for (const auto& [cell, shown] : cells) {
        const Cell drawn = withoutEighths(cell);
        EXPECT_EQ(drawn.glyph, shown.glyph) << cell.glyph << " " << int{cell.style};
        EXPECT_EQ(int{drawn.style}, int{shown.style}) << cell.glyph << " " << int{cell.style};
    }
    for (const char* term : {"linux", "linux-16color", "linux-basic"}) {
        EXPECT_FALSE(fontHasEighths(term)) << term;
    }
    for (const char* term : {"xterm-256color", "screen", "tmux-256color", "vt100", "", "linuxx"}) {
        EXPECT_TRUE(fontHasEighths(term)) << term;
    }
}
