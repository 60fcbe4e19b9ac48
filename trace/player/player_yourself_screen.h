#ifndef PLAYER_YOURSELF_SCREEN_H
#define PLAYER_YOURSELF_SCREEN_H

#include <string>

#include "core/trace_record.h"
#include "player/player_screen.h"
#include "player/player_yourself.h"

// What the player draws while the learner sorts it themselves, worked out apart from the
// terminal: the form, the choice and the pass, the answer to the last move, the count of
// right moves, the values as the moves left them with the cursor under its pair, at the end
// (in a test, the moves with each wrong one marked) the diagnosis and the teacher's line,
// and the mode's keys.

// YourselfWords is what the mode says of the moves so far, each a sentence of the core's
// report of judged moves (movesReport): the answer to the last move, "pass 1: x0 — right"
// or what the form does there and why ("" before any move), at a test's end that of its
// first wrong move, and while a test goes on the move alone, "pass 1: x0"; after a u, the
// move it took back, "k0 taken back: ..."; "right R of M" (", N taken back" where any was),
// and while a test goes on the count of its moves alone; the diagnosis; and the command that
// replays the moves ("" before any).
struct YourselfWords {
    std::string answer;
    std::string count;
    std::string diagnosis;
    std::string replay;
};

// yourselfWords is what yourself says, with the moves judged as judged(yourself) gives them.
YourselfWords yourselfWords(const Yourself& yourself, const JudgedMoves& judgedMoves);

// drawYourself lays out yourself, a sort of record's input, in a window of columns by rows
// (each at least 1); the chart is drawn at the scale of the replay's. At the end a window
// without the rows for the bars shows the values' numbers alone; a window too small for
// what it shows gets one message, which says what size would do. The teacher's line and a
// test's moves take three rows at most, cut with an ellipsis.
PlayerScreen drawYourself(const TraceRecord& record, const Yourself& yourself, int columns,
                          int rows, bool unicode);

#endif
