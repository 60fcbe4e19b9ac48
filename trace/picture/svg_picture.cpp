/*
 * Builds the whole picture as one string of SVG text, in a single call that leaves the record
 * unchanged. pictureWords and rowsOf both walk the record in the same order, the input first and
 * then the passes, and svgPicture pairs their results by index, so the two must stay in step. The
 * sizes follow from one another: the number of values gives the cell width, that gives the height,
 * gap and font, and the words measured in that font settle the canvas. Only then is the markup
 * written, back to front, because SVG paints later elements over earlier ones.
 */
#include "picture/svg_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/catalog.h"

namespace {

// Channels run from 0 to 255 but are doubles, so that colourAt rounds only once, after mixing two
// stops.
struct Colour {
    double red;
    double green;
    double blue;
};

// The viridis scale, from its light end to its dark end.
constexpr std::array<Colour, 5> scale = {{
    {0xfd, 0xe7, 0x25},
    {0x5e, 0xc9, 0x62},
    {0x21, 0x91, 0x8c},
    {0x3b, 0x52, 0x8b},
    {0x44, 0x01, 0x54},
}};

// The colour a fraction t of the way along the scale, t from 0 to 1.
std::string colourAt(double t)
{
    // The five stops bound four segments: place is the position in segments, low the stop before
    // it. For t = 0.125, place is 0.5 and low is 0, so red is halfway from 253 to 94, 173.5,
    // rounded to 174, and the result is "#aed844". At t = 1 place is 4, and the cap holds low at
    // 3, so that low + 1 is still a stop.
    const double place = std::clamp(t, 0.0, 1.0) * (scale.size() - 1);
    const auto low = std::min(static_cast<std::size_t>(place), scale.size() - 2);
    const double along = place - static_cast<double>(low);
    const auto mix = [&](double from, double to) {
        return static_cast<unsigned>(std::lround(from + (to - from) * along));
    };
    const char* const hex = "0123456789abcdef";
    std::string text = "#";
    for (const unsigned channel : {mix(scale[low].red, scale[low + 1].red),
                                   mix(scale[low].green, scale[low + 1].green),
                                   mix(scale[low].blue, scale[low + 1].blue)}) {
        text += hex[channel >> 4U];
        text += hex[channel & 0xfU];
    }
    return text;
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// textWidth is about how wide text is in a sans-serif font of size: its characters at
// three fifths of the size each, which no common face's letters pass on average.
int textWidth(const std::string& text, int size)
{
    // Multiplying before dividing matters in whole numbers, since 3 / 5 alone would be 0.
    return static_cast<int>(displayWidth(text)) * size * 3 / 5;
}

// PictureWords are the picture's words in the chosen language: its title, its totals, a
// label for each row and the legend's three lines.
struct PictureWords {
    std::string title;
    std::string totals;
    // Index 0 is the input and index k the array after pass k, as in rowsOf.
    std::vector<std::string> labels;
    std::array<std::string, 3> legend;
};

PictureWords pictureWords(const TraceRecord& record)
{
    const SortCounts& made = record.totals;
    PictureWords words;
    words.title = sayCount("Bubble sort of %1$s value",
                           "Bubble sort of %1$s values",
                           static_cast<std::int64_t>(record.input.size()));
    // Each count is put into words by its own sayCount, so each takes its own singular or plural
    // before the three are joined.
    words.totals =
        // TRANSLATORS: the picture's totals: "6 passes", "15 comparisons", "7 exchanges".
        sayIn("the picture's totals",
              "%1$s, %2$s, %3$s",
              {sayCount("%1$s pass", "%1$s passes", made.passes),
               sayCount("%1$s comparison", "%1$s comparisons", made.comparisons),
               sayCount("%1$s exchange", "%1$s exchanges", made.exchanges)});
    // TRANSLATORS: the label of the picture's first row, the values as given.
    words.labels.push_back(sayIn("a row of the picture", "input"));
    for (std::size_t pass = 1; pass <= record.passes.size(); ++pass) {
        // TRANSLATORS: the label of a row of the picture, the array after pass %1$s: "pass 3".
        words.labels.push_back(
            sayIn("a row of the picture", "pass %1$s", {number(static_cast<std::int64_t>(pass))}));
    }
    words.legend = {say("Colour: the value's rank, light for the smallest, dark for the largest."),
                    say("Grey band: the values known to be in their final places."),
                    say("Red line: a pair of neighbours that the pass exchanged.")};
    return words;
}

// One row of the picture: the input, or the array after a pass.
struct PictureRow {
    // A reference into the record, not a copy, so the record must outlive the row.
    const std::vector<std::int32_t>& values;
    std::vector<std::int32_t> exchangedAt;  // the position i of each pair (i, i + 1)
    // The first position of the settled tail; a value equal to the number of values means no band.
    std::int32_t settledFrom = 0;
};

std::vector<PictureRow> rowsOf(const TraceRecord& record)
{
    std::vector<PictureRow> rows;
    rows.push_back({record.input, {}, static_cast<std::int32_t>(record.input.size())});
    // pass must stay a reference: the row keeps a reference to pass.after, which would dangle if
    // the loop copied each pass.
    for (const PassRecord& pass : record.passes) {
        PictureRow row{pass.after, {}, pass.settledFrom};
        for (const Comparison& comparison : pass.comparisons) {
            if (comparison.exchanged) {
                row.exchangedAt.push_back(comparison.position);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string svgPicture(const TraceRecord& record)
{
    const std::vector<std::int32_t>& input = record.input;
    const std::vector<PictureRow> rows = rowsOf(record);
    const auto count = static_cast<std::int32_t>(input.size());
    std::vector<std::int32_t> sorted = input;
    std::sort(sorted.begin(), sorted.end());
    // Equal values share the rank of the first of them, and so one colour: for 5, 1, 5 the ranks
    // are 1, 0, 1.
    const auto rankOf = [&](std::int32_t value) {
        return std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin();
    };

    // Ten values give 90, cut to cells 36 wide and 28 high; a hundred give 9 by 9, with the font
    // raised from 4 to 6. An empty input takes 36 and avoids dividing by zero. The minimum of 4
    // keeps a cell visible once 2 is taken off its width below.
    const int cellWidth = std::clamp(count > 0 ? 900 / count : 36, 4, 36);
    const int cellHeight = std::clamp(cellWidth, 8, 28);
    const int gap = std::max(5, cellHeight / 3 + 2);
    const int fontSize = std::clamp(cellHeight * 11 / 20, 6, 12);
    const PictureWords words = pictureWords(record);
    int labelWidth = 64;
    for (const std::string& label : words.labels) {
        labelWidth = std::max(labelWidth, textWidth(label, fontSize) + 16);
    }
    // labelWidth must be final here, as the cells start where the labels' column ends.
    int width = std::max(labelWidth + count * cellWidth + 16, 440);
    width = std::max(width, textWidth(words.title, 14) + 16);
    width = std::max(width, textWidth(words.totals, 12) + 16);
    for (const std::string& line : words.legend) {
        width = std::max(width, textWidth(line, 12) + 16);
    }
    const int top = 50;
    const int rowHeight = cellHeight + gap;
    const int height = top + static_cast<int>(rows.size()) * rowHeight + 60;

    std::string svg = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      "\n"
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" +
                      number(width) + R"(" height=")" + number(height) + R"(" viewBox="0 0 )" +
                      number(width) + " " + number(height) +
                      R"(" font-family="sans-serif" xml:lang=")" +
                      // TRANSLATORS: the language's code, as a page's lang names it: "es", "pl".
                      sayIn("code of the language", "en") +
                      R"(">)"
                      "\n";
    svg += R"(<rect width="100%" height="100%" fill="#ffffff"/>)"
           "\n";
    svg += R"(<text x="8" y="18" font-size="14">)" + words.title + "</text>\n";
    svg += R"(<text x="8" y="34" font-size="12">)" + words.totals + "</text>\n";

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PictureRow& row = rows[r];
        const int y = top + static_cast<int>(r) * rowHeight;
        const auto x = [&](std::int32_t position) { return labelWidth + position * cellWidth; };
        svg += R"(<g class="row"><text x="8" y=")" + number(y + cellHeight / 2 + fontSize / 3) +
               R"(" font-size=")" + number(fontSize) + R"(">)";
        svg += words.labels[r] + "</text>";
        // The band is written before the cells so that it lies behind them, showing 3 units beyond
        // them on every side.
        if (row.settledFrom < count) {
            svg += R"(<rect class="settled" x=")" + number(x(row.settledFrom) - 3) + R"(" y=")" +
                   number(y - 3) + R"(" width=")" +
                   number((count - row.settledFrom) * cellWidth + 6) + R"(" height=")" +
                   number(cellHeight + 6) + R"(" fill="#c8c8c8"/>)";
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t value = row.values[static_cast<std::size_t>(i)];
            // A lone value would divide by zero, so it takes the light end of the scale.
            const double t = count > 1 ? static_cast<double>(rankOf(value)) / (count - 1) : 0.0;
            svg += "\n";
            svg += R"(<rect class="cell" x=")" + number(x(i) + 1) + R"(" y=")" + number(y) +
                   R"(" width=")" + number(cellWidth - 2) + R"(" height=")" + number(cellHeight) +
                   R"(" fill=")" + colourAt(t) + R"("/>)";
            const std::string text = number(value);
            // At width 36 and font 12, four characters need 28 + 4 and are written; five need 36 +
            // 4 and are left out. A minus sign counts as a character.
            if (static_cast<int>(text.size()) * fontSize * 3 / 5 + 4 <= cellWidth) {
                // An SVG text's y is its baseline, so a third of the font size below the middle
                // centres the digits by eye.
                svg += R"(<text x=")" + number(x(i) + cellWidth / 2) + R"(" y=")" +
                       number(y + cellHeight / 2 + fontSize / 3) + R"(" font-size=")" +
                       number(fontSize) + R"(" text-anchor="middle" fill=")" +
                       (t > 0.55 ? "#ffffff" : "#000000") + R"(">)" + text + "</text>";
            }
        }
        for (const std::int32_t i : row.exchangedAt) {
            // The line is 3 thick and centred 2 below the cells, so it ends within the gap, which
            // is at least 5.
            const int lineY = y + cellHeight + 2;
            svg += "\n";
            svg += R"(<line class="exchange" x1=")" + number(x(i) + cellWidth / 2) + R"(" y1=")" +
                   number(lineY) + R"(" x2=")" + number(x(i + 1) + cellWidth / 2) + R"(" y2=")" +
                   number(lineY) + R"(" stroke="#e0202a" stroke-width="3"/>)";
        }
        svg += "</g>\n";
    }
    for (std::size_t line = 0; line < words.legend.size(); ++line) {
        // The three baselines lie 44, 29 and 14 above the bottom edge, within the 60 that height
        // reserves under the rows.
        svg += R"(<text x="8" y=")" + number(height - 44 + 15 * static_cast<int>(line)) +
               R"(" font-size="12">)" + words.legend[line] + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}
