/*
 * Turns the sources of a web page into compact text and bytes that a program can hold: ES modules
 * become one script, PO catalogs become JavaScript and JSON, and markup, styles and a C++ header's
 * sort are trimmed or escaped. The script takes two calls: moduleGraph walks the imports depth
 * first and lists a module after those it imports, and joinedScript strips and joins modules in
 * the order given. The other public functions stand apart, text in and text out, so their results
 * can be chained. Input that the patterns cannot read is mostly refused with a PackError that
 * names the place.
 */
#include "page_pack.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// textOf is the whole of file, or a PackError naming it.
std::string textOf(const fs::path& file, const std::string& wanted)
{
    // Binary mode keeps the bytes as they are on disk, with no newline translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // wanted is the whole message of the error, so the caller has to put the file's name in
        // it.
        throw PackError(wanted);
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets text's failbit, which does no harm here: str() still
    // returns the empty string.
    text << in.rdbuf();
    return text.str();
}

// linesOf is text split at its newlines, the last line kept even where empty.
std::vector<std::string> linesOf(std::string_view text)
{
    // "a\nb\n" gives "a", "b" and "", and an empty text gives one empty line, so callers can count
    // on at least one line. A carriage return stays on its line.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', from)) {
        lines.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.emplace_back(text.substr(from));
    return lines;
}

// Takes off blanks and tabs only. A text of nothing else gives the empty string, and past that
// test find_last_not_of is sure to find a character.
std::string trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(begin, text.find_last_not_of(" \t") + 1 - begin));
}

// substr clamps to the text's end, so a text shorter than start compares unequal instead of
// reading past it.
bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// A module's line, where a formatter's import broken over lines is one: the line it starts
// on, and its text.
struct SourceLine {
    // Counted from 1, as in an editor, because it goes into error messages.
    int number;
    std::string text;
};

// sourceLines is text's lines, each import that a formatter broke over lines joined into one.
std::vector<SourceLine> sourceLines(std::string_view text)
{
    std::vector<SourceLine> lines;
    int number = 0;
    bool inImport = false;
    for (const std::string& line : linesOf(text)) {
        ++number;
        if (inImport) {
            lines.back().text += " " + trimmed(line);
        } else {
            lines.push_back({number, line});
        }
        const std::string& joined = lines.back().text;
        // Tested on the joined text rather than on the new line, so the join goes on until a
        // closing brace turns up. The reference is taken after push_back, which may move the
        // elements.
        inImport = startsWith(joined, "import {") && joined.find('}') == std::string::npos;
    }
    return lines;
}

// An import: where it is, what it takes, and from which file, as written.
struct Import {
    int line;
    std::vector<std::string> names;
    // The path without its leading "./", which the pattern in importsOf leaves out; visit resolves
    // it against the importing module's folder.
    std::string from;
};

// Gives the file's name without its folder, such as "main.js:12".
std::string placeOf(const fs::path& file, int line)
{
    return file.filename().string() + ":" + std::to_string(line);
}

std::vector<Import> importsOf(const ScriptModule& module)
{
    // The first group is the list between the braces, the second the path after "./". Neither can
    // hold its own closing sign, so a match cannot run on into a second import.
    static const std::regex form(R"(^import \{([^}]*)\} from ['"]\./([^'"]*)['"];? *$)");
    std::vector<Import> imports;
    for (const SourceLine& line : sourceLines(module.text)) {
        // Looks at column 0 and wants the blank, so an indented line or a call written import(...)
        // is passed over.
        if (!startsWith(line.text, "import ")) {
            continue;
        }
        std::smatch match;
        const std::string text = trimmed(line.text);
        // regex_match needs the whole line to fit, so a default import, a star import or a comment
        // after the semicolon is refused here and not half read.
        if (!std::regex_match(text, match, form)) {
            throw PackError(placeOf(module.file, line.number) + ": " + text +
                            ": an import the join cannot read; it names what it takes, in "
                            "braces, from './module.js'");
        }
        Import read{line.number, {}, match[2]};
        std::istringstream names(match[1]);
        for (std::string name; std::getline(names, name, ',');) {
            name = trimmed(name);
            // The join keeps one name for each thing in one scope, so "a as b" would leave b
            // undeclared.
            if (name.find(" as ") != std::string::npos) {
                throw PackError(placeOf(module.file, line.number) + ": " + text +
                                ": renames a name, which the join cannot");
            }
            // A comma before the closing brace leaves a blank last piece, which is dropped here.
            // An import with empty braces has no names, but its module is still visited.
            if (!name.empty()) {
                read.names.push_back(name);
            }
        }
        imports.push_back(read);
    }
    return imports;
}

// declaredNames is the names that a line declares at a module's top level (each
// declaration there starts its line), with whether they are exported.
std::vector<std::string> declaredNames(const std::string& line)
{
    static const std::regex destructured(R"(^(export )?(const|let|var) [{[]([^\]}=]*)[\]}] *=)");
    static const std::regex single(
        R"(^(export )?((async )?function\*?|class|const|let|var) +([A-Za-z_$][A-Za-z0-9_$]*))");
    // Takes the property's name off a renaming pattern, leaving the name it binds: from "const {a:
    // b, c} = x" the list "a: b, c" becomes "b, c", and the names are b and c.
    static const std::regex key(R"([A-Za-z0-9_$]+ *: *)");
    static const std::regex name(R"([A-Za-z_$][A-Za-z0-9_$]*)");
    std::vector<std::string> names;
    std::smatch match;
    // The destructuring form is tried first; single wants a name straight after the keyword and
    // would find none before a bracket. Both patterns are tied to the line's start, which is what
    // leaves out indented, inner declarations.
    if (std::regex_search(line, match, destructured)) {
        const std::string list = std::regex_replace(match[3].str(), key, "");
        for (std::sregex_iterator it(list.begin(), list.end(), name), end; it != end; ++it) {
            names.push_back(it->str());
        }
    } else if (std::regex_search(line, match, single)) {
        // Group 4 is the name; groups 2 and 3 are the keyword and its optional async.
        names.push_back(match[4]);
    }
    return names;
}

// The state of the walk of the graph: each module's place in it.
struct Walk {
    // Keyed by normalized path and filled in only once a module and all it imports are finished. A
    // module still being read is in path instead, which is how visit tells a cycle from a module
    // met twice.
    std::map<fs::path, std::size_t> done;         // index in order
    std::vector<fs::path> path;                   // the modules being read, entry first
    // The value is the file name of the module that declared the name first, for the message about
    // a clash.
    std::map<std::string, std::string> declared;  // each top-level name, by its module
    std::vector<ScriptModule> order;
};

// Knows an export by "export " at column 0 with the declaration on the same line. A name exported
// in another way is not in the set, and visit refuses an import of it.
std::set<std::string> exportsOf(const ScriptModule& module)
{
    std::set<std::string> names;
    for (const std::string& line : linesOf(module.text)) {
        if (startsWith(line, "export ")) {
            for (std::string& name : declaredNames(line)) {
                names.insert(std::move(name));
            }
        }
    }
    return names;
}

// Reads one module, visits the modules it imports, then appends it, so order comes out with
// dependencies first. The caller must pass a normalized path to an existing file that is in
// neither done nor path; moduleGraph checks this for the entry and the loop below for the rest.
void visit(const fs::path& file, Walk& walk)
{
    // Pushed before the imports are read, so that a module importing itself is found as a cycle
    // too.
    walk.path.push_back(file);
    ScriptModule module{file, textOf(file, file.string() + ": cannot be read")};
    for (const Import& import : importsOf(module)) {
        // Normalizing gives one key to one file however it is written: "lib/../a.js" and "a.js"
        // compare equal. Without it a module could be joined twice, or a cycle be missed.
        const fs::path target = (file.parent_path() / import.from).lexically_normal();
        const auto cycle = std::find(walk.path.begin(), walk.path.end(), target);
        if (cycle != walk.path.end()) {
            std::string names;
            // Starts at the repeated module, not at the entry: where main.js imports b.js, b.js
            // imports c.js and c.js imports b.js, the message reads "b.js → c.js → b.js".
            for (auto it = cycle; it != walk.path.end(); ++it) {
                names += it->filename().string() + " → ";
            }
            throw PackError(placeOf(file, import.line) + ": imports ./" + import.from +
                            ", a cycle of imports: " + names + target.filename().string());
        }
        // A module that two others import is read and listed once, at its first import.
        if (walk.done.count(target) == 0) {
            if (!fs::is_regular_file(target)) {
                throw PackError(placeOf(file, import.line) + ": imports ./" + import.from +
                                ", which is not there");
            }
            visit(target, walk);
        }
        // at() cannot fail here: target was either finished earlier or finished by the visit just
        // above.
        const std::set<std::string> exported = exportsOf(walk.order[walk.done.at(target)]);
        for (const std::string& name : import.names) {
            if (exported.count(name) == 0) {
                throw PackError(placeOf(file, import.line) + ": imports " + name + " from " +
                                import.from + ", which does not export it");
            }
        }
    }
    // Counts the file's own lines, not the joined ones of sourceLines, so that the place in the
    // message is right. The names are entered after the imports were visited, so in a clash the
    // imported module counts as the first to declare.
    int number = 0;
    for (const std::string& line : linesOf(module.text)) {
        ++number;
        for (const std::string& name : declaredNames(line)) {
            // emplace leaves an existing entry alone, so first is then the earlier declaration. A
            // name declared twice within one module is caught in the same way.
            const auto [first, fresh] = walk.declared.emplace(name, file.filename().string());
            if (!fresh) {
                throw PackError(placeOf(file, number) + ": declares " + name +
                                " at its top level, as " + first->second +
                                " does: joined into one script, one would take the other's "
                                "place");
            }
        }
    }
    walk.path.pop_back();
    // The index is order's size before the push_back, which is the place the module is about to
    // take; swapping the two lines would make it one too high.
    walk.done.emplace(file, walk.order.size());
    walk.order.push_back(std::move(module));
}

// isTight is whether a blank beside c means nothing in JavaScript: c is a bracket or a sign
// of punctuation, but + and -, which a blank may keep apart from another.
bool isTight(char c)
{
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '$';
    return !word && c != '+' && c != '-' && c != ' ';
}

// tightened is line without the blanks beside a bracket or punctuation, where the line holds
// no string, template, regular expression or division.
std::string tightened(const std::string& line)
{
    // One such character anywhere leaves the whole line as it is, since blanks inside a string,
    // template or regular expression count.
    if (line.find_first_of("'\"`/") != std::string::npos) {
        return line;
    }
    std::string tight;
    // A run of blanks is dropped whole or kept whole. "if (a + b) {" becomes "if(a + b){": the
    // runs beside the brackets go, those beside the plus stay.
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] != ' ') {
            tight += line[at++];
            continue;
        }
        // Blanks up to the line's end give npos, which min brings back to the line's size.
        const std::size_t end = std::min(line.find_first_not_of(' ', at), line.size());
        const bool before = at > 0 && isTight(line[at - 1]);
        const bool after = end < line.size() && isTight(line[end]);
        if (!before && !after) {
            tight += line.substr(at, end - at);
        }
        at = end;
    }
    return tight;
}

// withoutEndComment is line without a comment after its code: a "// " after a semicolon, a
// comma or a bracket and a blank, outside the line's strings.
std::string withoutEndComment(const std::string& line)
{
    for (std::size_t at = 0; at < line.size();) {
        const char c = line[at];
        if (c == '\'' || c == '"' || c == '`') {
            const std::size_t close = line.find(c, at + 1);
            // A quote that does not close on this line makes the rest unreadable as code, so
            // nothing is cut.
            if (close == std::string::npos) {
                return line;
            }
            at = close + 1;
        } else if (c == '/' && at + 1 < line.size() && line[at + 1] == '/') {
            // In "f(a); // go" the slashes are at 6 and code is 4, the semicolon, so "f(a);" is
            // kept. For slashes at 0, at - 1 wraps to npos and searches the whole line, but the at
            // > 0 test then makes ends false.
            const std::size_t code = line.find_last_not_of(' ', at - 1);
            const bool ends = at > 0 && line[at - 1] == ' ' && code != std::string::npos &&
                              std::string_view(";,{}()").find(line[code]) != std::string::npos;
            const bool spaced = at + 2 < line.size() && line[at + 2] == ' ';
            // The first // outside a string settles the matter. One that is not in the expected
            // form stays in the line, and joinedModule then refuses it.
            return ends && spaced ? line.substr(0, code + 1) : line;
        } else {
            // A lone slash takes the next character along, so that a quote right behind it, as in
            // /'/, does not open a string.
            at += c == '/' ? 2 : 1;
        }
    }
    return line;
}

// n has to be from 1 to 31, as the constants in sha256Hex are: at 0 the left shift would be by the
// full width of 32, which C++ leaves undefined.
std::uint32_t rotated(std::uint32_t x, unsigned n)
{
    return (x >> n) | (x << (32U - n));
}

}  // namespace

std::vector<ScriptModule> moduleGraph(const std::filesystem::path& entry)
{
    Walk walk;
    // Normalized as visit normalizes its targets, so that an import leading back to the entry is
    // seen as a cycle.
    const fs::path first = entry.lexically_normal();
    if (!fs::is_regular_file(first)) {
        throw PackError(first.string() + ": the script's entry is not there");
    }
    visit(first, walk);
    return walk.order;
}

// Imports go because all modules share one scope after the join, and "export " goes because it is
// not allowed inside a function. This relies on moduleGraph having refused renamed imports and
// names declared twice.
std::string joinedModule(const ScriptModule& module)
{
    std::string joined;
    for (const SourceLine& source : sourceLines(module.text)) {
        std::string line = source.text;
        if (startsWith(line, "import ")) {
            continue;
        }
        if (startsWith(line, "export ")) {
            line.erase(0, 7);
        }
        // An odd number of backticks means that a template opens or closes on another line. The
        // count comes before comments are dropped, so a single backtick in a comment is refused
        // too.
        if (std::count(line.begin(), line.end(), '`') % 2 != 0) {
            throw PackError(placeOf(module.file, source.number) +
                            ": a template string that runs over a line, whose blanks the join "
                            "would take");
        }
        line = trimmed(line);
        if (line.empty() || startsWith(line, "//")) {
            continue;
        }
        // The comment has to go first: tightened leaves any line with a slash in it untouched.
        line = tightened(withoutEndComment(line));
        // Newlines may be dropped below, so a comment still in the line would swallow the code
        // that follows. This also refuses an address with // in a string.
        if (line.find("//") != std::string::npos) {
            throw PackError(placeOf(module.file, source.number) +
                            ": a comment that the join does not take out, or a // in a string, "
                            "which the join would take for one");
        }
        // Works on the trimmed line, so it catches an indented export, which the test at column 0
        // above let through.
        if (startsWith(line, "} from ") || startsWith(line, "export ")) {
            throw PackError(placeOf(module.file, source.number) +
                            ": an import or export that is not on one line of its own");
        }
        // A newline after a semicolon, a comma or an opening brace means nothing to
        // JavaScript, once no comment is left to run on.
        joined += line;
        // After any other ending the newline stays, since JavaScript may need it to end a
        // statement that has no semicolon. line is not empty here: blank lines were skipped, and
        // the steps since then keep at least one character of code.
        if (std::string_view(";,{").find(line.back()) == std::string_view::npos) {
            joined += '\n';
        }
    }
    return joined;
}

// The function around the modules keeps their top-level names out of the page's global scope.
// Modules have to come dependencies first, as moduleGraph gives them, because the code runs from
// top to bottom. The prologue goes in as given, with no newline added after it.
std::string joinedScript(const std::vector<ScriptModule>& modules, std::string_view prologue)
{
    std::string script = "'use strict';\n(function () {\n" + std::string(prologue);
    for (const ScriptModule& module : modules) {
        script += joinedModule(module);
        // A module that ends in a semicolon has no newline after it, so one is added to keep
        // modules apart.
        if (!script.empty() && script.back() != '\n') {
            script += '\n';
        }
    }
    return script + "}());\n";
}

std::string keyPhrases(std::string_view table, std::string_view tableName)
{
    static const std::regex row(
        R"re(\{"[^"]*",\s*KeyMode::[a-z]+,\s*"([^"]*)",\s*"[^"]*",\s*keyPhrase\(("[^"]*")\)\})re");
    // The iterator below keeps iterators into this string, so it has to be a named copy that
    // outlives the loop.
    const std::string text(table);
    std::string said;
    std::size_t rows = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
        ++rows;
        // A row without page keys counts as read but yields no line. The second group takes its
        // quotes along, so a phrase "Stop" gives say("Stop"); as it stands.
        if (!(*it)[1].str().empty()) {
            said += "say(" + (*it)[2].str() + ");\n";
        }
    }
    // A second count by plain search, independent of the row pattern. A row written in another
    // shape would otherwise vanish from the page without a word; here the two counts differ and
    // the pack stops.
    std::size_t phrases = 0;
    for (std::size_t at = text.find("keyPhrase(\""); at != std::string::npos;
         at = text.find("keyPhrase(\"", at + 1)) {
        ++phrases;
    }
    if (rows != phrases) {
        throw PackError(std::string(tableName) + ": " + std::to_string(rows) + " rows read of " +
                        std::to_string(phrases) +
                        " phrases; a row is read as {\"action\", KeyMode::mode, \"page keys\", "
                        "\"player keys\", keyPhrase(\"phrase\")}");
    }
    return said;
}

// Hashes context, the byte 4 and the sentence with 32-bit FNV-1a and writes the result in base 36.
// The byte 4 is the separator gettext uses, so the same sentence under two contexts gets two keys.
std::string catalogKey(std::string_view context, std::string_view sentence)
{
    std::string written(sentence);
    if (!context.empty()) {
        written = std::string(context) + '\x04' + written;
    }
    std::uint32_t hash = 2166136261U;
    for (std::size_t at = 0; at < written.size(); ++at) {
        char c = written[at];
        // Escapes are read before hashing, so a PO file's backslash and n count as the newline
        // they stand for. A backslash at the very end has nothing to escape and is hashed as
        // itself.
        if (c == '\\' && at + 1 < written.size()) {
            const char escaped = written[++at];
            c = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
        // The cast matters for UTF-8: where char is signed, a byte above 127 would extend its sign
        // into the upper bits and change the hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string key;
    // Digits come out lowest first and are put in front: 1300 gives 4, then 0, then 1, so "104".
    // The loop runs at least once, so a hash of 0 gives "0" and not an empty key.
    do {
        key.insert(key.begin(), digits[hash % 36]);
        hash /= 36;
    } while (hash > 0);
    return key;
}

// Builds three texts from the same entries: literal has each language's plural function and
// sentences, plurals the functions alone, and json the sentences alone, since JSON cannot hold a
// function. Sentences are stored by position, and the single list of keys says which sentence
// stands where. No catalogs leave all three texts as a new PackedCatalogs has them.
PackedCatalogs packCatalogs(const std::vector<std::pair<std::string, std::string>>& catalogs)
{
    // Takes de, fil or pt_BR. The code is written as a bare property name in the literal, and at
    // two or three small letters it cannot clash with the literal's own "keys".
    static const std::regex language(R"(^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$)");
    static const std::regex pluralForms(R"(Plural-Forms: *nplurals=[0-9]+; *plural=([^;\\]*);)");
    // The rule goes into the script as code, so its characters are held to n, digits, blanks and
    // operators.
    static const std::regex rulePattern(R"(^[n0-9 ()%<>=!&|?:]+$)");
    PackedCatalogs packed;
    if (catalogs.empty()) {
        return packed;
    }
    std::vector<std::string> sharedKeys;
    std::string data;
    packed.plurals = "{";
    packed.literal = "{";
    for (const auto& [code, po] : catalogs) {
        if (!std::regex_match(code, language)) {
            throw PackError("A page's catalog is named LL or LL_CC, not " + code);
        }
        // The entries: each string on one line, a string continued on the next joined to it.
        struct Entry {
            std::string context, id;
            std::vector<std::string> forms;
        };
        std::vector<Entry> entries;
        std::string header;
        bool headerSeen = false;
        Entry entry;
        bool open = false;
        // Where a continuation line's text is added: into entry's context, its id or its newest
        // form. It points inside entry, so it is cleared whenever entry is replaced, and set anew
        // after each push_back, which may move the forms.
        std::string* last = nullptr;
        // Ends the entry being read, at a blank line or at the end of the file. An entry with
        // neither id nor context is the PO header and is kept apart from the sentences; with
        // nothing open it only resets.
        const auto close = [&] {
            if (open && entry.id.empty() && entry.context.empty()) {
                header = entry.forms.empty() ? "" : entry.forms.front();
                headerSeen = true;
            } else if (open) {
                entries.push_back(entry);
            }
            entry = Entry{};
            open = false;
            last = nullptr;
        };
        for (const std::string& line : linesOf(po)) {
            const std::size_t quote = line.find('"');
            // Takes what lies between the first and the last quote, with escapes left as written:
            // msgid "Sort \"now\"" gives Sort \"now\", backslashes and all.
            const std::string value = quote == std::string::npos || line.size() < quote + 2
                                          ? ""
                                          : line.substr(quote + 1, line.rfind('"') - quote - 1);
            if (line.empty()) {
                close();
            } else if (line[0] == '#') {
                // Comment lines do not end an entry, and entries that gettext has retired behind
                // "#~" are skipped along with them.
                continue;
            } else if (line[0] == '"' && last != nullptr) {
                *last += value;
            } else if (startsWith(line, "msgctxt ")) {
                open = true;
                entry.context = value;
                last = &entry.context;
            } else if (startsWith(line, "msgid ")) {
                open = true;
                entry.id = value;
                last = &entry.id;
            } else if (startsWith(line, "msgid_plural ")) {
                // The key comes from the singular alone, so the plural source is dropped; with
                // last null, its continuation lines are dropped too.
                last = nullptr;
            } else if (startsWith(line, "msgstr")) {
                // Covers msgstr as well as msgstr[0], msgstr[1] and so on. The number is not read:
                // forms keep the order of the file.
                entry.forms.push_back(value);
                last = &entry.forms.back();
            }
        }
        // The file may end without a blank line, and its last entry would then be lost.
        close();
        std::smatch match;
        if (!headerSeen) {
            throw PackError(code + ": no header");
        }
        if (!std::regex_search(header, match, pluralForms)) {
            throw PackError(code + ": the header has no Plural-Forms rule");
        }
        // From "nplurals=2; plural=(n != 1);" this takes "(n != 1)". Number() around it in the
        // output turns true and false into 1 and 0, so that the result can index the forms.
        const std::string rule = trimmed(match[1].str());
        if (!std::regex_match(rule, rulePattern)) {
            throw PackError(code + ": the plural rule " +
                            (rule + " holds more than n, numbers and operators"));
        }
        std::vector<std::string> keys;
        std::set<std::string> seen;
        std::string forms;
        for (const Entry& read : entries) {
            const std::string key = catalogKey(read.context, read.id);
            // Stops on an entry given twice and also on two different sentences whose 32-bit
            // hashes happen to meet, since a key must lead to one sentence.
            if (!seen.insert(key).second) {
                throw PackError(code + ": two of the page's sentences have the key " +
                                std::string(key));
            }
            keys.push_back(key);
            std::string written;
            for (const std::string& form : read.forms) {
                written += (written.empty() ? "\"" : ",\"") + form + "\"";
            }
            // A sentence with one form is written as a plain string, one with several as an array,
            // such as ["%d row","%d rows"].
            forms += (forms.empty() ? "\n" : ",\n") +
                     (read.forms.size() == 1 ? written : "[" + written + "]");
        }
        // The first catalog sets the keys. The comparison takes in their order, so a catalog with
        // the same sentences in another order is refused: the shared key list would point at the
        // wrong ones.
        if (sharedKeys.empty()) {
            sharedKeys = keys;
        } else if (keys != sharedKeys) {
            throw PackError(code + ": the page's sentences are not those of the other catalogs");
        }
        // A PO file's escapes are JSON's too but for a few that no sentence needs.
        static const std::regex unread(R"(\\[^nt"\\])");
        if (std::regex_search(forms, unread)) {
            throw PackError(code +
                            ": a sentence of the page has an escape that JSON does not read");
        }
        packed.literal.append("\n").append(code).append(": { plural: (n) => Number(");
        packed.literal.append(rule).append("), says: [").append(forms).append("] },");
        packed.plurals.append("\n").append(code).append(": (n) => Number(").append(rule);
        packed.plurals.append("),");
        // Starts with a comma because data is put straight after the closed list of keys in json.
        data.append(",\n\"").append(code).append("\": [").append(forms).append("]");
    }
    std::string keyList;
    for (const std::string& key : sharedKeys) {
        keyList += (keyList.empty() ? "\"" : ",\"") + key + "\"";
    }
    packed.literal += "\nkeys: [" + keyList + "],\n}";
    packed.plurals += "\n}";
    packed.json = "{\"keys\": [" + keyList + "]" + data + "}\n";
    return packed;
}

// Checks the {{field}} marks and leaves them in place for the program to fill in. A name must
// match exactly, so blanks inside the braces make it unknown, and a mark has to close on the line
// it opens on.
std::string checkedMarkup(std::string_view markup, std::string_view markupName,
                          const std::vector<std::string_view>& fields)
{
    std::string checked;
    int number = 0;
    for (const std::string& line : linesOf(markup)) {
        ++number;
        for (std::size_t at = line.find("{{"); at != std::string::npos;
             at = line.find("{{", at + 2)) {
            const std::size_t end = line.find("}}", at);
            // In "{{title}}" at is 0 and end is 7, so 5 characters from 2 give "title". Without a
            // close, the rest of the line is taken for the message.
            const std::string field =
                line.substr(at + 2, end == std::string::npos ? end : end - at - 2);
            if (end == std::string::npos ||
                std::find(fields.begin(), fields.end(), field) == fields.end()) {
                throw PackError(std::string(markupName) + ":" + std::to_string(number) + ": {{" +
                                field + (end == std::string::npos ? "" : "}}") +
                                ", which the program does not fill in");
            }
        }
        const std::size_t indent = line.find_first_not_of(" \t");
        // Newlines stay, so words on neighbouring lines do not run together. Only the indentation
        // goes, from the second line on, and a line of blanks becomes an empty one.
        checked += number == 1
                       ? line
                       : "\n" + (indent == std::string::npos ? std::string() : line.substr(indent));
    }
    return checked;
}

std::string tightStyle(std::string_view style)
{
    std::string text(style);
    for (std::size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at)) {
        text.erase(at, text.find("*/", at + 2) + 2 - at);
    }
    // The order counts: trimming both ends of lines turns a line of blanks into an empty one,
    // which the third step can then fold away, and puts the newline right behind the sign that the
    // fourth step looks for.
    text = std::regex_replace(text, std::regex("\n[ \t]+"), "\n");
    text = std::regex_replace(text, std::regex("[ \t]+\n"), "\n");
    text = std::regex_replace(text, std::regex("\n\n+"), "\n");
    text = std::regex_replace(text, std::regex("([{};,])\n"), "$1");
    // No string or selector of the style holds ": ", " {" or ";}".
    text = std::regex_replace(text, std::regex(": "), ":");
    text = std::regex_replace(text, std::regex(" \\{"), "{");
    // Has to come last, as the last semicolon and its brace meet only once the newline between
    // them is gone: "a {\n  color: red;\n}" ends as "a{color:red}".
    return std::regex_replace(text, std::regex(";\\}"), "}");
}

SortSource sortSource(std::string_view header, std::string_view headerName)
{
    // The part shown runs from the first "// bubblePass " to the last #endif, which leaves out
    // what the header has before and after its templates.
    const std::size_t begin = header.find("// bubblePass ");
    const std::size_t end = header.rfind("#endif");
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) {
        throw PackError(std::string(headerName) +
                        ": no longer has the sort's templates where the page looks");
    }
    std::string_view code = header.substr(begin, end - begin);
    code.remove_suffix(code.size() - code.find_last_not_of(" \t\n") - 1);
    const std::vector<std::string> names = {"start", "compare", "keep", "exchange"};
    std::map<std::string, std::string> marked;
    static const std::regex mark(R"( +// pane: ([a-z]*)$)");
    std::string shown;
    // Index from 0 of the next line that is not wholly a comment. Comment lines are shown but not
    // counted, while empty lines are counted.
    int codeLine = 0;
    for (std::string line : linesOf(code)) {
        std::smatch match;
        if (std::regex_search(line, match, mark)) {
            const std::string name = match[1];
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                throw PackError(std::string(headerName) + ": // pane: " + name +
                                ", a mark the code pane does not know");
            }
            // One mark may stand on several lines, whose indexes are then listed together, such as
            // "7, 8".
            std::string& lines = marked[name];
            lines += (lines.empty() ? "" : ", ") + std::to_string(codeLine);
            // Cuts the mark and the blanks before it out of what is shown. The match refers into
            // line, so name was copied and the position is read before this change.
            line.erase(static_cast<std::size_t>(match.position(0)));
        }
        codeLine += startsWith(trimmed(line), "//") ? 0 : 1;
        shown += (shown.empty() ? "" : "\n") + line;
    }
    SortSource source;
    source.paneLines = "{";
    // Goes through the names in their fixed order and not the map's, so the output does not depend
    // on sorting. Each needs at least one line.
    for (const std::string& name : names) {
        if (marked.count(name) == 0) {
            throw PackError(std::string(headerName) + ": no line is marked // pane: " + name +
                            ", which the code pane lights");
        }
        source.paneLines +=
            (name == names.front() ? " " : ", ") + name + ": [" + marked[name] + "]";
    }
    source.paneLines += " }";
    // One pass over the characters, so the ampersand of a "&lt;" just written is not escaped
    // again.
    for (const char c : shown) {
        source.html += c == '&'   ? "&amp;"
                       : c == '<' ? "&lt;"
                       : c == '>' ? "&gt;"
                                  : std::string(1, c);
    }
    source.html += "\n";
    return source;
}

std::string gzipped(std::string_view bytes)
{
    z_stream stream{};
    // 15 + 16: a gzip header and trailer, whose time deflateInit2 writes as 0.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw PackError("gzip: cannot start");  // GCOVR_EXCL_LINE: only without memory
    }
    // deflateBound depends on the settings made by deflateInit2, so it comes after it. With a
    // buffer of that size, one call with Z_FINISH can write everything.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    // zlib's interface takes no const; it only reads the input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    // zlib counts its input in a uInt, so the size of bytes has to fit in one.
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cuts the buffer to what was written. The stream is then released before the result is
    // tested, so the throw below leaks nothing.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw PackError("gzip: the bound was too small");  // GCOVR_EXCL_LINE: zlib's bound holds
    }
    return out;
}

// Writes the inside of a C array, twelve bytes to a line, with a closing zero that is not part of
// the input: "A" gives "0x41,0x00" and no input gives "0x00". An array made from it is one longer
// than bytes.
std::string byteArray(std::string_view bytes)
{
    std::string array;
    constexpr std::string_view hex = "0123456789abcdef";
    std::size_t count = 0;
    for (const char c : bytes) {
        // Where char is signed, a byte above 127 would be negative and give a wrong index into
        // hex.
        const auto byte = static_cast<unsigned char>(c);
        array += "0x";
        array += hex[byte >> 4U];
        array += hex[byte & 15U];
        array += ++count % 12 == 0 ? ",\n" : ",";
    }
    return array + "0x00";
}

// The SHA-256 digest as 64 small hex digits. The message is copied and padded in memory, then
// worked through in blocks of 64 bytes; sums are meant to wrap at 32 bits, which unsigned
// arithmetic ensures.
std::string sha256Hex(std::string_view bytes)
{
    static constexpr std::array<std::uint32_t, 64> k = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
        0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
        0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
        0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
        0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
        0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
        0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
        0xc67178f2};
    std::array<std::uint32_t, 8> h = {0x6a09e667,
                                      0xbb67ae85,
                                      0x3c6ef372,
                                      0xa54ff53a,
                                      0x510e527f,
                                      0x9b05688c,
                                      0x1f83d9ab,
                                      0x5be0cd19};
    std::string message(bytes);
    // Taken from bytes and not from message, since the length must not count the padding.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8U;
    message += '\x80';
    // Leaves 8 bytes of the last block for the length. "abc" is 4 bytes with the 0x80, gets 52
    // zeros and ends as one block of 64; 56 bytes no longer fit and grow to two blocks.
    while (message.size() % 64 != 56) {
        message += '\0';
    }
    for (int shift = 56; shift >= 0; shift -= 8) {
        message += static_cast<char>((bits >> static_cast<unsigned>(shift)) & 0xFFU);
    }
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t j = 0; j < 4; ++j) {
                // Builds each word with its first byte highest, whatever the machine's own byte
                // order.
                w[i] = (w[i] << 8U) | static_cast<unsigned char>(message[block + i * 4 + j]);
            }
        }
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 =
                rotated(w[i - 15], 7) ^ rotated(w[i - 15], 18) ^ (w[i - 15] >> 3U);
            const std::uint32_t s1 =
                rotated(w[i - 2], 17) ^ rotated(w[i - 2], 19) ^ (w[i - 2] >> 10U);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotated(v[4], 6) ^ rotated(v[4], 11) ^ rotated(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
            const std::uint32_t s0 = rotated(v[0], 2) ^ rotated(v[0], 13) ^ rotated(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            // The braces make a whole new array from the old values before it is assigned, so no
            // element is overwritten while another still needs it.
            v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (std::size_t i = 0; i < 8; ++i) {
            h[i] += v[i];
        }
    }
    std::string hex;
    for (const std::uint32_t word : h) {
        // Highest four bits first, and all eight digits, so that a word's leading zeros are kept.
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += "0123456789abcdef"[(word >> static_cast<unsigned>(shift)) & 15U];
        }
    }
    return hex;
}
