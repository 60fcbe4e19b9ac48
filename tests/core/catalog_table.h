#ifndef CATALOG_TABLE_H
#define CATALOG_TABLE_H

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog.h"

// A case of the tables of sentences, tests/core/catalog_LL.json: a sentence of the
// catalog with its parameters, and what it says in the table's language.
struct SentenceCase {
    std::string context;  // empty for none
    std::string sentence;
    std::string plural;  // empty for a sentence without a count
    std::int64_t count = 0;
    std::vector<std::string> parameters;
    std::string says;
};

// The text of the field name of a case's line, a string; empty where it has none.
inline std::string textField(const std::string& line, const std::string& name)
{
    std::smatch match;
    const std::regex pattern("\"" + name + "\": \"([^\"]*)\"");
    return std::regex_search(line, match, pattern) ? match[1].str() : "";
}

// sentenceTable is the cases of the table at path, each on a line that holds "sentence".
inline std::vector<SentenceCase> sentenceTable(const std::string& path)
{
    std::ifstream file(path);
    std::vector<SentenceCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.find("{\"sentence\"") == std::string::npos &&
            line.find("{\"context\"") == std::string::npos) {
            continue;
        }
        SentenceCase sentence{textField(line, "context"),
                              textField(line, "sentence"),
                              textField(line, "plural"),
                              0,
                              {},
                              textField(line, "says")};
        std::smatch match;
        if (std::regex_search(line, match, std::regex("\"count\": ([0-9]+)"))) {
            sentence.count = std::stoll(match[1].str());
        }
        std::regex_search(line, match, std::regex("\"parameters\": \\[([^\\]]*)\\]"));
        const std::string list = match[1].str();
        const std::regex item("\"([^\"]*)\"");
        for (auto i = std::sregex_iterator(list.begin(), list.end(), item);
             i != std::sregex_iterator();
             ++i) {
            sentence.parameters.push_back((*i)[1].str());
        }
        cases.push_back(sentence);
    }
    return cases;
}

// entryKey is a sentence of the catalog as catalogEntries holds it: its context, its
// English and its plural, which together name one entry.
inline std::string entryKey(const std::string& context, const std::string& sentence,
                            const std::string& plural)
{
    return context + '\x04' + sentence + '\x04' + plural;
}

// The text of a line's PO string, between its quotes, its escapes read.
inline std::string poText(const std::string& line)
{
    std::string text;
    const std::size_t end = line.rfind('"');
    for (std::size_t i = line.find('"') + 1; i < end; ++i) {
        if (line[i] == '\\' && i + 1 < end) {
            ++i;
            text += line[i] == 'n' ? '\n' : line[i] == 't' ? '\t' : line[i];
        } else {
            text += line[i];
        }
    }
    return text;
}

// catalogEntries is the entries of the PO or POT file at path, each as entryKey names it;
// the template that xgettext makes from the sources holds every sentence a source says.
inline std::set<std::string> catalogEntries(const std::string& path)
{
    std::ifstream file(path);
    std::set<std::string> entries;
    std::string context;
    std::string sentence;
    std::string plural;
    std::string* field = nullptr;  // the field that a line of a string goes on
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("msgctxt ", 0) == 0) {
            field = &context;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            field = &plural;
        } else if (line.rfind("msgid ", 0) == 0) {
            field = &sentence;
        } else if (line.rfind("msgstr", 0) == 0) {
            if (!sentence.empty()) {  // the header's is empty
                entries.insert(entryKey(context, sentence, plural));
            }
            context.clear();
            sentence.clear();
            plural.clear();
            field = nullptr;
            continue;
        } else if (line.rfind('"', 0) != 0 || field == nullptr) {
            continue;
        }
        *field += poText(line);
    }
    return entries;
}

// spoken is what the catalog says for the case, as the program asks for it.
inline std::string spoken(const SentenceCase& sentence)
{
    std::vector<std::string> p = sentence.parameters;
    p.resize(6);  // the most that a sentence of the catalog takes
    const std::initializer_list<std::string_view> parameters = {p[0], p[1], p[2], p[3], p[4], p[5]};
    if (!sentence.plural.empty()) {
        return sayCount(
            sentence.sentence.c_str(), sentence.plural.c_str(), sentence.count, parameters);
    }
    if (!sentence.context.empty()) {
        return sayIn(sentence.context.c_str(), sentence.sentence.c_str(), parameters);
    }
    return say(sentence.sentence.c_str(), parameters);
}

#endif
