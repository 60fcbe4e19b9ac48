/*
 * Pins down, word for word, the sentences a learner reads on the way through a lesson: the
 * opening, the heading of each exercise, what makes it done, the way on and the end. The functions
 * are called with plain arguments and their returned strings compared, so no lesson is read and no
 * order of calls matters. A kind comes in as its name, not as an enum value, which is why an
 * unknown one can be passed at all.
 */
#include "core/lesson_words.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// Each kind of exercise has its heading, the form said where the learner sorts; a kind
// the lesson file does not have is a watch.
TEST(LessonWords, EachExerciseIsHeadedByItsKindItsValuesAndItsForm)
{
    // A form is passed in every case but shows only in the headings of sort and test: compare is
    // given textbook, and its heading still speaks of the four forms. "look" is no known kind and
    // gets the same words as watch.
    const std::tuple<const char*, SortForm, std::string> cases[] = {
        {"watch", SortForm::both, "Exercise 2 of 5: watch the sort of 5 1 4."},
        {"predict",
         SortForm::both,
         "Exercise 2 of 5: predict each step of the sort of 5 1 4 before it is shown."},
        {"compare",
         SortForm::textbook,
         "Exercise 2 of 5: compare the four forms of the sort on 5 1 4, and predict what each "
         "refinement saves."},
        {"sort",
         SortForm::earlyEnd,
         "Exercise 2 of 5: sort 5 1 4 yourself as the form with the early end alone does; "
         "each wrong move is answered and fixed."},
        {"sort",
         SortForm::textbook,
         "Exercise 2 of 5: sort 5 1 4 yourself as the textbook form does; each wrong move is "
         "answered and fixed."},
        {"test",
         SortForm::shorterPasses,
         "Exercise 2 of 5, a test: sort 5 1 4 yourself as the form with shorter passes alone "
         "does; nothing is judged until you say the sort is over."},
        {"test",
         SortForm::both,
         "Exercise 2 of 5, a test: sort 5 1 4 yourself as the sort with both shorter passes "
         "and the early end does; nothing is judged until you say the sort is over."},
        {"look", SortForm::both, "Exercise 2 of 5: watch the sort of 5 1 4."},
    };
    for (const auto& [kind, form, words] : cases) {
        // 2 is the exercise's place and 5 the number of exercises; the values go in as text
        // already joined by blanks, and appear in the heading as given.
        EXPECT_EQ(exerciseWords(2, 5, kind, form, "5 1 4"), words) << kind;
    }
}

// What ends an exercise depends on who acts: watch ends with its last step, compare and predict
// with their last question, where a skip counts as well as an answer, and sort and test when the
// learner says so.
TEST(LessonWords, SayWhatMakesAnExerciseDoneAndTheWayOn)
{
    const std::tuple<const char*, std::string> todo[] = {
        {"watch", "It is done once its last step has been shown."},
        {"compare", "It is done once every question has been answered or skipped."},
        {"predict", "It is done once every question has been answered or skipped."},
        {"sort", "It is done once you say that the sort is over."},
        {"test", "It is done once you say that the sort is over."},
    };
    for (const auto& [kind, words] : todo) {
        EXPECT_EQ(exerciseTodoWords(kind), words) << kind;
    }
    EXPECT_EQ(exerciseDoneWords(false),
              "Done: N, or the button below, goes on to the next exercise.");
    // True means that no exercise follows, so the words lead to the results. nextExerciseWords
    // takes the same flag, and both need the same value to agree.
    EXPECT_EQ(exerciseDoneWords(true), "Done: N, or the button below, shows your results.");
    EXPECT_EQ(nextExerciseWords(false), "Next exercise");
    EXPECT_EQ(nextExerciseWords(true), "See the results");
}

TEST(LessonWords, OpenWithTheCountOfExercisesAndEndWithTheCode)
{
    // One exercise is the case that needs the singular; the rest of the sentence is the same for
    // any count.
    EXPECT_EQ(lessonOpeningWords(1),
              "This lesson has 1 exercise, each shown once the one before it is done.");
    EXPECT_EQ(lessonOpeningWords(5),
              "This lesson has 5 exercises, each shown once the one before it is done.");
    EXPECT_EQ(lessonNameWords(), "Your name (if you wish)");
    EXPECT_EQ(lessonStartWords(), "Start the lesson");
    EXPECT_EQ(lessonOverWords(), "The lesson is over");
    EXPECT_EQ(lessonCodeWords(), "Your results code: copy it and send it to your teacher");
}

}  // namespace
