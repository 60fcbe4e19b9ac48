/*
 * Turns the numbers and cases of a stepped sort into sentences for a page: where the sort stands,
 * questions and verdicts on predictions, notes on a link or a count, and comparisons of the sort's
 * forms. Functions choose a template by case, turn numbers to text through digits, and fill the
 * template through say, sayIn or sayCount. Longer sentences are built by passing finished shorter
 * ones as parameters. sayCount takes the number that decides singular or plural as %1$s, so the
 * list given beside it starts at %2$s. openingWordsJson gathers the opening sentences and the bare
 * templates into one JSON object, escaped by jsonString. Nothing is kept between calls.
 */
#include "core/page_words.h"

#include <utility>

#include "core/catalog.h"
#include "core/read_values.h"
#include "core/words.h"

namespace {

// Templates take text, not numbers, so each number passes through here and comes out as plain
// decimal digits, with a minus sign if it is negative.
std::string digits(std::int64_t number)
{
    return std::to_string(number);
}

// listed joins items with the catalog's "%1$s, %2$s", each after the one before.
std::string listed(const std::vector<std::string>& items)
{
    // Folds from the left: for a, b and c the list is "a", then "a, b", then "a, b, c". An empty
    // list stands for "no item yet", so no items give an empty string.
    std::string list;
    for (const std::string& item : items) {
        list = list.empty() ? item : say("%1$s, %2$s", {list, item});
    }
    return list;
}

// joinedBy joins items with the catalog's "%1$s and %2$s".
std::string joinedBy(const std::vector<std::string>& items)
{
    // The same fold as listed, but the joining word is repeated: three items read "a and b and c".
    std::string list;
    for (const std::string& item : items) {
        list = list.empty() ? item : sayIn("page", "%1$s and %2$s", {list, item});
    }
    return list;
}

// partName names a part of the page's link: "the values", "the step", or quoted, its first
// 40 characters only (whole UTF-8 characters).
std::string partName(std::string_view part)
{
    // The two known parts are worded through the catalog. Any other name is text from the link
    // itself, so it is quoted as given, and cut if long.
    if (part == "values") {
        return sayIn("page", "the values");
    }
    if (part == "step") {
        return sayIn("page", "the step");
    }
    // end counts bytes and characters counts whole characters; the loop moves both, so the cut
    // below falls between characters.
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < part.size() && characters < 40) {
        ++end;
        // A UTF-8 continuation byte has the form 10xxxxxx, so its top two bits equal 0x80. Such
        // bytes are taken along with the byte before them: "é" is C3 A9 and counts as one
        // character of two bytes. Without this loop the cut could split a character.
        while (end < part.size() && (static_cast<unsigned char>(part[end]) & 0xC0U) == 0x80U) {
            ++end;
        }
        ++characters;
    }
    // The ellipsis goes inside the closing quote, and only when something was cut: a part of
    // exactly 40 characters ends with end == part.size() and gets none.
    return "'" + std::string(part.substr(0, end)) + (end < part.size() ? "…'" : "'");
}

// Keeps the order of parts and any repeats among them, one name for each.
std::vector<std::string> partNames(const std::vector<std::string_view>& parts)
{
    std::vector<std::string> names;
    names.reserve(parts.size());
    for (const std::string_view part : parts) {
        names.push_back(partName(part));
    }
    return names;
}

// Step 0 stands before the first comparison, so there is none to tell and the result is null.
// Otherwise the pointer leads into at itself and is valid only as long as at is.
const Comparison* comparedAt(const PageStep& at)
{
    return at.step == 0 ? nullptr : &at.compared;
}

}  // namespace

// The second argument tells an input with no values apart from a sort that has merely not begun;
// both have a null comparison at step 0.
std::string pageStepSentence(const PageStep& at)
{
    return stepSentenceOf(comparedAt(at), at.count == 0);
}

// With counted false the total of passes stays out of the sentence, and step 0 needs words of its
// own because no pass has begun. With counted true the step and the last step go to passSentence,
// which words such cases itself.
std::string pagePassSentence(const PageStep& at, bool counted)
{
    if (counted) {
        return passSentence(at.passNumber, at.totals.passes, at.step, at.lastStep);
    }
    if (at.step == 0) {
        return sayIn("page", "before pass 1");
    }
    return sayIn("page", "pass %1$s", {digits(at.passNumber)});
}

std::string pageBoundSentence(const PageStep& at)
{
    return boundSentence(at.bound, at.step, at.lastStep);
}

// Reads the totals and the last pass, not the current step, so openingWordsJson can ask for this
// sentence while still at step 0.
std::string pageSortedSentence(const PageStep& at)
{
    return sortedSentence(at.totals, at.lastPassEmpty);
}

// With counted false only the step is told: "step 4" rather than "step 4 of 15".
std::string sliderSentence(const PageStep& at, bool counted)
{
    if (counted) {
        return sayIn("page", "step %1$s of %2$s", {digits(at.step), digits(at.lastStep)});
    }
    return sayIn("page", "step %1$s", {digits(at.step)});
}

// The step's sentence is worded once and used in one of two frames, with or without its pass; at
// the last step the result of the sort follows.
std::string spokenSentence(const PageStep& at, bool entersPass)
{
    const std::string step = pageStepSentence(at);
    // TRANSLATORS: a step announced as a sentence: "compares [0] 2 < [1] 3: kept".
    std::string spoken = sayIn("page", "%1$s.", {step});
    // This replaces the plain sentence rather than adding to it, since the new one holds the step
    // too.
    if (entersPass) {
        const std::string pass =
            say("pass %1$s of %2$s", {digits(at.passNumber), digits(at.totals.passes)});
        // TRANSLATORS: a step announced as the page enters its pass: "pass 2 of 6" and
        // "compares [0] 2 < [1] 3: kept", as one sentence.
        spoken = sayIn("page", "%1$s: %2$s.", {pass, step});
    }
    // When the sort makes no comparison, step and lastStep are both 0, so the result is spoken at
    // the very first step.
    if (at.step == at.lastStep) {
        spoken += " " + pageSortedSentence(at);
    }
    return spoken;
}

// At the last step the sort is done, so the result comes first and "Stopped" follows. At an
// earlier step the sentence says "Paused" and ends with what that step compares.
std::string stoppedSentence(const PageStep& at)
{
    const std::string step = digits(at.step);
    const std::string last = digits(at.lastStep);
    if (at.step == at.lastStep) {
        return pageSortedSentence(at) + " " +
               sayIn("page", "Stopped at step %1$s of %2$s.", {step, last});
    }
    return sayIn("page", "Paused at step %1$s of %2$s: %3$s.", {step, last, pageStepSentence(at)});
}

// sayCount chooses a form by one number only, so each noun is worded by its own call before the
// four pieces are joined: 1 value and 1 pass can stand beside a plural.
std::string valuesSortedSentence(const PageStep& at)
{
    return sayIn("page",
                 "%1$s, %2$s, %3$s: %4$s.",
                 {sayCount("%1$s value", "%1$s values", at.count),
                  sayCount("%1$s pass", "%1$s passes", at.totals.passes),
                  sayCount("%1$s comparison", "%1$s comparisons", at.totals.comparisons),
                  pageStepSentence(at)});
}

std::string sortTitle(std::int64_t count)
{
    return sayCount("Bubble sort of %1$s value", "Bubble sort of %1$s values", count);
}

// The pair is always two neighbours, so only the left position is passed and the right one is
// position + 1: position 3 describes [3] and [4].
std::string pairSentence(std::int64_t position, std::int64_t left, std::int64_t greaterLeft,
                         std::int64_t right, std::int64_t greaterRight)
{
    // TRANSLATORS: two marks of a value or a pair, "[3] 8: 0 greater before it; compared".
    return sayIn("page",
                 "%1$s; %2$s",
                 {greaterSentence(position, left, greaterLeft),
                  greaterSentence(position + 1, right, greaterRight)});
}

// Two whole sentences joined by a blank: the numbers first, then the rule that links the count of
// greater values to the count of passes.
std::string whySentence(std::int64_t passes, std::int64_t now, std::int64_t input)
{
    return mostGreaterSentence(passes, now, input) + " " +
           sayIn("page", "Each pass moves a value at most one place left.");
}

// The sentence grows in layers: the value, then what was done to it, then whether it is settled.
// Position 3, value 8, greater -1, compared and settled but not exchanged, gives "[3] 8; compared;
// settled".
std::string barSentence(std::int64_t position, std::int64_t value, std::int64_t greater,
                        bool compared, bool exchanged, bool settled)
{
    // TRANSLATORS: a value at its position, "[3] 8".
    std::string said = sayIn("page", "[%1$s] %2$s", {digits(position), digits(value)});
    // A negative greater means that the count is not to be told. Zero is a real count and is told.
    if (greater >= 0) {
        said = greaterSentence(position, value, greater);
    }
    // exchanged matters only here: for a value that was not compared it is ignored.
    if (compared) {
        said = sayIn(
            "page",
            "%1$s; %2$s",
            {said,
             exchanged ? sayIn("page", "compared and exchanged") : sayIn("page", "compared")});
    }
    if (settled) {
        said = sayIn("page", "%1$s; %2$s", {said, sayIn("page", "settled")});
    }
    return said;
}

// exchanges is %1$s although it comes last in the English text, because it decides the plural.
// Pass 2 of 6 with 3 exchanges reads "End of pass 2 of 6: 3 exchanges."
std::string passEndSentence(std::int64_t exchanges, std::int64_t passNumber, std::int64_t passes)
{
    return sayCount("End of pass %2$s of %3$s: %1$s exchange.",
                    "End of pass %2$s of %3$s: %1$s exchanges.",
                    exchanges,
                    {digits(passNumber), digits(passes)});
}

std::string speedSentence(std::int64_t stepsPerSecond)
{
    return sayCount("%1$s step/s", "%1$s steps/s", stepsPerSecond);
}

// parts should not be empty, or the brackets would enclose nothing; linkNoteSentence checks this
// before it calls.
std::string linkProblemSentence(const std::vector<std::string_view>& parts)
{
    return sayIn(
        "page",
        "Part of this page's link could not be read (%1$s); the page shows what it could read.",
        {listed(partNames(parts))});
}

// Three independent checks, each adding a whole sentence, so any mix of them may be told, in this
// order. When none holds the result is empty, which linkNoteSentence relies on.
std::string linkChangedSentence(const std::vector<std::string_view>& repeated, bool emptyValues,
                                std::int64_t asked, std::int64_t last)
{
    std::vector<std::string> said;
    if (!repeated.empty()) {
        said.push_back(sayIn("page",
                             "This page's link gives %1$s more than once; the page reads the last.",
                             {joinedBy(partNames(repeated))}));
    }
    if (emptyValues) {
        said.push_back(
            sayIn("page",
                  "This page's link gives no values (values= is empty), so the page shows none."));
    }
    // Only a step past the last is told: with last 10, asking for 12 adds the sentence and asking
    // for 10 does not.
    if (asked > last) {
        said.push_back(sayIn("page",
                             "This page's link asks for step %1$s, past the last; the page shows "
                             "step %2$s, the last.",
                             {digits(asked), digits(last)}));
    }
    std::string sentences;
    for (const std::string& sentence : said) {
        sentences += (sentences.empty() ? "" : " ") + sentence;
    }
    return sentences;
}

// What could not be read comes before what was read differently. An empty result means that there
// is nothing to note about the link.
std::string linkNoteSentence(const std::vector<std::string_view>& unread,
                             const std::vector<std::string_view>& repeated, bool emptyValues,
                             std::int64_t asked, std::int64_t last)
{
    std::string changed = linkChangedSentence(repeated, emptyValues, asked, last);
    if (unread.empty()) {
        return changed;
    }
    std::string problem = linkProblemSentence(unread);
    if (!changed.empty()) {
        problem += " " + changed;
    }
    return problem;
}

// First the reason is worded without a stop, then it is set before the number of values made. A
// given of "500" with problem over and made 200 reads "The count 500 is more than 200, so 200
// values were made."
std::string countNoteSentence(CountProblem problem, std::string_view given, std::int64_t made)
{
    std::string why;
    switch (problem) {
    case CountProblem::none:
        why = sayIn("page", "No count was given");
        break;
    case CountProblem::over:
        // The limit is part of the text, not a parameter, so this sentence does not follow a
        // change of the limit elsewhere. The same holds for the 0 below.
        why = sayIn("page", "The count %1$s is more than 200", {given});
        break;
    case CountProblem::under:
        why = sayIn("page", "The count %1$s is less than 0", {given});
        break;
    default:
        why = sayIn("page", "The count %1$s is not a whole number", {given});
    }
    return sayCount(
        "%2$s, so %1$s value was made.", "%2$s, so %1$s values were made.", made, {why});
}

// Returns nothing when text can be shown. Otherwise it returns the first problem met: a value that
// cannot be read, with its place, or else too many values.
std::optional<std::string> pageValuesProblem(std::string_view text,
                                             std::vector<std::int32_t>& values)
{
    if (const auto bad = readValues(text, values)) {
        return sayIn("page",
                     "line %1$s, column %2$s: %3$s",
                     {digits(bad->line), digits(bad->column), describe(*bad)});
    }
    // No limit was passed to readValues above, so the message can tell how many values the input
    // has. Exactly recordLimit values are still accepted.
    if (values.size() > static_cast<std::size_t>(recordLimit)) {
        return sayCount(
            "%2$s shows every pass of at most %1$s value, and the input has %3$s",
            "%2$s shows every pass of at most %1$s values, and the input has %3$s",
            recordLimit,
            {sayIn("page", "the page"), digits(static_cast<std::int64_t>(values.size()))});
    }
    return std::nullopt;
}

std::string sentencesSaid(const std::vector<std::string_view>& sentences)
{
    std::string said;
    for (const std::string_view sentence : sentences) {
        said += (said.empty() ? "" : " ") + std::string(sentence);
    }
    return said;
}

// No stop is added after message, so message has to bring its own.
std::string notSortedSentence(std::string_view message)
{
    return sayIn("page", "The values were not sorted: %1$s", {message});
}

// number is read only for the question on exchanges, and next only for the question on a pair,
// which is the default case; the other kinds ignore both.
std::string questionSentence(QuestionKind kind, std::int64_t number, const Comparison& next)
{
    switch (kind) {
    case QuestionKind::passes:
        return sayIn("page", "How many passes will the sort make? Type a number, then Enter.");
    case QuestionKind::earlyEndSaves:
        return sayIn(
            "page",
            "How many comparisons does the early end save on this input? Type a number, then "
            "Enter.");
    case QuestionKind::shorterPassesSaves:
        return sayIn("page",
                     "How many comparisons do the shorter passes save on this input? Type a "
                     "number, then Enter.");
    case QuestionKind::exchanges:
        return sayIn("page",
                     "How many exchanges will pass %1$s make? Type a number, then Enter.",
                     {digits(number)});
    default:
        // next holds only the left position of the pair, so the right one is worked out as
        // position + 1.
        return sayIn("page",
                     "[%1$s] %2$s and [%3$s] %4$s are compared next: exchanged or kept? X or K.",
                     {digits(next.position),
                      digits(next.left),
                      digits(next.position + 1),
                      digits(next.right)});
    }
}

// The 1 added to most is the pass that finds nothing to exchange. With most 3, at 3 and value 1,
// four passes read "4 passes: 1 + 3, ...; 1 at [3] has 3 greater values before it, ...".
std::string passesWhySentence(std::int64_t passes, std::int64_t most, std::int64_t at,
                              std::int64_t value)
{
    std::string which = sayIn("page", "there is no value");
    // A negative at means that there is no value to point to, so the clause set above stands.
    // Position 0 is a real one.
    if (at >= 0) {
        which = sayCount("%2$s at [%3$s] has %1$s greater value before it, and each pass moves "
                         "it one place left",
                         "%2$s at [%3$s] has %1$s greater values before it, and each pass moves "
                         "it one place left",
                         most,
                         {digits(value), digits(at)});
    }
    // The plural here follows passes, while the clause inside follows most, so the two need
    // separate calls.
    return sayCount("%1$s pass: 1 + %2$s, the most greater values before any one value; %3$s.",
                    "%1$s passes: 1 + %2$s, the most greater values before any one value; %3$s.",
                    passes,
                    {digits(most), which});
}

// The carried values explain the number made: a value taken from [0] to [3] passes three others,
// which is 3 exchanges. made is used as given and is not checked against those distances.
std::string exchangesWhySentence(std::int64_t number, std::int64_t made,
                                 const std::vector<Carried>& carried)
{
    std::string what;
    // Carrying nothing is the same as exchanging nothing, so this pass is the sort's last.
    if (carried.empty()) {
        what =
            sayIn("page", "it carries nothing: every pair is in order, so the sort ends after it");
    } else {
        std::vector<std::string> values;
        values.reserve(carried.size());
        for (const Carried& c : carried) {
            values.push_back(sayIn("page",
                                   "%1$s from [%2$s] to [%3$s]",
                                   {digits(c.value), digits(c.from), digits(c.to)}));
        }
        what = sayIn("page", "it carries %1$s", {joinedBy(values)});
    }
    return sayCount("pass %2$s makes %1$s exchange: %3$s.",
                    "pass %2$s makes %1$s exchanges: %3$s.",
                    made,
                    {digits(number), what});
}

// passes is how many more passes the sort would make without the early end. Zero needs its own
// reason, as there is then no pass to skip.
std::string earlyEndSavesSentence(std::int64_t comparisons, std::int64_t passes)
{
    const std::string why =
        passes == 0
            ? sayIn("page",
                    "no pass comes after one that exchanges nothing, so it has none to skip.")
            : sayCount("without it the sort would make %1$s pass more after the one that "
                       "exchanged nothing.",
                       "without it the sort would make %1$s passes more after the one that "
                       "exchanged nothing.",
                       passes);
    // The reason already ends with a stop, so this template has none.
    return sayCount("the early end saves %1$s comparison: %2$s",
                    "the early end saves %1$s comparisons: %2$s",
                    comparisons,
                    {why});
}

// Pass k compares k - 1 fewer pairs than a full one. With 4 values a full pass compares 3 pairs,
// while pass 3 compares 1 when shortened, which saves 2.
std::string shorterPassesSavesSentence(std::int64_t comparisons)
{
    return sayCount("the shorter passes save %1$s comparison: passes of full length compare "
                    "again the pairs already settled, k - 1 of them in pass k.",
                    "the shorter passes save %1$s comparisons: passes of full length compare "
                    "again the pairs already settled, k - 1 of them in pass k.",
                    comparisons);
}

// Three cases, as equal values need a reason of their own: exchanging them would reverse their
// order in the input.
std::string compareWhySentence(std::int64_t left, std::int64_t right)
{
    const std::string l = digits(left);
    const std::string r = digits(right);
    if (left > right) {
        return sayIn(
            "page", "%1$s > %2$s: a pair whose left value is greater is exchanged.", {l, r});
    }
    return left == right ? sayIn("page",
                                 "%1$s = %2$s: equal values are kept, which keeps the sort stable.",
                                 {l, r})
                         : sayIn("page", "%1$s < %2$s: a pair in order is kept.", {l, r});
}

// The late right answer must be tested first, or it would read as a plain "Right". firstRight has
// no effect on a wrong answer. why is the end of the sentence and must bring its own stop.
std::string verdictSentence(bool right, bool firstRight, std::string_view why)
{
    const std::string verdict =
        right && !firstRight
            ? sayIn("page", "Right, but only the first try is scored, and it was wrong")
        : right ? sayIn("page", "Right")
                : sayIn("page", "Wrong");
    // TRANSLATORS: a verdict and why: "Right" and "7 > 2: a pair whose left value is
    // greater is exchanged.".
    return sayIn("page", "%1$s: %2$s", {verdict, why});
}

// verdict and score are finished sentences; the offer of another try goes between them, only where
// retry allows one.
std::string answeredSentence(std::string_view verdict, bool retry, std::string_view score)
{
    std::string said(verdict);
    if (retry) {
        said += " " + sayIn("page", "Try again, or the right arrow to step on.");
    }
    return said + " " + std::string(score);
}

// The totals come first, then a part for each entry of kinds, in the order given: "Score: right 3
// of 4 (passes 1 of 1, comparisons 2 of 3)." The totals are passed in, not added up from the
// kinds.
std::string scoreSentence(std::int64_t right, std::int64_t answered, std::int64_t skipped,
                          const std::vector<KindScore>& kinds)
{
    std::vector<std::string> byKind;
    for (const KindScore& k : kinds) {
        const std::string r = digits(k.right);
        const std::string of = digits(k.answered);
        switch (k.kind) {
        case ScoreKind::passes:
            byKind.push_back(sayIn("page", "passes %1$s of %2$s", {r, of}));
            break;
        case ScoreKind::exchanges:
            byKind.push_back(sayIn("page", "exchanges %1$s of %2$s", {r, of}));
            break;
        case ScoreKind::compare:
            byKind.push_back(sayIn("page", "comparisons %1$s of %2$s", {r, of}));
            break;
        // A kind that is none of the three above is told as savings.
        default:
            byKind.push_back(sayIn("page", "savings %1$s of %2$s", {r, of}));
        }
    }
    const std::string list = listed(byKind);
    if (skipped == 0) {
        return sayIn(
            "page", "Score: right %1$s of %2$s (%3$s).", {digits(right), digits(answered), list});
    }
    // Both English forms are the same, but passing the number to sayCount lets a translation vary
    // the word for "skipped" with it. skipped therefore is %1$s and the rest start at %2$s.
    return sayCount("Score: right %2$s of %3$s (%4$s); %1$s skipped.",
                    "Score: right %2$s of %3$s (%4$s); %1$s skipped.",
                    skipped,
                    {digits(right), digits(answered), list});
}

std::string predictModeSentence(bool on, std::string_view score)
{
    return on ? sayIn("page", "Predict is on. %1$s", {score}) : sayIn("page", "Predict is off.");
}

// A pass that the early end would skip is told first, even when the pair is settled as well. An
// empty result means that neither reason applies to this pair.
std::string savedSentence(bool afterSorted, bool settled, std::int64_t position)
{
    if (afterSorted) {
        return sayIn("page",
                     "A pass after one that exchanged nothing: the early end stops before it.");
    }
    if (!settled) {
        return "";
    }
    // Settled values fill the end of the array, so it is the right one of the pair that is named:
    // position 3 reads "[4] is settled already".
    return sayIn("page",
                 "[%1$s] is settled already: the shorter passes skip this pair.",
                 {digits(position + 1)});
}

// more is the difference from the form that ended: 0 reads "as many", 3 reads "3 more", and -3 is
// negated to read "3 fewer".
std::string endedSentence(std::int64_t comparisons, const std::vector<FormMore>& others)
{
    std::vector<std::string> needs;
    for (const FormMore& other : others) {
        const std::string name = formLabel(other.form);
        if (other.more == 0) {
            needs.push_back(sayIn("page", "%1$s as many", {name}));
        } else if (other.more > 0) {
            needs.push_back(sayIn("page", "%1$s %2$s more", {name, digits(other.more)}));
        } else {
            needs.push_back(sayIn("page", "%1$s %2$s fewer", {name, digits(-other.more)}));
        }
    }
    return sayIn("page",
                 "Ended after %1$s; the others need: %2$s.",
                 {sayCount("%1$s comparison", "%1$s comparisons", comparisons), listed(needs)});
}

// count changes its meaning with cell: the total to come before the first comparison, the
// comparisons made once ended, and nothing while comparing, where it is not read.
std::string laneCellSentence(LaneCell cell, std::int64_t count)
{
    switch (cell) {
    case LaneCell::before:
        return sayIn("page", "before 1 of %1$s", {digits(count)});
    case LaneCell::ended:
        return sayIn(
            "page", "ended after %1$s", {sayCount("%1$s comparison", "%1$s comparisons", count)});
    default:
        return sayIn("page", "compares");
    }
}

// One step number serves all the forms, as they are stepped together; their lines follow in the
// order given, parted by semicolons.
std::string formsSpokenSentence(std::int64_t step, const std::vector<FormStep>& forms)
{
    std::string lines;
    for (const FormStep& form : forms) {
        const std::string line = formLine(form.form, form.at, form.totals);
        lines = lines.empty() ? line : sayIn("page", "%1$s; %2$s", {lines, line});
    }
    return sayIn("page", "Step %1$s: %2$s.", {digits(step), lines});
}

std::string compareModeSentence(bool on)
{
    return on ? sayIn("page", "Comparing the four forms of the sort, a comparison each a step.")
              : sayIn("page", "The four forms are hidden.");
}

std::string notAnAnswerSentence()
{
    return sayIn("page", "An answer is a whole number, 0 or more, in digits.");
}

std::string jsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20U || c == '<') {
            constexpr std::string_view hex = "0123456789abcdef";
            json += "\\u00";
            json += hex[byte >> 4U];
            json += hex[byte & 0xFU];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// Describes the sort before its first comparison: the totals come from the record, while the step
// and its comparison keep the defaults of PageStep.
std::string openingWordsJson(const TraceRecord& record)
{
    PageStep at;
    at.lastStep = record.totals.comparisons;
    at.count = static_cast<std::int64_t>(record.input.size());
    at.totals = record.totals;
    // back() needs at least one pass in the record. The sort makes one even for a single value or
    // none, and that pass holds no comparison.
    at.lastPassEmpty = record.passes.back().comparisons.empty();
    const std::int64_t most = record.prediction.mostGreaterBefore;
    // Each sentence of a step that a page without its module steps through, its parameters
    // unfilled (a parameter not given stays as it is written), for the page to fill in with
    // its record's numbers.
    std::string json;
    // add adds a sentence to json by its name.
    const auto add = [&json](const char* name, const std::string& said) {
        // An empty json marks the first entry, which opens the object; later ones start with a
        // comma, and the return closes it. The name is written unescaped, so it has to be plain
        // text, as the literals below are.
        json += (json.empty() ? "{\"" : ",\"") + std::string(name) + "\":" + jsonString(said);
    };
    add("title", sortTitle(at.count));
    add("step", pageStepSentence(at));
    add("pass", pagePassSentence(at, true));
    add("passUncounted", pagePassSentence(at, false));
    add("bound", pageBoundSentence(at));
    add("slider", sliderSentence(at, true));
    add("sliderUncounted", sliderSentence(at, false));
    // At the start the values are still the input, so the present count and the input's count are
    // the same number.
    add("why", whySentence(at.totals.passes, most, most));
    add("sorted", pageSortedSentence(at));
    // The entries up to here are finished sentences for the opening step; from here on they are
    // bare templates. A key names a wording for the page to find, so renaming one must be matched
    // there.
    add("exchanged", say("compares [%1$s] %2$s > [%3$s] %4$s: exchanged"));
    add("less", say("compares [%1$s] %2$s < [%3$s] %4$s: kept"));
    add("equal", say("compares [%1$s] %2$s = [%3$s] %4$s: kept"));
    add("passOf", say("pass %1$s of %2$s"));
    add("boundOf", say("(bound %1$s: it compares the pairs up to [%2$s] and [%3$s])"));
    // Apart from "of", these repeat word for word the templates of sliderSentence, spokenSentence
    // and barSentence. A wording changed there has to change here too, or the page would say the
    // same step in two ways.
    add("sliderOf", sayIn("page", "step %1$s of %2$s"));
    add("of", sayIn("page", "%1$s of %2$s"));
    add("spokenPass", sayIn("page", "%1$s: %2$s."));
    add("spoken", sayIn("page", "%1$s."));
    add("value", sayIn("page", "[%1$s] %2$s"));
    add("marks", sayIn("page", "%1$s; %2$s"));
    add("compared", sayIn("page", "compared"));
    add("comparedExchanged", sayIn("page", "compared and exchanged"));
    add("settled", sayIn("page", "settled"));
    return json + "}";
}
