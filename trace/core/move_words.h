#ifndef MOVE_WORDS_H
#define MOVE_WORDS_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/move_diagnosis.h"
#include "core/moves.h"

// The sentences of bubble_trace --moves, in the chosen language: what is wrong with a
// move, each move judged, the count and the diagnosis.

// badMoveWords says in one line what is wrong with bad, a token of --moves over count
// values, and where it is: "--moves, move 3, column 7: 'q' is not a move: a move is xI,
// kI, e, s or u".
std::string badMoveWords(const BadMove& bad, std::int64_t count);

// moveAnswers is a line for each move of judged, the moves of a sort of values as
// judgeMoves made them (with fix as it was given): "pass 1: x2 — right", or what the form
// does there and why.
std::vector<std::string> moveAnswers(const std::vector<std::int32_t>& values,
                                     const JudgedMoves& judged, bool fix);

// rightOfMadeWords is the count of judged's right moves of the moves made, and of those
// taken back where there are any: "right 4 of 6", "right 4 of 6, 2 taken back".
std::string rightOfMadeWords(const JudgedMoves& judged);

// diagnosisWords is the diagnosis of judged in a sentence: the idea named and what the
// learner did at the move that tells it from the form; or the ideas tied, which the moves
// fit alike, and an input that would tell them apart; or that the moves match the form; or,
// where no idea fits, how many of the moves the form gives and the first it does not.
std::string diagnosisWords(const JudgedMoves& judged);

// movesReport is the report of judged, the moves of a sort of values as judgeMoves made
// them (with fix as it was given): a line for each move, "pass 1: x2 — right" or what the
// form does there and why; "right R of M" (", N taken back" where any was); and the
// diagnosis (diagnosisWords).
std::string movesReport(const std::vector<std::int32_t>& values, const JudgedMoves& judged,
                        bool fix);

#endif
