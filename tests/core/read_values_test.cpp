#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/read_values.h"

namespace {

using namespace std::string_literals;

TEST(ReadValues, ReadsEveryFormOfValueBetweenAnySeparators)
{
    struct Case {
        std::string text;
        std::vector<std::int32_t> values;
    };
    // Leading zeros do not count towards the range, so a long token can still be 42. The minimum
    // is written as -2147483647 - 1 because the literal 2147483648 does not fit a 32-bit int
    // before the minus applies.
    const std::vector<Case> cases = {
        {"", {}},
        {" \t\r\n,", {}},
        {"7 2 3 8 9 1", {7, 2, 3, 8, 9, 1}},
        {"1,2,3", {1, 2, 3}},
        {"1\n2\n3\n", {1, 2, 3}},
        {"1\r\n2\r\n", {1, 2}},
        {",, 4 ,\t\t5,\n", {4, 5}},
        {"+5 -5 +0 -0 0", {5, -5, 0, 0, 0}},
        {"007 -007 +0000000000000000000042", {7, -7, 42}},
        {"2147483647 -2147483648", {2147483647, -2147483647 - 1}},
        {"+2147483647 -0002147483648", {2147483647, -2147483647 - 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values;
        // nullopt means that the whole text was read; text with separators alone is no error and
        // gives no values.
        EXPECT_EQ(readValues(c.text, values), std::nullopt) << "'" << c.text << "'";
        EXPECT_EQ(values, c.values) << "'" << c.text << "'";
    }
}

TEST(ReadValues, StopsAtTheFirstBadTokenAndSaysWhereItStarts)
{
    // line and column count from 1, and column counts bytes: in "1 2 3x 4" the token 3x starts at
    // byte 5. A carriage return with its newline ends one line, not two.
    struct Case {
        std::string text;
        std::string token;
        TokenProblem problem;
        std::int64_t line;
        std::int64_t column;
    };
    const std::string millionDigits(1000000, '9');
    // A token ends only at a separator, so "1;2" is refused whole instead of giving 1 first. The s
    // suffix keeps the bytes after an embedded zero, where a plain literal would end the string.
    // The million digits show that a token's length does not change the answer: well-formed but
    // too large is outOfRange, not notAValue.
    const std::vector<Case> cases = {
        {"x", "x", TokenProblem::notAValue, 1, 1},
        {"1 2 3x 4", "3x", TokenProblem::notAValue, 1, 5},
        {"1\n2\n  abc", "abc", TokenProblem::notAValue, 3, 3},
        {"1\r\n\r\n-", "-", TokenProblem::notAValue, 3, 1},
        {"+", "+", TokenProblem::notAValue, 1, 1},
        {"+-5", "+-5", TokenProblem::notAValue, 1, 1},
        {"-+5", "-+5", TokenProblem::notAValue, 1, 1},
        {"--5", "--5", TokenProblem::notAValue, 1, 1},
        {"5-", "5-", TokenProblem::notAValue, 1, 1},
        {"1.5", "1.5", TokenProblem::notAValue, 1, 1},
        {"1e3", "1e3", TokenProblem::notAValue, 1, 1},
        {"0x10", "0x10", TokenProblem::notAValue, 1, 1},
        {"1;2", "1;2", TokenProblem::notAValue, 1, 1},
        {"\xd9\xa3", "\xd9\xa3", TokenProblem::notAValue, 1, 1},  // ARABIC-INDIC DIGIT THREE
        {"1\v2", "1\v2", TokenProblem::notAValue, 1, 1},          // only the listed separators
        {"4 \0 5"s, "\0"s, TokenProblem::notAValue, 1, 3},
        {"2147483648", "2147483648", TokenProblem::outOfRange, 1, 1},
        {"-2147483649", "-2147483649", TokenProblem::outOfRange, 1, 1},
        {"+99999999999999999999", "+99999999999999999999", TokenProblem::outOfRange, 1, 1},
        {"1 " + millionDigits, millionDigits, TokenProblem::outOfRange, 1, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values;
        const std::optional<BadToken> bad = readValues(c.text, values);
        // Stops the test here when nothing was refused, since the lines below dereference bad.
        ASSERT_TRUE(bad.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(bad->token, c.token) << "'" << c.text << "'";
        EXPECT_EQ(bad->problem, c.problem) << "'" << c.text << "'";
        EXPECT_EQ(bad->line, c.line) << "'" << c.text << "'";
        EXPECT_EQ(bad->column, c.column) << "'" << c.text << "'";
    }
}

// The one reader of tokens, the values' and the moves': each run of bytes between
// separators, with the line and the byte column where it starts, then nothing.
TEST(NextToken, GivesEachTokenWithItsLineAndColumnThenNothing)
{
    // The three vectors run in parallel: entry i of each describes token i.
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
        std::vector<std::int64_t> lines;
        std::vector<std::int64_t> columns;
    };
    // In "x0,k1 \t e" the comma is byte 3, so k1 starts at 4; the blank, tab and blank are bytes 6
    // to 8, so e starts at 9.
    const std::vector<Case> cases = {
        {"", {}, {}, {}},
        {" ,\t\r\n", {}, {}, {}},
        {"7", {"7"}, {1}, {1}},
        {"x0,k1 \t e", {"x0", "k1", "e"}, {1, 1, 1}, {1, 4, 9}},
        {"\n\n  a\r\nbc,\nd ", {"a", "bc", "d"}, {3, 4, 5}, {3, 1, 1}},
        {"\xff\x00q"s, {"\xff\x00q"s}, {1}, {1}},
    };
    for (const Case& c : cases) {
        TokenReader reader{c.text};
        std::vector<std::string> tokens;
        std::vector<std::int64_t> lines;
        std::vector<std::int64_t> columns;
        // The tokens before this one are in tokens, lines and columns.
        for (std::optional<Token> token = nextToken(reader); token; token = nextToken(reader)) {
            tokens.emplace_back(token->text);
            lines.push_back(token->line);
            columns.push_back(token->column);
        }
        EXPECT_EQ(tokens, c.tokens) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(columns, c.columns) << c.text;
        // The reader must also have passed any separators after the last token, not merely stopped
        // behind that token.
        EXPECT_EQ(reader.at, c.text.size()) << c.text;
        // Asking again at the end is allowed and still gives nothing.
        EXPECT_FALSE(nextToken(reader)) << c.text;
    }
}

TEST(ParseValue, TakesNoEmptyTokenForAValue)
{
    // A value needs at least one digit: neither the empty token nor a lone sign has one, while
    // "-0" does and is simply zero.
    EXPECT_EQ(parseValue("").problem, TokenProblem::notAValue);
    EXPECT_EQ(parseValue("-").problem, TokenProblem::notAValue);
    EXPECT_EQ(parseValue("-0").problem, std::nullopt);
}

TEST(ReadValues, RefusesTheValueBeyondTheMostItMayHold)
{
    std::vector<std::int32_t> values;
    // The limit is 3, so the 4 on the second line is refused although it is a valid value, and the
    // three before it stay in values.
    const std::optional<BadToken> bad = readValues("1 2 3\n4", values, 3);

    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->problem, TokenProblem::tooMany);
    EXPECT_EQ(bad->line, 2);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(describe(*bad), "'4' is one value too many (at most 3 are sorted)");
    // The assignment empties values and passes that same vector on, so this call starts afresh;
    // exactly as many values as the limit are accepted.
    EXPECT_EQ(readValues("1 2 3", values = {}, 3), std::nullopt);
}

TEST(Describe, NamesTheTokenSafelyAndBriefly)
{
    const auto described = [](const std::string& token, TokenProblem problem) {
        // The last member is the most values allowed, which shows only in the tooMany message.
        return describe(BadToken{token, problem, 1, 1, 2147483647});
    };
    EXPECT_EQ(described("3x", TokenProblem::notAValue),
              "'3x' is not a value (a value is an optional sign and digits)");
    EXPECT_EQ(described("2147483648", TokenProblem::outOfRange),
              "'2147483648' is out of range (values run from -2147483648 to 2147483647)");
    EXPECT_EQ(described("5", TokenProblem::tooMany),
              "'5' is one value too many (at most 2147483647 are sorted)");
    // The expected text is a raw string, so its backslashes are literal. The token's own backslash
    // and quote are escaped too, as \x5c and \x27, so they cannot be confused with an escape or
    // the closing quote.
    EXPECT_EQ(quotedToken("a\x1b[31m\\'\x7f\xff\0"s), R"('a\x1b[31m\x5c\x27\x7f\xff\x00')");
    EXPECT_EQ(quotedToken(std::string(1000000, '7')),
              "'" + std::string(40, '7') + "'... (1000000 bytes)");
}

// A token of up to 40 bytes is quoted whole, however many characters its bytes are shown
// as; from 41 on, its first 40 and its length.
TEST(Describe, QuotesATokenOfFortyBytesWhole)
{
    // One escape byte is shown as these four characters, so forty of them take 160 and still count
    // as 40 bytes.
    const std::string escaped40 = "\\x1b";
    std::string shown40;
    for (int i = 0; i < 40; ++i) {
        shown40 += escaped40;
    }
    // The lengths sit on both sides of the limit, first with bytes shown as themselves, then with
    // bytes that grow when escaped.
    const struct {
        std::string token;
        std::string quoted;
    } cases[] = {
        {std::string(39, '9'), "'" + std::string(39, '9') + "'"},
        {std::string(40, '9'), "'" + std::string(40, '9') + "'"},
        {std::string(41, '9'), "'" + std::string(40, '9') + "'... (41 bytes)"},
        {std::string(40, '\x1b'), "'" + shown40 + "'"},
        {std::string(41, '\x1b'), "'" + shown40 + "'... (41 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotedToken(c.token), c.quoted) << c.token.size();
    }
}

// A path is named whole, each character of valid UTF-8 as itself, and escaped byte by byte
// where it is no UTF-8 or would break the line, reorder it, or end the quotes.
TEST(QuotedPath, ShowsEachCharacterOfValidUtf8AndEscapesTheRest)
{
    const struct {
        std::string path;
        std::string quoted;
    } cases[] = {
        {"", "''"},
        {"/tmp/café/naïve.svg", "'/tmp/café/naïve.svg'"},
        {"zażółć/gęślą/jaźń", "'zażółć/gęślą/jaźń'"},
        {"\xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf \xed\x9f\xbf \xee\x80\x80 \xc2\xa0",
         "'\xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf \xed\x9f\xbf \xee\x80\x80 \xc2\xa0'"},
        // Controls, quotes and backslashes: C0, DEL and C1 at each end of their ranges.
        {"a\nb\x1f'\\\x7f"s, R"('a\x0ab\x1f\x27\x5c\x7f')"},
        {"\0 \xc2\x80 \xc2\x9f"s, R"('\x00 \xc2\x80 \xc2\x9f')"},
        // Line and paragraph separators, and the marks and controls of the text's direction.
        {"\xd8\x9c \xe2\x80\x8e \xe2\x80\x8f \xe2\x80\xa8 \xe2\x80\xae \xe2\x81\xa6 \xe2\x81\xa9",
         R"('\xd8\x9c \xe2\x80\x8e \xe2\x80\x8f \xe2\x80\xa8 \xe2\x80\xae \xe2\x81\xa6 \xe2\x81\xa9')"},
        {"\xe2\x80\x8d \xe2\x80\xaf \xe2\x81\xa5 \xe2\x81\xaa",
         "'\xe2\x80\x8d \xe2\x80\xaf \xe2\x81\xa5 \xe2\x81\xaa'"},
        // No UTF-8: a stray continuation, a lead byte of none, a sequence cut short by the
        // end or by another character, overlong forms, a surrogate, past U+10FFFF.
        {"\x80 \xf8 \xff \xc3", R"('\x80 \xf8 \xff \xc3')"},
        {"\xc3"
         "a \xe2\x82"
         "a",
         R"('\xc3a \xe2\x82a')"},
        {"\xc1\xbf \xe0\x9f\xbf \xf0\x8f\xbf\xbf", R"('\xc1\xbf \xe0\x9f\xbf \xf0\x8f\xbf\xbf')"},
        {"\xed\xa0\x80 \xf4\x90\x80\x80", R"('\xed\xa0\x80 \xf4\x90\x80\x80')"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotedPath(c.path), c.quoted) << c.path;
    }
}

// Up to 4096 bytes, the most a path may be, a path is named whole; past that, its first
// 4096 bytes, never half a character, and its length.
TEST(QuotedPath, CutsOnlyPastFourKibibytes)
{
    const std::string folder(4095, 'd');
    EXPECT_EQ(quotedPath(folder + "/"), "'" + folder + "/'");
    EXPECT_EQ(quotedPath(folder + "/a"), "'" + folder + "/'... (4097 bytes)");
    EXPECT_EQ(quotedPath(folder + "é"), "'" + folder + "'... (4097 bytes)");
    EXPECT_EQ(quotedPath(folder + "\x01"), "'" + folder + "\\x01'");
    EXPECT_EQ(quotedPath(folder + "\x01\x01"), "'" + folder + "\\x01'... (4097 bytes)");
    EXPECT_EQ(quotedPath(std::string(1000000, 'd')),
              "'" + std::string(4096, 'd') + "'... (1000000 bytes)");
}

}  // namespace
