#ifndef JSON_TRACE_H
#define JSON_TRACE_H

#include <string>

#include "core/trace_record.h"

// traceJson writes the record as one JSON document (the README lists its fields): its
// "format", 1; the count and the input; each pass with its bound, its comparisons, the
// array after it and where its settled tail starts; the predictions and the figures behind
// them; the totals. With summary it holds only the count, the predictions and the totals,
// and the record need not hold its passes. The document ends with a newline.
std::string traceJson(const TraceRecord& record, bool summary);

// pageTraceJson writes the record as the page embeds it: the document of traceJson, but a
// pass holds, in place of its comparisons and the array after it, "exchanged": a '1' or a
// '0' for each of its comparisons, in order, for exchanged or kept. Comparison j of a pass
// is of positions j and j + 1, and the page finds their values by making the record's
// exchanges on the input, so the page of 200 values of any size stays small. The record
// must hold its passes.
std::string pageTraceJson(const TraceRecord& record);

#endif
