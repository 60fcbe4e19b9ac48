#ifndef PAGE_ASSETS_H
#define PAGE_ASSETS_H

#include <string_view>

// What a page is made of: the files of trace/page (the script, what the page carries as
// text: the start that inflates and runs the bundle, the modules joined in order, which it
// carries gzipped), the sort's code from src/array_routines.h with <, > and & written as
// HTML wants them, the SHA-256 digests of the style, the script and the bundle in hex,
// which the page's Content-Security-Policy allows them by, the page's own sort as a
// WebAssembly module, gzipped, and the catalogs of its sentences in other languages than
// English as JSON, gzipped; each empty where the build has none.
struct PageAssets {
    std::string_view markup;
    std::string_view style;
    std::string_view script;
    std::string_view sortSource;
    std::string_view styleDigest;
    std::string_view scriptDigest;
    std::string_view module;
    std::string_view catalogs;
    std::string_view bundle;
    std::string_view bundleDigest;
};

// builtInPageAssets is the assets as they stood when the program was built.
const PageAssets& builtInPageAssets();

#endif
