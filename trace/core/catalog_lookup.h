#ifndef CATALOG_LOOKUP_H
#define CATALOG_LOOKUP_H

#include <cstdint>
#include <string_view>
#include <vector>

// Where catalog.h's sentences are looked up, one file of two, which the build chooses:
// catalog_gettext.cpp, the C library's gettext, for bubble_trace (which chooses the
// language from the locale, cli/language.h); catalog_carried.cpp, the catalogs carried in
// the page's module (carried_catalog.h), whose C library has no gettext.

// catalogTranslation is the translation of key (a sentence, or a context, byte 4 and the
// sentence) in the chosen language, or key itself where there is none. The text it gives
// lasts as long as the process, or as key.
const char* catalogTranslation(const char* key);

// catalogPlural is the form for count of the sentence one, whose English plural is many,
// in the chosen language: by its plural rule, and by English's where it has no such entry.
const char* catalogPlural(const char* one, const char* many, std::int64_t count);

// The carried catalogs' build alone (catalog_carried.cpp, the page's module):

// A language's catalog as the build carried it: the language's code, and its .mo bytes.
struct CarriedLanguage {
    std::string_view code;
    std::string_view mo;
};

// carriedLanguages is the catalogs that the build carried, each language of po/LINGUAS:
// a source that the build writes (cmake/carried_catalogs.cmake) defines it.
std::vector<CarriedLanguage> carriedLanguages();

// useCarriedLanguage makes the catalog speak the language of code, "en" or a carried
// one's, and is true; false where it carries no such language (or cannot read its
// catalog), and it speaks as before.
bool useCarriedLanguage(std::string_view code);

#endif
