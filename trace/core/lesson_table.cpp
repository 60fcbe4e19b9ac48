/*
 * Turns a lesson and its learners' marks, judged beforehand, into three reports: a padded text
 * table, a JSON document and a CSV sheet. All three add up the class with totalsOf and write the
 * class's score with scoreText, so their figures agree. The table and the JSON also list the ideas
 * from ideasNamed, while refused codes reach the JSON alone. Table words go through the message
 * catalog, whereas JSON and CSV use the fixed names of kinds, forms and rules, so that a program
 * reads the same keys in any language. Nothing is kept between calls.
 */
#include "core/lesson_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "core/catalog.h"
#include "core/move_rules.h"

namespace {

// Decides where a form is written in the JSON and where the CSV has an idea column; the CSV's
// heading and rows must both ask it, or their cells would shift apart.
bool isSort(const Exercise& exercise)
{
    return exercise.kind == ExerciseKind::sort || exercise.kind == ExerciseKind::test;
}

// The class's totals: for each exercise its right and of; all of them; each rule, how
// often it was named.
struct ClassTotals {
    // In each pair first is right and second is of, at the exercise's index in the lesson.
    std::vector<std::pair<std::int64_t, std::int64_t>> exercises;
    std::int64_t right = 0;
    std::int64_t of = 0;
    // Indexed by the rule's value as a number; the braces start each count at 0.
    std::array<std::int64_t, rules.size()> named{};
};

// Sums the learners' marks exercise by exercise. Each learner's marks must hold an entry for each
// exercise of the lesson, since they are indexed by the lesson's count without a check. With no
// learners the totals keep one 0/0 pair for each exercise, so the class's row still has all its
// cells.
ClassTotals totalsOf(const Lesson& lesson, const std::vector<LearnerResults>& learners)
{
    ClassTotals totals;
    totals.exercises.resize(lesson.exercises.size());
    for (const LearnerResults& learner : learners) {
        for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
            const ExerciseMarks& mark = learner.marks.exercises[i];
            totals.exercises[i].first += mark.right;
            totals.exercises[i].second += mark.of;
            if (mark.idea) {
                // Counts exercises, not learners: one learner who shows the same idea in two sorts
                // adds 2.
                ++totals.named.at(static_cast<std::size_t>(*mark.idea));
            }
        }
        totals.right += learner.marks.right;
        totals.of += learner.marks.of;
    }
    return totals;
}

// ideasNamed is the rules named, each with how often, the most often first, then in
// rules' order.
std::vector<std::pair<Rule, std::int64_t>> ideasNamed(const ClassTotals& totals)
{
    std::vector<std::pair<Rule, std::int64_t>> ideas;
    for (const Rule rule : rules) {
        // A rule that nobody showed is left out, so an empty result means that no idea was named.
        if (totals.named.at(static_cast<std::size_t>(rule)) > 0) {
            ideas.emplace_back(rule, totals.named.at(static_cast<std::size_t>(rule)));
        }
    }
    // The sort must be stable to keep ties in rules' order: counts of 1, 0, 3 and 1 come out as 3,
    // 1, 1, with the earlier rule's 1 first.
    std::stable_sort(ideas.begin(), ideas.end(), [](const auto& a, const auto& b) {
        return a.second > b.second;
    });
    return ideas;
}

// scoreText is the score of right of of, or empty where of is 0.
std::string scoreText(std::int64_t right, std::int64_t of)
{
    // Guards the division below; of is 0 when there are no learners. Each report puts its own mark
    // for this case: a dash in the table, null in JSON, an empty cell in CSV.
    if (of == 0) {
        return "";
    }
    // Multiplies before dividing, as right / of alone would round to 0 for anything short of full
    // marks: 19 of 21 gives 1900 / 21, so 90.
    return std::to_string(right * 100 / of);
}

// ideaText is the rule's name, or empty for none.
std::string ideaText(const std::optional<Rule>& rule)
{
    if (!rule) {
        return "";
    }
    return ruleName(*rule);
}

// The kind as a heading of the table, in the chosen language. The default stands for test, so a
// kind added later needs its own case here or it would be shown as a test.
std::string kindWords(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::watch:
        return sayIn("exercise of a lesson", "watch");
    case ExerciseKind::predict:
        return sayIn("exercise of a lesson", "predict");
    case ExerciseKind::compare:
        return sayIn("exercise of a lesson", "compare");
    case ExerciseKind::sort:
        return sayIn("exercise of a lesson", "sort");
    default:
        return sayIn("exercise of a lesson", "test");
    }
}

std::string ofText(std::int64_t right, std::int64_t of)
{
    return std::to_string(right) + "/" + std::to_string(of);
}

// Makes a learner's name fit for one CSV cell. The apostrophe goes in before the check for
// quoting, so it ends up inside the quotes: =A,B becomes '=A,B and then "'=A,B". The emptiness
// test must come first because front() needs a character.
std::string csvField(const std::string& text)
{
    std::string field = text;
    if (!field.empty() &&
        std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
        field.insert(0, "'");
    }
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside a quoted field is written twice, so A"B comes out as "A""B".
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// Gathers every cell as text first, because a column's width is known only once the heading, the
// learners and the class's row are all there; then it writes the rows padded and the line of ideas
// after them.
std::string classTable(const Lesson& lesson, const std::vector<LearnerResults>& learners)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading;
    heading.push_back(sayIn("column of the class table", "learner"));
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        heading.push_back(std::to_string(i + 1) + " " + kindWords(lesson.exercises[i].kind));
    }
    heading.push_back(sayIn("column of the class table", "score"));
    rows.push_back(heading);
    for (const LearnerResults& learner : learners) {
        std::vector<std::string> row;
        row.push_back(learner.name);
        if (learner.name.empty()) {
            // A learner without a name is shown by the line of the code, so the row can still be
            // traced; JSON and CSV leave the name empty.
            row.back() = say("line %1$s", {std::to_string(learner.line)});
        }
        for (const ExerciseMarks& mark : learner.marks.exercises) {
            row.push_back(ofText(mark.right, mark.of));
            if (mark.idea) {
                row.back() += " " + ideaText(mark.idea);
            }
        }
        row.push_back(std::to_string(learner.marks.score));
        rows.push_back(row);
    }
    const ClassTotals totals = totalsOf(lesson, learners);
    std::vector<std::string> last;
    last.push_back(sayIn("row of the class table", "class"));
    for (const auto& [right, of] : totals.exercises) {
        last.push_back(ofText(right, of));
    }
    // The score of all the moves and answers together, not the mean of the learners' scores: 19/21
    // and 10/21 score 90 and 47, and the class gets 29/42, which is 69.
    last.push_back(scoreText(totals.right, totals.of));
    if (last.back().empty()) {
        last.back() = "-";
    }
    rows.push_back(last);
    // Sized by the heading and indexed by each row's cells, so no row may have more cells than the
    // heading: the name, one for each exercise, the score.
    std::vector<std::size_t> widths(heading.size());
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            // Measured with displayWidth rather than size(), which counts bytes and would misalign
            // names with letters outside ASCII.
            widths[j] = std::max(widths[j], displayWidth(row[j]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            table += j == 0 ? "" : "  ";
            table += padded(row[j], widths[j], j == 0);
        }
        table += "\n";
    }
    std::string ideas;
    for (const auto& [rule, named] : ideasNamed(totals)) {
        ideas += ideas.empty() ? "" : ", ";
        ideas += ideaText(rule) + " " + std::to_string(named);
    }
    if (ideas.empty()) {
        return table + say("no wrong idea was named") + "\n";
    }
    return table + say("the wrong ideas named most often: %1$s", {ideas}) + "\n";
}

// Builds the document by hand in a fixed order of keys. The title, the names and the reasons for
// refusal are free text, so they go through jsonText, which also supplies their quotes.
std::string classJson(const Lesson& lesson, const std::vector<LearnerResults>& learners,
                      const std::vector<RefusedCode>& refused)
{
    // The quotes are added here so that a missing idea is the bare null and not the string "null".
    const auto idea = [](const std::optional<Rule>& rule) {
        if (!rule) {
            return std::string("null");
        }
        return "\"" + ideaText(rule) + "\"";
    };
    std::string json = R"({"title": )" + jsonText(lesson.title) + R"(, "fingerprint": ")" +
                       lesson.fingerprint + R"(",)" + "\n" + R"( "exercises": [)";
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        const Exercise& exercise = lesson.exercises[i];
        json += i == 0 ? "" : ", ";
        json += R"({"kind": ")" + std::string(kindName(exercise.kind)) + "\"";
        if (isSort(exercise)) {
            json += R"(, "form": ")" + std::string(formName(exercise.form)) + "\"";
        }
        json += "}";
    }
    json += "],\n \"learners\": [";
    for (std::size_t l = 0; l < learners.size(); ++l) {
        const LearnerResults& learner = learners[l];
        json += l == 0 ? "\n" : ",\n";
        json += R"(  {"line": )" + std::to_string(learner.line) + R"(, "name": )" +
                jsonText(learner.name) + R"(, "score": )" + std::to_string(learner.marks.score) +
                R"(, "right": )" + std::to_string(learner.marks.right) + R"(, "of": )" +
                std::to_string(learner.marks.of) + R"(, "exercises": [)";
        for (std::size_t i = 0; i < learner.marks.exercises.size(); ++i) {
            const ExerciseMarks& mark = learner.marks.exercises[i];
            json += i == 0 ? "" : ", ";
            json += R"({"right": )" + std::to_string(mark.right) + R"(, "of": )" +
                    std::to_string(mark.of) + R"(, "idea": )" + idea(mark.idea) + "}";
        }
        json += "]}";
    }
    // The closing bracket gets its own line only after learners; without any the array is written
    // as [].
    json += learners.empty() ? "" : "\n ";
    json += "],\n \"refused\": [";
    for (std::size_t r = 0; r < refused.size(); ++r) {
        json += r == 0 ? "" : ", ";
        json += R"({"line": )" + std::to_string(refused[r].line) + R"(, "reason": )" +
                jsonText(refused[r].reason) + "}";
    }
    const ClassTotals totals = totalsOf(lesson, learners);
    std::string score = scoreText(totals.right, totals.of);
    // JSON has no empty value, so a score that does not exist is null.
    if (score.empty()) {
        score = "null";
    }
    json += "],\n \"class\": {\"score\": " + score + R"(, "right": )" +
            std::to_string(totals.right) + R"(, "of": )" + std::to_string(totals.of) +
            R"(, "exercises": [)";
    for (std::size_t i = 0; i < totals.exercises.size(); ++i) {
        json += i == 0 ? "" : ", ";
        json += R"({"right": )" + std::to_string(totals.exercises[i].first) + R"(, "of": )" +
                std::to_string(totals.exercises[i].second) + "}";
    }
    json += R"(], "ideas": [)";
    bool first = true;
    for (const auto& [rule, named] : ideasNamed(totals)) {
        json += first ? "" : ", ";
        json += R"({"idea": )" + idea(rule) + R"(, "named": )" + std::to_string(named) + "}";
        first = false;
    }
    return json + "]}}\n";
}

// The heading and the rows are built apart, so a column added to one must be added to the other at
// the same place.
std::string classCsv(const Lesson& lesson, const std::vector<LearnerResults>& learners)
{
    std::string csv = "name,score,right,of";
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        const std::string column =
            std::to_string(i + 1) + " " + kindName(lesson.exercises[i].kind) + " ";
        csv += "," + column + "right,";
        csv += column + "of";
        if (isSort(lesson.exercises[i])) {
            csv += "," + column + "idea";
        }
    }
    csv += "\r\n";
    // A row: the name, the score, right and of, then each exercise's cells.
    const auto row = [&](const std::string& name,
                         const std::string& score,
                         std::int64_t right,
                         std::int64_t of,
                         const auto& cells) {
        // Only the name is passed through csvField, as the other cells are numbers and rule names.
        csv += csvField(name) + "," + score + "," + std::to_string(right) + ",";
        csv += std::to_string(of);
        for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
            // cells(i) gives right, of and the idea's text for exercise i, which lets learners and
            // the class share this code though they store their marks differently.
            const auto [exerciseRight, exerciseOf, idea] = cells(i);
            csv += "," + std::to_string(exerciseRight) + ",";
            csv += std::to_string(exerciseOf);
            if (isSort(lesson.exercises[i])) {
                csv += "," + idea;
            }
        }
        csv += "\r\n";
    };
    for (const LearnerResults& learner : learners) {
        row(learner.name,
            std::to_string(learner.marks.score),
            learner.marks.right,
            learner.marks.of,
            [&](std::size_t i) {
                const ExerciseMarks& mark = learner.marks.exercises[i];
                return std::tuple(mark.right, mark.of, ideaText(mark.idea));
            });
    }
    const ClassTotals totals = totalsOf(lesson, learners);
    row("class", scoreText(totals.right, totals.of), totals.right, totals.of, [&](std::size_t i) {
        // The class has no single idea for an exercise; the empty text still fills the idea cell
        // of a sort or a test, keeping the row as wide as the heading.
        return std::tuple(totals.exercises[i].first, totals.exercises[i].second, std::string());
    });
    return csv;
}
