#ifndef CATALOG_TABLE_H
#define CATALOG_TABLE_H

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <regex>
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
