#ifndef TRACE_RUN_H
#define TRACE_RUN_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "observed_sort.h"
#include "svg_picture.h"
#include "text_report.h"

// traceSort sorts values, at most INT32_MAX of them, with the passes of sortValues and
// writes the report of detail to out as it goes (see TextReport). With picture, it also
// fills *picture with the rows to draw: the input, then the array after each pass. It
// returns what the sort did.
SortCounts traceSort(std::vector<std::int32_t>& values, std::ostream& out, Detail detail,
                     bool colour, std::vector<PictureRow>* picture);

#endif
