/*
 * Turns a text request, holding a lesson and a learner's work on it, into a results code, a score
 * and a summary. answerLessonRequest splits the text at the line --, reads the lesson, and hands
 * each line of work to readWorkLine, which fills the ExerciseWork of its exercise. markLesson then
 * judges the exercises in turn, and only if it refuses nothing do encodeResults and summaryWords
 * run. The lesson's exercises, the work and the marks are matched by index, so all three keep the
 * lesson's order. A failure comes back as 2 with a message, a success as 0 with three lines.
 */
#include "core/lesson_marks.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/catalog.h"
#include "core/move_diagnosis.h"
#include "core/read_values.h"

namespace {

bool isSort(const Exercise& exercise)
{
    return exercise.kind == ExerciseKind::sort || exercise.kind == ExerciseKind::test;
}

// formMoves counts the moves of the form's own sort of values, its s among them.
std::int64_t formMoves(SortForm form, const std::vector<std::int32_t>& values)
{
    SortState state = startState(values);
    // The count starts at 1 for the endSort move, which ends the loop before it could be counted.
    std::int64_t count = 1;
    for (Move move = nextMove(ruleOf(form), state, form); move.kind != MoveKind::endSort;
         move = nextMove(ruleOf(form), state, form)) {
        // nextMove chooses from state, so each move must be applied before the next is asked for.
        applyMove(state, move);
        ++count;
    }
    return count;
}

// Comparing number for every kind works because it stays 0 in an answer that is not a number. A
// skipped answer matches nothing, since rightAnswers never gives that kind.
bool sameAnswer(const Answer& given, const Answer& right)
{
    return given.kind == right.kind && given.number == right.number;
}

// readAnswers reads a line of answers, as the page writes them, into answers, or says
// which is wrong.
std::optional<std::string> readAnswers(std::string_view line, const std::string& which,
                                       std::vector<Answer>& answers)
{
    TokenReader reader{line};
    for (std::optional<Token> token = nextToken(reader); token; token = nextToken(reader)) {
        const std::string_view text = token->text;
        Answer answer;
        // The kind is not held against the question: an x where a number is asked is accepted here
        // and marked wrong later.
        answer.kind = text == "-"   ? AnswerKind::skipped
                      : text == "x" ? AnswerKind::exchanged
                      : text == "k" ? AnswerKind::kept
                                    : AnswerKind::number;
        if (answer.kind == AnswerKind::number) {
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), answer.number);
            // from_chars stops at the first character it cannot use, so 12a gives 12 with end
            // short of the text's end. A sign, or a number over 32 bits, gives an error instead.
            if (error != std::errc() || end != text.data() + text.size()) {
                return say("exercise %1$s: %2$s is no answer (a number, x, k or -)",
                           {which, quotedToken(text)});
            }
        }
        answers.push_back(answer);
    }
    return std::nullopt;
}

// readWorkLine reads the learner's work on exercise, number which, from line into work,
// or says what is wrong with it.
std::optional<std::string> readWorkLine(const Exercise& exercise, std::string_view line,
                                        const std::string& which, ExerciseWork& work)
{
    if (exercise.kind == ExerciseKind::watch) {
        // The line is compared whole, so a blank before or after the word is refused as well.
        if (!line.empty() && line != "seen") {
            return say("exercise %1$s: the work of a watch is seen or nothing, not %2$s",
                       {which, quotedToken(line)});
        }
        work.seen = !line.empty();
        return std::nullopt;
    }
    if (isSort(exercise)) {
        const ReadMoves read = readMoves(line, static_cast<std::int32_t>(exercise.values.size()));
        if (read.bad) {
            return say("exercise %1$s: %2$s is not a move of these values",
                       {which, quotedToken(read.bad->token)});
        }
        work.moves = read.moves;
        return std::nullopt;
    }
    if (auto wrong = readAnswers(line, which, work.answers)) {
        return wrong;
    }
    // markLesson looks up the right answer by the index of the given one, so a surplus must be
    // stopped here. Fewer answers are fine, and the missing ones earn nothing.
    if (work.answers.size() > rightAnswers(exercise).size()) {
        return say("exercise %1$s holds more answers than it asks questions", {which});
    }
    return std::nullopt;
}

}  // namespace

// markLesson needs an ExerciseWork for each exercise and no more answers than questions, as it
// indexes both without a test. A watch counts as one mark, a sort or test as one for each move, a
// predict or compare as one for each question.
LessonMarks markLesson(const Lesson& lesson, const LessonWork& work)
{
    LessonMarks marks;
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        const Exercise& exercise = lesson.exercises[i];
        const ExerciseWork& done = work.exercises[i];
        ExerciseMarks mark;
        if (exercise.kind == ExerciseKind::watch) {
            mark = {done.seen ? 1 : 0, 1, std::nullopt};
        } else if (isSort(exercise)) {
            // The last argument is true for a sort and false for a test, which is the only
            // difference between the two kinds here.
            const JudgedMoves judged = judgeMoves(
                exercise.values, exercise.form, done.moves, exercise.kind == ExerciseKind::sort);
            // On a refusal the marks end at the exercise before and score is not worked out, so a
            // caller must look at refusal first. The index counts from 0, the message from 1.
            if (judged.refused) {
                marks.refusal =
                    say("exercise %1$s: move %2$s cannot be made",
                        {std::to_string(i + 1), std::to_string(judged.refused->index + 1)});
                return marks;
            }
            mark.right = judged.right;
            // Taking the larger count makes both stopping early and extra moves cost marks. Where
            // the form's sort takes 10 moves, 4 right moves and no more give 4 of 10, and 13 moves
            // with 10 right give 10 of 13.
            mark.of = std::max(static_cast<std::int64_t>(judged.moves.size()),
                               formMoves(exercise.form, exercise.values));
            mark.idea = judged.diagnosis.rule;
        } else {
            const std::vector<Answer> right = rightAnswers(exercise);
            // All the questions count, answered or not: 3 right answers to a predict of 7
            // questions give 3 of 7.
            mark.of = static_cast<std::int64_t>(right.size());
            for (std::size_t j = 0; j < done.answers.size(); ++j) {
                mark.right += sameAnswer(done.answers[j], right[j]) ? 1 : 0;
            }
        }
        marks.right += mark.right;
        marks.of += mark.of;
        marks.exercises.push_back(mark);
    }
    // Multiplying first keeps the integer division from giving 0 for all but full marks. It rounds
    // down, so 2 of 3 is 66. The divisor is not zero as long as the lesson has an exercise, for
    // each kind adds at least 1 to it.
    marks.score = static_cast<int>(marks.right * 100 / marks.of);
    return marks;
}

// summaryWords adds up the marks by kind and joins a phrase for each kind present. It reads a mark
// for every exercise of the lesson, so marks must come from a markLesson that refused nothing.
std::string summaryWords(const Lesson& lesson, const LessonMarks& marks)
{
    // For each kind, in the order the sentence says them: right, of, and whether any is there.
    std::array<std::array<std::int64_t, 3>, 4> counts{};
    for (std::size_t i = 0; i < lesson.exercises.size(); ++i) {
        const ExerciseKind kind = lesson.exercises[i].kind;
        const std::size_t part = kind == ExerciseKind::predict   ? 1
                                 : kind == ExerciseKind::compare ? 2
                                 : kind == ExerciseKind::watch   ? 3
                                                                 : 0;
        counts.at(part)[0] += marks.exercises[i].right;
        counts.at(part)[1] += marks.exercises[i].of;
        // A flag of its own, so that a kind with nothing right is still named while a kind the
        // lesson lacks is left out.
        counts.at(part)[2] = 1;
    }
    std::string words;
    for (std::size_t part = 0; part < counts.size(); ++part) {
        if (counts.at(part)[2] == 0) {
            continue;
        }
        const std::string right = std::to_string(counts.at(part)[0]);
        const std::int64_t of = counts.at(part)[1];
        words += words.empty() ? "" : "; ";
        // The total goes in as the count, which picks the singular or plural, and the right ones
        // follow as %2$s. In English, 8 of 10 moves and one watched sort read "right 8 of 10
        // moves; watched 1 of 1 sort".
        if (part == 0) {
            // TRANSLATORS: the moves a learner made right of all the lesson's sorts and
            // tests; %1$s is how many moves were judged, %2$s how many were right.
            words += sayCount("right %2$s of %1$s move", "right %2$s of %1$s moves", of, {right});
        } else if (part == 1) {
            // TRANSLATORS: the answers right to the questions of the lesson's Predict
            // exercises; %1$s is how many questions they asked, %2$s how many were right.
            words += sayCount("Predict: %2$s of %1$s answer right",
                              "Predict: %2$s of %1$s answers right",
                              of,
                              {right});
        } else if (part == 2) {
            // TRANSLATORS: the answers right to what the refinements save, asked by the
            // lesson's exercises that compare the four forms; %1$s how many, %2$s right.
            words += sayCount("Compare: %2$s of %1$s answer right",
                              "Compare: %2$s of %1$s answers right",
                              of,
                              {right});
        } else {
            // TRANSLATORS: the sorts a learner watched to their end, of the lesson's
            // exercises that only show a sort; %1$s is how many, %2$s how many watched.
            words +=
                sayCount("watched %2$s of %1$s sort", "watched %2$s of %1$s sorts", of, {right});
        }
    }
    return words;
}

LessonAnswer answerLessonRequest(std::string_view request)
{
    std::size_t split = 0;
    // split stands at the start of a line at each turn. The second test finds a -- that ends the
    // request without a newline.
    while (split < request.size() && request.compare(split, 3, "--\n") != 0 &&
           request.substr(split) != "--") {
        // With no newline left, find gives npos and min turns it into the last index, so split
        // becomes request.size() and the loop ends. An empty request never gets here, so size() -
        // 1 cannot wrap.
        split = std::min(request.find('\n', split), request.size() - 1) + 1;
    }
    if (split >= request.size()) {
        return {2, say("the request holds no line -- after the lesson")};
    }
    const LessonRead read = readLesson(request.substr(0, split));
    if (read.bad) {
        return {2,
                say("line %1$s, column %2$s of the lesson: %3$s",
                    {std::to_string(read.bad->line),
                     std::to_string(read.bad->column),
                     read.bad->message})};
    }
    const Lesson& lesson = read.lesson;
    std::vector<std::string_view> lines;
    // This skips the three bytes of the -- line. If the request ends in a bare --, from starts
    // past the end and there are no lines. A newline at the very end adds no empty line, but an
    // empty line in between counts, as the work of an exercise not done.
    for (std::size_t from = split + 3; from < request.size();) {
        const std::size_t end = std::min(request.find('\n', from), request.size());
        lines.push_back(request.substr(from, end - from));
        from = end + 1;
    }
    LessonWork work;
    if (!lines.empty()) {
        work.name = std::string(lines.front());
    }
    // This test and the next are those decodeResults makes, so a code given out is not refused for
    // its name.
    if (work.name.size() > learnerNameLimit) {
        return {2,
                sayCount("the name is longer than %1$s byte",
                         "the name is longer than %1$s bytes",
                         static_cast<std::int64_t>(learnerNameLimit))};
    }
    if (firstNotText(work.name) < work.name.size()) {
        return {2, say("the name holds a control character or a byte that is not UTF-8")};
    }
    if (lines.size() > lesson.exercises.size() + 1) {
        return {2,
                sayCount("the request holds more lines of work than the lesson's %1$s exercise",
                         "the request holds more lines of work than the lesson's %1$s exercises",
                         static_cast<std::int64_t>(lesson.exercises.size()))};
    }
    // Exercises without a line keep their default, empty work, and are marked as not done.
    work.exercises.resize(lesson.exercises.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto wrong = readWorkLine(
                lesson.exercises[i - 1], lines[i], std::to_string(i), work.exercises[i - 1])) {
            return {2, std::move(*wrong)};
        }
    }
    // Marking comes before encoding, so work with a move that cannot be made gets a message and no
    // code.
    const LessonMarks marks = markLesson(lesson, work);
    if (!marks.refusal.empty()) {
        return {2, marks.refusal};
    }
    return {0,
            encodeResults(lesson, work) + "\n" + std::to_string(marks.score) + "\n" +
                summaryWords(lesson, marks) + "\n"};
}
