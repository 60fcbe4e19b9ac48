/*
 * Turns text into 32-bit values and words the messages for input it refuses. Reading runs as a
 * pipeline: readValues pulls tokens one at a time through nextToken, whose whole state is the
 * TokenReader handed to it, and parseValue judges each. The first token refused ends the reading
 * as a BadToken, which describe later puts into words. Quoting for messages has two forms: tokens
 * are escaped byte by byte, while paths are decoded as UTF-8 so that readable characters stay as
 * they are.
 */
#include "core/read_values.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <system_error>
#include <utility>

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
        // Lines are counted only here, among the separators, because no token can hold a newline.
        // A carriage return does not count, so a "\r\n" ending moves the line on by one.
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
    return Token{text.substr(start, reader.at - start),
                 reader.line,
                 static_cast<std::int64_t>(start - reader.lineStart) + 1};
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the UTF-8 character at text[at], and the character; a length of 0 where
// the bytes there are no UTF-8 (a stray or missing continuation, an overlong form, a
// surrogate, past U+10FFFF).
std::pair<std::size_t, char32_t> utf8At(std::string_view text, std::size_t at)
{
    // Plain char may be signed; unconverted, a byte from 0x80 up could be negative and pass for
    // ASCII below.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) {
        return {1, lead};
    }
    // Leads 0x80 to 0xbf are continuation bytes and those from 0xf8 start no character, so both
    // get length 0.
    const std::size_t length = lead < 0xc0U   ? 0
                               : lead < 0xe0U ? 2
                               : lead < 0xf0U ? 3
                               : lead < 0xf8U ? 4
                                              : 0;
    if (length == 0 || at + length > text.size()) {
        return {0, 0};
    }
    // The shift leaves the payload bits of the lead: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    // For the bytes c3 a9 the lead gives 3, and the loop makes (3 << 6) | 0x29 = 0xe9.
    char32_t character = lead & (0x7fU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0U) != 0x80U) {
            return {0, 0};
        }
        character = (character << 6U) | (next & 0x3fU);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};  // below them, an overlong form
    // The length is 2 to 4 by now, so the first two entries of least only pad the index. The bytes
    // c0 af decode to 0x2f, below 0x80, and are refused.
    if (character < least[length] || character > 0x10ffff ||
        (character >= 0xd800 && character <= 0xdfff)) {
        return {0, 0};
    }
    return {length, character};
}

// Whether a character of valid UTF-8 is shown as itself in a message: not a control (C0,
// DEL, C1), a quote or a backslash, a line or paragraph separator, or a mark or control of
// the text's direction.
bool shownAsItself(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> escaped[] = {{0, 0x1f},
                                                         {'\'', '\''},
                                                         {'\\', '\\'},
                                                         {0x7f, 0x9f},
                                                         {0x61c, 0x61c},
                                                         {0x200e, 0x200f},
                                                         {0x2028, 0x202e},
                                                         {0x2066, 0x2069}};
    // Both ends of a range are included, which is how a single character is written as a range.
    return std::none_of(std::begin(escaped), std::end(escaped), [c](const auto& range) {
        return c >= range.first && c <= range.second;
    });
}

// appendEscaped appends c to text as \xNN.
void appendEscaped(std::string& text, char c)
{
    const char* const hex = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    text += "\\x";
    text += hex[byte >> 4U];
    text += hex[byte & 0xfU];
}

}  // namespace

std::string quotedToken(std::string_view token)
{
    constexpr std::size_t maxShown = 40;
    std::string text = "'";
    // The limit counts bytes of the token, not of the message: 40 escaped bytes take 160
    // characters.
    for (const char c : token.substr(0, maxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '\'') {
            text += c;
        } else {
            appendEscaped(text, c);
        }
    }
    text += "'";
    if (token.size() > maxShown) {
        text += "... (" + std::to_string(token.size()) + " bytes)";
    }
    return text;
}

std::string quotedPath(std::string_view path)
{
    constexpr std::size_t maxShown = 4096;
    std::string text = "'";
    std::size_t at = 0;
    while (at < path.size()) {
        const auto [length, character] = utf8At(path, at);
        // A byte that is no UTF-8 is taken alone, so the loop moves forward and decoding resumes
        // at the very next byte.
        const std::size_t bytes = length == 0 ? 1 : length;
        // A character that would cross the limit is left out whole: one of 3 bytes at offset 4095
        // ends the loop.
        if (at + bytes > maxShown) {
            break;
        }
        if (length != 0 && shownAsItself(character)) {
            text += path.substr(at, length);
        } else {
            for (std::size_t i = 0; i < bytes; ++i) {
                appendEscaped(text, path[at + i]);
            }
        }
        at += bytes;
    }
    text += "'";
    // The loop breaks early only on a path longer than maxShown, so here the text holds all of it.
    if (path.size() <= maxShown) {
        return text;
    }
    return sayCount("%2$s... (%1$s byte)",
                    "%2$s... (%1$s bytes)",
                    static_cast<std::int64_t>(path.size()),
                    {text});
}

ParsedValue parseValue(std::string_view token)
{
    const bool hasSign = !token.empty() && (token.front() == '+' || token.front() == '-');
    const std::string_view digits = token.substr(hasSign ? 1 : 0);
    // The empty test is needed because all_of holds for no characters, which would let a lone "-"
    // through. A second sign, as in "+-5", fails the digit test.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return {0, TokenProblem::notAValue};
    }
    // std::from_chars reads a minus sign but not a plus sign.
    const std::string_view number = token.front() == '+' ? digits : token;
    ParsedValue parsed;
    // With the digits already checked, range is all that can fail, and from_chars then leaves
    // value at 0. "-2147483648" fits, "2147483648" does not.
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
        // The size includes whatever values held before the call. A malformed token met at the
        // limit keeps its own problem rather than tooMany.
        if (!problem && values.size() >= maxCount) {
            problem = TokenProblem::tooMany;
        }
        if (problem) {
            // The token is copied into a string, so the result stays valid after text is gone.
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
    // Only tooMany is left here; the count that picks the wording is the limit, not the number of
    // values given.
    return sayCount("%2$s is one value too many (at most %1$s is sorted)",
                    "%2$s is one value too many (at most %1$s are sorted)",
                    static_cast<std::int64_t>(bad.mostValues),
                    {token});
}
