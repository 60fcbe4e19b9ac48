#ifndef JSON_TRACE_H
#define JSON_TRACE_H

#include <string>
#include <vector>

#include "core/trace_record.h"

// jsonFormat is the "format" of both documents, raised by a change that breaks a reader.
constexpr int jsonFormat = 2;

// traceJson writes the record as one JSON document (docs/json.md lists its fields): its
// "format"; the count and the input; each pass with its bound, its comparisons, the array
// after it and where its settled tail starts after it; the predictions and the figures
// behind them; the four forms, each pass with where its settled tail starts before it;
// the totals. With summary it holds only the count, the predictions, the forms without
// their passes and the totals, and the record need not hold its passes. The document ends
// with a newline.
std::string traceJson(const TraceRecord& record, bool summary);

// pageTraceJson writes the record as the page reads it, both from the page and from its
// module: the document of traceJson, but the passes of the program's sort and of each form
// are "packedPasses", a list for each field with an entry a pass ("bound", and the
// program's "settledFrom", a form's "settledBefore") and "exchangedBits":
// for each pass, its comparisons' flags, exchanged or kept, six to a character of base64's
// digits up to its last exchange (comparison j, of positions j and j + 1, is bit 5 - j % 6
// of digit j / 6; the comparisons after the string are kept). The form both, the program's
// own sort, leaves its passes out: they are the record's. The page finds each comparison's
// values by making the record's exchanges on the input, so the page of 200 values of any
// size stays small. The record must hold its passes.
std::string pageTraceJson(const TraceRecord& record);

// packedFlags writes the flags of one pass's comparisons, exchanged or kept, in order, as
// pageTraceJson's "exchangedBits" holds them: up to the last exchanged one, six to a digit
// of base64 ("A" to "Z", "a" to "z", "0" to "9", "+", "/"), comparison j being bit
// 5 - j % 6 (from the lowest) of digit j / 6, and the bits past the last comparison 0. A
// pass that exchanged nothing is "".
std::string packedFlags(const std::vector<bool>& exchanged);

#endif
