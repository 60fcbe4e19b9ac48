#ifndef READ_VALUES_H
#define READ_VALUES_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value is an optional + or -, then one or more decimal digits (leading zeros allowed),
// within the range of int32_t. Values are separated by any mix of blanks, tabs, carriage
// returns, newlines and commas; any other byte belongs to a token.

enum class TokenProblem { notAValue, outOfRange, tooMany };

struct ParsedValue {
    std::int32_t value = 0;
    std::optional<TokenProblem> problem;  // empty when the token is a value
};

// isSeparator is whether c stands between two values (or two of a learner's moves): a
// blank, a tab, a line's end or a comma.
bool isSeparator(char c);

// A token of a text of values or of moves: its bytes, none a separator, and where it
// starts, its line and column from 1, the column in bytes.
struct Token {
    std::string_view text;
    std::int64_t line = 1;
    std::int64_t column = 1;
};

// Where the reading of a text's tokens stands: text[0, at) is read, and lineStart is where
// the line of text[at] starts.
struct TokenReader {
    std::string_view text;
    std::size_t at = 0;
    std::int64_t line = 1;
    std::size_t lineStart = 0;
};

// nextToken is the token of reader's text after the separators at reader.at, and moves
// reader past it; nothing, with reader at the end, where only separators are left.
std::optional<Token> nextToken(TokenReader& reader);

// parseValue reads token, which holds no separator, as one value.
ParsedValue parseValue(std::string_view token);

// A token that is not a value, and where it starts: line and column count from 1, the
// column in bytes.
struct BadToken {
    std::string token;
    TokenProblem problem = TokenProblem::notAValue;
    std::int64_t line = 1;
    std::int64_t column = 1;
    std::size_t mostValues = 0;  // for tooMany: the most values the reader took
};

// readValues appends each value of text to values, in order, and returns nothing. At the
// first token that is not a value, or that would make values longer than maxCount, it
// stops and returns that token; values then holds the values before it.
std::optional<BadToken> readValues(
    std::string_view text, std::vector<std::int32_t>& values,
    std::size_t maxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));

// quotedToken is token in single quotes for a message, its first 40 bytes only (then its
// length), and with each byte that is not printable ASCII, a quote or a backslash written
// as \xNN, so that no byte of it can upset a terminal.
std::string quotedToken(std::string_view token);

// quotedPath is path in single quotes for a message: whole up to 4 KiB (PATH_MAX), past that
// as many of its first 4096 bytes as end a character, then its length in bytes. Each
// character of valid UTF-8 is itself, but a control character (C0, DEL, C1), a line or
// paragraph separator and a mark or control of the text's direction, which would break the
// message's line or reorder it on a terminal: those, and each byte that is no UTF-8, a quote
// or a backslash, are written \xNN, a byte each, so that the message stays one safe line.
std::string quotedPath(std::string_view path);

// describe says, in one line, what is wrong with the token, which it names quoted.
std::string describe(const BadToken& bad);

#endif
