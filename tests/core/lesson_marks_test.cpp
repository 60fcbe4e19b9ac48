#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/lesson_marks.h"
#include "core/move_rules.h"
#include "core/moves.h"

namespace {

const std::string lessonText = "title Lesson one\n"
                               "watch 5 1 4 2 8\n"
                               "predict 3 1 2\n"
                               "compare 4 3 2 1\n"
                               "sort both 3 1 2\n"
                               "test earlyEnd 2 1\n";

Lesson lessonOf(const std::string& text)
{
    const LessonRead read = readLesson(text);
    EXPECT_FALSE(read.bad) << read.bad->message;
    return read.lesson;
}

// A learner's whole lesson: each exercise's count, the score rounded down, the summary.
// 3 1 2 is x0 x1 e k0 s by both; 2 1 x0 e k0 s by earlyEnd; Predict's answers are 2, x, x,
// 0, k; what the refinements save of 4 3 2 1, 0 and 6.
TEST(LessonMarks, JudgesEachExerciseByTheCoresRules)
{
    const Lesson lesson = lessonOf(lessonText);
    LessonWork work;
    work.exercises.resize(5);
    work.exercises[0].seen = true;
    work.exercises[1].answers = {{AnswerKind::number, 2},
                                 {AnswerKind::exchanged, 0},
                                 {AnswerKind::kept, 0},
                                 {AnswerKind::skipped, 0}};
    work.exercises[2].answers = {{AnswerKind::number, 0}, {AnswerKind::number, 5}};
    // A wrong first move, fixed, then the rest of the sort.
    work.exercises[3].moves = {keepAt(0), exchangeAt(1), endPass(), keepAt(0), endSort()};
    // A test made as given: going on after a pass without an exchange, which earlyEnd does
    // not, an e where it makes an s; the moves after it are judged where they were made.
    work.exercises[4].moves = {
        exchangeAt(0), endPass(), keepAt(0), endPass(), keepAt(0), endSort()};
    const LessonMarks marks = markLesson(lesson, work);
    ASSERT_TRUE(marks.refusal.empty()) << marks.refusal;
    ASSERT_EQ(marks.exercises.size(), 5U);
    const std::int64_t expected[5][2] = {{1, 1}, {2, 5}, {1, 2}, {4, 5}, {5, 6}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(marks.exercises[i].right, expected[i][0]) << i;
        EXPECT_EQ(marks.exercises[i].of, expected[i][1]) << i;
    }
    EXPECT_FALSE(marks.exercises[0].idea);
    EXPECT_EQ(marks.right, 13);
    EXPECT_EQ(marks.of, 19);
    EXPECT_EQ(marks.score, 68);  // 68.4 rounded down
    EXPECT_EQ(summaryWords(lesson, marks),
              "right 9 of 11 moves; Predict: 2 of 5 answers right; Compare: 1 of 2 answers "
              "right; watched 1 of 1 sort");
}

// An unfinished sort counts the form's whole sort; moves past it count as made; the idea
// that the moves show is named.
TEST(LessonMarks, CountsTheFormsWholeSortAndNamesTheIdea)
{
    const Lesson lesson = lessonOf("sort both 3 2 1\ntest textbook 3 2 1\n");
    LessonWork work;
    work.exercises.resize(2);
    work.exercises[0].moves = {exchangeAt(0)};
    // After each exchange back to the first pair: restartsAfterExchange.
    work.exercises[1].moves = {
        exchangeAt(0), keepAt(0), exchangeAt(1), exchangeAt(0), keepAt(0), keepAt(1), endSort()};
    const LessonMarks marks = markLesson(lesson, work);
    // 3 2 1 by both: x0 x1 e x0 e s, six moves.
    EXPECT_EQ(marks.exercises[0].right, 1);
    EXPECT_EQ(marks.exercises[0].of, 6);
    EXPECT_EQ(marks.exercises[1].of, 7);
    ASSERT_TRUE(marks.exercises[1].idea);
    EXPECT_EQ(*marks.exercises[1].idea, Rule::restartsAfterExchange);
    LessonWork none;
    none.exercises.resize(2);
    const LessonMarks nothing = markLesson(lesson, none);
    EXPECT_EQ(nothing.score, 0);
    EXPECT_EQ(nothing.of, 6 + 6);  // textbook: x0 x1 e x0 k1 s
    EXPECT_EQ(summaryWords(lesson, nothing), "right 0 of 12 moves");
}

// A move that cannot be made (after the sort was over, a u with nothing to take back) is
// refused, named by its exercise and its place.
TEST(LessonMarks, RefusesAMoveThatCannotBeMade)
{
    const Lesson lesson = lessonOf("watch 1 2\nsort both 2 1\n");
    LessonWork work;
    work.exercises.resize(2);
    work.exercises[1].moves = {exchangeAt(0), endPass(), endSort(), keepAt(0)};
    EXPECT_EQ(markLesson(lesson, work).refusal, "exercise 2: move 4 cannot be made");
    work.exercises[1].moves = {takeBack()};
    EXPECT_EQ(markLesson(lesson, work).refusal, "exercise 2: move 1 cannot be made");
}

// The module's request: the code, the score and the summary; or what is wrong with it.
TEST(LessonMarks, AnswersThePagesRequest)
{
    const Lesson lesson = lessonOf(lessonText);
    const LessonAnswer answer = answerLessonRequest(
        lesson.text + "--\nAna\nseen\n2 x k -\n0 5\nk0 x1 e k0 s\nx0 e k0 e k0 s\n");
    ASSERT_EQ(answer.status, 0) << answer.text;
    const std::size_t first = answer.text.find('\n');
    const std::string code = answer.text.substr(0, first);
    EXPECT_EQ(answer.text.substr(first),
              "\n68\nright 9 of 11 moves; Predict: 2 of 5 answers right; Compare: 1 of 2 "
              "answers right; watched 1 of 1 sort\n");
    const DecodedResults decoded = decodeResults(lesson, code);
    ASSERT_TRUE(decoded.work) << decoded.refusal;
    EXPECT_EQ(decoded.work->name, "Ana");
    EXPECT_EQ(markLesson(lesson, *decoded.work).score, 68);
    // The lesson file itself, with its comments, serves as its text; lines missing and a
    // last line without its newline are work not done.
    const LessonAnswer short1 = answerLessonRequest("# a lesson\n" + lessonText + "--\n\nseen");
    ASSERT_EQ(short1.status, 0) << short1.text;
    EXPECT_EQ(short1.text.substr(short1.text.find('\n')),
              "\n5\nright 0 of 9 moves; Predict: 0 of 5 answers right; Compare: 0 of 2 answers "
              "right; watched 1 of 1 sort\n");
    EXPECT_EQ(answerLessonRequest(lessonText + "--").status, 0);
}

TEST(LessonMarks, RefusesABadRequestSayingWhy)
{
    const std::string head = lessonText + "--\n";
    const struct {
        std::string request;
        std::string message;
    } cases[] = {
        {"", "the request holds no line -- after the lesson"},
        {lessonText, "the request holds no line -- after the lesson"},
        {lessonText + "---\n", "the request holds no line -- after the lesson"},
        {"watch 1\n--\n", "line 1, column 8 of the lesson: an exercise needs at least two values"},
        {head + std::string(65, 'a') + "\n", "the name is longer than 64 bytes"},
        {head + "A\tB\n", "the name holds a control character or a byte that is not UTF-8"},
        {head + "\n\n\n\n\n\n\n",
         "the request holds more lines of work than the lesson's 5 exercises"},
        {head + "\nSeen\n", "exercise 1: the work of a watch is seen or nothing, not 'Seen'"},
        {head + "\n\n2 y\n", "exercise 2: 'y' is no answer (a number, x, k or -)"},
        {head + "\n\n-1\n", "exercise 2: '-1' is no answer (a number, x, k or -)"},
        {head + "\n\n2 1x\n", "exercise 2: '1x' is no answer (a number, x, k or -)"},
        {head + "\n\n4294967296\n", "exercise 2: '4294967296' is no answer (a number, x, k or -)"},
        {head + "\n\n2 x x 0 k k\n", "exercise 2 holds more answers than it asks questions"},
        {head + "\n\n\n1 2 3\n", "exercise 3 holds more answers than it asks questions"},
        {head + "\n\n\n\nx2\n", "exercise 4: 'x2' is not a move of these values"},
        {head + "\n\n\n\n\nx0 e k0 s s\n", "exercise 5: move 5 cannot be made"},
    };
    for (const auto& c : cases) {
        const LessonAnswer answer = answerLessonRequest(c.request);
        EXPECT_EQ(answer.status, 2) << c.request;
        EXPECT_EQ(answer.text, c.message) << c.request;
    }
    EXPECT_EQ(answerLessonRequest(head + "\n\n4294967295\n").status, 0);
}

}  // namespace
