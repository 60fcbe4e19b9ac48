/*
 * Reads small lessons written as text and checks the exercises, the errors and the JSON that come
 * of them. readLesson gives a lesson along with bad, which is empty when the reading succeeds and
 * otherwise holds a line, a column and a message. A lesson carries its own text in one plain
 * spelling; the fingerprint is hashed from that text, and lessonJson writes both out with the
 * exercises. The tests share no state, since each builds its lessons from literals in its own
 * body.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lesson.h"
#include "core/sort_forms.h"

namespace {

// A lesson of every kind, with comments, blank lines, tabs, commas and a CR before a
// newline: each exercise as read, and the text as read, which reads again as itself.
TEST(Lesson, ReadsEveryKindOfExerciseAndItsTextAsRead)
{
    // The untidy spellings are the point here: "+3,01 -2" must become 3 1 -2, with the sign, the
    // leading zero, the comma and the tab gone. The title loses the blanks and the CR around it
    // but keeps its own comma. The last line has no newline, yet the text read back ends with one.
    const LessonRead read = readLesson("# the first lesson\n"
                                       "\n"
                                       "  title   Bubbles, and why they rise  \r\n"
                                       "watch 5 1 4 2 8\n"
                                       "   # a comment after blanks\n"
                                       "predict\t+3,01 -2\n"
                                       "compare 4 3 2 1\n"
                                       "sort earlyEnd 2 1\n"
                                       "test textbook 3 1 2\n"
                                       "sort both 1 2\n"
                                       "test shorterPasses 9 8");
    ASSERT_FALSE(read.bad) << read.bad->message;
    const Lesson& lesson = read.lesson;
    EXPECT_EQ(lesson.title, "Bubbles, and why they rise");
    ASSERT_EQ(lesson.exercises.size(), 7U);
    // watch, predict and compare name no form in the file and come back as SortForm::both. The
    // form therefore cannot tell whether a line named one; the kind does.
    const struct {
        ExerciseKind kind;
        SortForm form;
        std::vector<std::int32_t> values;
    } expected[] = {{ExerciseKind::watch, SortForm::both, {5, 1, 4, 2, 8}},
                    {ExerciseKind::predict, SortForm::both, {3, 1, -2}},
                    {ExerciseKind::compare, SortForm::both, {4, 3, 2, 1}},
                    {ExerciseKind::sort, SortForm::earlyEnd, {2, 1}},
                    {ExerciseKind::test, SortForm::textbook, {3, 1, 2}},
                    {ExerciseKind::sort, SortForm::both, {1, 2}},
                    {ExerciseKind::test, SortForm::shorterPasses, {9, 8}}};
    // The size was asserted to be 7 above, so i stays inside expected, which has a row for each
    // exercise.
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        EXPECT_EQ(lesson.exercises[i].kind, expected[i].kind) << i;
        EXPECT_EQ(lesson.exercises[i].form, expected[i].form) << i;
        EXPECT_EQ(lesson.exercises[i].values, expected[i].values) << i;
    }
    EXPECT_EQ(lesson.text,
              "title Bubbles, and why they rise\n"
              "watch 5 1 4 2 8\n"
              "predict 3 1 -2\n"
              "compare 4 3 2 1\n"
              "sort earlyEnd 2 1\n"
              "test textbook 3 1 2\n"
              "sort both 1 2\n"
              "test shorterPasses 9 8\n");
    // The plain spelling must be a fixed point: if reading it changed even one blank, the
    // fingerprint would change each time a lesson was saved and read again.
    const LessonRead again = readLesson(lesson.text);
    ASSERT_FALSE(again.bad);
    EXPECT_EQ(again.lesson.text, lesson.text);
    EXPECT_EQ(again.lesson.fingerprint, lesson.fingerprint);
}

// The fingerprint is eight hex digits of the FNV-1a hash of the text as read: the same for
// the same lesson however it is written, another for another lesson.
TEST(Lesson, TheFingerprintHashesTheTextAsRead)
{
    EXPECT_EQ(lessonFingerprint(""), 2166136261U);
    EXPECT_EQ(lessonFingerprint("a"), 0xE40C292CU);  // FNV-1a's published value for "a"
    const Lesson one = readLesson("watch 1 2\n").lesson;
    EXPECT_EQ(one.fingerprint.size(), 8U);
    // The comment, the indent, the tab, the comma and the absent last newline all vanish in
    // reading, so both lessons have the text "watch 1 2\n" and hence one hash.
    EXPECT_EQ(one.fingerprint, readLesson("# again\n  watch\t1,2").lesson.fingerprint);
    // The order of the values, the kind and the title are each part of the text, so a change to
    // any one of them alone must show in the fingerprint.
    EXPECT_NE(one.fingerprint, readLesson("watch 2 1\n").lesson.fingerprint);
    EXPECT_NE(one.fingerprint, readLesson("predict 1 2\n").lesson.fingerprint);
    EXPECT_NE(one.fingerprint, readLesson("title T\nwatch 1 2\n").lesson.fingerprint);
    // Eight digits and the closing zero byte take nine chars. The 08 in the format keeps leading
    // zeros, without which a small hash would give fewer than eight digits.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", lessonFingerprint(one.text));
    EXPECT_EQ(one.fingerprint, hex);
}

// Each bad line: the first is said, with its line and its column, and nothing else.
TEST(Lesson, SaysTheFirstBadLineAndItsColumn)
{
    const std::string fifty = [] {
        std::string text;
        for (int i = 0; i < 50; ++i) {
            text += "watch 1 2\n";
        }
        return text;
    }();
    // One value over the limit of 200. Value k stands at column 5 + 2k, after the five letters of
    // "watch" and a blank before each value, so the 201st is at 5 + 402 = 407, the column expected
    // below.
    const std::string values201 = [] {
        std::string text = "watch";
        for (int i = 0; i < 201; ++i) {
            text += " 7";
        }
        return text;
    }();
    const struct {
        std::string text;
        std::int64_t line;
        // Columns count bytes from 1. Where something is missing, the column is just past what the
        // line holds, before its newline or CR: "watch" alone gives 6, and "compare 7\r\n" gives
        // 10. For a title of 201 bytes it is the first byte too many, 6 + 201 = 207.
        std::int64_t column;
        // The title cases share one message but break UTF-8 in different ways: a sequence cut
        // short (C3, F0 9F 98), an overlong form (E0 80 AF), a surrogate (ED A0 80), a code point
        // past U+10FFFF (F4 90 80 80), and bytes that cannot start a character (80, FF). C2 85 is
        // well formed but encodes the control character U+0085, so checking the encoding alone is
        // not enough.
        std::string message;
    } cases[] = {
        {"", 1, 1, "the lesson has no exercise"},
        {"# nothing but\n\n   \ncomments\n",
         4,
         1,
         "unknown exercise 'comments' (title, watch, predict, compare, sort or test)"},
        {"title Only a title\n", 1, 1, "the lesson has no exercise"},
        {"watch 1 2\n  Watch 1 2\n",
         2,
         3,
         "unknown exercise 'Watch' (title, watch, predict, compare, sort or test)"},
        {"watch1 2\n",
         1,
         1,
         "unknown exercise 'watch1' (title, watch, predict, compare, sort or test)"},
        {"watch 1 2\ntitle Late\n", 2, 1, "the title comes first, before any exercise"},
        {"title One\n\n title Two\nwatch 1 2\n", 3, 2, "the lesson has one title, given on line 1"},
        {"title   \t\nwatch 1 2\n", 1, 10, "the title is empty"},
        {"title\n", 1, 6, "the title is empty"},
        {"title " + std::string(201, 'a') + "\nwatch 1 2\n",
         1,
         207,
         "the title is longer than 200 bytes"},
        {"title a\x01z\nwatch 1 2\n",
         1,
         8,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title caf\xC3\n",
         1,
         10,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title a\xC2\x85z\n",
         1,
         8,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title \xE0\x80\xAF\n",
         1,
         7,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title \xED\xA0\x80\n",
         1,
         7,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title \xF4\x90\x80\x80\n",
         1,
         7,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title \xF0\x9F\x98\n",
         1,
         7,
         "the title holds a control character or a byte that is not UTF-8"},
        {"title \xFF\n", 1, 7, "the title holds a control character or a byte that is not UTF-8"},
        {"title \x80\n", 1, 7, "the title holds a control character or a byte that is not UTF-8"},
        {"title a\x7F\n", 1, 8, "the title holds a control character or a byte that is not UTF-8"},
        {"sort\n", 1, 5, "sort needs a form: textbook, earlyEnd, shorterPasses or both"},
        {"test   \n", 1, 8, "test needs a form: textbook, earlyEnd, shorterPasses or both"},
        {"sort 5 1 4\n", 1, 6, "unknown form '5' (textbook, earlyEnd, shorterPasses or both)"},
        {"test Both 5 1\n",
         1,
         6,
         "unknown form 'Both' (textbook, earlyEnd, shorterPasses or both)"},
        {"watch 5 1 x4 2\n", 1, 11, "'x4' is not a value (a value is an optional sign and digits)"},
        {"sort both 5,1,,2147483648\n",
         1,
         16,
         "'2147483648' is out of range (values run from -2147483648 to 2147483647)"},
        {"predict 5 # a comment\n",
         1,
         11,
         "'#' is not a value (a value is an optional sign and digits)"},
        {values201, 1, 407, "'7' is one value too many (at most 200 are sorted)"},
        {"watch\n", 1, 6, "an exercise needs at least two values"},
        {"compare 7\r\n", 1, 10, "an exercise needs at least two values"},
        {fifty + "watch 1 2\n", 51, 1, "a lesson holds at most 50 exercises"},
    };
    for (const auto& c : cases) {
        const LessonRead read = readLesson(c.text);
        // Without an error there is nothing to dereference below, so the assertion leaves the test
        // at the first case that reads without one, and the cases after it are not tried.
        ASSERT_TRUE(read.bad) << c.text;
        EXPECT_EQ(read.bad->line, c.line) << c.text;
        EXPECT_EQ(read.bad->column, c.column) << c.text;
        EXPECT_EQ(read.bad->message, c.message) << c.text;
    }
    // The accepted side of each limit, next to the refused side above: 50 exercises, 200 values
    // once the last " 7" is cut off, and a title of 200 bytes.
    EXPECT_FALSE(readLesson(fifty).bad);
    EXPECT_FALSE(readLesson(values201.substr(0, values201.size() - 2)).bad);
    EXPECT_FALSE(readLesson("title " + std::string(200, 'a') + "\nwatch 1 2").bad);
}

// A title of any language's letters, up to the last code point, is text.
TEST(Lesson, TakesATitleOfAnyValidUtf8)
{
    // F4 8F BF BF is U+10FFFF, the last code point, just below the F4 90 80 80 refused above. EF
    // BF BD is U+FFFD, which decoders put in place of bad bytes; written in the title itself it is
    // valid and must pass.
    const std::string title =
        "Zażółć ñandú \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBD";
    const LessonRead read = readLesson("title " + title + "\nwatch 1 2\n");
    ASSERT_FALSE(read.bad) << read.bad->message;
    EXPECT_EQ(read.lesson.title, title);
    // The result is an index from 0, and equals the size when every byte is text. In "ab\tc" the
    // tab is the first byte refused, at index 2.
    EXPECT_EQ(firstNotText(title), title.size());
    EXPECT_EQ(firstNotText("ab\tc"), 2U);
    EXPECT_EQ(firstNotText(""), 0U);
}

// The page's element: every field, the strings escaped so that no "</script>" can end it.
TEST(Lesson, WritesTheLessonAsThePageReadsIt)
{
    const Lesson lesson =
        readLesson("title Sorts <b>&</b> \"quotes\" \\ é\nwatch 5 1\nsort earlyEnd 2 -1\n").lesson;
    EXPECT_EQ(
        lessonJson(lesson),
        R"({"title": "Sorts \u003cb\u003e\u0026\u003c/b\u003e \"quotes\" \\ é", "fingerprint": ")" +
            lesson.fingerprint +
            R"(", "text": "title Sorts \u003cb\u003e\u0026\u003c/b\u003e \"quotes\" \\ é\nwatch 5 1\nsort earlyEnd 2 -1\n", "exercises": [{"kind": "watch", "values": [5, 1]}, {"kind": "sort", "form": "earlyEnd", "values": [2, -1]}]})");
    EXPECT_EQ(jsonText(std::string("a\x01\x1F\nb", 5)), R"("a\u0001\u001f\nb")");
    for (const ExerciseKind kind : {ExerciseKind::watch,
                                    ExerciseKind::predict,
                                    ExerciseKind::compare,
                                    ExerciseKind::sort,
                                    ExerciseKind::test}) {
        // Takes each kind through its name and back. The comparison relies on the order of the
        // enum: sort and test, which must name a form, come from ExerciseKind::sort on, and the
        // kinds without one come before it.
        EXPECT_EQ(readLesson(std::string(kindName(kind)) +
                             (kind >= ExerciseKind::sort ? " both" : "") + " 1 2")
                      .lesson.exercises.at(0)
                      .kind,
                  kind);
    }
}

}  // namespace
