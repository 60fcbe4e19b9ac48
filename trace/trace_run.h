#ifndef TRACE_RUN_H
#define TRACE_RUN_H

#include <cstdint>
#include <ostream>
#include <vector>

#include "text_report.h"
#include "trace_record.h"

// traceSort sorts values, at most INT32_MAX of them, with the passes of sortValues, and
// returns the record of the run: the input, its predictions and the totals, and with
// keepPasses every pass and comparison too. When out is given it also writes the report
// of detail there as the sort runs (see TextReport), so that a long report needs no record.
TraceRecord traceSort(std::vector<std::int32_t>& values, std::ostream* out, Detail detail,
                      bool colour, bool keepPasses);

#endif
