#ifndef SVG_PICTURE_H
#define SVG_PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/trace_record.h"

// svgPicture draws the record's input and the array after each of its passes as a
// standalone SVG document: a row of cells for each, each value coloured by its rank among
// the input's values (light for the smallest, dark for the largest), the settled tail on a
// grey band, a red line under each pair that the pass exchanged, and the values written in
// the cells when they fit; its title, totals, rows' labels and legend in the chosen language,
// the picture wide enough for them.
std::string svgPicture(const TraceRecord& record);

#endif
