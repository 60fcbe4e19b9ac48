#ifndef SVG_PICTURE_H
#define SVG_PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "observed_sort.h"

// Above this many values bubble_trace draws no picture: the cells would be too thin to
// see, and the file would grow with the square of the count.
constexpr std::int32_t pictureLimit = 200;

// One row of the picture: the input, or the array after a pass.
struct PictureRow {
    std::vector<std::int32_t> values;
    // The position i of each pair (i, i + 1) that the pass exchanged; none for the input.
    std::vector<std::int32_t> exchangedAt;
    // The first position known to hold its final value; the count for the input.
    std::int32_t settledFrom = 0;
};

// svgPicture draws rows, the first of them the input, as a standalone SVG document: a row
// of cells for each, each value coloured by its rank among the input's values (light for
// the smallest, dark for the largest), the settled tail on a grey band, a red line under
// each pair that the pass exchanged, and the values written in the cells when they fit.
std::string svgPicture(const std::vector<PictureRow>& rows, const SortCounts& made);

#endif
