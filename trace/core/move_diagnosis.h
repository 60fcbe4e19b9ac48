#ifndef MOVE_DIAGNOSIS_H
#define MOVE_DIAGNOSIS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/move_rules.h"
#include "core/moves.h"
#include "core/observed_sort.h"
#include "core/sort_forms.h"
#include "core/telling_move.h"

// A learner's moves judged against a form of the sort, each at the state the moves before
// it made, and the wrong idea they show, if any.

// One move of the learner's: whether it is the form's, and what the form gives there.
struct JudgedMove {
    Move move;
    bool right = false;
    Move expected;
    std::int64_t pass = 1;  // the pass it was made in
};

// What the moves show: the rule named, if any, and how many moves each rule gives.
// A rule fits the moves where it gives at least half of them and more than the form's
// rule gives; the rule named is the one that fits and gives the most. Where two or more
// fit and give as many, none is named and they are tied.
struct Diagnosis {
    std::optional<Rule> rule;
    std::optional<TellingMove> telling;              // for the rule named
    std::array<std::int64_t, rules.size()> given{};  // of the learner's moves, by rule
    std::vector<Rule> tied;                          // by their names' order; else empty
};

struct JudgedMoves {
    SortForm form = SortForm::both;
    std::vector<JudgedMove> moves;  // each of the learner's moves made, in order
    std::int64_t right = 0;         // of them, the form's
    SortState end;                  // where the sort stands after the last move made
    bool over = false;              // an s has been made
    bool sorted = false;            // end.values is in ascending order
    // The moves made, fixes included: comparisons (x and k), exchanges (x) and the pass
    // the sort stands in at the end.
    SortCounts counts;
    // The first of the learner's moves that came after the sort was over, which no move
    // made; only a fix's s can leave one, since readMoves refuses a move after s.
    std::optional<std::size_t> afterSort;
    Diagnosis diagnosis;
};

// judgeMoves makes moves on values, judging each against form's rule at the state the
// moves before it made, and diagnoses them. Each compared pair must lie within the values
// (readMoves refuses any other). With fix, each wrong move is not made: the form's move is
// made in its place, as the page does by default, so that the sort goes on as the form's.
// Without it each move is made as given. It stops at the first s made.
//
// The diagnosis counts, for every rule (its ideas form's), the learner's moves that it
// gives at the state where each was made, and names the rule that gives the most, where
// that is at least half of the moves made and more than form's rule gives, and no other
// gives as many; where others do, it names none and gives them as tied. The telling move
// is the first of the learner's moves that the rule named gives and the form does not,
// among those whose clause speaks only of the learner's moves (with fix, an exchange just
// before that was the learner's own, not a fix); the first of any where there is none.
// Cost: every rule at each move.
JudgedMoves judgeMoves(const std::vector<std::int32_t>& values, SortForm form,
                       const std::vector<Move>& moves, bool fix);

// diagnosisParting is an input of as many values as judged's on which the moves part
// soonest of the rule named and the form, or of the first two rules tied (partingValues);
// nothing where nothing is named or tied, or no such input is found.
std::optional<std::vector<std::int32_t>> diagnosisParting(const JudgedMoves& judged);

#endif
