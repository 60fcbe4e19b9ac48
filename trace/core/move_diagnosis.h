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

// One move of the learner's: whether it is the form's, what the form gives there, and
// whether a later u took it back.
struct JudgedMove {
    Move move;
    bool right = false;
    Move expected;
    bool takenBack = false;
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

// A move of the learner's that could not be made: its index among the moves given, and why
// (moveAfterSort or nothingToTakeBack).
struct RefusedMove {
    std::size_t index = 0;
    MoveProblem problem = MoveProblem::moveAfterSort;
};

struct JudgedMoves {
    SortForm form = SortForm::both;
    std::vector<JudgedMove> moves;  // each of the learner's moves made, in order, but no u
    std::vector<Move> given;        // the moves judged as given, each u among them
    std::int64_t right = 0;         // of moves, the form's
    std::int64_t takenBack = 0;     // of moves, those taken back: the u among given
    SortState end;                  // where the sort stands after the last move made
    bool over = false;              // an s has been made
    bool sorted = false;            // end.values is in ascending order
    // The moves that stand, fixes included: comparisons (x and k), exchanges (x) and the
    // pass the sort stands in at the end.
    SortCounts counts;
    // The first of the learner's moves that could not be made: a move after the sort was
    // over (after a right s, or any s without fix), or a u where no move stood.
    std::optional<RefusedMove> refused;
    Diagnosis diagnosis;
};

// judgeMoves makes moves on values, judging each against form's rule at the state the
// moves before it made, and diagnoses them. Each compared pair must lie within the values
// (readMoves refuses any other). With fix, each wrong move is not made: the form's move is
// made in its place, as the page does by default, so that the sort goes on as the form's
// (a wrong s too). Without it each move is made as given. A u is not judged: it takes back
// the last move made that still stands, which stays judged and counted. It stops at the
// first s made, and at a u where no move stands (refused).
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

// replayJudged calls visit(i, state) for each judged.moves[i], in order, with state where the
// sort stood when it was made: judged.given made again on values as judgeMoves made them
// (with fix as it was given), each u taking its move back.
template <typename Visit>
void replayJudged(const std::vector<std::int32_t>& values, const JudgedMoves& judged, bool fix,
                  Visit visit)
{
    SortState state = startState(values);
    std::vector<MadeMove> standing;
    std::size_t next = 0;
    // state is where the moves of given before this one left the sort; next counts them, u aside.
    for (const Move& move : judged.given) {
        if (move.kind == MoveKind::takeBack) {
            takeBackMove(state, standing.back());
            standing.pop_back();
            continue;
        }
        const JudgedMove& made = judged.moves[next];
        visit(next, state);
        standing.push_back(makeMove(state, fix ? made.expected : made.move));
        ++next;
    }
}

// diagnosisParting is an input of as many values as judged's on which the moves part
// soonest of the rule named and the form, or of the first two rules tied (partingValues);
// nothing where nothing is named or tied, or no such input is found.
std::optional<std::vector<std::int32_t>> diagnosisParting(const JudgedMoves& judged);

#endif
