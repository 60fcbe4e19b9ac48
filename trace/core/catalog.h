#ifndef CATALOG_H
#define CATALOG_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The sentences that bubble_trace says to a person, each an entry of the gettext catalog
// of the domain "bubble_trace" (po/, one file a language), looked up in the language that
// the process's locale chose (cli/language.h) and in English, the source, where none did.
// A sentence's parameters are written %1$s, %2$s...: a translation may take them in any
// order, and msgfmt --check holds it to the same ones as the English (they are c-format).
// Every parameter is text; a number is passed as its digits, as the values were given.
// A parameter is a view: the text it views must outlive the call (a temporary does).
// %% is a percent sign. xgettext finds the sentences by these functions' names
// (cmake/translations.cmake), so a sentence is always a literal at the call.

// The catalog's domain, and the name of its files: bubble_trace.mo.
constexpr const char* catalogDomain = "bubble_trace";

// say is sentence in the chosen language, its parameters put in place.
std::string say(const char* sentence, std::initializer_list<std::string_view> parameters = {});

// sayIn is say for a sentence that needs its context to be translated right (a heading of
// one word, say), which the catalog holds as the entry's msgctxt.
std::string sayIn(const char* context, const char* sentence,
                  std::initializer_list<std::string_view> parameters = {});

// sayCount is the form of the sentence for count in the chosen language: one for a count
// of 1 in English, many for any other, and as many forms as the language's plural rule
// has. %1$s is count, the other parameters follow as %2$s...
std::string sayCount(const char* one, const char* many, std::int64_t count,
                     std::initializer_list<std::string_view> parameters = {});

// fillIn puts parameters in the places of text's %1$s to %9$s, and a percent sign for
// each %%. A place of a parameter that is not given stays as it is written.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> parameters);

// displayWidth is how many columns text takes on a terminal: its characters, counted as
// UTF-8 (each a column, as the letters of the three languages are).
std::size_t displayWidth(std::string_view text);

// padded is text with blanks after it (left) or before it (right) up to width columns.
std::string padded(const std::string& text, std::size_t width, bool left);

#endif
