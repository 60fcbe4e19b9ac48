#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <libintl.h>

#include "core/catalog.h"
#include "core/catalog_table.h"

// The catalogs that the build made, in the language that LANGUAGE names (the test runs
// once for each, under LANG=C.UTF-8), held to that language's table of sentences.
namespace {

TEST(Catalog, SaysEachSentenceOfItsLanguagesTable)
{
    const char* const language = std::getenv("LANGUAGE");
    ASSERT_NE(language, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    ASSERT_NE(bindtextdomain(catalogDomain, CATALOG_FOLDER), nullptr);
    const auto cases = sentenceTable(CATALOG_TABLES "/catalog_" + std::string(language) + ".json");
    ASSERT_GT(cases.size(), 60U);
    for (const SentenceCase& sentence : cases) {
        EXPECT_EQ(spoken(sentence), sentence.says) << sentence.sentence << " " << sentence.count;
    }
}

}  // namespace
