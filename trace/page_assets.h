#ifndef PAGE_ASSETS_H
#define PAGE_ASSETS_H

#include <string_view>

// The page's files from trace/page and the sort's code from src/array_routines.h, as they
// stood when the program was built (the code with <, > and & written as HTML wants them),
// and the digests of the style and the script ("sha256-" and base64) that the page's
// Content-Security-Policy allows.
extern const std::string_view pageMarkup;
extern const std::string_view pageStyle;
extern const std::string_view pageScript;
extern const std::string_view pageSortSource;
extern const std::string_view pageStyleHash;
extern const std::string_view pageScriptHash;
// The page's own sort, trace/browser/trace_module.cpp and the sources it shares with
// bubble_trace built as a WebAssembly module; empty in a build without the toolchain for it.
extern const std::string_view pageModule;

#endif
