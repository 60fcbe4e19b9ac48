#ifndef PAGE_WORDS_H
#define PAGE_WORDS_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/observed_sort.h"
#include "core/sort_forms.h"
#include "core/trace_record.h"

// The sentences that the page says of watching the sort, of Predict and of comparing the
// forms, made of plain numbers and words that the page reads off its record (the module
// has no record of its own between calls). Where the report, --moves or the player say the
// same, these call the same functions (core/words.h).

// PageStep is what the sentences of one step are made of: the step of lastStep, its pass
// (from 1, 1 at step 0) and that pass's bound (-1 at step 0), the count of values, the
// comparison it made (read only after step 0), the sort's totals and whether its last pass
// compared nothing (else it exchanged nothing).
struct PageStep {
    std::int64_t step = 0;
    std::int64_t lastStep = 0;
    std::int64_t passNumber = 1;
    std::int64_t bound = -1;
    std::int64_t count = 0;
    Comparison compared;
    SortCounts totals;
    bool lastPassEmpty = false;
};

// pageStepSentence is the step as the player says it (stepSentence): "compares [3] 8 > [4]
// 1: exchanged", or at step 0 "the input, before any comparison".
std::string pageStepSentence(const PageStep& at);

// pagePassSentence is the step's pass as the player says it (passSentence), "pass 2 of 6";
// or, not counted (while Predict asks the passes), "pass 2", at step 0 "before pass 1".
std::string pagePassSentence(const PageStep& at, bool counted);

// pageBoundSentence is the bound of the step's pass as the player says it (boundSentence).
std::string pageBoundSentence(const PageStep& at);

// pageSortedSentence is the totals and how the sort ended (sortedSentence).
std::string pageSortedSentence(const PageStep& at);

// sliderSentence names the step slider's value, "step 9 of 15", or not counted (while
// Predict would give the last away) "step 9".
std::string sliderSentence(const PageStep& at, bool counted);

// spokenSentence is what the page announces of a step: the pass first where the step
// enters one ("pass 2 of 6: compares [0] 2 < [1] 3: kept."), the step, and at the last step
// the totals and how the sort ended. Each of its sentences ends with its stop.
std::string spokenSentence(const PageStep& at, bool entersPass);

// stoppedSentence is what the page announces when Play stops: at the last step the totals
// and "Stopped at step 15 of 15."; before it "Paused at step 9 of 15: compares ....".
std::string stoppedSentence(const PageStep& at);

// valuesSortedSentence is what the page announces of values just sorted: "6 values, 6
// passes, 15 comparisons: the input, before any comparison.".
std::string valuesSortedSentence(const PageStep& at);

// sortTitle is the title of the sort of count values: "Bubble sort of 6 values".
std::string sortTitle(std::int64_t count);

// pairSentence is the pair compared, under the bars: each of its two values at its
// position with the greater values before it, "[3] 8: 0 greater before it; [4] 1: 4 greater
// before it".
std::string pairSentence(std::int64_t position, std::int64_t left, std::int64_t greaterLeft,
                         std::int64_t right, std::int64_t greaterRight);

// whySentence is why the sort makes the passes it does, at a step where the most greater
// values before any one value are now (input in the input): the player's sentence of it
// (mostGreaterSentence), then that each pass moves a value at most one place left.
std::string whySentence(std::int64_t passes, std::int64_t now, std::int64_t input);

// barSentence names a bar for a screen reader: its position and value, with the greater
// values before it where greater is not negative (withheld while Predict asks), then
// "compared" or "compared and exchanged", and "settled", as they hold, joined by
// semicolons.
std::string barSentence(std::int64_t position, std::int64_t value, std::int64_t greater,
                        bool compared, bool exchanged, bool settled);

// passEndSentence is what the page announces at the end of a pass: "End of pass 2 of 6: 1
// exchange.".
std::string passEndSentence(std::int64_t exchanges, std::int64_t passNumber, std::int64_t passes);

// speedSentence is Play's speed, "4 steps/s".
std::string speedSentence(std::int64_t stepsPerSecond);

// linkProblemSentence says which parts of the page's link could not be read: "values" and
// "step" by their names, any other part quoted, its first 40 characters only.
std::string linkProblemSentence(const std::vector<std::string_view>& parts);

// linkChangedSentence says what the page made of a link that it could read but not show as
// it is: the parts given more than once (repeated, named as linkProblemSentence names
// them), values= with no values (emptyValues), a step asked past the last; each its own
// sentence. It is empty where the page shows the link as it is (asked <= last).
std::string linkChangedSentence(const std::vector<std::string_view>& repeated, bool emptyValues,
                                std::int64_t asked, std::int64_t last);

// jsonString is text as a JSON string that no "</script>" can end early in a page: a quote,
// a backslash, a control character and "<" escaped.
std::string jsonString(std::string_view text);

// openingWordsJson is the sentences of record's opening step, its step 0, as a JSON object
// by the names the page asks the module for them (words.js): "title", "step", "pass" and
// "passUncounted", "bound", "slider" and "sliderUncounted", "why" and "sorted"; and the
// sentences a step is said in, their parameters unfilled ("exchanged", "passOf", "value",
// "marks"...). The program writes them into its page, for the page to show before its
// module has started, and to step through its own record where it has none. The record
// must hold its passes.
std::string openingWordsJson(const TraceRecord& record);

// linkNoteSentence is what the page says of its link: linkProblemSentence of the parts it
// could not read (unread, where there are any), then linkChangedSentence; empty where the
// page shows the link as it is.
std::string linkNoteSentence(const std::vector<std::string_view>& unread,
                             const std::vector<std::string_view>& repeated, bool emptyValues,
                             std::int64_t asked, std::int64_t last);

// CountProblem is why the presets could not use a count as given: none was, it is more than
// 200 or less than 0, or it is not a whole number.
enum class CountProblem { none, over, under, fraction };

// countNoteSentence says what the presets made (made values) of a count given that they could
// not use, for problem: "The count 300 is more than 200, so 200 values were made.".
std::string countNoteSentence(CountProblem problem, std::string_view given, std::int64_t made);

// pageValuesProblem reads text as the page's sort reads the values typed, appending them
// to values, and is what is wrong with them as the page says it: "line 1, column 3: 'x' is
// not a value (a value is an optional sign and digits)", or that the page shows every pass
// of at most 200 values; nothing where the page can sort them.
std::optional<std::string> pageValuesProblem(std::string_view text,
                                             std::vector<std::int32_t>& values);

// sentencesSaid is sentences, each whole and ending with its stop, said one after another.
std::string sentencesSaid(const std::vector<std::string_view>& sentences);

// notSortedSentence is what the page shows of values it could not sort: "The values were not
// sorted: " and message, the reader's message, which ends the sentence.
std::string notSortedSentence(std::string_view message);

// Predict's words: its questions, why each answer is right, the verdict, the score.

// QuestionKind is a kind of question that Predict asks (predict.js names them alike).
enum class QuestionKind { passes, earlyEndSaves, shorterPassesSaves, exchanges, compare };

// questionSentence is a question of kind: for the exchanges of pass number (from 1), or the
// comparison next of [position] left and [position + 1] right.
std::string questionSentence(QuestionKind kind, std::int64_t number, const Comparison& next);

// passesWhySentence says why the sort makes passes passes: 1 + most, the most greater values
// before any one value, of value at [at], or where at is negative that there is no value.
std::string passesWhySentence(std::int64_t passes, std::int64_t most, std::int64_t at,
                              std::int64_t value);

// Carried is a value a run of exchanges carried, from [from] to [to].
struct Carried {
    std::int64_t value = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// exchangesWhySentence says what pass number (from 1) carried in the made exchanges it made:
// each value carried, or that it carried nothing, so that the sort ends after it.
std::string exchangesWhySentence(std::int64_t number, std::int64_t made,
                                 const std::vector<Carried>& carried);

// earlyEndSavesSentence says what the early end saves, the comparisons of the passes after
// one that exchanged nothing (passes of them, comparisons in all), and why;
// shorterPassesSavesSentence what the shorter passes save, the comparisons of settled pairs.
std::string earlyEndSavesSentence(std::int64_t comparisons, std::int64_t passes);
std::string shorterPassesSavesSentence(std::int64_t comparisons);

// compareWhySentence says why the pair of left and right is exchanged or kept.
std::string compareWhySentence(std::int64_t left, std::int64_t right);

// verdictSentence is the verdict of a try, right or not, then why: after a wrong first try
// (firstRight false) a right one says that only the first is scored.
std::string verdictSentence(bool right, bool firstRight, std::string_view why);

// answeredSentence is what the page says of an answer: the verdict, where a retry is open
// how to try again, and the score.
std::string answeredSentence(std::string_view verdict, bool retry, std::string_view score);

// ScoreKind is a kind of question as the score counts it: the saves of both refinements
// are one kind.
enum class ScoreKind { passes, exchanges, compare, saves };

// KindScore is the right answers of a kind of question of those answered.
struct KindScore {
    ScoreKind kind = ScoreKind::passes;
    std::int64_t right = 0;
    std::int64_t answered = 0;
};

// scoreSentence is Predict's score: right of answered, each of kinds' (in their order), and
// the questions skipped where any were.
std::string scoreSentence(std::int64_t right, std::int64_t answered, std::int64_t skipped,
                          const std::vector<KindScore>& kinds);

// predictModeSentence is what the page announces as Predict is turned on (with the score)
// or off.
std::string predictModeSentence(bool on, std::string_view score);

// Comparing the forms.

// savedSentence says what a refinement would have saved of a comparison of the pair at
// [position] and [position + 1]: a pass after one that exchanged nothing (afterSorted),
// or a pair already settled; empty for neither.
std::string savedSentence(bool afterSorted, bool settled, std::int64_t position);

// FormStep is what a form of the sort has done at a step of the lockstep, for formLine.
struct FormStep {
    SortForm form = SortForm::both;
    FormAt at;
    SortCounts totals;
};

// formsSpokenSentence is what the page announces of the four forms at step: "Step 3: " and
// each form's line (formLine), joined by semicolons, as one sentence.
std::string formsSpokenSentence(std::int64_t step, const std::vector<FormStep>& forms);

// compareModeSentence is what the page announces as comparing the forms is turned on or off.
std::string compareModeSentence(bool on);

// notAnAnswerSentence is what Predict says of an answer that is not a whole number.
std::string notAnAnswerSentence();

// LaneCell is a cell of the table of the four forms that says more than a count: the pass
// of a form before its first comparison, its end, or that it compares.
enum class LaneCell { before, ended, compares };

// laneCellSentence is cell of a form of count passes (before), count comparisons (ended):
// "before 1 of 5", "ended after 25 comparisons", "compares".
std::string laneCellSentence(LaneCell cell, std::int64_t count);

// FormMore is another form of the sort and how many more comparisons (fewer, negative) it
// makes than the one ended.
struct FormMore {
    SortForm form = SortForm::both;
    std::int64_t more = 0;
};

// endedSentence says after how many comparisons a form ended, and how many each of the
// others needs beside it.
std::string endedSentence(std::int64_t comparisons, const std::vector<FormMore>& others);

#endif
