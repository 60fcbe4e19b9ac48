#ifndef PAGE_MOVES_JSON_H
#define PAGE_MOVES_JSON_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/moves.h"
#include "core/sort_forms.h"

// What the page's "Sort it yourself" asks of the core, through its WebAssembly module: a
// learner's moves judged, and where the sort stands after them, as one JSON document.

// pageMovesJson judges moves on values against form (with fix, the form's move made in
// place of each wrong one; without it, each as made) and writes everything movesJson
// writes, and then: "over" (an s has been made); "state", where the sort stands after the
// moves made: {"values": [...], "pass": p, "lastPair": i or null, "passExchanged": b,
// "lastExchanged": b}; "next", the form's move there ("x1"), or null once over; "replay",
// the teacher's line (replayCommand), or null before any move; and "words", the sentences
// the page shows of the moves, in the chosen language, each with its stop: {"answers":
// [...], "takenBack": ..., "count": ..., "diagnosis": ...}, the answer to each move made
// (pageAnswers), what the last u took back (takenBackWords) or null where the last move
// given is no u, the count of right moves (rightOfMadeWords) and the diagnosis
// (diagnosisWords). A u among moves takes back the move before it that still stands
// (judgeMoves): "moves" and "answers" hold each move made, those taken back too, and
// "replay" keeps each u where it was given. Each compared pair must lie within the values
// (readMoves refuses any other). The document ends with a newline.
std::string pageMovesJson(const std::vector<std::int32_t>& values, SortForm form,
                          const std::vector<Move>& moves, bool fix);

// A request's answer: status 0 with the document of pageMovesJson, or 2 with what is wrong
// with the request, in one line.
struct PageMovesAnswer {
    int status = 0;
    std::string text;
};

// answerMovesRequest reads request, as the page writes it, and answers it: its first line
// is the form's name and "fix" or "made" (one blank between), its second the moves, and
// the rest the values, at most recordLimit of them, as bubble_trace reads them. Whatever the
// request holds, the answer is one of the two: a bad form, a bad word for the fix, a bad
// move (a move after the sort is over, a u with no move standing among them) or a bad value
// is status 2, with a message that names it.
PageMovesAnswer answerMovesRequest(std::string_view request);

#endif
