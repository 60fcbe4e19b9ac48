/*
 * Words what the page says while a user sorts by hand, each sentence a catalog template with its
 * numbers or clause filled in. pageAnswers builds on the lines of moveAnswers, and lastTakenBack
 * replays the given moves to find the one last undone.
 */
#include "core/yourself_page_words.h"

#include <cstddef>

#include "core/catalog.h"
#include "core/move_words.h"

std::string stoppedWords(const std::string& clause)
{
    return sayIn("a sentence, its stop after it", "%1$s.", {clause});
}

std::vector<std::string> pageAnswers(const std::vector<std::int32_t>& values,
                                     const JudgedMoves& judged, bool fix)
{
    std::vector<std::string> answers = moveAnswers(values, judged, fix);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Line i must answer moves[i]. The mark is added first, so that the stop comes after it.
        answers[i] = stoppedWords(judged.moves[i].takenBack
                                      ? sayIn("page", "%1$s (taken back)", {answers[i]})
                                      : answers[i]);
    }
    return answers;
}

std::string takenBackWords(const Move& move)
{
    return say("%1$s taken back: the sort stands as it did before it", {formatMove(move)});
}

std::optional<Move> lastTakenBack(const JudgedMoves& judged)
{
    if (judged.given.empty() || judged.given.back().kind != MoveKind::takeBack) {
        return std::nullopt;
    }
    std::vector<std::size_t> standing;  // the judged moves that stand, in order
    // The place in judged.moves of the next given move that is not a take-back. It never steps
    // back, since a move taken back keeps its place: x0, u, k0, u pops 0 and then 1, so the answer
    // is moves[1].
    std::size_t next = 0;
    std::size_t last = 0;
    for (const Move& given : judged.given) {
        if (given.kind == MoveKind::takeBack) {
            // Each take-back needs a move still standing before it: back() and pop_back() on an
            // empty vector are undefined.
            last = standing.back();
            standing.pop_back();
        } else {
            standing.push_back(next++);
        }
    }
    return judged.moves[last].move;
}

std::string cursorWords(const std::vector<std::int32_t>& values, std::int64_t cursor)
{
    if (values.size() < 2) {
        return sayIn("page", "There is no pair to compare.");
    }
    // The cursor is not checked: it must be from 0 to values.size() - 2, as the value to its right
    // is read too.
    const auto left = static_cast<std::size_t>(cursor);
    return sayIn("page",
                 "The cursor is on [%1$s] %2$s and [%3$s] %4$s.",
                 {std::to_string(cursor),
                  std::to_string(values[left]),
                  std::to_string(cursor + 1),
                  std::to_string(values[left + 1])});
}

std::string yourselfOnWords(const std::vector<std::int32_t>& values, std::int64_t cursor)
{
    return sayIn("page",
                 "Sorting it yourself: X exchanges the pair under the cursor, K keeps it, E "
                 "ends the pass, S ends the sort.") +
           ' ' + cursorWords(values, cursor);
}

std::string yourselfOffWords()
{
    return sayIn("page", "Back to watching the sort.");
}

std::string sortOverWords()
{
    return sayIn("page", "The sort is over: no move is left to make.");
}

std::string fixedWords()
{
    return sayIn("page", "The form's move is made in its place.");
}

std::string movesRefusedWords()
{
    return sayIn(
        "page",
        "The moves in the link cannot all be made on these values, so the sort starts afresh.");
}
