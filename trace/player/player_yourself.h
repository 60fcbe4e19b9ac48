#ifndef PLAYER_YOURSELF_H
#define PLAYER_YOURSELF_H

#include <cstdint>
#include <vector>

#include "core/move_diagnosis.h"
#include "core/moves.h"
#include "core/sort_forms.h"
#include "player/player_keys.h"

// The player's "Sort it yourself", apart from the terminal: the learner makes every move of
// the sort on the player's values, each judged at once by the core's rules of the form.
// A wrong move is answered, then the form's move is made in its place and the sort goes on;
// u takes the wrong move back, the form's fix with it, to try again.

// What a key means in the mode.
enum class YourselfKey {
    none,      // no meaning here
    left,      // the cursor onto the pair before
    right,     // onto the pair after
    exchange,  // compare the pair under the cursor and exchange it: xI
    keep,      // compare it and keep it: kI
    endPass,   // e
    endSort,   // s
    undo,      // the last move taken back
    leave,     // back to the replay
};

struct Yourself {
    SortForm form = SortForm::both;
    std::vector<std::int32_t> values;  // the input, before any move
    std::vector<Move> moves;           // the learner's moves, in order, wrong ones included
    std::int32_t cursor = 0;           // the left of the pair under the cursor
};

// startYourself is the mode at its start on values: no move made, the cursor on the first pair.
Yourself startYourself(const std::vector<std::int32_t>& values, SortForm form);

// judged is the learner's moves judged by the form, each wrong one fixed by the form's move:
// where the sort stands, and whether it is over.
JudgedMoves judged(const Yourself& yourself);

// yourselfKey is what key means in the mode, as the table of keys says of its rows that act
// there (trace/core/keys.h): the key named by the character it sends, else by the arrow or
// Esc that the player's keys make of it.
YourselfKey yourselfKey(const KeyPress& key);

// pressYourself does what key means to yourself; false for the key that leaves the mode.
// ← and → move the cursor within the pairs; x and k make the move on the pair under it, e
// and s theirs; each is judged, a wrong one fixed, and the cursor then stands on the pair
// after the one compared last, the first at a pass's start. u takes the last move back
// where it was wrong, and does nothing after a right one. Once the sort is over no move is
// made, but u may take back a wrong move that ended it.
bool pressYourself(Yourself& yourself, YourselfKey key);

#endif
