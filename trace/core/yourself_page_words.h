#ifndef YOURSELF_PAGE_WORDS_H
#define YOURSELF_PAGE_WORDS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/move_diagnosis.h"
#include "core/moves.h"

// The sentences of sorting it yourself that the page shows and announces, in the chosen
// language: each move answered, the count, the diagnosis and a move taken back (the
// sentences of --moves and of the player's mode, each ended with its stop), and the page's
// own around them: the cursor, the mode's start and end, a move asked for once the sort is
// over, the form's move made in place of a wrong one, and moves that a link cannot make.

// stoppedWords is clause as a sentence, the stop the catalog gives after it: "right 4 of 6."
std::string stoppedWords(const std::string& clause);

// pageAnswers is the answer to each move of judged, the moves of a sort of values as
// judgeMoves made them (with fix as it was given), each a sentence: moveAnswers' line, and
// for a move that a u took back, said so: "pass 1: x0 — right (taken back)."
std::vector<std::string> pageAnswers(const std::vector<std::int32_t>& values,
                                     const JudgedMoves& judged, bool fix);

// takenBackWords says that a u took move back: "k0 taken back: the sort stands as it did
// before it".
std::string takenBackWords(const Move& move);

// lastTakenBack is the move that the last u of judged took back, where the last move given
// is a u; else nothing.
std::optional<Move> lastTakenBack(const JudgedMoves& judged);

// cursorWords says where the cursor stands among values: on the pair at cursor (its left
// position, within the values) and its values, "The cursor is on [1] 2 and [2] 3."; or, for
// fewer than two values, that there is no pair.
std::string cursorWords(const std::vector<std::int32_t>& values, std::int64_t cursor);

// yourselfOnWords is said as the mode starts: its keys, then where the cursor stands
// (cursorWords).
std::string yourselfOnWords(const std::vector<std::int32_t>& values, std::int64_t cursor);

// yourselfOffWords is said as the mode ends: "Back to watching the sort."
std::string yourselfOffWords();

// sortOverWords is said of a move asked for once the sort is over.
std::string sortOverWords();

// fixedWords is said after a wrong move that the form's move was made in place of.
std::string fixedWords();

// movesRefusedWords is said where the moves of a link cannot all be made on its values.
std::string movesRefusedWords();

#endif
