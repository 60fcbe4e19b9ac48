#include "core/move_diagnosis.h"

#include <algorithm>
#include <limits>

namespace {

// Tally is what the diagnosis gathers as the moves are made.
struct Tally {
    std::array<std::int64_t, rules.size()> given{};
    std::array<std::optional<TellingMove>, rules.size()> telling;
};

// tallyMove counts, for each rule, whether it gives move where state stands, and keeps the
// first move of the learner's that the rule gives and form's rule does not.
void tallyMove(Tally& tally, const SortState& state, const Move& move, const Move& formMove,
               std::size_t index)
{
    // tally holds what the rules before this one give at this move.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const Move given = nextMove(rules[r], state);
        tally.given[r] += given == move ? 1 : 0;
        if (given == move && given != formMove && !tally.telling[r]) {
            tally.telling[r] = tellingMove(index, state, given, formMove);
        }
    }
}

// diagnose names the rule that gives the most of the moves tallied, where that is more than
// form's rule gives, and the first of the greatest among equals. A rule that gives more
// than form's gives a move that form's does not, so it has a telling move.
Diagnosis diagnose(const Tally& tally, SortForm form)
{
    Diagnosis diagnosis;
    diagnosis.given = tally.given;
    // max_element gives the first of the greatest, the rule preferred among equals.
    const auto most = std::max_element(tally.given.begin(), tally.given.end());
    const auto named = static_cast<std::size_t>(most - tally.given.begin());
    if (*most > tally.given[static_cast<std::size_t>(ruleOf(form))]) {
        diagnosis.rule = rules[named];
        diagnosis.telling = tally.telling[named];
    }
    return diagnosis;
}

// A move that stands: as made, and its index among the judged moves.
struct StandingMove {
    MadeMove made;
    std::size_t judged = 0;
};

// takeBackLast takes back the last of standing, a move judged and made, and its counts.
void takeBackLast(JudgedMoves& judged, std::vector<StandingMove>& standing)
{
    const StandingMove& last = standing.back();
    takeBackMove(judged.end, last.made);
    judged.counts.comparisons -= compares(last.made.move) ? 1 : 0;
    judged.counts.exchanges -= last.made.move.kind == MoveKind::exchange ? 1 : 0;
    judged.moves[last.judged].takenBack = true;
    ++judged.takenBack;
    standing.pop_back();
}

}  // namespace

JudgedMoves judgeMoves(const std::vector<std::int32_t>& values, SortForm form,
                       const std::vector<Move>& moves, bool fix)
{
    JudgedMoves judged;
    judged.form = form;
    judged.end = startState(values);
    Tally tally;
    std::vector<StandingMove> standing;
    // judged holds moves[0, i) judged and made (or fixed, or taken back), and tally what they
    // show; the sort is not over before moves[i].
    for (std::size_t i = 0; i < moves.size() && !judged.over; ++i) {
        if (moves[i].kind == MoveKind::takeBack) {
            if (standing.empty()) {
                judged.refused = RefusedMove{i, MoveProblem::nothingToTakeBack};
                break;
            }
            takeBackLast(judged, standing);
            judged.given.push_back(moves[i]);
            continue;
        }
        const Move expected = nextMove(ruleOf(form), judged.end);
        const bool right = moves[i] == expected;
        judged.moves.push_back({moves[i], right, expected});
        judged.given.push_back(moves[i]);
        judged.right += right ? 1 : 0;
        tallyMove(tally, judged.end, moves[i], expected, judged.moves.size() - 1);
        const Move made = fix ? expected : moves[i];
        standing.push_back({makeMove(judged.end, made), judged.moves.size() - 1});
        judged.counts.comparisons += compares(made) ? 1 : 0;
        judged.counts.exchanges += made.kind == MoveKind::exchange ? 1 : 0;
        judged.over = made.kind == MoveKind::endSort;
    }
    if (!judged.refused && judged.given.size() < moves.size()) {
        judged.refused = RefusedMove{judged.given.size(), MoveProblem::moveAfterSort};
    }
    // More passes than the type holds need more than 2 GiB of moves.
    judged.counts.passes = static_cast<std::int32_t>(
        std::min<std::int64_t>(judged.end.pass, std::numeric_limits<std::int32_t>::max()));
    judged.sorted = std::is_sorted(judged.end.values.begin(), judged.end.values.end());
    judged.diagnosis = diagnose(tally, form);
    return judged;
}
