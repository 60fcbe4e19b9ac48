#include "core/move_diagnosis.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/parting_values.h"

namespace {

// Tally is what the diagnosis gathers as the moves are made, judged against form: for each
// rule, the moves it gives, its first telling move whose clause speaks only of the
// learner's moves, and its first of any.
struct Tally {
    SortForm form = SortForm::both;
    std::array<std::int64_t, rules.size()> given{};
    std::array<std::optional<TellingMove>, rules.size()> telling;
    std::array<std::optional<TellingMove>, rules.size()> anyTelling;
};

// speaksOfExchangeBefore is whether clause says what the move before it exchanged.
bool speaksOfExchangeBefore(TellingClause clause)
{
    return clause == TellingClause::restarted || clause == TellingClause::skipped ||
           clause == TellingClause::endedAtExchange;
}

// tallyMove counts, for each rule, whether it gives move where state stands, and keeps the
// first move of the learner's that the rule gives and form's rule does not. ownLast is
// whether the move made before this one was the learner's, not a fix.
void tallyMove(Tally& tally, const SortState& state, const Move& move, const Move& formMove,
               std::size_t index, bool ownLast)
{
    // tally holds what the rules before this one give at this move.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const Move given = nextMove(rules[r], state, tally.form);
        tally.given[r] += given == move ? 1 : 0;
        if (given != move || given == formMove || tally.telling[r]) {
            continue;
        }
        const TellingMove telling = tellingMove(index, state, rules[r], given, formMove);
        if (!tally.anyTelling[r]) {
            tally.anyTelling[r] = telling;
        }
        if (ownLast || !speaksOfExchangeBefore(telling.clause)) {
            tally.telling[r] = telling;
        }
    }
}

// diagnose names the rule that fits the made moves tallied best, alone: at least half of
// them and more than form's rule gives, and more than any other. A rule that gives more
// than form's gives a move that form's does not, so it has a telling move.
Diagnosis diagnose(const Tally& tally, std::int64_t made)
{
    Diagnosis diagnosis;
    diagnosis.given = tally.given;
    const std::int64_t formGives = tally.given[static_cast<std::size_t>(ruleOf(tally.form))];
    std::int64_t best = 0;
    // best is the most that a rule before this one gives of those that fit, and tied those.
    for (const Rule rule : rules) {
        const std::int64_t gives = tally.given[static_cast<std::size_t>(rule)];
        if (gives <= formGives || gives * 2 < made || gives < best) {
            continue;
        }
        if (gives > best) {
            diagnosis.tied.clear();
        }
        best = gives;
        // The tied are kept in the order of their names.
        const auto after =
            std::find_if(diagnosis.tied.begin(), diagnosis.tied.end(), [rule](Rule tied) {
                return std::strcmp(ruleName(rule), ruleName(tied)) < 0;
            });
        diagnosis.tied.insert(after, rule);
    }
    if (diagnosis.tied.size() == 1) {
        const auto named = static_cast<std::size_t>(diagnosis.tied.front());
        diagnosis.rule = diagnosis.tied.front();
        diagnosis.telling = tally.telling[named] ? tally.telling[named] : tally.anyTelling[named];
        diagnosis.tied.clear();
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
    tally.form = form;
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
        judged.moves.push_back({moves[i], right, expected, false, judged.end.pass});
        judged.given.push_back(moves[i]);
        judged.right += right ? 1 : 0;
        // With fix, the move standing last was the learner's own where it was right.
        const bool ownLast = !fix || standing.empty() || judged.moves[standing.back().judged].right;
        tallyMove(tally, judged.end, moves[i], expected, judged.moves.size() - 1, ownLast);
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
    judged.diagnosis = diagnose(tally, static_cast<std::int64_t>(judged.moves.size()));
    return judged;
}

std::optional<std::vector<std::int32_t>> diagnosisParting(const JudgedMoves& judged)
{
    const auto count = static_cast<std::int32_t>(judged.end.values.size());
    const Diagnosis& diagnosis = judged.diagnosis;
    if (diagnosis.rule) {
        return partingValues(count, *diagnosis.rule, judged.form);
    }
    if (diagnosis.tied.empty()) {
        return std::nullopt;
    }
    return partingValues(count, diagnosis.tied[0], diagnosis.tied[1], judged.form);
}
