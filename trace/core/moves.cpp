#include "core/moves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

#include "core/read_values.h"

namespace {

// isDigit is whether c is a decimal digit.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// moveLetters is the letter of each kind of move, in MoveKind's order.
constexpr std::array<char, 5> moveLetters = {'x', 'k', 'e', 's', 'u'};

// ParsedMove is a token read as a move over count values: the move, or what is wrong with it.
struct ParsedMove {
    Move move;
    std::optional<MoveProblem> problem;
};

// parseMove reads token, which holds no separator and at least one byte, as a move over
// count values: a letter of moveLetters, then a pair for a move that compares, else nothing.
ParsedMove parseMove(std::string_view token, std::int32_t count)
{
    const auto letter = std::find(moveLetters.begin(), moveLetters.end(), token.front());
    const std::string_view digits = token.substr(1);
    if (letter == moveLetters.end()) {
        return {Move(), MoveProblem::unknownMove};
    }
    Move move{static_cast<MoveKind>(letter - moveLetters.begin()), 0};
    if (!compares(move)) {
        return {move, digits.empty() ? std::nullopt : std::optional(MoveProblem::unknownMove)};
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return {Move(), MoveProblem::unknownMove};
    }
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), move.pair);
    // A pair too large for the type is outside any values, as is one whose right is.
    if (result.ec == std::errc::result_out_of_range || move.pair >= count - 1) {
        return {Move(), MoveProblem::pairOutsideValues};
    }
    return {move, std::nullopt};
}

}  // namespace

bool operator==(const Move& a, const Move& b)
{
    return a.kind == b.kind && a.pair == b.pair;
}

bool operator!=(const Move& a, const Move& b)
{
    return !(a == b);
}

Move exchangeAt(std::int32_t pair)
{
    return {MoveKind::exchange, pair};
}

Move keepAt(std::int32_t pair)
{
    return {MoveKind::keep, pair};
}

Move endPass()
{
    return {MoveKind::endPass, 0};
}

Move endSort()
{
    return {MoveKind::endSort, 0};
}

Move takeBack()
{
    return {MoveKind::takeBack, 0};
}

bool compares(const Move& move)
{
    return move.kind == MoveKind::exchange || move.kind == MoveKind::keep;
}

std::string formatMove(const Move& move)
{
    std::string text(1, moveLetters.at(static_cast<std::size_t>(move.kind)));
    if (compares(move)) {
        text += std::to_string(move.pair);
    }
    return text;
}

ReadMoves readMoves(std::string_view text, std::int32_t count)
{
    ReadMoves read;
    TokenReader reader{text};
    // The moves of the tokens before this one are in read, none of them bad.
    for (std::optional<Token> token = nextToken(reader); token; token = nextToken(reader)) {
        const MovePlace place{
            static_cast<std::int64_t>(read.moves.size()) + 1, token->line, token->column};
        const ParsedMove parsed = parseMove(token->text, count);
        if (parsed.problem) {
            read.bad = BadMove{std::string(token->text), *parsed.problem, place};
            return read;
        }
        read.moves.push_back(parsed.move);
        read.places.push_back(place);
    }
    return read;
}

BadMove refusedMoveAt(const ReadMoves& read, std::size_t index, MoveProblem problem)
{
    return {formatMove(read.moves.at(index)), problem, read.places.at(index)};
}
