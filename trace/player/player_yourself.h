#ifndef PLAYER_YOURSELF_H
#define PLAYER_YOURSELF_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/move_diagnosis.h"
#include "core/moves.h"
#include "core/sort_forms.h"
#include "player/player_keys.h"

// The player's "Sort it yourself", apart from the terminal: the learner makes every move of
// the sort on the player's values, judged by the core's rules of the form, as the learner
// chose before the first move:
//  fix: each move is judged at once; a wrong one is answered, then the form's move is made
//  in its place and the sort goes on; u takes the wrong move back, the fix with it;
//  undo: each move is judged at once; a wrong one is answered and stands as made, for u to
//  take back;
//  test: nothing is judged until the learner ends the sort (s) or gives up (g); every move
//  stands as made, and u takes back the last one, whatever it was.
// Then every move is judged, with the diagnosis of the moves and the teacher's line.

// YourselfChoice is how the moves are judged: fix, undo or test, as above.
enum class YourselfChoice { fix, undo, test };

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
    giveUp,    // g: the sort ended where it stands, its moves judged
    choose,    // m: the next choice of fix, undo and test, before the first move
    leave,     // back to the replay
};

struct Yourself {
    SortForm form = SortForm::both;
    YourselfChoice choice = YourselfChoice::fix;
    std::vector<std::int32_t> values;  // the input, before any move
    std::vector<Move> moves;           // the learner's moves, in order, wrong ones and u included
    std::int32_t cursor = 0;           // the left of the pair under the cursor
    bool gaveUp = false;               // g ended the sort before an s did
};

// startYourself is the mode at its start on values: no move made, the cursor on the first
// pair, the moves to be judged as choice says.
Yourself startYourself(const std::vector<std::int32_t>& values, SortForm form,
                       YourselfChoice choice = YourselfChoice::fix);

// judged is the learner's moves judged by the form, with fix each wrong one fixed by the
// form's move, else each made as given: where the sort stands, and whether it is over.
JudgedMoves judged(const Yourself& yourself);

// yourselfOver is whether the sort of yourself has ended, by an s made or by giving up: its
// moves are then all judged, and no more are made.
bool yourselfOver(const Yourself& yourself, const JudgedMoves& judgedMoves);

// yourselfLine is the teacher's line of yourself, the command that replays its moves to the
// same count (with --fix only where the choice is fix); "" before any move.
std::string yourselfLine(const Yourself& yourself);

// yourselfKey is what key means in the mode, as the table of keys says of its rows that act
// there (trace/core/keys.h): the key named by the character it sends, else by the arrow or
// Esc that the player's keys make of it.
YourselfKey yourselfKey(const KeyPress& key);

// pressYourself does what key means to yourself; false for the key that leaves the mode.
// ← and → move the cursor within the pairs; x and k make the move on the pair under it, e
// and s theirs, and the cursor then stands on the pair after the one compared last (as the
// moves made leave it, the fixes among them), the first at a pass's start. u takes the
// last move back: with fix or undo only where it was wrong, in a test whatever it was. g
// gives up, where a move was made. m changes the choice before the first move, and does
// nothing after it. A move that the core's rules let follow none of the moves before it
// (any after an s that ended the sort, a u among them) is not made; nor is any after g.
bool pressYourself(Yourself& yourself, YourselfKey key);

#endif
