#ifndef LESSON_TABLE_H
#define LESSON_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/lesson.h"
#include "core/lesson_marks.h"

// The class's results of a lesson, as bubble_trace --results shows them: a row a learner, a
// column an exercise, and the class's totals.

// One learner's code, read and judged: the line it was on, the name it carries, its marks.
struct LearnerResults {
    std::int64_t line = 0;
    std::string name;
    LessonMarks marks;
};

// A code that was refused: its line, and why.
struct RefusedCode {
    std::int64_t line = 0;
    std::string reason;
};

// classTable is the table in the chosen language: a heading row ("learner", each exercise
// by its number and kind, "score"), a row a learner (the name, or "line N" where it is
// empty; each exercise "right/of", a sort's or test's with the idea its moves show; the
// score), and the class's row: each exercise's totals, and the score of all the class's
// work; then the ideas named, most often first ("restartsAfterExchange 2"), or a line
// that says none was. Columns are padded to their widest cell, in characters.
std::string classTable(const Lesson& lesson, const std::vector<LearnerResults>& learners);

// classJson is the same as one JSON document, ending with a newline: {"title",
// "fingerprint", "exercises": [{"kind", "form"?}], "learners": [{"line", "name",
// "score", "right", "of", "exercises": [{"right", "of", "idea"}]}], "refused": [{"line",
// "reason"}], "class": {"score", "right", "of", "exercises": [{"right", "of"}], "ideas":
// [{"idea", "named"}]}}, idea null where none is named.
std::string classJson(const Lesson& lesson, const std::vector<LearnerResults>& learners,
                      const std::vector<RefusedCode>& refused);

// classCsv is the same as RFC 4180 CSV, for a spreadsheet: a heading row, a row a learner
// and the class's row; the columns name, score, right, of, then for each exercise N its
// "N kind right" and "N kind of", and for a sort or a test "N kind idea". A name that a
// spreadsheet would take for a formula (its first character = + - @, a tab or a carriage
// return) is written after a ' so that it stays text.
std::string classCsv(const Lesson& lesson, const std::vector<LearnerResults>& learners);

#endif
