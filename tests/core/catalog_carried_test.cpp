#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "core/catalog_lookup.h"
#include "core/catalog_table.h"

// catalog.h's sentences looked up as the page's module looks them up, in catalogs carried
// as .mo bytes (catalog_carried.cpp), here the whole .mo files that the build made for the
// program: each language says every sentence of its table, as gettext does.
namespace {

// The bytes of each catalog, read once and kept for the test's life, as the module's are.
const std::map<std::string, std::string>& catalogBytes()
{
    static const std::map<std::string, std::string> bytes = [] {
        std::map<std::string, std::string> read;
        for (const char* language : {"es", "pl"}) {
            std::ifstream file(std::string(CATALOG_FOLDER "/") + language +
                                   "/LC_MESSAGES/bubble_trace.mo",
                               std::ios::binary);
            read[language] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        read["xx"] = "not a catalog";
        return read;
    }();
    return bytes;
}

}  // namespace

// carriedLanguages is, for this test, the build's catalogs, and one that cannot be read.
std::vector<CarriedLanguage> carriedLanguages()
{
    std::vector<CarriedLanguage> languages;
    for (const auto& [code, bytes] : catalogBytes()) {
        languages.push_back({code, bytes});
    }
    return languages;
}

namespace {

TEST(CarriedCatalogs, SayEachSentenceOfEachLanguagesTable)
{
    for (const char* language : {"es", "pl", "en"}) {
        ASSERT_GT(catalogBytes().at(language == std::string("en") ? "es" : language).size(), 0U);
        ASSERT_TRUE(useCarriedLanguage(language)) << language;
        const auto cases =
            sentenceTable(CATALOG_TABLES "/catalog_" + std::string(language) + ".json");
        ASSERT_GT(cases.size(), 60U);
        for (const SentenceCase& sentence : cases) {
            EXPECT_EQ(spoken(sentence), sentence.says)
                << language << ": " << sentence.sentence << " " << sentence.count;
        }
    }
}

TEST(CarriedCatalogs, ALanguageNotCarriedOrUnreadableIsRefusedAndTheOneSpokenKept)
{
    ASSERT_TRUE(useCarriedLanguage("pl"));
    const std::string polish = sayCount("%1$s pass", "%1$s passes", 2);
    EXPECT_NE(polish, "2 passes");
    for (const char* code : {"xx", "de", "", "PL", "pl_PL"}) {
        EXPECT_FALSE(useCarriedLanguage(code)) << code;
        EXPECT_EQ(sayCount("%1$s pass", "%1$s passes", 2), polish) << code;
    }
    // A sentence that the catalog lacks is said in English, its plural by English's rule.
    EXPECT_EQ(say("no such sentence %1$s", {"6"}), "no such sentence 6");
    EXPECT_EQ(sayIn("no such context", "word"), "word");
    EXPECT_EQ(sayCount("%1$s thing", "%1$s things", 1), "1 thing");
    EXPECT_EQ(sayCount("%1$s thing", "%1$s things", 5), "5 things");
    ASSERT_TRUE(useCarriedLanguage("en"));
    EXPECT_EQ(sayCount("%1$s pass", "%1$s passes", 2), "2 passes");
}

}  // namespace
