#ifndef HTML_PAGE_H
#define HTML_PAGE_H

#include <string>
#include <string_view>

#include "core/trace_record.h"
#include "page/page_assets.h"

// htmlPage is one self-contained HTML document that replays the record step by step: the
// markup of assets with each {{name}} filled in by the style, the script, the record as
// the JSON of pageTraceJson, the sort's code, and, where the assets have one, the page's
// own sort as a WebAssembly module, which sorts values typed into the page. It loads
// nothing from anywhere, and its Content-Security-Policy allows nothing but its own style
// and script (and the compiling of its module). An unknown {{name}} is left out; the build
// refuses markup that has one. The record must hold its passes.
std::string htmlPage(const TraceRecord& record, const PageAssets& assets = builtInPageAssets());

// htmlLessonPage is htmlPage of record, the lesson's first exercise's, with one more element
// after the record's: <script type="application/json" id="lesson"> holding lessonJson, the
// lesson as lessonJson writes it (which no "</script>" can end). Where the markup has no
// record's element, the lesson's goes at the page's end.
std::string htmlLessonPage(const TraceRecord& record, const std::string& lessonJson,
                           const PageAssets& assets = builtInPageAssets());

// pageTitle is the title of htmlPage's page of record, in the language that bubble_trace
// speaks.
std::string pageTitle(const TraceRecord& record);

// base64 writes bytes in the base64 of RFC 4648, padded with '=', as the page reads its
// module and its policy names a digest. Cost: one pass, four characters for every three
// bytes.
std::string base64(std::string_view bytes);

// policyDigest is a SHA-256 digest given in hex as a Content-Security-Policy names it:
// "sha256-" and the base64 of its bytes.
std::string policyDigest(std::string_view hex);

#endif
