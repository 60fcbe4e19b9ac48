/*
 * Compares the sentences made for a step of a sort with a table read from the file at
 * SENTENCES_PATH. Each case gives values and a step; the values are sorted with recording on,
 * replayed to that step, and put into words. The table is read line by line with a regular
 * expression, so each case must keep to a single line.
 */
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/replay.h"
#include "core/trace_sort.h"
#include "core/words.h"

namespace {

// One line of the table of sentences that the page's words are held to as well.
struct Sentences {
    std::vector<std::int32_t> values;
    std::int64_t step = 0;
    std::string stepWords;
    std::string passWords;
    std::string boundWords;
    std::string sortedWords;
    std::string formWords;  // the four forms' lines, joined by " | "
};

std::string field(const std::string& line, const std::string& name)
{
    std::smatch match;
    // Group 2 is the inside of a string, group 3 the inside of a list and group 4 an integer. A
    // string ends at the next quote, so the sentences can hold no escaped quotes.
    const std::regex pattern("\"" + name + "\": (\"([^\"]*)\"|\\[([^\\]]*)\\]|(-?[0-9]+))");
    EXPECT_TRUE(std::regex_search(line, match, pattern)) << name << " in " << line;
    // Testing matched, not emptiness, lets an empty string or list count as found.
    return match[2].matched ? match[2].str() : match[3].matched ? match[3].str() : match[4].str();
}

// The table's cases, each on a line of its own that starts with {"values".
std::vector<Sentences> sentenceTable()
{
    std::ifstream file(SENTENCES_PATH);
    std::vector<Sentences> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.find("{\"values\"") == std::string::npos) {
            continue;
        }
        Sentences sentences;
        std::istringstream values(field(line, "values"));
        // The blanks after commas are skipped by std::stoi, and an empty list gives no values.
        for (std::string value; std::getline(values, value, ',');) {
            sentences.values.push_back(std::stoi(value));
        }
        sentences.step = std::stoll(field(line, "step"));
        sentences.stepWords = field(line, "stepWords");
        sentences.passWords = field(line, "passWords");
        sentences.boundWords = field(line, "boundWords");
        sentences.sortedWords = field(line, "sortedWords");
        sentences.formWords = field(line, "formWords");
        cases.push_back(sentences);
    }
    return cases;
}

TEST(Words, SayEachStepAsTheTableOfSentencesHasIt)
{
    const std::vector<Sentences> table = sentenceTable();
    // A file that cannot be opened gives an empty table, and the loop would then pass without
    // checking anything.
    ASSERT_GE(table.size(), 10U);
    for (const Sentences& expected : table) {
        // A copy, since traceSort reorders what it is given.
        std::vector<std::int32_t> values = expected.values;
        const TraceRecord record = traceSort(values, true);
        const Replay replay = makeReplay(record);
        const Frame frame = frameAt(replay, expected.step);
        SCOPED_TRACE("step " + std::to_string(expected.step) + " of " +
                     std::to_string(expected.values.size()) + " values");
        EXPECT_EQ(stepWords(frame), expected.stepWords);
        // In English, the step said to a person is the step of --steps.
        EXPECT_EQ(stepSentence(frame), expected.stepWords);
        EXPECT_EQ(passWords(replay, frame), expected.passWords);
        EXPECT_EQ(boundWords(frame), expected.boundWords);
        // Before the last step the table must hold an empty string here.
        EXPECT_EQ(frame.step == frame.lastStep ? sortedWords(record) : "", expected.sortedWords);
        std::string forms;
        for (const FormRecord& form : record.forms) {
            forms += (forms.empty() ? "" : " | ") + formWords(form, expected.step);
        }
        EXPECT_EQ(forms, expected.formWords);
    }
}

}  // namespace
