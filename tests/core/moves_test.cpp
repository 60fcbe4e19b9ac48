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
        {"s u1", 3, "u1", unknown, {2, 1, 3}, 1},
        {"k0 s\n\n  x2", 3, "x2", outside, {3, 3, 3}, 2},
    };
    for (const Case& c : cases) {
        const ReadMoves read = readMoves(c.text, c.count);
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

// A move that making the moves refuses is named where it stands, as readMoves names a bad one.
TEST(Moves, ARefusedMoveIsNamedWhereItStands)
{
    const ReadMoves read = readMoves("k0\n  x1 u", 3);
    for (const MoveProblem problem : {MoveProblem::moveAfterSort, MoveProblem::nothingToTakeBack}) {
        const BadMove bad = refusedMoveAt(read, 1, problem);
        EXPECT_EQ(bad.token, "x1");
        EXPECT_EQ(bad.problem, problem);
        EXPECT_EQ(bad.place.number, 2);
        EXPECT_EQ(bad.place.line, 2);
        EXPECT_EQ(bad.place.column, 3);
    }
    EXPECT_EQ(refusedMoveAt(read, 2, MoveProblem::nothingToTakeBack).token, "u");
}

// u takes a move back; whether one stands, and whether any move may follow an s, only making
// the moves tells (a wrong s under fix ends nothing), so the reader reads them all.
TEST(Moves, UAndAnyMoveAfterSAreRead)
{
    const ReadMoves read = readMoves("u s u x0 s e k1 u", 3);
    EXPECT_FALSE(read.bad);
    const std::vector<Move> expected = {takeBack(),
                                        endSort(),
                                        takeBack(),
                                        exchangeAt(0),
                                        endSort(),
                                        endPass(),
                                        keepAt(1),
                                        takeBack()};
    EXPECT_EQ(read.moves, expected);
    EXPECT_EQ(formatMove(takeBack()), "u");
    EXPECT_FALSE(compares(takeBack()));
    for (const char* const bad : {"u0", "uu", "U", "u-"}) {
        const ReadMoves refused = readMoves(bad, 3);
        ASSERT_TRUE(refused.bad) << bad;
        EXPECT_EQ(refused.bad->problem, MoveProblem::unknownMove) << bad;
    }
}

}  // namespace
