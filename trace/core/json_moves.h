#ifndef JSON_MOVES_H
#define JSON_MOVES_H

#include <string>

#include "core/move_diagnosis.h"

// movesJson writes judged, a learner's moves judged against a form, as one JSON document
// (docs/json.md lists its fields): its "format", the form's name, each move made with
// whether it is the form's, the form's move there and whether a u took it back, the count of
// the right ones, of the moves made and of those taken back, whether the values end sorted, the
// rule diagnosed by its name, or null, the move that tells it from the form with what its sentence
// says, or null, and an input of as many values on which it and the form part soonest
// (partingValues), or null. The names are the core's, in every language. The document ends with a
// newline.
std::string movesJson(const JudgedMoves& judged);

#endif
