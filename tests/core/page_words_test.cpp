/*
 * Holds each English sentence of the page to its exact wording, given the numbers that go into it.
 * A fixture fills a PageStep from the totals of one worked sort, and three steps made with it feed
 * the first two tests, together with one shared closing sentence. The later tests pass plain
 * numbers, flags and short lists, chosen so that singular and plural, zero, and each side of a
 * limit are met. The last test takes another path: it sorts real values with traceSort and reads
 * the JSON made from the record.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/page_words.h"
#include "core/trace_sort.h"

// The page's sentences in English, the catalog's source: each case a sentence as the page
// shows or announces it.
namespace {

// The sort of 7 2 3 8 9 1 at step, of its 15: 6 passes, 15 comparisons, 7 exchanges, its
// last pass of bound 0.
PageStep workedStep(std::int64_t step, std::int64_t passNumber, std::int64_t bound,
                    Comparison compared)
{
    // The fields not set here keep the defaults of PageStep.
    PageStep at;
    at.step = step;
    at.lastStep = 15;
    at.passNumber = passNumber;
    // The bound is the index of the right value in the last pair a pass compares: 4 reads as up to
    // [3] and [4]. With -1, as in the opening step, no bound is said.
    at.bound = bound;
    at.count = 6;
    // A Comparison is the left index, the left value, the right value and whether they were
    // exchanged. The right index is never given, it is left plus one: {3, 8, 1, true} reads [3] 8
    // > [4] 1.
    at.compared = compared;
    // Passes, comparisons and exchanges, in that order. Six values under shrinking bounds take 5 +
    // 4 + 3 + 2 + 1 = 15 comparisons, and the sixth pass has none left.
    at.totals = {6, 15, 7};
    // Chooses the reason given for the end: the last pass compares nothing, rather than exchanges
    // nothing.
    at.lastPassEmpty = true;
    return at;
}

// Step 0 stands before any comparison, so its Comparison is left empty and pass 1 is said as still
// to come.
const PageStep opening = workedStep(0, 1, -1, {});
// Pass 1 takes steps 1 to 5 and leaves 2 3 7 8 1 9; steps 6 to 8 keep three pairs, and step 9
// meets 8 and 1.
const PageStep ninth = workedStep(9, 2, 4, {3, 8, 1, true});
// Its step equals lastStep, which is what makes the announcements add the sorted sentence.
const PageStep last = workedStep(15, 5, 1, {0, 1, 2, false});

// Shared by the expectations of three functions, so a change to this wording must hold for all of
// them.
const std::string sorted =
    "Sorted: 6 passes, 15 comparisons, 7 exchanges. Pass 6 compares nothing, so the sort ends.";

TEST(PageWords, SayEachStepAsThePlayerSaysIt)
{
    struct Case {
        std::string said;
        std::string expected;
    };
    // Only the totals are set: the count keeps its default, which reads as an input of no values.
    // Such a sort still has one pass, which compares nothing.
    PageStep none;
    none.totals = {1, 0, 0};
    // A sort ended by a pass without exchanges. The totals stay those of the worked sort, since
    // the sentence only quotes them, and no bound is said for this step although it has one.
    PageStep early = workedStep(9, 3, 2, {1, 2, 3, false});
    early.lastStep = 9;
    early.lastPassEmpty = false;
    // The flag of the pass and slider sentences says whether the total is told: true gives "pass 2
    // of 6", false only "pass 2". In whySentence the passes are one more than the last argument, 6
    // = 1 + 5. In barSentence a third argument of -1 leaves out the greater values before it, and
    // the flags are compared, exchanged and settled; exchanged is said only along with compared
    // here.
    const std::vector<Case> cases = {
        {pageStepSentence(opening), "the input, before any comparison"},
        {pageStepSentence(none), "the input: no values"},
        {pageStepSentence(ninth), "compares [3] 8 > [4] 1: exchanged"},
        {pagePassSentence(opening, true), "before pass 1 of 6"},
        {pagePassSentence(ninth, true), "pass 2 of 6"},
        {pagePassSentence(none, true), "pass 1 of 1, which compares nothing, so the sort ends"},
        {pagePassSentence(opening, false), "before pass 1"},
        {pagePassSentence(ninth, false), "pass 2"},
        {pageBoundSentence(ninth), "(bound 4: it compares the pairs up to [3] and [4])"},
        {pageBoundSentence(opening), ""},
        {pageBoundSentence(early), ""},
        {pageSortedSentence(last), sorted},
        {pageSortedSentence(early),
         "Sorted: 6 passes, 15 comparisons, 7 exchanges. Pass 6 exchanges nothing, so the sort "
         "ends."},
        {sliderSentence(ninth, true), "step 9 of 15"},
        {sliderSentence(ninth, false), "step 9"},
        {sortTitle(1), "Bubble sort of 1 value"},
        {sortTitle(0), "Bubble sort of 0 values"},
        {sortTitle(200), "Bubble sort of 200 values"},
        {pairSentence(3, 8, 0, 1, 4), "[3] 8: 0 greater before it; [4] 1: 4 greater before it"},
        {whySentence(6, 4, 5),
         "The most greater values before any one value: 4 now, 5 in the input, so 6 passes (1 "
         "+ 5). Each pass moves a value at most one place left."},
        {whySentence(1, 0, 0),
         "The most greater values before any one value: 0 now, 0 in the input, so 1 pass (1 + "
         "0). Each pass moves a value at most one place left."},
        {barSentence(3, 8, 0, true, true, false),
         "[3] 8: 0 greater before it; compared and exchanged"},
        {barSentence(4, 1, 4, true, false, true), "[4] 1: 4 greater before it; compared; settled"},
        {barSentence(5, 9, -1, false, false, true), "[5] 9; settled"},
        {barSentence(0, 2, -1, false, false, false), "[0] 2"},
        {passEndSentence(1, 1, 2), "End of pass 1 of 2: 1 exchange."},
        {passEndSentence(2, 1, 3), "End of pass 1 of 3: 2 exchanges."},
        {speedSentence(1), "1 step/s"},
        {speedSentence(4), "4 steps/s"},
    };
    for (const Case& c : cases) {
        // A mismatch does not stop the loop, so one run shows every sentence that differs.
        EXPECT_EQ(c.said, c.expected);
    }
}

// Every announcement is whole sentences, each ending with its stop.
TEST(PageWords, AnnounceEachStepInSentencesThatEndWithTheirStop)
{
    // The flag puts the pass before the step's sentence, as the next case shows.
    EXPECT_EQ(spokenSentence(opening, false), "the input, before any comparison.");
    EXPECT_EQ(spokenSentence(ninth, true), "pass 2 of 6: compares [3] 8 > [4] 1: exchanged.");
    EXPECT_EQ(spokenSentence(last, false), "compares [0] 1 < [1] 2: kept. " + sorted);
    EXPECT_EQ(stoppedSentence(ninth), "Paused at step 9 of 15: compares [3] 8 > [4] 1: exchanged.");
    // At the last step the result comes first, "Stopped" takes the place of "Paused", and the
    // comparison is not repeated.
    EXPECT_EQ(stoppedSentence(last), sorted + " Stopped at step 15 of 15.");
    EXPECT_EQ(valuesSortedSentence(opening),
              "6 values, 6 passes, 15 comparisons: the input, before any comparison.");
    // The count must be set to 1 here, or the step would read as an input of no values. One takes
    // the singular, and 0 comparisons the plural.
    PageStep one;
    one.count = 1;
    one.totals = {1, 0, 0};
    EXPECT_EQ(valuesSortedSentence(one),
              "1 value, 1 pass, 0 comparisons: the input, before any "
              "comparison.");
}

TEST(PageWords, SayWhatTheyMadeOfTheLinkAndTheCount)
{
    // The names values and step are put into words; other parts of the link are quoted as they
    // came.
    EXPECT_EQ(linkProblemSentence({"values", "step", "x"}),
              "Part of this page's link could not be read (the values, the step, 'x'); the page "
              "shows what it could read.");
    // A part of more than 40 characters is cut at its 40th, counted as characters.
    const std::string longPart = std::string(39, 'a') + "éé";
    // 39 letters and two é make 41 characters but 43 bytes. The cut keeps the first é whole and
    // adds the ellipsis; a cut at byte 40 would split that é.
    EXPECT_EQ(linkProblemSentence({longPart}),
              "Part of this page's link could not be read ('" + std::string(39, 'a') +
                  "é…'); the page shows what it could read.");
    // Exactly 40 characters, though 41 bytes, so nothing is cut and no ellipsis is added.
    EXPECT_EQ(linkProblemSentence({std::string(39, 'a') + "é"}),
              "Part of this page's link could not be read ('" + std::string(39, 'a') +
                  "é'); the page shows what it could read.");
    // Step 15 of 15 is the last one and not past it, so there is nothing to say; 16 is the first
    // step that is.
    EXPECT_EQ(linkChangedSentence({}, false, 15, 15), "");
    EXPECT_EQ(linkChangedSentence({}, false, 16, 15),
              "This page's link asks for step 16, past the last; the page shows step 15, the "
              "last.");
    EXPECT_EQ(linkChangedSentence({"values", "step"}, false, 3, 15),
              "This page's link gives the values and the step more than once; the page reads the "
              "last.");
    // With all three causes at once the order is fixed: repeated parts, then empty values, then
    // the step past the last.
    EXPECT_EQ(linkChangedSentence({"mode"}, true, 2, 0),
              "This page's link gives 'mode' more than once; the page reads the last. This "
              "page's link gives no values (values= is empty), so the page shows none. This "
              "page's link asks for step 2, past the last; the page shows step 0, the last.");
    EXPECT_EQ(linkNoteSentence({}, {}, false, 3, 15), "");
    EXPECT_EQ(linkNoteSentence({"x"}, {}, false, 3, 15),
              "Part of this page's link could not be read ('x'); the page shows what it could "
              "read.");
    EXPECT_EQ(linkNoteSentence({}, {}, false, 16, 15), linkChangedSentence({}, false, 16, 15));
    // What could not be read is said before what was changed, each list with its own sentence.
    EXPECT_EQ(linkNoteSentence({"step"}, {"values"}, false, 3, 15),
              "Part of this page's link could not be read (the step); the page shows what it "
              "could read. This page's link gives the values more than once; the page reads the "
              "last.");
    // The last argument is the number of values made, and it alone decides between "was" and
    // "were": 1.5 gives "1 value was made".
    EXPECT_EQ(countNoteSentence(CountProblem::none, "", 10),
              "No count was given, so 10 values were made.");
    EXPECT_EQ(countNoteSentence(CountProblem::over, "300", 200),
              "The count 300 is more than 200, so 200 values were made.");
    EXPECT_EQ(countNoteSentence(CountProblem::under, "-4", 0),
              "The count -4 is less than 0, so 0 values were made.");
    EXPECT_EQ(countNoteSentence(CountProblem::fraction, "1.5", 1),
              "The count 1.5 is not a whole number, so 1 value was made.");
    // Filled by pageValuesProblem and cleared between the calls, so that the final comparison sees
    // only the values of the last text.
    std::vector<std::int32_t> values;
    EXPECT_EQ(pageValuesProblem("5 1\n2 x", values),
              "line 2, column 3: 'x' is not a value (a value is an optional sign and digits)");
    values.clear();
    std::string many;
    // One value more than the 200 the page shows. The message gives the whole number found, 201,
    // not the place of the first one too many.
    for (int i = 0; i < 201; ++i) {
        many += "7 ";
    }
    values.clear();
    EXPECT_EQ(pageValuesProblem(many, values),
              "the page shows every pass of at most 200 values, and the input has 201");
    values.clear();
    // No problem is nullopt, and the values come back in the order they were written, unsorted.
    EXPECT_EQ(pageValuesProblem("3 1 2", values), std::nullopt);
    EXPECT_EQ(values, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(sentencesSaid({"One.", "Two."}), "One. Two.");
    EXPECT_EQ(sentencesSaid({"One."}), "One.");
    EXPECT_EQ(notSortedSentence("line 1, column 1: 'x' is not a value."),
              "The values were not sorted: line 1, column 1: 'x' is not a value.");
}

TEST(PageWords, AskPredictsQuestionsAndSayWhyEachAnswerIsRight)
{
    // The pair of [1] and [2]. Only the compare question reads it, and it asks without telling
    // that the answer is exchanged.
    const Comparison next{1, 5, 1, true};
    EXPECT_EQ(questionSentence(QuestionKind::passes, 0, next),
              "How many passes will the sort make? Type a number, then Enter.");
    EXPECT_EQ(questionSentence(QuestionKind::earlyEndSaves, 0, next),
              "How many comparisons does the early end save on this input? Type a number, then "
              "Enter.");
    EXPECT_EQ(questionSentence(QuestionKind::shorterPassesSaves, 0, next),
              "How many comparisons do the shorter passes save on this input? Type a number, "
              "then Enter.");
    // The pass number matters to this kind alone; the other questions are given 0.
    EXPECT_EQ(questionSentence(QuestionKind::exchanges, 2, next),
              "How many exchanges will pass 2 make? Type a number, then Enter.");
    EXPECT_EQ(questionSentence(QuestionKind::compare, 0, next),
              "[1] 5 and [2] 1 are compared next: exchanged or kept? X or K.");
    EXPECT_EQ(passesWhySentence(3, 2, 3, 2),
              "3 passes: 1 + 2, the most greater values before any one value; 2 at [3] has 2 "
              "greater values before it, and each pass moves it one place left.");
    // An index of -1 stands for no value at all, so the reason names none.
    EXPECT_EQ(passesWhySentence(1, 0, -1, 0),
              "1 pass: 1 + 0, the most greater values before any one value; there is no value.");
    // Each entry is a value, where it started and where it ended. The distances add up to the
    // exchanges: 1 + 1 = 2.
    EXPECT_EQ(exchangesWhySentence(1, 2, {{2, 0, 1}, {4, 2, 3}}),
              "pass 1 makes 2 exchanges: it carries 2 from [0] to [1] and 4 from [2] to [3].");
    EXPECT_EQ(exchangesWhySentence(3, 0, {}),
              "pass 3 makes 0 exchanges: it carries nothing: every pair is in order, so the "
              "sort ends after it.");
    EXPECT_EQ(earlyEndSavesSentence(0, 0),
              "the early end saves 0 comparisons: no pass comes after one that exchanges "
              "nothing, so it has none to skip.");
    EXPECT_EQ(earlyEndSavesSentence(1, 1),
              "the early end saves 1 comparison: without it the sort would make 1 pass more "
              "after the one that exchanged nothing.");
    // Over five passes of six values, k - 1 adds up to 0 + 1 + 2 + 3 + 4 = 10, the difference
    // between 25 and 15 comparisons.
    EXPECT_EQ(shorterPassesSavesSentence(10),
              "the shorter passes save 10 comparisons: passes of full length compare again the "
              "pairs already settled, k - 1 of them in pass k.");
    EXPECT_EQ(compareWhySentence(5, 1), "5 > 1: a pair whose left value is greater is exchanged.");
    // Only a strictly greater left value is exchanged, so equal values never pass each other.
    EXPECT_EQ(compareWhySentence(2, 2),
              "2 = 2: equal values are kept, which keeps the sort stable.");
    EXPECT_EQ(compareWhySentence(1, 5), "1 < 5: a pair in order is kept.");
}

TEST(PageWords, GiveTheVerdictTheScoreAndTheMode)
{
    // The first flag judges this answer, the second the first try. They differ when a later try is
    // right, which is told but not scored.
    EXPECT_EQ(verdictSentence(true, true, "why."), "Right: why.");
    EXPECT_EQ(verdictSentence(false, false, "why."), "Wrong: why.");
    EXPECT_EQ(verdictSentence(true, false, "why."),
              "Right, but only the first try is scored, and it was wrong: why.");
    // Right, asked and skipped, then each kind with its own right and asked. The kinds add up to
    // the whole, 1 + 0 of 1 + 1, and a kind not asked yet is still listed. Skipped questions are
    // named only when there are some.
    const std::string score = scoreSentence(1,
                                            2,
                                            0,
                                            {{ScoreKind::passes, 1, 1},
                                             {ScoreKind::exchanges, 0, 1},
                                             {ScoreKind::compare, 0, 0},
                                             {ScoreKind::saves, 0, 0}});
    EXPECT_EQ(score,
              "Score: right 1 of 2 (passes 1 of 1, exchanges 0 of 1, comparisons 0 of 0, "
              "savings 0 of 0).");
    EXPECT_EQ(scoreSentence(0, 0, 1, {{ScoreKind::passes, 0, 0}}),
              "Score: right 0 of 0 (passes 0 of 0); 1 skipped.");
    EXPECT_EQ(answeredSentence("Wrong: why.", true, score),
              "Wrong: why. Try again, or the right arrow to step on. " + score);
    EXPECT_EQ(answeredSentence("Right: why.", false, "Score."), "Right: why. Score.");
    EXPECT_EQ(predictModeSentence(true, score), "Predict is on. " + score);
    EXPECT_EQ(predictModeSentence(false, score), "Predict is off.");
}

TEST(PageWords, SayWhatEachFormSavesAndNeeds)
{
    // Both reasons hold here, and the early end is the one told.
    EXPECT_EQ(savedSentence(true, true, 2),
              "A pass after one that exchanged nothing: the early end stops before it.");
    // The index is that of the pair's left value, so 2 names [3] as the settled one.
    EXPECT_EQ(savedSentence(false, true, 2),
              "[3] is settled already: the shorter passes skip this pair.");
    EXPECT_EQ(savedSentence(false, false, 2), "");
    // Each number is the difference from the 15 comparisons made: above zero is more, zero as
    // many, below zero fewer. The word "only" belongs to the names "early end only" and "shorter
    // passes only", not to the amounts.
    EXPECT_EQ(
        endedSentence(
            15, {{SortForm::textbook, 10}, {SortForm::earlyEnd, 0}, {SortForm::shorterPasses, -1}}),
        "Ended after 15 comparisons; the others need: textbook 10 more, early end only as "
        "many, shorter passes only 1 fewer.");
    FormStep textbook;
    textbook.form = SortForm::textbook;
    textbook.at.comparisons = 1;
    textbook.at.pass = 1;
    textbook.totals = {5, 25, 7};
    // The copy keeps the progress of textbook, 1 comparison in pass 1, but once ended is set the
    // sentence reads the totals instead.
    FormStep both = textbook;
    both.form = SortForm::both;
    both.at.ended = true;
    both.totals = {6, 15, 7};
    EXPECT_EQ(formsSpokenSentence(1, {textbook, both}),
              "Step 1: textbook: comparisons 1 of 25, pass 1 of 5, exchanges 0 of 7; both (this "
              "sort): ended after 15 comparisons, in 6 passes.");
    EXPECT_EQ(laneCellSentence(LaneCell::before, 5), "before 1 of 5");
    EXPECT_EQ(laneCellSentence(LaneCell::ended, 1), "ended after 1 comparison");
    EXPECT_EQ(laneCellSentence(LaneCell::ended, 25), "ended after 25 comparisons");
    // The number is not used while the form is still comparing.
    EXPECT_EQ(laneCellSentence(LaneCell::compares, 0), "compares");
    EXPECT_EQ(compareModeSentence(true),
              "Comparing the four forms of the sort, a comparison each a step.");
    EXPECT_EQ(compareModeSentence(false), "The four forms are hidden.");
    EXPECT_EQ(notAnAnswerSentence(), "An answer is a whole number, 0 or more, in digits.");
    EXPECT_EQ(endedSentence(1, {{SortForm::both, 0}}),
              "Ended after 1 comparison; the others need: both (this sort) as many.");
}

// The opening step's sentences, which the program writes into its page for the moment
// before the module starts, and for a page without one.
TEST(PageWords, WriteTheOpeningStepsSentencesAsJson)
{
    // The < is escaped because a literal </script> inside the page's script element would close it
    // early. The > can stay as it is.
    EXPECT_EQ(jsonString("a \"b\" \\ </script>\n\x01"),
              R"("a \"b\" \\ \u003c/script>\u000a\u0001")");
    std::vector<std::int32_t> values = {2, 1};
    // In 2 1 one greater value stands before the 1, so there are 1 + 1 = 2 passes, the second with
    // nothing to compare.
    const TraceRecord record = traceSort(values, true);
    const std::string json = openingWordsJson(record);
    // Only the part before the "exchanged" key is compared whole, which fixes the order of these
    // keys too; the templates after it are looked up one by one.
    EXPECT_EQ(json.substr(0, json.find(R"(,"exchanged")")),
              R"({"title":"Bubble sort of 2 values","step":"the input, before any comparison",)"
              R"("pass":"before pass 1 of 2","passUncounted":"before pass 1","bound":"",)"
              R"("slider":"step 0 of 1","sliderUncounted":"step 0","why":"The most greater )"
              R"(values before any one value: 1 now, 1 in the input, so 2 passes (1 + 1). Each )"
              R"(pass moves a value at most one place left.","sorted":"Sorted: 2 passes, 1 )"
              R"(comparison, 1 exchange. Pass 2 compares nothing, so the sort ends.")");
    // The templates keep numbered places, so a translation can put the values in another order.
    EXPECT_NE(json.find(R"(,"exchanged":"compares [%1$s] %2$s > [%3$s] %4$s: exchanged",)"),
              std::string::npos);
    EXPECT_NE(json.find(R"(,"marks":"%1$s; %2$s",)"), std::string::npos);
    std::vector<std::int32_t> none;
    EXPECT_NE(openingWordsJson(traceSort(none, true)).find(R"("step":"the input: no values")"),
              std::string::npos);
}

}  // namespace
