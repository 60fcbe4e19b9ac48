/*
 * Puts steps, passes, bounds, forms and totals of a sort into words. comparedWords and stepWords
 * join fixed English strings, while the other sentences are templates filled through say, sayIn or
 * sayCount. Several functions that take a frame or a record only pick out its numbers and hand
 * them to a twin that takes plain values, so both give the same wording. No state is kept between
 * calls.
 */
#include "core/words.h"

#include "core/catalog.h"

std::string comparedWords(const Comparison& compared)
{
    const Comparison& c = compared;
    // The relation comes from the values themselves, whatever exchanged says: 5 and 5 at position
    // 2 give "compares [2] 5 = [3] 5".
    const char* const relation = c.left > c.right ? " > " : c.left < c.right ? " < " : " = ";
    return "compares [" + std::to_string(c.position) + "] " + std::to_string(c.left) + relation +
           "[" + std::to_string(c.position + 1) + "] " + std::to_string(c.right);
}

std::string stepWords(const Frame& frame)
{
    // A null compared marks step 0, so it must be ruled out before the dereference below.
    if (frame.compared == nullptr) {
        return frame.values.empty() ? "the input: no values" : "the input, before any comparison";
    }
    return comparedWords(*frame.compared) + (frame.compared->exchanged ? ": exchanged" : ": kept");
}

std::string stepSentence(const Frame& frame)
{
    return stepSentenceOf(frame.compared, frame.values.empty());
}

std::string stepSentenceOf(const Comparison* compared, bool noValues)
{
    if (compared == nullptr) {
        return noValues ? say("the input: no values") : say("the input, before any comparison");
    }
    const Comparison& c = *compared;
    const std::string at = std::to_string(c.position);
    const std::string next = std::to_string(c.position + 1);
    const std::string left = std::to_string(c.left);
    const std::string right = std::to_string(c.right);
    // The relation is not worked out here: an exchange is said with ">", and a kept pair that is
    // not "<" with "=". So compared must come from a sort that exchanges a pair exactly when its
    // left value is greater.
    if (c.exchanged) {
        return say("compares [%1$s] %2$s > [%3$s] %4$s: exchanged", {at, left, next, right});
    }
    if (c.left < c.right) {
        return say("compares [%1$s] %2$s < [%3$s] %4$s: kept", {at, left, next, right});
    }
    return say("compares [%1$s] %2$s = [%3$s] %4$s: kept", {at, left, next, right});
}

std::string passWords(const Replay& replay, const Frame& frame)
{
    // The number of passes is that of the kept passes, not of the totals, so a record made without
    // them would give 0 here.
    return passSentence(frame.passNumber,
                        static_cast<std::int64_t>(replay.record->passes.size()),
                        frame.step,
                        frame.lastStep);
}

std::string passSentence(std::int64_t passNumber, std::int64_t passes, std::int64_t step,
                         std::int64_t lastStep)
{
    const std::string count = std::to_string(passes);
    // Tested before step, because with no comparison step is 0 too, and the next test would answer
    // "before pass 1 of 1".
    if (lastStep == 0) {
        return say("pass 1 of %1$s, which compares nothing, so the sort ends", {count});
    }
    if (step == 0) {
        return say("before pass 1 of %1$s", {count});
    }
    return say("pass %1$s of %2$s", {std::to_string(passNumber), count});
}

std::string boundWords(const Frame& frame)
{
    return boundSentence(frame.bound, frame.step, frame.lastStep);
}

std::string boundSentence(std::int64_t bound, std::int64_t step, std::int64_t lastStep)
{
    if (bound <= 1 || step == lastStep) {
        return "";
    }
    // The bound counts pairs from position 0, and pair p is the values at p and p + 1, so the last
    // pair of bound 4 is [3] and [4].
    return say("(bound %1$s: it compares the pairs up to [%2$s] and [%3$s])",
               {std::to_string(bound), std::to_string(bound - 1), std::to_string(bound)});
}

std::string formLabel(SortForm form)
{
    switch (form) {
    case SortForm::textbook:
        return sayIn("form of the sort", "textbook");
    case SortForm::earlyEnd:
        return sayIn("form of the sort", "early end only");
    case SortForm::shorterPasses:
        return sayIn("form of the sort", "shorter passes only");
    default:
        // As the default, this also takes a value that has no case above, so a form added to the
        // enum gets this label until it has its own case.
        return sayIn("form of the sort", "both (this sort)");
    }
}

std::string formWords(const FormRecord& form, std::int64_t step)
{
    return formLine(form.form, formAt(form, step), form.totals);
}

std::string formLine(SortForm form, const FormAt& at, const SortCounts& totals)
{
    const std::string name = formLabel(form);
    if (at.ended) {
        return say("%1$s: ended after %2$s, in %3$s",
                   {name,
                    sayCount("%1$s comparison", "%1$s comparisons", totals.comparisons),
                    sayCount("%1$s pass", "%1$s passes", totals.passes)});
    }
    const std::string passes = std::to_string(totals.passes);
    // Stands while at.pass is 0; passes count from 1, so a greater number replaces it.
    std::string pass = say("before pass 1 of %1$s", {passes});
    if (at.pass > 0) {
        pass = say("pass %1$s of %2$s", {std::to_string(at.pass), passes});
    }
    return say("%1$s: comparisons %2$s of %3$s, %4$s, exchanges %5$s of %6$s",
               {name,
                std::to_string(at.comparisons),
                std::to_string(totals.comparisons),
                pass,
                std::to_string(at.exchanges),
                std::to_string(totals.exchanges)});
}

std::string greaterSentence(std::int64_t position, std::int64_t value, std::int64_t greater)
{
    // The count is %1$s wherever it stands in the sentence, and the list fills the places from
    // %2$s on.
    return sayCount("[%2$s] %3$s: %1$s greater before it",
                    "[%2$s] %3$s: %1$s greater before it",
                    greater,
                    {std::to_string(position), std::to_string(value)});
}

std::string mostGreaterSentence(std::int64_t passes, std::int64_t now, std::int64_t input)
{
    // The sum 1 + input is written out but not checked against passes, so the caller must give
    // numbers that agree: input 0 goes with passes 1.
    return sayCount("The most greater values before any one value: %2$s now, "
                    "%3$s in the input, so %1$s pass (1 + %3$s).",
                    "The most greater values before any one value: %2$s now, "
                    "%3$s in the input, so %1$s passes (1 + %3$s).",
                    passes,
                    {std::to_string(now), std::to_string(input)});
}

std::string sortedWords(const TraceRecord& record)
{
    return sortedSentence(record.totals, record.passes.back().comparisons.empty());
}

std::string sortedSentence(const SortCounts& totals, bool lastPassEmpty)
{
    const std::string passes = sayCount("%1$s pass", "%1$s passes", totals.passes);
    const std::string comparisons =
        sayCount("%1$s comparison", "%1$s comparisons", totals.comparisons);
    const std::string exchanges = sayCount("%1$s exchange", "%1$s exchanges", totals.exchanges);
    // Passes are numbered from 1, so their count is also the number of the last one.
    const std::string last = std::to_string(totals.passes);
    if (lastPassEmpty) {
        return say("Sorted: %1$s, %2$s, %3$s. Pass %4$s compares nothing, so the sort ends.",
                   {passes, comparisons, exchanges, last});
    }
    return say("Sorted: %1$s, %2$s, %3$s. Pass %4$s exchanges nothing, so the sort ends.",
               {passes, comparisons, exchanges, last});
}
