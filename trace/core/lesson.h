#ifndef LESSON_H
#define LESSON_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sort_forms.h"

// A lesson: the exercises a teacher strings together, read from a plain text file of one
// exercise a line. A line whose first byte past its blanks is '#' is a comment; a blank line
// is nothing. The other lines are, each a word and what follows it:
//   title TEXT          the lesson's title, once, before any exercise
//   watch VALUES        watch the sort of the values
//   predict VALUES      predict each step before it is shown
//   compare VALUES      compare the four forms of the sort on the values
//   sort FORM VALUES    sort the values yourself as FORM does, each wrong move fixed
//   test FORM VALUES    the same, each move made as given, judged only at the end
// FORM is a form's name (formName: textbook, earlyEnd, shorterPasses, both); VALUES are as
// bubble_trace reads them (readValues), from two to lessonValuesLimit of them.

enum class ExerciseKind { watch, predict, compare, sort, test };

// The most values an exercise sorts, as many as a page shows; the most exercises a lesson
// holds; the longest title, in bytes.
constexpr std::size_t lessonValuesLimit = 200;
constexpr std::size_t lessonExercisesLimit = 50;
constexpr std::size_t lessonTitleLimit = 200;

struct Exercise {
    ExerciseKind kind = ExerciseKind::watch;
    SortForm form = SortForm::both;  // for sort and test; both for the others
    std::vector<std::int32_t> values;
};

struct Lesson {
    std::string title;  // empty where the file gives none
    std::vector<Exercise> exercises;
    // The lesson as read: the title's line, then a line for each exercise, its word, its
    // form's name and its values in decimal, one blank between, without the comments and
    // blank lines. Reading it again gives the same lesson.
    std::string text;
    // A short hash of text, eight hexadecimal digits, that a results code carries.
    std::string fingerprint;
};

// What is wrong with a lesson's line: the line and the column (in bytes) from 1, and the
// message that says it.
struct LessonProblem {
    std::int64_t line = 1;
    std::int64_t column = 1;
    std::string message;
};

struct LessonRead {
    Lesson lesson;                     // whole where bad is empty
    std::optional<LessonProblem> bad;  // the first bad line
};

// readLesson reads text as a lesson file, and gives the lesson, or the first thing wrong
// in it: an unknown word, a title twice or after an exercise, an empty title or one that
// holds a control character or bytes that are not UTF-8 or is too long, a missing or
// unknown form, a bad value, fewer than two values or too many, too many exercises, or
// none at all (line 1, column 1). Cost: one look at each byte.
LessonRead readLesson(std::string_view text);

// kindName is the exercise kind's word, as the lesson file and the JSON write it.
const char* kindName(ExerciseKind kind);

// lessonFingerprint is the 32-bit FNV-1a hash of text.
std::uint32_t lessonFingerprint(std::string_view text);

// lessonJson is the lesson as the page reads it, one line: {"title": ..., "fingerprint":
// ..., "text": ..., "exercises": [{"kind": "watch", "values": [...]}, {"kind": "sort",
// "form": "earlyEnd", "values": [...]}, ...]}, every '<', '>' and '&' of its strings
// escaped, so that it cannot end the element that holds it.
std::string lessonJson(const Lesson& lesson);

// firstNotText is the index of the first byte of text that does not begin a character of
// valid UTF-8 or begins a control character (C0, DEL, C1), or text.size() where there is none.
std::size_t firstNotText(std::string_view text);

#endif
