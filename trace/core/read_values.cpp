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
    std::int64_t line = 1;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) {
            ++i;
        }
        const std::string_view token = text.substr(start, i - start);
        const ParsedValue parsed = parseValue(token);
        std::optional<TokenProblem> problem = parsed.problem;
        if (!problem && values.size() >= maxCount) {
            problem = TokenProblem::tooMany;
        }
        if (problem) {
            return BadToken{std::string(token),
                            *problem,
                            line,
                            static_cast<std::int64_t>(start - lineStart) + 1,
                            maxCount};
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
