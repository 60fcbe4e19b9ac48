/*
 * Checks the three reports made of a class's marked results: a plain text table, JSON and CSV. The
 * tests share one lesson of five exercises and three hand-written learners, and pass on the whole
 * class, one learner or none. Most outputs are compared as exact text, so a change of wording,
 * spacing or column order in a report fails here. Each format is also tried on an empty class,
 * which has no score to give.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lesson.h"
#include "core/lesson_marks.h"
#include "core/lesson_table.h"
#include "core/move_rules.h"

namespace {

// The title's angle brackets matter to the JSON test, which expects them escaped. Only the sort
// and the test carry a form, and only they get an idea column in the CSV.
const Lesson lesson = readLesson("title A <class>\nwatch 1 2\npredict 2 1\ncompare 3 2 1\nsort "
                                 "both 2 1\ntest earlyEnd 2 1\n")
                          .lesson;

// The totals are passed in, not summed, so they must be kept in step with the exercises: 7 is 1 +
// 2 + 1 + 1 + 2. The division rounds down, 700 / 12 giving 58, and needs an "of" above zero.
LessonMarks marksOf(std::vector<ExerciseMarks> exercises, std::int64_t right, std::int64_t of)
{
    LessonMarks marks;
    marks.exercises = std::move(exercises);
    marks.right = right;
    marks.of = of;
    marks.score = static_cast<int>(right * 100 / of);
    return marks;
}

const std::vector<LearnerResults> learners = {
    {1,
     "Zoë",
     marksOf({{1, 1, std::nullopt},
              {2, 2, std::nullopt},
              {1, 2, std::nullopt},
              {1, 3, Rule::descending},
              {2, 4, Rule::onePass}},
             7, 12)},
    {3,
     "",
     marksOf({{0, 1, std::nullopt},
              {0, 2, std::nullopt},
              {0, 2, std::nullopt},
              {0, 3, Rule::onePass},
              {4, 4, std::nullopt}},
             4, 12)},
    {4,
     "=SUM(A1), \"x\"",
     marksOf({{1, 1, std::nullopt},
              {1, 2, std::nullopt},
              {2, 2, std::nullopt},
              {3, 3, std::nullopt},
              {4, 4, std::nullopt}},
             11, 12)},
};

// A row a learner, a column an exercise, padded by characters; the class's totals and
// score; the ideas named, the most often first.
TEST(LessonTable, ShowsARowALearnerAndTheClasssTotals)
{
    // The class's score comes from its summed marks, 22 of 36 or 61, not from the mean of 58, 33
    // and 91, which would round down to 60.
    EXPECT_EQ(classTable(lesson, learners),
              "learner        1 watch  2 predict  3 compare          4 sort       5 test  score\n"
              "Zoë                1/1        2/2        1/2  1/3 descending  2/4 onePass     58\n"
              "line 3             0/1        0/2        0/2     0/3 onePass          4/4     33\n"
              "=SUM(A1), \"x\"      1/1        1/2        2/2             3/3          4/4     91\n"
              "class              2/3        3/6        3/6             4/9        10/12     61\n"
              "the wrong ideas named most often: onePass 2, descending 1\n");
    // Without learners the columns are only as wide as their headings.
    EXPECT_EQ(classTable(lesson, {}),
              "learner  1 watch  2 predict  3 compare  4 sort  5 test  score\n"
              "class        0/0        0/0        0/0     0/0     0/0      -\n"
              "no wrong idea was named\n");
}

TEST(LessonTable, WritesTheClassAsJson)
{
    // The line breaks inside the raw string are part of the expected text. The refused line adds
    // nothing to the class's totals, which stay those of the one learner.
    EXPECT_EQ(classJson(lesson, {learners[0]}, {{2, "it belongs to another lesson"}}),
              R"({"title": "A \u003cclass\u003e", "fingerprint": ")" + lesson.fingerprint + R"(",
 "exercises": [{"kind": "watch"}, {"kind": "predict"}, {"kind": "compare"}, {"kind": "sort", "form": "both"}, {"kind": "test", "form": "earlyEnd"}],
 "learners": [
  {"line": 1, "name": "Zoë", "score": 58, "right": 7, "of": 12, "exercises": [{"right": 1, "of": 1, "idea": null}, {"right": 2, "of": 2, "idea": null}, {"right": 1, "of": 2, "idea": null}, {"right": 1, "of": 3, "idea": "descending"}, {"right": 2, "of": 4, "idea": "onePass"}]}
 ],
 "refused": [{"line": 2, "reason": "it belongs to another lesson"}],
 "class": {"score": 58, "right": 7, "of": 12, "exercises": [{"right": 1, "of": 1}, {"right": 2, "of": 2}, {"right": 1, "of": 2}, {"right": 1, "of": 3}, {"right": 2, "of": 4}], "ideas": [{"idea": "descending", "named": 1}, {"idea": "onePass", "named": 1}]}}
)");
    EXPECT_NE(classJson(lesson, learners, {{1, "a"}, {2, "b"}})
                  .find(R"("refused": [{"line": 1, "reason": "a"}, {"line": 2, "reason": "b"}])"),
              std::string::npos);
    const std::string none = classJson(lesson, {}, {});
    EXPECT_NE(none.find(R"("learners": [],)"), std::string::npos);
    EXPECT_NE(none.find(R"("refused": [],)"), std::string::npos);
    EXPECT_NE(none.find(R"("class": {"score": null, "right": 0, "of": 0,)"), std::string::npos);
    EXPECT_NE(none.find(R"("ideas": []}})"), std::string::npos);
}

// The name that a spreadsheet would read as a formula stays text; quotes and commas are
// quoted as RFC 4180 says.
TEST(LessonTable, WritesTheClassAsCsv)
{
    // The apostrophe is part of the field, so it stands inside the quotes.
    EXPECT_EQ(classCsv(lesson, learners),
              "name,score,right,of,1 watch right,1 watch of,2 predict right,2 predict of,"
              "3 compare right,3 compare of,4 sort right,4 sort of,4 sort idea,5 test right,"
              "5 test of,5 test idea\r\n"
              "Zoë,58,7,12,1,1,2,2,1,2,1,3,descending,2,4,onePass\r\n"
              ",33,4,12,0,1,0,2,0,2,0,3,onePass,4,4,\r\n"
              "\"'=SUM(A1), \"\"x\"\"\",91,11,12,1,1,1,2,2,2,3,3,,4,4,\r\n"
              "class,61,22,36,2,3,3,6,3,6,4,9,,10,12,\r\n");
    // Of these names only the one with a carriage return is quoted as well, since a bare one could
    // be read as a row's end. Cutting at the first comma works because none of them holds a comma.
    for (const char* name : {"+1", "-1", "@a", "\tx", "\rx"}) {
        LearnerResults one = learners[0];
        one.name = name;
        const std::string csv = classCsv(lesson, {one});
        const std::string row = csv.substr(csv.find("\r\n") + 2);
        EXPECT_EQ(row.substr(0, row.find(',')),
                  name[0] == '\r' ? "\"'\rx\"" : "'" + std::string(name))
            << name;
    }
    EXPECT_EQ(classCsv(lesson, {}).substr(classCsv(lesson, {}).find("\r\nclass")),
              "\r\nclass,,0,0,0,0,0,0,0,0,0,0,,0,0,\r\n");
}

}  // namespace
