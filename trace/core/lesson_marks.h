#ifndef LESSON_MARKS_H
#define LESSON_MARKS_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/move_rules.h"

// A learner's work on a lesson judged by the core's own rules, whatever a code says of it:
// each exercise's count of right and of what was asked, the wrong idea a sort's moves show,
// the score and the summary.

struct ExerciseMarks {
    std::int64_t right = 0;
    // A watch's 1; a predict's or compare's questions; a sort's or test's moves made, or
    // the form's moves of the whole sort where those are more.
    std::int64_t of = 0;
    std::optional<Rule> idea;  // for a sort or a test: the rule that judgeMoves names
};

struct LessonMarks {
    std::vector<ExerciseMarks> exercises;  // one for each of the lesson's
    std::int64_t right = 0;                // of every exercise
    std::int64_t of = 0;
    int score = 0;  // 100 right / of, rounded down
    // Empty, or why the work cannot be judged: a move after the sort was over, or a u where
    // no move stood, named by its exercise and its place among the moves.
    std::string refusal;
};

// markLesson judges work, as decodeResults gives it, on lesson: a watch is right where it
// was seen; an answer where it is the question's (rightAnswers), a skipped one never; a
// sort's or a test's moves by judgeMoves against the exercise's form, each wrong move of a
// sort fixed and of a test made as given, out of the moves made or, where the learner made
// fewer (a sort left unfinished), the moves of the form's own sort. Cost: a judging of each
// sort's moves, a sort of each predict's values.
LessonMarks markLesson(const Lesson& lesson, const LessonWork& work);

// summaryWords says marks in one sentence, in the chosen language, a part for each kind of
// exercise that lesson holds: "right 19 of 21 moves; Predict: 7 of 9 answers right;
// Compare: 1 of 2 answers right; watched 1 of 1 sort".
std::string summaryWords(const Lesson& lesson, const LessonMarks& marks);

// A request's answer: status 0 with three lines, the results code, the score and the
// summary; or 2 with one line that says what is wrong with the request.
struct LessonAnswer {
    int status = 0;
    std::string text;
};

// answerLessonRequest reads request, as the page writes it, and answers it: the lesson's
// text (Lesson::text, or any lesson file), a line "--", the learner's name on a line
// (possibly empty), then a line for each exercise of the lesson, in order, with the
// learner's work: a watch "seen", or nothing where it was not; a predict's or compare's
// answers, blank-separated, in the order asked, each a number, x, k or - (skipped), at most
// as many as it asks; a sort's or test's moves as --moves reads them, each u among them.
// Lines that are missing are work not done. Whatever the request holds, the answer is one
// of the two.
LessonAnswer answerLessonRequest(std::string_view request);

#endif
