#ifndef PAGE_PACK_H
#define PAGE_PACK_H

// The page's build, a tool of the build machine's own (page_pack), not part of bubble_trace:
// the script's ES modules found from their entry's imports, checked as a graph and joined
// into one script without what is there for their reader alone; the catalogs cut to the
// page's sentences packed as the page's catalog.js reads them, each entry by its key; the
// phrases of the table of keys; the markup's fields; and the gzip that the page carries.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// PackError is what stops the page's build: its what() is one line, naming the file and,
// where there is one, the line at fault ("main.js:12: imports ./gone.js, which is not there").
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ScriptModule is a module of the page's script as read: its file and its text.
struct ScriptModule {
    std::filesystem::path file;
    std::string text;
};

// moduleGraph gives the modules that entry imports, directly or through others, each once and
// after every module it imports (the order in which the browser would run them), entry last.
// It throws PackError, naming the file and line, for an import of a file that is not there,
// a cycle of imports, a name imported that its module does not export, an import it cannot
// read (one that renames, or does not name what it takes in braces from './module.js'), and
// a name declared at the top level of two modules, which joined into one scope would take
// each other's place.
std::vector<ScriptModule> moduleGraph(const std::filesystem::path& entry);

// joinedModule is module's text as the joined script holds it: without its imports, its
// exports as plain declarations, without its lines of comment, a comment after its code, the
// blanks that indent a line, the blanks beside punctuation in a line that holds no string,
// template or regular expression, and the newline after a semicolon, a comma or an opening
// brace. It throws PackError for a template string that runs over a line (whose blanks the
// join would take) and for a comment it cannot take out, or a // in a string.
std::string joinedModule(const ScriptModule& module);

// joinedScript is modules joined into one strict function's body, prologue first.
std::string joinedScript(const std::vector<ScriptModule>& modules, std::string_view prologue);

// keyPhrases is the script that says, each by say("phrase"), the phrases of the rows of the
// table of keys (core/keys.h's text) that have keys on the page. It throws PackError where a
// keyPhrase is not in a row it can read.
std::string keyPhrases(std::string_view table, std::string_view tableName);

// catalogKey is the key of the catalog's entry of sentence in context, both as a PO file
// writes them (their escapes unread), as catalog.js's catalogKey makes it: the 32-bit FNV-1a
// hash of the UTF-8 of the context, byte 4 and the sentence, or of the sentence alone where
// it has no context, in base 36.
std::string catalogKey(std::string_view context, std::string_view sentence);

// PackedCatalogs is the catalogs as the page and its tests read them: json, { "keys": [key
// ...], "LL": [form or [form...]...] } (gzipped into the page); plurals, each language's rule
// as code, { LL: (n) => Number(rule) } (in the script); and literal, the two as one object,
// { LL: { plural, says }, keys }, for the page's tests. All three are empty objects without a
// catalog.
struct PackedCatalogs {
    std::string json = "{}";
    std::string plurals = "{\n}";
    std::string literal = "{\n}";
};

// packCatalogs packs catalogs, each a language's code and its PO text cut to the page's
// sentences. It throws PackError for a catalog without a header or a Plural-Forms rule, a
// rule that holds more than n, numbers and C's operators, two sentences of one key, catalogs
// of different sentences, and an escape that JSON does not read.
PackedCatalogs packCatalogs(const std::vector<std::pair<std::string, std::string>>& catalogs);

// checkedMarkup is the markup without the blanks that indent its lines, once each {{name}}
// it holds is one of fields. It throws PackError, naming the line, for another.
std::string checkedMarkup(std::string_view markup, std::string_view markupName,
                          const std::vector<std::string_view>& fields);

// tightStyle is the style without its comments, the blanks that indent its lines, and the
// blanks and semicolons that mean nothing in it.
std::string tightStyle(std::string_view style);

// SortSource is the sort's code as the page shows it, with &, < and > written as HTML wants
// them, and paneLines, the lines its code pane lights, as a JavaScript object: for each of
// start, compare, keep and exchange, the numbers of the lines so marked, counted among the
// lines of code alone (not of comment), from 0.
struct SortSource {
    std::string html;
    std::string paneLines;
};

// sortSource is the sort's code shown in the page: from the comment above bubblePass to the
// end of the header's last function, each "// pane: name" that ends a line, which marks the
// lines the code pane lights, taken out. It throws PackError where the header has no such
// part, or no line marked with one of the names, or a mark of another name.
SortSource sortSource(std::string_view header, std::string_view headerName);

// gzipped is bytes gzipped at the best compression, the header's time written as 0, so that
// the same bytes make the same page.
std::string gzipped(std::string_view bytes);

// byteArray is bytes as the initializer of a C++ array of unsigned char, ending in a NUL.
std::string byteArray(std::string_view bytes);

// sha256Hex is the SHA-256 digest of bytes, in hex.
std::string sha256Hex(std::string_view bytes);

#endif
