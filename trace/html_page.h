#ifndef HTML_PAGE_H
#define HTML_PAGE_H

#include <string>

#include "trace_record.h"

// htmlPage is one self-contained HTML document that replays the record step by step: the
// page's markup, style and script, the record as the JSON of traceJson, and the sort's
// code. It loads nothing from anywhere, and its Content-Security-Policy allows nothing but
// its own style and script. The record must hold its passes.
std::string htmlPage(const TraceRecord& record);

#endif
