/*
 * Checks how typed text becomes moves and how a token that cannot be one is reported. readMoves
 * needs only the number of values, not the values, so it judges spelling, range and order after s,
 * but not whether a move suits a sort. Its result keeps moves and places side by side, and sets
 * bad at the first token it refuses.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/moves.h"
#include "core/rule_runs.h"

namespace {

// Text that reads as moves, over count values, and the moves as formatMove writes them back.
TEST(Moves, ReadAndWrittenBack)
{
    struct Case {
        std::string text;
        std::int32_t count;
        std::string written;
    };
    // Runs of separators, at the ends too, give no empty token: "x0,k1,,e\n\tk0 ,s" is five moves.
    // The largest pair is count - 2, so 2147483645 is the last one allowed for 2147483647 values.
    const std::vector<Case> cases = {
        {"", 0, ""},
        {" ,\t\r\n", 0, ""},
        {"s", 0, "s"},
        {"e e s", 1, "e e s"},
        {"x0 k0 e k0 s", 2, "x0 k0 e k0 s"},
        {"x0,k1,,e\n\tk0 ,s", 3, "x0 k1 e k0 s"},
        {"x05 k004", 7, "x5 k4"},  // leading zeros, as in values
        {"x2147483645", 2147483647, "x2147483645"},
    };
    for (const Case& c : cases) {
        const ReadMoves read = readMoves(c.text, c.count);
        EXPECT_FALSE(read.bad) << c.text;
        EXPECT_EQ(formatted(read.moves), c.written) << c.text;
        // Places are looked up by a move's index, so there must be one for each move.
        EXPECT_EQ(read.places.size(), read.moves.size()) << c.text;
    }
}

TEST(Moves, EachKindIsTheMoveItNames)
{
    const ReadMoves read = readMoves("x3 k2 e s", 5);
    ASSERT_EQ(read.moves.size(), 4U);
    EXPECT_EQ(read.moves[0], exchangeAt(3));
    EXPECT_EQ(read.moves[1], keepAt(2));
    EXPECT_EQ(read.moves[2], endPass());
    EXPECT_EQ(read.moves[3], endSort());
    // Moves are equal only if both kind and pair agree.
    EXPECT_NE(exchangeAt(3), keepAt(3));
    EXPECT_NE(exchangeAt(3), exchangeAt(2));
    EXPECT_TRUE(compares(exchangeAt(0)) && compares(keepAt(0)));
    EXPECT_FALSE(compares(endPass()) || compares(endSort()));
}

// A bad token stops the reading: it is named with its problem, its number among the
// tokens and where it starts, and the moves before it are kept.
TEST(Moves, TheFirstBadTokenIsNamedWithWhereItIs)
{
    struct Case {
        std::string text;
        std::int32_t count;
        std::string token;
        MoveProblem problem;
        MovePlace place;
        std::size_t movesBefore;
    };
    const MoveProblem unknown = MoveProblem::unknownMove;
    const MoveProblem outside = MoveProblem::pairOutsideValues;
    const MoveProblem after = MoveProblem::moveAfterSort;
    // A letter x or k followed by digits alone is outside the values however large the number,
    // even one too big for 64 bits; a sign, a stray letter or a capital makes the token unknown.
    // For x2147483647 the pair's right neighbour would be 2147483648, past the 32-bit range. An s
    // counts among the moves kept, so "s e" keeps one.
    const std::vector<Case> cases = {
        {"y", 3, "y", unknown, {1, 1, 1}, 0},
        {"x0 X1", 3, "X1", unknown, {2, 1, 4}, 1},
        {"k0 x", 3, "x", unknown, {2, 1, 4}, 1},
        {"k", 3, "k", unknown, {1, 1, 1}, 0},
        {"x-1", 3, "x-1", unknown, {1, 1, 1}, 0},
        {"x+1", 3, "x+1", unknown, {1, 1, 1}, 0},
        {"x1a", 3, "x1a", unknown, {1, 1, 1}, 0},
        {"ee", 3, "ee", unknown, {1, 1, 1}, 0},
        {"e s0", 3, "s0", unknown, {2, 1, 3}, 1},
        {"x0;k1", 3, "x0;k1", unknown, {1, 1, 1}, 0},
        {"x1 k2", 3, "k2", outside, {2, 1, 4}, 1},  // [2] and [3] of three values
        {"x0", 1, "x0", outside, {1, 1, 1}, 0},
        {"k0", 0, "k0", outside, {1, 1, 1}, 0},
        {"x2147483647", 2147483647, "x2147483647", outside, {1, 1, 1}, 0},
        {"k99999999999999999999", 3, "k99999999999999999999", outside, {1, 1, 1}, 0},
        {"s e", 3, "e", after, {2, 1, 3}, 1},
        {"k0 s\n\n  s", 3, "s", after, {3, 3, 3}, 2},
    };
    for (const Case& c : cases) {
        const ReadMoves read = readMoves(c.text, c.count);
        // bad is read through below, so an empty one has to end the test here.
        ASSERT_TRUE(read.bad) << c.text;
        EXPECT_EQ(read.bad->token, c.token) << c.text;
        EXPECT_EQ(read.bad->problem, c.problem) << c.text;
        EXPECT_EQ(read.bad->place.number, c.place.number) << c.text;
        EXPECT_EQ(read.bad->place.line, c.place.line) << c.text;
        EXPECT_EQ(read.bad->place.column, c.place.column) << c.text;
        EXPECT_EQ(read.moves.size(), c.movesBefore) << c.text;
    }
}

TEST(Moves, EachMoveReadKeepsWhereItStarts)
{
    const ReadMoves read = readMoves("x0\nk1,  x5", 9);
    ASSERT_EQ(read.places.size(), 3U);
    // Each row is number, line, column, all from 1. The number runs on across lines while the
    // column starts again: in "k1,  x5" the comma and two spaces put x5 at column 6.
    const std::vector<std::vector<std::int64_t>> expected = {{1, 1, 1}, {2, 2, 1}, {3, 2, 6}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.places[i].number, expected[i][0]) << i;
        EXPECT_EQ(read.places[i].line, expected[i][1]) << i;
        EXPECT_EQ(read.places[i].column, expected[i][2]) << i;
    }
}

// A replay that ends the sort itself leaves a later move to be named as readMoves would.
TEST(Moves, AMoveAfterTheSortIsNamedWhereItStands)
{
    const ReadMoves read = readMoves("k0\n  x1", 3);
    // The index counts from 0 and the reported number from 1, so index 1 is move 2. The text has
    // no s, so readMoves itself refuses nothing here.
    const BadMove bad = moveAfterSortAt(read, 1);
    EXPECT_EQ(bad.token, "x1");
    EXPECT_EQ(bad.problem, MoveProblem::moveAfterSort);
    EXPECT_EQ(bad.place.number, 2);
    EXPECT_EQ(bad.place.line, 2);
    EXPECT_EQ(bad.place.column, 3);
}

}  // namespace
