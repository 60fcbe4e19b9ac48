/*
 * Turns the judged moves of a learner, and single moves that were refused, into the sentences the
 * learner reads. For a report, moveAnswers replays the moves so that each wrong one is explained
 * with the pass and values it met, and diagnosisWords then chooses one closing sentence from the
 * diagnosis that judged already holds. Whether a move was right is not worked out again here. The
 * functions keep no state between calls, but values, judged and fix must belong to the same
 * judging, because the replay rebuilds every state from them.
 */
#include "core/move_words.h"

#include <algorithm>
#include <cstddef>

#include "core/catalog.h"
#include "core/move_rules.h"
#include "core/read_values.h"

namespace {

// The numbered placeholders are filled with strings, so numbers pass through here first.
// std::to_string puts no separators between thousands: 1200 stays 1200.
std::string digits(std::int64_t number)
{
    return std::to_string(number);
}

std::string placeWords(const MovePlace& place)
{
    // The line is named only from the second on, so moves typed on a single line are placed by
    // move and column alone.
    if (place.line > 1) {
        return say("--moves, move %1$s, line %2$s, column %3$s",
                   {digits(place.number), digits(place.line), digits(place.column)});
    }
    return say("--moves, move %1$s, column %2$s", {digits(place.number), digits(place.column)});
}

// formDoesWords is what the form does where state stands, its move expected, and why.
std::string formDoesWords(SortForm form, const SortState& state, const Move& expected)
{
    // expected must be the move that form's rule gives at state: the reasons below are read off
    // the kind of move and the form, and are not checked against the rule again. It is signed so
    // that n - 1 is -1, not a huge number, where there are no values.
    const auto n = static_cast<std::int64_t>(state.values.size());
    if (compares(expected)) {
        // A form gives a comparison only for a pair below its bound, so i + 1 is still an index
        // into the values.
        const auto i = static_cast<std::size_t>(expected.pair);
        const std::string left = digits(expected.pair);
        const std::string right = digits(expected.pair + 1);
        const std::string a = digits(state.values[i]);
        const std::string b = digits(state.values[i + 1]);
        if (expected.kind == MoveKind::exchange) {
            return say("the form exchanges [%1$s] and [%2$s] here: %3$s > %4$s, a pair whose "
                       "left value is greater is exchanged",
                       {left, right, a, b});
        }
        // A form exchanges only where the left value is greater, so a kept pair is either equal or
        // ascending. The test compares the written numbers, which are the same text exactly when
        // the values are equal.
        if (a == b) {
            return say("the form keeps [%1$s] and [%2$s] here: %3$s = %4$s, equal neighbours "
                       "are kept, so that the sort stays stable",
                       {left, right, a, b});
        }
        return say("the form keeps [%1$s] and [%2$s] here: %3$s < %4$s, a pair already in "
                   "order is kept",
                   {left, right, a, b});
    }
    // With the early end, a form gives e only at the bound of a pass that exchanged. Without it, e
    // depends on the count of passes alone: over 4 values the form ends passes 1 and 2 with e and
    // pass 3 with s, so the sentence gives n - 1 = 3 passes as the reason.
    if (expected.kind == MoveKind::endPass) {
        if (endsEarly(form)) {
            return say("the form ends the pass here: it has compared the pairs up to its bound, "
                       "and the pass exchanged, so another pass is needed");
        }
        return sayCount("the form ends the pass here: it has compared the pairs up to its "
                        "bound, and without the early end it makes %1$s pass",
                        "the form ends the pass here: it has compared the pairs up to its "
                        "bound, and without the early end it makes %1$s passes",
                        n - 1);
    }
    // This case must come before the others: with no value or one value, the last sentence would
    // speak of -1 or 0 passes, and the early end's would give a pass without exchanges as the
    // reason where nothing could be compared.
    if (n < 2) {
        return say("the form ends the sort here: there is no pair to compare");
    }
    // A form that ends early ends the sort only after a pass that exchanged nothing.
    if (endsEarly(form) && std::is_sorted(state.values.begin(), state.values.end())) {
        return say("the form ends the sort here: pass %1$s exchanged nothing, so the values "
                   "are in order",
                   {digits(state.pass)});
    }
    // Only a wrong move left standing leaves values out of order after a pass of none.
    if (endsEarly(form)) {
        // For example, values 2 1 judged by `both` without fix, and the moves k0 e: k0 is wrong
        // but stands, so at e the pass has reached its bound with no exchange. The form gives s
        // there although the values are still 2 1, and saying that they are in order would be
        // false.
        return say("the form ends the sort here: pass %1$s exchanged nothing, though a wrong "
                   "move left the values out of order",
                   {digits(state.pass)});
    }
    // Only forms without the early end come this far. They give s at the bound of pass n - 1, or
    // at once in any later pass that wrong moves led to, and n is at least 2 here, so the count is
    // 1 or more.
    return sayCount("the form ends the sort here: it has made its %1$s pass",
                    "the form ends the sort here: it has made its %1$s passes",
                    n - 1);
}

// pairWords are the positions of pair and the values that state holds there.
struct PairWords {
    // left and right are positions, a and b the values at them, all four already written out as
    // text.
    std::string left;
    std::string right;
    std::string a;
    std::string b;
};

// Both pair and pair + 1 must be positions in state.values, as the indexing is unchecked.
PairWords pairWords(const SortState& state, std::int32_t pair)
{
    const auto at = static_cast<std::size_t>(pair);
    return {digits(pair), digits(pair + 1), digits(state.values[at]), digits(state.values[at + 1])};
}

// comparedWords is the clause of a telling move that speaks of a pair: what the learner
// did to it, and why the form would not.
std::string comparedWords(const TellingMove& telling)
{
    const std::string pass = digits(telling.before.pass);
    // This runs before the clause is looked at, so telling.pair must be set and lie within the
    // values even for the clauses whose sentence names no pair of its own, such as endedInOrder.
    // The values are those before the move: for x0 made on 1 2 the sentence shows 1 < 2, not the
    // exchanged order.
    const PairWords pair = pairWords(telling.before, *telling.pair);
    switch (telling.clause) {
    case TellingClause::restarted: {
        // exchanged holds the left position of the earlier exchange, hence the + 1 for its
        // neighbour. It is read without a check here and in the skipped and endedAtExchange
        // clauses, so a telling move with one of these clauses must carry it.
        const std::string exchanged = digits(*telling.exchanged);
        return say("in pass %1$s you compared [%2$s] and [%3$s] again after the exchange of "
                   "[%4$s] and [%5$s]",
                   {pass, pair.left, pair.right, exchanged, digits(*telling.exchanged + 1)});
    }
    case TellingClause::skipped: {
        const std::string exchanged = digits(*telling.exchanged);
        return say("in pass %1$s you left out [%2$s] and [%3$s] after the exchange of [%4$s] "
                   "and [%5$s]",
                   {pass, pair.left, pair.right, exchanged, digits(*telling.exchanged + 1)});
    }
    case TellingClause::exchangedEqual:
        return say("in pass %1$s you exchanged [%2$s] and [%3$s], equal neighbours (%4$s = %5$s)",
                   {pass, pair.left, pair.right, pair.a, pair.b});
    case TellingClause::exchangedInOrder:
        return say("in pass %1$s you exchanged [%2$s] and [%3$s], though they were in order "
                   "(%4$s < %5$s)",
                   {pass, pair.left, pair.right, pair.a, pair.b});
    case TellingClause::keptOutOfOrder:
        return say("in pass %1$s you kept [%2$s] and [%3$s], though they were out of order "
                   "(%4$s > %5$s)",
                   {pass, pair.left, pair.right, pair.a, pair.b});
    case TellingClause::comparedSettled:
        return say("in pass %1$s you compared [%2$s] and [%3$s], which pass %4$s had already "
                   "settled",
                   {pass, pair.left, pair.right, digits(*telling.settledBy)});
    case TellingClause::endedAtExchange: {
        const std::string exchanged = digits(*telling.exchanged);
        return say("in pass %1$s you ended the pass right after the exchange of [%2$s] and "
                   "[%3$s]",
                   {pass, exchanged, digits(*telling.exchanged + 1)});
    }
    // The pair need not be one the learner compared: here, as for a skipped pair, it is the one
    // that was passed over.
    case TellingClause::endedBefore:
        return say("in pass %1$s you ended the pass before comparing [%2$s] and [%3$s]",
                   {pass, pair.left, pair.right});
    case TellingClause::endedInOrder:
        return say("in pass %1$s you ended the sort mid-pass, as soon as the values were in "
                   "order",
                   {pass});
    case TellingClause::wentRightToLeft:
        return say("in pass %1$s you compared [%2$s] and [%3$s] next, going from right to left",
                   {pass, pair.left, pair.right});
    case TellingClause::comparedPastBound:
        return say("in pass %1$s you compared [%2$s] and [%3$s], past the bound of the pass",
                   {pass, pair.left, pair.right});
    // The clause left over lands here and needs settledBy. A new clause that carries a pair should
    // get a case of its own, or it would be worded as this one and read a settledBy it may not
    // have.
    default:
        return say("in pass %1$s you stopped before [%2$s] and [%3$s], which pass %4$s had "
                   "settled, where the form compares them too",
                   {pass, pair.left, pair.right, digits(*telling.settledBy)});
    }
}

// endedWords is the clause of a telling move at the end of a pass: whether the learner
// went on or ended the sort, and what the pass had exchanged.
std::string endedWords(const TellingMove& telling)
{
    const std::string pass = digits(telling.before.pass);
    switch (telling.clause) {
    case TellingClause::wentOnAfterClean:
        return say("you went on after pass %1$s, which exchanged nothing", {pass});
    case TellingClause::wentOnAfterLast:
        // sayCount chooses between the two texts by the count, which fills %1$s, so the listed
        // words start at %2$s. With formPasses 1 after pass 1 it gives "you went on after pass 1
        // because it exchanged, though the form makes 1 pass".
        return sayCount("you went on after pass %2$s because it exchanged, though the form "
                        "makes %1$s pass",
                        "you went on after pass %2$s because it exchanged, though the form "
                        "makes %1$s passes",
                        *telling.formPasses,
                        {pass});
    case TellingClause::endedAfterExchange:
        return say("you ended the sort after pass %1$s, though it exchanged", {pass});
    default:
        return sayCount("you ended the sort after pass %2$s because it exchanged nothing, "
                        "though the form makes %1$s pass",
                        "you ended the sort after pass %2$s because it exchanged nothing, "
                        "though the form makes %1$s passes",
                        *telling.formPasses,
                        {pass});
    }
}

// tellingWords is the clause of the telling move: what the learner did there.
std::string tellingWords(const TellingMove& telling)
{
    // The test is whether a pair is present, not whether it is nonzero: pair 0 goes to
    // comparedWords too.
    return telling.pair ? comparedWords(telling) : endedWords(telling);
}

// ideaName is the idea of rule in a few words, to be listed among others.
std::string ideaName(Rule rule)
{
    // Each name is a phrase that must read well both in a list ("your moves fit ... alike") and
    // after "your moves match", where ideaWords puts it. A new rule needs a case here, or it would
    // be called passes from right to left.
    switch (rule) {
    case Rule::textbook:
        return say("the textbook form");
    case Rule::earlyEnd:
        return say("the form with the early end alone");
    case Rule::shorterPasses:
        return say("the form with shorter passes alone");
    case Rule::both:
        return say("the sort with both shorter passes and the early end");
    case Rule::restartsAfterExchange:
        return say("starting each pass over after an exchange");
    case Rule::exchangesEqual:
        return say("exchanging equal neighbours too");
    case Rule::descending:
        return say("exchanging the wrong way round");
    case Rule::onePass:
        return say("stopping after one pass");
    case Rule::skipsAfterExchange:
        return say("skipping a pair after each exchange");
    case Rule::endsPassAtExchange:
        return say("ending each pass at its first exchange");
    case Rule::passesOnePairShort:
        return say("ending each pass one pair short");
    case Rule::stopsWhenInOrder:
        return say("stopping as soon as the values are in order");
    default:
        return say("passes from right to left");
    }
}

// ideaWords is the sentence of the wrong idea rule, the telling move put in it.
std::string ideaWords(Rule rule, const std::string& telling)
{
    switch (rule) {
    case Rule::textbook:
        return say("your moves match the textbook form, which compares every pair in every "
                   "pass and makes one pass fewer than the values, whatever they find: %1$s",
                   {telling});
    case Rule::earlyEnd:
        return say("your moves match the form with the early end alone, which compares "
                   "every pair in every pass: %1$s",
                   {telling});
    case Rule::shorterPasses:
        return say("your moves match the form with shorter passes alone, which makes one "
                   "pass fewer than the values, whatever they find: %1$s",
                   {telling});
    case Rule::both:
        return say("your moves match the sort with both shorter passes and the early end: %1$s",
                   {telling});
    case Rule::restartsAfterExchange:
        return say("your moves match starting each pass over after an exchange: %1$s", {telling});
    case Rule::exchangesEqual:
        return say("your moves match exchanging equal neighbours too, which makes the sort "
                   "unstable: %1$s",
                   {telling});
    case Rule::descending:
        return say("your moves match exchanging the wrong way round, a pair whose left value "
                   "is smaller: %1$s",
                   {telling});
    case Rule::onePass:
        return say("your moves match stopping after one pass, whatever it exchanged: %1$s",
                   {telling});
    case Rule::skipsAfterExchange:
        return say("your moves match skipping a pair after each exchange, as if the larger "
                   "value needed no second look: %1$s",
                   {telling});
    case Rule::rightToLeft:
        return say("your moves are a correct sort the other way, from right to left: %1$s",
                   {telling});
    // Reached by endsPassAtExchange, passesOnePairShort and stopsWhenInOrder. A rule added later
    // works here too once ideaName has a name for it.
    default:
        // The ideas found since have their names in the sentence.
        return say("your moves match %1$s: %2$s", {ideaName(rule), telling});
    }
}

// valuesText is values as a line of them, a blank between two.
std::string valuesText(const std::vector<std::int32_t>& values)
{
    std::string text;
    // text holds the values before this one, each after a blank but the first.
    for (const std::int32_t value : values) {
        // A written number is never empty, so text is empty only before the first value. No values
        // give an empty line.
        text += (text.empty() ? "" : " ") + digits(value);
    }
    return text;
}

// tiedWords says that the moves fit the rules of diagnosis, tied, alike, and the input on
// which the first two part soonest, where there is one.
std::string tiedWords(const JudgedMoves& judged)
{
    // tied must hold at least two rules: the first opens the list, the last closes it after "and",
    // and the loop adds those between. Three rules A, B, C grow from "A" to "A, B" to "A, B and
    // C"; with two the loop does not run.
    const std::vector<Rule>& tied = judged.diagnosis.tied;
    std::string list = ideaName(tied.front());
    // list holds the ideas before this one, each but the first after a comma.
    for (std::size_t i = 1; i + 1 < tied.size(); ++i) {
        list = say("%1$s, %2$s", {list, ideaName(tied[i])});
    }
    list = sayIn("page", "%1$s and %2$s", {list, ideaName(tied.back())});
    const std::optional<std::vector<std::int32_t>> parting = diagnosisParting(judged);
    if (!parting) {
        return say("your moves fit %1$s alike, and no input of this size tells them apart", {list});
    }
    return say("your moves fit %1$s alike; the values %2$s would tell them apart",
               {list, valuesText(*parting)});
}

// unnamedWords says, where no idea fits, what the learner can act on: how many of the moves
// were the form's, and the first that was not.
std::string unnamedWords(const JudgedMoves& judged)
{
    // At least one move must be wrong, since the move found is read below without a check.
    // diagnosisWords calls this only where fewer moves are right than were made.
    const auto wrong = std::find_if(judged.moves.begin(),
                                    judged.moves.end(),
                                    [](const JudgedMove& move) { return !move.right; });
    // The index is into judged.moves, which holds no u, so the number told counts the learner's
    // moves with each u left out: in k0 u x0, x0 is move 2.
    const auto index = static_cast<std::int64_t>(wrong - judged.moves.begin());
    return say("no idea fits at least half of your moves better than the form %1$s, which "
               "gives %2$s of %3$s; the first it does not is move %4$s, %5$s in pass %6$s",
               {ruleName(ruleOf(judged.form)),
                digits(judged.right),
                digits(static_cast<std::int64_t>(judged.moves.size())),
                digits(index + 1),
                formatMove(wrong->move),
                digits(wrong->pass)});
}

}  // namespace

std::string badMoveWords(const BadMove& bad, std::int64_t count)
{
    // count is the number of values and matters only for a pair outside them. There it fills %1$s,
    // which moves place and token on to %2$s and %3$s.
    const std::string place = placeWords(bad.place);
    const std::string token = quotedToken(bad.token);
    switch (bad.problem) {
    case MoveProblem::unknownMove:
        return say("%1$s: %2$s is not a move: a move is xI, kI, e, s or u", {place, token});
    case MoveProblem::pairOutsideValues:
        return sayCount("%2$s: %3$s names a pair outside the %1$s value",
                        "%2$s: %3$s names a pair outside the %1$s values",
                        count,
                        {place, token});
    case MoveProblem::nothingToTakeBack:
        return say("%1$s: %2$s has no move to take back", {place, token});
    default:
        return say("%1$s: %2$s comes after the sort is over", {place, token});
    }
}

std::vector<std::string> moveAnswers(const std::vector<std::int32_t>& values,
                                     const JudgedMoves& judged, bool fix)
{
    std::vector<std::string> answers;
    // The state passed in is the one before the move, which is what formDoesWords must explain.
    // fix has to be as it was for judgeMoves: on values 2 1 with fix, a wrong k0 is replayed as x0
    // and the next move meets 1 2. Replayed without fix it would meet 2 1, and the reasons would
    // quote the wrong values. Moves later taken back get their line as well, while a u gets none.
    replayJudged(values, judged, fix, [&](std::size_t i, const SortState& state) {
        const JudgedMove& judgedMove = judged.moves[i];
        const std::string move = formatMove(judgedMove.move);
        const std::string pass = digits(state.pass);
        if (judgedMove.right) {
            answers.push_back(say("pass %1$s: %2$s — right", {pass, move}));
        } else {
            answers.push_back(
                say("pass %1$s: %2$s — %3$s",
                    {pass, move, formDoesWords(judged.form, state, judgedMove.expected)}));
        }
    });
    return answers;
}

std::string rightOfMadeWords(const JudgedMoves& judged)
{
    const std::string right = digits(judged.right);
    // Moves taken back are still among those made: on values 2 1, x0 u x0 gives "right 2 of 2, 1
    // taken back". The English is the same for one and for many, hence the text given twice.
    const std::string made = digits(static_cast<std::int64_t>(judged.moves.size()));
    if (judged.takenBack > 0) {
        return sayCount("right %2$s of %3$s, %1$s taken back",
                        "right %2$s of %3$s, %1$s taken back",
                        judged.takenBack,
                        {right, made});
    }
    return say("right %1$s of %2$s", {right, made});
}

std::string diagnosisWords(const JudgedMoves& judged)
{
    const Diagnosis& diagnosis = judged.diagnosis;
    // Ties come first because a tie names no rule: looked at later, it would fall into the next
    // branch and be told as no idea fitting.
    if (!diagnosis.tied.empty()) {
        return tiedWords(judged);
    }
    if (!diagnosis.rule) {
        // This keeps unnamedWords from being called without a wrong move to point at. With no
        // moves at all, 0 < 0 is false, so that case is kept out too.
        if (judged.right < static_cast<std::int64_t>(judged.moves.size())) {
            return unnamedWords(judged);
        }
        return say("your moves match the form %1$s", {ruleName(ruleOf(judged.form))});
    }
    // telling must be set whenever rule is, as it is read without a check.
    return ideaWords(*diagnosis.rule, tellingWords(*diagnosis.telling));
}

std::string movesReport(const std::vector<std::int32_t>& values, const JudgedMoves& judged,
                        bool fix)
{
    std::string report;
    // The report has one line for each judged move, then the count and the diagnosis, so without
    // moves it is two lines. Each line, the last included, ends in a newline. judged.refused gets
    // no line here.
    for (const std::string& answer : moveAnswers(values, judged, fix)) {
        report += answer + '\n';
    }
    return report + rightOfMadeWords(judged) + '\n' + diagnosisWords(judged) + '\n';
}
