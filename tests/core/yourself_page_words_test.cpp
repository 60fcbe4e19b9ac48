#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/move_diagnosis.h"
#include "core/moves.h"
#include "core/yourself_page_words.h"

namespace {

// Each answer of the page is the line of --moves with its stop, a move taken back said so.
TEST(YourselfPageWords, AnswersEachMoveInASentenceOfItsOwn)
{
    const std::vector<std::int32_t> values = {3, 1, 2};
    const std::vector<Move> moves = {keepAt(0), takeBack(), exchangeAt(0), exchangeAt(1)};
    const JudgedMoves judged = judgeMoves(values, SortForm::both, moves, false);
    EXPECT_EQ(pageAnswers(values, judged, false),
              (std::vector<std::string>{
                  "pass 1: k0 — the form exchanges [0] and [1] here: 3 > 1, a pair whose left "
                  "value is greater is exchanged (taken back).",
                  "pass 1: x0 — right.",
                  "pass 1: x1 — right."}));
    EXPECT_EQ(stoppedWords("right 3 of 3"), "right 3 of 3.");
}

// The move that the last u took back, each u taking back the last move still standing;
// nothing where the last move given is no u.
TEST(YourselfPageWords, NamesTheMoveTheLastUTookBack)
{
    const std::vector<std::int32_t> values = {3, 1, 2};
    struct Case {
        std::vector<Move> moves;
        std::optional<Move> takenBack;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{exchangeAt(0)}, std::nullopt},
        {{exchangeAt(0), takeBack()}, exchangeAt(0)},
        {{exchangeAt(0), keepAt(1), takeBack(), takeBack()}, exchangeAt(0)},
        {{exchangeAt(0), keepAt(1), takeBack(), exchangeAt(1), takeBack()}, exchangeAt(1)},
        {{exchangeAt(0), takeBack(), exchangeAt(0)}, std::nullopt},
    };
    for (const Case& c : cases) {
        const JudgedMoves judged = judgeMoves(values, SortForm::both, c.moves, false);
        const std::optional<Move> move = lastTakenBack(judged);
        ASSERT_EQ(move.has_value(), c.takenBack.has_value()) << c.moves.size();
        if (move) {
            EXPECT_EQ(formatMove(*move), formatMove(*c.takenBack));
        }
    }
    EXPECT_EQ(takenBackWords(keepAt(1)), "k1 taken back: the sort stands as it did before it");
}

// The cursor on a pair, its positions and its values; on none where there is no pair; and
// the mode's own sentences, each ended with its stop.
TEST(YourselfPageWords, SaysTheCursorAndTheModesOwnSentences)
{
    EXPECT_EQ(cursorWords({7, 2, 3}, 0), "The cursor is on [0] 7 and [1] 2.");
    EXPECT_EQ(cursorWords({7, 2, 3}, 1), "The cursor is on [1] 2 and [2] 3.");
    EXPECT_EQ(cursorWords({-5, -5}, 0), "The cursor is on [0] -5 and [1] -5.");
    EXPECT_EQ(cursorWords({4}, 0), "There is no pair to compare.");
    EXPECT_EQ(cursorWords({}, 0), "There is no pair to compare.");
    EXPECT_EQ(yourselfOnWords({2, 1}, 0),
              "Sorting it yourself: X exchanges the pair under the cursor, K keeps it, E ends "
              "the pass, S ends the sort. The cursor is on [0] 2 and [1] 1.");
    for (const std::string& sentence :
         {yourselfOffWords(), sortOverWords(), fixedWords(), movesRefusedWords()}) {
        EXPECT_EQ(sentence.back(), '.') << sentence;
        EXPECT_EQ(sentence.find(". "), std::string::npos) << sentence;  // one sentence
    }
}

}  // namespace
