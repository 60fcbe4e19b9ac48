#ifndef JSON_TRACE_H
#define JSON_TRACE_H

#include <string>

#include "trace_record.h"

// traceJson writes the record as one JSON document (the README lists its fields): its
// "format", 1; the count and the input; each pass with its bound, its comparisons, the
// array after it and where its settled tail starts; the predictions and the figures behind
// them; the totals. With summary it holds only the count, the predictions and the totals,
// and the record need not hold its passes. The document ends with a newline.
std::string traceJson(const TraceRecord& record, bool summary);

#endif
