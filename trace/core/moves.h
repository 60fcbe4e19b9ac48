#ifndef MOVES_H
#define MOVES_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A learner's moves of the sort, as a line of text gives them: xI (compare [I] and [I + 1]
// and exchange them), kI (compare them and keep them), e (the pass is over, go on), s
// (the sort is over) and u (take back the last move that still stands, which is no move of
// the sort itself). I is one or more decimal digits. Moves are separated by any mix of
// blanks, tabs, carriage returns, newlines and commas; any other byte belongs to a move.

enum class MoveKind { exchange, keep, endPass, endSort, takeBack };

struct Move {
    MoveKind kind = MoveKind::endSort;
    std::int32_t pair = 0;  // for exchange and keep: the left of the two positions; else 0
};

// operator== and operator!= compare two moves' kind and pair.
bool operator==(const Move& a, const Move& b);
bool operator!=(const Move& a, const Move& b);

// exchangeAt, keepAt, endPass, endSort and takeBack are the moves xI, kI, e, s and u.
Move exchangeAt(std::int32_t pair);
Move keepAt(std::int32_t pair);
Move endPass();
Move endSort();
Move takeBack();

// compares is whether move compares a pair: xI or kI.
bool compares(const Move& move);

// formatMove is move as the text of moves writes it: "x0", "k3", "e", "s", "u".
std::string formatMove(const Move& move);

// What is wrong with a token of the moves: no move at all, or a pair whose right position is
// not among the values (I + 1 >= the count), which readMoves finds; or, which only making
// the moves finds (judgeMoves), a move after the sort is over, or a u where no move stands
// to take back.
enum class MoveProblem { unknownMove, pairOutsideValues, moveAfterSort, nothingToTakeBack };

// Where a move's token starts: its number among the tokens, and its line and column in the
// text, all from 1, the column in bytes.
struct MovePlace {
    std::int64_t number = 1;
    std::int64_t line = 1;
    std::int64_t column = 1;
};

struct BadMove {
    std::string token;
    MoveProblem problem = MoveProblem::unknownMove;
    MovePlace place;
};

struct ReadMoves {
    std::vector<Move> moves;        // the moves before the first bad token, in order
    std::vector<MovePlace> places;  // where each of them starts
    std::optional<BadMove> bad;     // the first bad token, if any
};

// readMoves reads the moves of text over count values. It stops at the first token that is
// not a move or that names a pair outside the values, and returns it as bad, with the moves
// before it. Whether a move may follow the ones before it (after an s, a u) only making
// them tells: judgeMoves. Cost: one look at each byte.
ReadMoves readMoves(std::string_view text, std::int32_t count);

// refusedMoveAt is the move at index of read, which making the moves refused for problem
// (moveAfterSort or nothingToTakeBack), as a bad move that names it and where it is.
// index < read.moves.size().
BadMove refusedMoveAt(const ReadMoves& read, std::size_t index, MoveProblem problem);

#endif
