#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/trace_sort.h"
#include "picture/svg_picture.h"

namespace {

struct Box {
    int left = 0;
    int right = 0;
};

// The boxes of one row of the picture: its cells in order, and its grey band, if any.
struct DrawnRow {
    std::vector<Box> cells;
    bool banded = false;
    // Stays at 0 to 0 unless banded is true, so check banded before reading it.
    Box band;
    std::vector<Box> exchangeLines;  // from x1 to x2
};

std::vector<DrawnRow> drawnRows(const std::string& svg)
{
    // Matches whole-number coordinates with the attributes in this order; a rectangle written
    // otherwise is not collected, which shows up as a wrong count of cells or a missing band.
    const std::regex rect(
        R"re(<rect class="(cell|settled)" x="(-?\d+)" y="-?\d+" width="(\d+)")re");
    const std::regex line(R"re(<line class="exchange" x1="(\d+)" y1="\d+" x2="(\d+)")re");
    std::vector<DrawnRow> rows;
    std::size_t at = 0;
    while ((at = svg.find(R"(<g class="row">)", at)) != std::string::npos) {
        const std::size_t end = svg.find("</g>", at);
        // The match iterators below point into this string, so it has to be a named variable that
        // outlives both loops.
        const std::string row = svg.substr(at, end - at);
        DrawnRow drawn;
        for (std::sregex_iterator match(row.begin(), row.end(), rect), last; match != last;
             ++match) {
            const int left = std::stoi((*match)[2]);
            const Box box{left, left + std::stoi((*match)[3])};
            if ((*match)[1] == "cell") {
                drawn.cells.push_back(box);
            } else {
                drawn.banded = true;
                drawn.band = box;
            }
        }
        for (std::sregex_iterator match(row.begin(), row.end(), line), last; match != last;
             ++match) {
            drawn.exchangeLines.push_back({std::stoi((*match)[1]), std::stoi((*match)[2])});
        }
        rows.push_back(drawn);
        at = end;
    }
    return rows;
}

// The grey band holds exactly the values known to be in place: from the bound of a pass
// that exchanged something, and the whole array after a pass that exchanged nothing.
TEST(SvgPicture, TheGreyBandCoversExactlyTheSettledValues)
{
    struct Case {
        std::vector<std::int32_t> values;
        std::vector<std::int32_t> settledFrom;  // for each row, the input first
    };
    // With {2, 1, 3, 4}, the first pass exchanges 2 and 1 and settles index 3; the second
    // exchanges nothing, so everything from 0 is settled: 4, 3, 0.
    const std::vector<Case> cases = {
        {{7, 2, 3, 8, 9, 1}, {6, 5, 4, 3, 2, 1, 0}},
        {{2, 1, 3, 4}, {4, 3, 0}},
        {{1, 2, 3}, {3, 0}},
        {{5}, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values = c.values;
        const TraceRecord record = traceSort(values, true);

        const std::vector<DrawnRow> rows = drawnRows(svgPicture(record));

        ASSERT_EQ(rows.size(), c.settledFrom.size()) << c.values.size() << " values";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const DrawnRow& row = rows[r];
            ASSERT_EQ(row.cells.size(), c.values.size());
            const auto settled = static_cast<std::size_t>(c.settledFrom[r]);
            EXPECT_EQ(row.banded, settled < c.values.size()) << "row " << r;
            for (std::size_t i = 0; row.banded && i < row.cells.size(); ++i) {
                const Box& cell = row.cells[i];
                // The centre decides whether a cell counts as covered; the last check then
                // requires the band to extend beyond both edges of such a cell.
                const int centre = (cell.left + cell.right) / 2;
                const bool covered = row.band.left < centre && centre < row.band.right;
                EXPECT_EQ(covered, i >= settled) << "row " << r << ", cell " << i;
                EXPECT_TRUE(!covered || (row.band.left < cell.left && cell.right < row.band.right))
                    << "row " << r << ", cell " << i << " sticks out of the band";
            }
        }
    }
}

// A red line joins the middles of exactly the two cells that a pass exchanged.
TEST(SvgPicture, EachExchangeLineJoinsTheTwoCellsExchanged)
{
    std::vector<std::int32_t> values = {7, 2, 3, 8, 9, 1};
    const TraceRecord record = traceSort(values, true);

    const std::vector<DrawnRow> rows = drawnRows(svgPicture(record));

    // The left index of each exchanged pair, row by row. The first pass turns 7 2 3 8 9 1 into 2 3
    // 7 8 1 9 by exchanging at 0, 1 and 4; then the 1 moves left one place per pass, and the last
    // pass finds nothing to exchange.
    const std::vector<std::vector<std::size_t>> exchangedAt = {
        {}, {0, 1, 4}, {3}, {2}, {1}, {0}, {}};
    ASSERT_EQ(rows.size(), exchangedAt.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].exchangeLines.size(), exchangedAt[r].size()) << "row " << r;
        for (std::size_t k = 0; k < exchangedAt[r].size(); ++k) {
            const std::size_t i = exchangedAt[r][k];
            const auto middle = [&](std::size_t cell) {
                return (rows[r].cells[cell].left + rows[r].cells[cell].right) / 2;
            };
            EXPECT_EQ(rows[r].exchangeLines[k].left, middle(i)) << "row " << r;
            EXPECT_EQ(rows[r].exchangeLines[k].right, middle(i + 1)) << "row " << r;
        }
    }
}

}  // namespace

// The words count in the singular and the plural, and the picture is as wide as its
// longest line needs, however few the values.
TEST(SvgPicture, SaysItsCountsInTheSingularAndThePluralAndHasRoomForItsWords)
{
    const struct {
        std::vector<std::int32_t> values;
        std::vector<std::string> texts;
    } cases[] = {
        {{5}, {">Bubble sort of 1 value<", ">1 pass, 0 comparisons, 0 exchanges<", ">pass 1<"}},
        {{2, 1}, {">Bubble sort of 2 values<", ">2 passes, 1 comparison, 1 exchange<"}},
        {{3, 2, 1}, {">3 passes, 3 comparisons, 3 exchanges<", ">input<", ">pass 3<"}},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> values = c.values;
        const std::string svg = svgPicture(traceSort(values, true));
        for (const std::string& text : c.texts) {
            EXPECT_NE(svg.find(text), std::string::npos) << text;
        }
        EXPECT_NE(svg.find(R"(xml:lang="en")"), std::string::npos);
        // The legend's longest line, some 71 characters of at most 7.2 pixels each.
        const std::smatch width = [&] {
            std::smatch match;
            std::regex_search(svg, match, std::regex(R"re(<svg [^>]*width="(\d+)")re"));
            return match;
        }();
        EXPECT_GE(std::stoi(width[1]), 71 * 36 / 5 + 8) << c.values.size();
    }
}
