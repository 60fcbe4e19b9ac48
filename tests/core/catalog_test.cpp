#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "core/catalog_table.h"

namespace {

TEST(Catalog, PutsEachParameterInItsPlaceInAnyOrder)
{
    const struct {
        const char* text;
        std::string filled;
    } cases[] = {
        {"%1$s of %2$s", "3 of 6"},
        {"%2$s, %1$s", "6, 3"},        // a translation may turn them round
        {"%1$s and %1$s", "3 and 3"},  // or say one twice
        {"100%% and %1$s%%", "100% and 3%"},
        {"%3$s stays", "%3$s stays"},                        // a place of no parameter
        {"%0$s %a$s %1x %1$d %1", "%0$s %a$s %1x %1$d %1"},  // no place at all
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillIn(c.text, {"3", "6"}), c.filled) << c.text;
    }
}

TEST(Catalog, MeasuresAndPadsTextInColumnsNotBytes)
{
    EXPECT_EQ(displayWidth("pass"), 4U);
    EXPECT_EQ(displayWidth("límite"), 6U);
    EXPECT_EQ(displayWidth("porównań"), 8U);
    EXPECT_EQ(displayWidth("„passes: P”"), 11U);
    EXPECT_EQ(padded("límite", 8, false), "  límite");
    EXPECT_EQ(padded("límite", 8, true), "límite  ");
    EXPECT_EQ(padded("intercambios", 9, false), "intercambios");
}

// Without a catalog of the language, as in the C locale of every other test, the program
// says the English of its sources, with the English plural; and each sentence of the table
// is one that a source says, as the template that xgettext found in the sources holds it
// (where the gettext tools made it), since say gives back any sentence it is asked for.
TEST(Catalog, SaysEachSentenceOfTheEnglishTable)
{
    const auto cases = sentenceTable(CATALOG_TABLES "/catalog_en.json");
    ASSERT_GT(cases.size(), 60U);
    const std::string templatePath = CATALOG_TEMPLATE;
    const std::set<std::string> said =
        templatePath.empty() ? std::set<std::string>() : catalogEntries(templatePath);
    if (!templatePath.empty()) {
        ASSERT_GT(said.size(), 60U) << templatePath;
    }
    for (const SentenceCase& sentence : cases) {
        EXPECT_EQ(spoken(sentence), sentence.says) << sentence.sentence << " " << sentence.count;
        if (!templatePath.empty()) {
            EXPECT_EQ(said.count(entryKey(sentence.context, sentence.sentence, sentence.plural)),
                      1U)
                << "no source says: " << sentence.sentence;
        }
    }
}

}  // namespace
