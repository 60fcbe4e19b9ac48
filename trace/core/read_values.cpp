/*
 * Splits text into tokens, reads them as 32-bit values and words what is wrong with a bad one.
 * readValues draws tokens from nextToken, has parseValue judge each, and at the first failure
 * returns a BadToken that describe can turn into a message. The TokenReader carries position and
 * line from call to call, so one reader must serve a text from its start.
 */
#include "core/read_values.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "core/catalog.h"

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

std::optional<Token> nextToken(TokenReader& reader)
{
    const std::string_view text = reader.text;
    // text[0, reader.at) is read, and reader.line is the line of text[reader.at].
    while (reader.at < text.size() && isSeparator(text[reader.at])) {
        if (text[reader.at] == '\n') {
            ++reader.line;
            reader.lineStart = reader.at + 1;
        }
        ++reader.at;
    }
    if (reader.at == text.size()) {
        return std::nullopt;
    }
    const std::size_t start = reader.at;
    // text[start, reader.at) holds no separator.
    while (reader.at < text.size() && !isSeparator(text[reader.at])) {
        ++reader.at;
    }
    // The token is a view into the reader's text and lasts only as long as that text. The column
    // is the byte distance from the line's start plus 1: in "7\n  x", x is at 4 and its line
    // starts at 2, so column 3.
    return Token{text.substr(start, reader.at - start),
                 reader.line,
                 static_cast<std::int64_t>(start - reader.lineStart) + 1};
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string quotedToken(std::string_view token)
{
    constexpr std::size_t maxShown = 40;
    const char* const hex = "0123456789abcdef";
    std::string text = "'";
    for (const char c : token.substr(0, maxShown)) {
        // Where char is signed, a byte from 0x80 up would be negative and the shift below would
        // index outside hex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '\'') {
            text += c;
        } else {
            text += "\\x";
            text += hex[byte >> 4U];
            text += hex[byte & 0xfU];
        }
    }
    text += "'";
    if (token.size() > maxShown) {
        text += "... (" + std::to_string(token.size()) + " bytes)";
    }
    return text;
}

ParsedValue parseValue(std::string_view token)
{
    const bool hasSign = !token.empty() && (token.front() == '+' || token.front() == '-');
    const std::string_view digits = token.substr(hasSign ? 1 : 0);
    // A lone sign leaves no digits, and "+-5" fails on its second sign. Past this check the whole
    // token is a number, so from_chars cannot stop partway and only its range error needs testing.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return {0, TokenProblem::notAValue};
    }
    // std::from_chars reads a minus sign but not a plus sign.
    const std::string_view number = token.front() == '+' ? digits : token;
    ParsedValue parsed;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed.value);
    if (result.ec == std::errc::result_out_of_range) {
        parsed.problem = TokenProblem::outOfRange;
    }
    return parsed;
}

std::optional<BadToken> readValues(std::string_view text, std::vector<std::int32_t>& values,
                                   std::size_t maxCount)
{
    TokenReader reader{text};
    // The values of the tokens before this one are in values.
    for (std::optional<Token> token = nextToken(reader); token; token = nextToken(reader)) {
        const ParsedValue parsed = parseValue(token->text);
        std::optional<TokenProblem> problem = parsed.problem;
        // The limit is tested after the token's own problem, so a malformed token beyond the limit
        // is reported as malformed. It counts values already in the vector before the call too.
        if (!problem && values.size() >= maxCount) {
            problem = TokenProblem::tooMany;
        }
        if (problem) {
            // The token's text is copied, so the result may outlive the text that was read.
            return BadToken{
                std::string(token->text), *problem, token->line, token->column, maxCount};
        }
        values.push_back(parsed.value);
    }
    return std::nullopt;
}

std::string describe(const BadToken& bad)
{
    const std::string token = quotedToken(bad.token);
    if (bad.problem == TokenProblem::notAValue) {
        return say("%1$s is not a value (a value is an optional sign and digits)", {token});
    }
    if (bad.problem == TokenProblem::outOfRange) {
        return say("%1$s is out of range (values run from %2$s to %3$s)",
                   {token,
                    std::to_string(std::numeric_limits<std::int32_t>::min()),
                    std::to_string(std::numeric_limits<std::int32_t>::max())});
    }
    return sayCount("%2$s is one value too many (at most %1$s is sorted)",
                    "%2$s is one value too many (at most %1$s are sorted)",
                    static_cast<std::int64_t>(bad.mostValues),
                    {token});
}
