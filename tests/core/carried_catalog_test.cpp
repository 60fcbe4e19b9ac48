#include "core/carried_catalog.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// numberBytes is number as the four bytes of a .mo file, little-endian or big-endian.
std::string numberBytes(std::uint32_t number, bool bigEndian)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes += static_cast<char>((number >> static_cast<unsigned>(shift)) & 0xffU);
    }
    return bytes;
}

// moFile is entries, in the order given, as msgfmt lays out a .mo file: the header, the
// table of originals, the table of translations, then each string with its byte 0.
std::string moFile(const Entries& entries, bool bigEndian = false, std::uint32_t revision = 0)
{
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::string header = numberBytes(0x950412deU, bigEndian) + numberBytes(revision, bigEndian) +
                         numberBytes(count, bigEndian) + numberBytes(originals, bigEndian) +
                         numberBytes(translations, bigEndian) + numberBytes(0, bigEndian) +
                         numberBytes(0, bigEndian);
    std::string tables[2];
    std::string strings;
    auto offset = static_cast<std::uint32_t>(translations + 8 * count);
    for (int side = 0; side < 2; ++side) {
        for (const auto& entry : entries) {
            const std::string& text = side == 0 ? entry.first : entry.second;
            tables[side] += numberBytes(static_cast<std::uint32_t>(text.size()), bigEndian) +
                            numberBytes(offset, bigEndian);
            strings += text + '\0';
            offset += static_cast<std::uint32_t>(text.size() + 1);
        }
    }
    return header + tables[0] + tables[1] + strings;
}

const char* const polishRule = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";

// A catalog as msgfmt makes one of a language with three forms: a header, a sentence, a
// word with its context, and a sentence with its plural forms.
Entries polishEntries()
{
    using namespace std::string_literals;
    return {
        {"",
         "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural="s +
             polishRule + ";\n"},
        {"%1$s value"s + '\0' + "%1$s values",
         "%1$s wartość"s + '\0' + "%1$s wartości" + '\0' + "%1$s wartości!"},
        {"Sorted", "Posortowane"},
        {"heading"s + '\004' + "pass", "przebieg"},
    };
}

TEST(CarriedCatalog, ThePluralRuleOfPolishChoosesItsThreeForms)
{
    const auto rule = readPluralRule(polishRule);
    ASSERT_TRUE(rule);
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {0, 2},
        {1, 0},
        {2, 1},
        {4, 1},
        {5, 2},
        {12, 2},
        {21, 2},
        {22, 1},
        {25, 2},
        {112, 2},
    };
    for (const auto& [n, form] : cases) {
        EXPECT_EQ(pluralIndex(*rule, n), form) << n;
    }
}

TEST(CarriedCatalog, ThePluralRuleIsCsExpressionInUnsignedArithmetic)
{
    const struct {
        const char* expression;
        std::uint64_t n;
        std::uint64_t value;
    } cases[] = {
        {"n", 7, 7},
        {"42", 0, 42},
        {"n != 1", 1, 0},
        {"n != 1", 2, 1},
        {"n+2*3", 1, 7},    // * before +
        {"(n+2)*3", 1, 9},  // but not before parentheses
        {"7/2", 0, 3},
        {"7%3", 0, 1},
        {"n/0", 5, 0},  // a division by 0 is 0, as gettext's is
        {"n%0", 5, 0},
        {"n-2", 1, UINT64_MAX},  // unsigned, as gettext's unsigned long
        {"8-2-1", 0, 5},         // from the left
        {"!n", 0, 1},
        {"!n", 5, 0},
        {"!!n", 5, 1},
        {"n<2", 2, 0},
        {"n<=2", 2, 1},
        {"n>2", 2, 0},
        {"n>=2", 2, 1},
        {"n==2", 2, 1},
        {"n!=2", 2, 0},
        {"1 < 2 == 1", 0, 1},  // < before ==
        {"n && 0", 1, 0},
        {"n && 3", 1, 1},
        {"n || 0", 0, 0},
        {"0 || n", 4, 1},
        {"1 || 0 && 0", 0, 1},  // && before ||
        {"n ? 2 : 3", 1, 2},
        {"n ? 2 : 3", 0, 3},
        {"n==1 ? 0 : n==2 ? 1 : 2", 2, 1},  // ?: from the right
        {"n==1 ? 0 : n==2 ? 1 : 2", 3, 2},
        {"n ? n ? 1 : 2 : 3", 4, 1},
        {" \t(\nn ) ", 3, 3},  // blanks of each kind between tokens
        {"18446744073709551615", 0, UINT64_MAX},
    };
    for (const auto& c : cases) {
        const auto rule = readPluralRule(c.expression);
        ASSERT_TRUE(rule) << c.expression;
        EXPECT_EQ(pluralIndex(*rule, c.n), c.value) << c.expression << " for " << c.n;
    }
    EXPECT_EQ(pluralIndex(PluralRule{}, 1), 0U);  // no steps: English's
    EXPECT_EQ(pluralIndex(PluralRule{}, 3), 1U);
}

TEST(CarriedCatalog, AnExpressionThatIsNotCsIsRefused)
{
    const std::string deep = std::string(21, '(') + "n" + std::string(21, ')');
    const std::string nested = std::string(12, '(') + "n" + std::string(12, ')');
    const std::string negations = std::string(30, '!') + "n";
    const std::string cases[] = {
        "",
        " ",
        "n +",
        "+ n",
        "(n",
        "n)",
        "()",
        "n ? 1",
        "n ? 1 :",
        "n ? : 2",
        "x",
        "n = 1",
        "n & 1",
        "n | 1",
        "n n",
        "!",
        "-n",
        "n == 1;",
        "18446744073709551616",  // one more than the largest
        deep,                    // deeper than any rule
        negations,
        std::string(30, '(') + "n",
        "1 ? " + deep + " : 0",
    };
    for (const std::string& expression : cases) {
        EXPECT_FALSE(readPluralRule(expression)) << expression;
    }
    EXPECT_TRUE(readPluralRule(nested));
}

TEST(CarriedCatalog, FindsEachEntryByItsKeyInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        const std::string bytes = moFile(polishEntries(), bigEndian);
        const auto catalog = readCarriedCatalog(bytes);
        ASSERT_TRUE(catalog) << bigEndian;
        EXPECT_EQ(catalog->forms, 3U);
        EXPECT_STREQ(carriedTranslation(*catalog, "Sorted"), "Posortowane");
        EXPECT_STREQ(carriedTranslation(*catalog, "heading\004pass"), "przebieg");
        EXPECT_STREQ(carriedTranslation(*catalog, "%1$s value"), "%1$s wartość");
        EXPECT_EQ(carriedTranslation(*catalog, "pass"), nullptr);  // not without its context
        EXPECT_EQ(carriedTranslation(*catalog, "Unsorted"), nullptr);
        EXPECT_EQ(carriedTranslation(*catalog, "Sorted!"), nullptr);
        EXPECT_EQ(carriedTranslation(*catalog, "%"), nullptr);
        EXPECT_STREQ(carriedPlural(*catalog, "%1$s value", 1), "%1$s wartość");
        EXPECT_STREQ(carriedPlural(*catalog, "%1$s value", 22), "%1$s wartości");
        EXPECT_STREQ(carriedPlural(*catalog, "%1$s value", 25), "%1$s wartości!");
        EXPECT_EQ(carriedPlural(*catalog, "%1$s values", 2), nullptr);
    }
}

TEST(CarriedCatalog, ARuleBeyondTheFormsGivesTheFirstAndNoHeaderIsEnglishs)
{
    using namespace std::string_literals;
    const std::string many = "one"s + '\0' + "many";
    const std::string forms = "first"s + '\0' + "second";
    const struct {
        std::string header;
        std::uint64_t count;
        const char* form;
    } cases[] = {
        {"Plural-Forms: nplurals=2; plural=n;\n", 1, "second"},
        {"Plural-Forms: nplurals=2; plural=n;\n", 5, "first"},  // beyond nplurals
        {"Plural-Forms: nplurals=3; plural=n;\n", 2, "first"},  // beyond the entry's forms
        {"Content-Type: text/plain\n", 1, "first"},             // English's rule
        {"Content-Type: text/plain\n", 2, "second"},
        {"Content-Type: text/plain\nPlural-Forms: nplurals=2; plural=n>1;", 1, "first"},
        {"Content-Type: text/plain\nPlural-Forms: nplurals=2; plural=n>1;", 2, "second"},
    };
    for (const auto& c : cases) {
        const std::string bytes = moFile({{"", c.header}, {many, forms}});
        const auto catalog = readCarriedCatalog(bytes);
        ASSERT_TRUE(catalog) << c.header;
        EXPECT_STREQ(carriedPlural(*catalog, "one", c.count), c.form) << c.header << c.count;
    }
    const std::string headless = moFile({{many, forms}});
    const auto catalog = readCarriedCatalog(headless);
    ASSERT_TRUE(catalog);
    EXPECT_STREQ(carriedPlural(*catalog, "one", 1), "first");
    EXPECT_STREQ(carriedPlural(*catalog, "one", 0), "second");
    const std::string revised = moFile({{"a", "b"}}, false, 0x00010002U);  // 1.2 is read
    EXPECT_TRUE(readCarriedCatalog(revised));
    EXPECT_TRUE(readCarriedCatalog(moFile({})));
}

// patched is bytes with the four at offset replaced by number, little-endian.
std::string patched(std::string bytes, std::size_t offset, std::uint32_t number)
{
    bytes.replace(offset, 4, numberBytes(number, false));
    return bytes;
}

TEST(CarriedCatalog, BytesThatAreNoCatalogAreRefusedNeverReadBeyond)
{
    const std::string good = moFile(polishEntries());
    ASSERT_TRUE(readCarriedCatalog(good));
    // The file ends with its last string's byte 0: any shorter is refused.
    for (std::size_t size = 0; size < good.size(); ++size) {
        // A copy of its own, so that a sanitizer sees a read beyond it.
        const std::string cut = good.substr(0, size);
        EXPECT_FALSE(readCarriedCatalog(cut)) << size;
    }
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * 4;
    const auto size = static_cast<std::uint32_t>(good.size());
    std::string unclosed = good;
    unclosed.back() = 'x';
    std::string cases[] = {
        patched(good, 0, 0x12345678U),                  // no magic number
        patched(good, 4, 0x00020000U),                  // a revision it cannot read
        patched(good, 8, 0xffffffffU),                  // more entries than bytes
        patched(good, 12, size),                        // the originals beyond the end
        patched(good, 16, size - 8),                    // the translations beyond the end
        patched(good, 16, 0xfffffff0U),                 // far beyond, past 32 bits
        patched(good, originals + 4, size),             // a string beyond the end
        patched(good, originals + 8, 0xffffffffU),      // a string longer than the bytes
        patched(good, translations + 12, 0xfffffff0U),  // a translation beyond
        patched(good, originals + 8, 2),                // a string not closed by byte 0
        unclosed,
        moFile({{"b", "1"}, {"a", "2"}}),  // not in order
        moFile({{"a", "1"}, {"a", "2"}}),  // twice
        moFile({{"", "Plural-Forms: nplurals=x; plural=n;\n"}}),
        moFile({{"", "Plural-Forms: nplurals=0; plural=0;\n"}}),
        moFile({{"", "Plural-Forms: nplurals=12345; plural=n;\n"}}),
        moFile({{"", "Plural-Forms: plural=n;\n"}}),
        moFile({{"", "Plural-Forms: nplurals=2;\n"}}),
        moFile({{"", "Plural-Forms: nplurals=2; plural=n ==;\n"}}),
    };
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(readCarriedCatalog(bytes)) << &bytes - cases;
    }
}

}  // namespace
