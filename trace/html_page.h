#ifndef HTML_PAGE_H
#define HTML_PAGE_H

#include <string>
#include <string_view>

#include "trace_record.h"

// htmlPage is one self-contained HTML document that replays the record step by step: the
// page's markup, style and script, the record as the JSON of pageTraceJson, the sort's
// code, and, where the build has it, the page's own sort as a WebAssembly module, which
// sorts values typed into the page. It loads nothing from anywhere, and its
// Content-Security-Policy allows nothing but its own style and script (and the compiling
// of its module). The record must hold its passes.
std::string htmlPage(const TraceRecord& record);

// base64 writes bytes in the base64 of RFC 4648, padded with '=', as the page reads its
// module. Cost: one pass, four characters for every three bytes.
std::string base64(std::string_view bytes);

#endif
