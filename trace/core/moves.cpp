#include "core/moves.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A token read as a move over count values: the move, or what is wrong with it.
struct ParsedMove {
    Move move;
    std::optional<MoveProblem> problem;
};

ParsedMove parseMove(std::string_view token, std::int32_t count)
{
    if (token == "e") {
        return {endPass(), std::nullopt};
    }
    if (token == "s") {
        return {endSort(), std::nullopt};
    }
    const std::string_view digits = token.substr(1);
    const bool comparing = token.front() == 'x' || token.front() == 'k';
    if (!comparing || digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return {Move(), MoveProblem::unknownMove};
    }
    std::int32_t pair = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), pair);
    // A pair too large for the type is outside any values, as is one whose right is.
    if (result.ec == std::errc::result_out_of_range || pair >= count - 1) {
        return {Move(), MoveProblem::pairOutsideValues};
    }
    return {token.front() == 'x' ? exchangeAt(pair) : keepAt(pair), std::nullopt};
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

bool compares(const Move& move)
{
    return move.kind == MoveKind::exchange || move.kind == MoveKind::keep;
}

std::string formatMove(const Move& move)
{
    switch (move.kind) {
    case MoveKind::exchange:
        return "x" + std::to_string(move.pair);
    case MoveKind::keep:
        return "k" + std::to_string(move.pair);
    case MoveKind::endPass:
        return "e";
    case MoveKind::endSort:
        break;
    }
    return "s";
}

ReadMoves readMoves(std::string_view text, std::int32_t count)
{
    ReadMoves read;
    MovePlace place;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    // text[0, i) is read: its moves are in read, and place.line is the line of text[i].
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            if (text[i] == '\n') {
                ++place.line;
                lineStart = i + 1;
            }
            ++i;
            continue;
        }
        const std::size_t start = i;
        // text[start, i) holds no separator.
        while (i < text.size() && !isSeparator(text[i])) {
            ++i;
        }
        const std::string_view token = text.substr(start, i - start);
        place.column = static_cast<std::int64_t>(start - lineStart) + 1;
        const ParsedMove parsed = parseMove(token, count);
        const bool afterSort = !read.moves.empty() && read.moves.back().kind == MoveKind::endSort;
        if (parsed.problem || afterSort) {
            read.bad = BadMove{
                std::string(token), parsed.problem.value_or(MoveProblem::moveAfterSort), place};
            return read;
        }
        read.moves.push_back(parsed.move);
        read.places.push_back(place);
        ++place.number;
    }
    return read;
}

BadMove moveAfterSortAt(const ReadMoves& read, std::size_t index)
{
    return {formatMove(read.moves.at(index)), MoveProblem::moveAfterSort, read.places.at(index)};
}
