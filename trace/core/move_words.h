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
// kI, e or s".
std::string badMoveWords(const BadMove& bad, std::int64_t count);

// movesReport is the report of judged, the moves of a sort of values as judgeMoves made
// them (with fix as it was given): a line for each move, "pass 1: x2 — right" or what the
// form does there and why; "right R of M"; and the diagnosis, a sentence that names the
// wrong idea and the move that tells it from the form, or says the moves match the form.
std::string movesReport(const std::vector<std::int32_t>& values, const JudgedMoves& judged,
                        bool fix);

#endif
