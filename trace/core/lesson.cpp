/*
 * Turns a lesson's text into a Lesson line by line, stopping at the first problem, which it
 * reports by line and column. readLesson splits the text and hands each line to one LineReader,
 * whose first word decides between a title and an exercise. Each accepted line is also written
 * again in one plain form into lesson.text, so the fingerprint taken from that text at the end
 * does not depend on comment lines, empty lines or carriage returns. lessonJson writes the
 * finished Lesson out, with its title and text escaped by jsonText.
 */
#include "core/lesson.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/catalog.h"
#include "core/read_values.h"

namespace {

// LineReader::read tries these against a line's first word, so a kind left out here is reported as
// unknown even if kindName names it.
constexpr std::array<ExerciseKind, 5> exerciseKinds = {ExerciseKind::watch,
                                                       ExerciseKind::predict,
                                                       ExerciseKind::compare,
                                                       ExerciseKind::sort,
                                                       ExerciseKind::test};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A word of a line: its bytes and the column it starts at, from 1.
struct Word {
    // A view into the line, valid only as long as the line's bytes are.
    std::string_view text;
    std::int64_t column = 1;
};

// wordAt is the word of line that starts at or after the blanks at from, and moves from past it.
Word wordAt(std::string_view line, std::size_t& from)
{
    while (from < line.size() && isBlank(line[from])) {
        ++from;
    }
    const std::size_t start = from;
    while (from < line.size() && !isBlank(line[from])) {
        ++from;
    }
    // When only blanks are left, the text is empty and the column is one past the line's end,
    // where a missing word is then reported.
    return {line.substr(start, from - start), static_cast<std::int64_t>(start) + 1};
}

// utf8Length is how many bytes the character of valid UTF-8 at text[at] takes, or 0 where
// the bytes there are not one, or a control character (C0, DEL or C1).
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    // Past the end this gives 0, which is no continuation byte, so a character cut short by the
    // end of the text is refused without reading beyond it.
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
    };
    const unsigned lead = byte(at);
    if (lead < 0x80U) {
        // A tab counts as a control character here, so a title with a tab between its words is
        // refused.
        return lead >= 0x20U && lead != 0x7FU ? 1 : 0;
    }
    // The second byte's range rules out overlong forms, surrogates and what lies past
    // U+10FFFF; C1 controls are U+0080 to U+009F, C2 80 to C2 9F.
    struct Lead {
        // Lead bytes first to last begin a character of length bytes whose second byte lies in low
        // to high.
        unsigned first, last, length, low, high;
    };
    constexpr std::array<Lead, 8> leads = {{{0xC2, 0xDF, 2, 0x80, 0xBF},
                                            {0xE0, 0xE0, 3, 0xA0, 0xBF},
                                            {0xE1, 0xEC, 3, 0x80, 0xBF},
                                            {0xED, 0xED, 3, 0x80, 0x9F},
                                            {0xEE, 0xEF, 3, 0x80, 0xBF},
                                            {0xF0, 0xF0, 4, 0x90, 0xBF},
                                            {0xF1, 0xF3, 4, 0x80, 0xBF},
                                            {0xF4, 0xF4, 4, 0x80, 0x8F}}};
    for (const Lead& form : leads) {
        if (lead < form.first || lead > form.last) {
            continue;
        }
        const unsigned second = byte(at + 1);
        bool valid =
            second >= form.low && second <= form.high && !(lead == 0xC2U && second < 0xA0U);
        // Bytes after the second need only be continuations: E2 82 AC gives 3, but E2 82 at the
        // end of the text gives 0.
        for (std::size_t i = 2; i < form.length; ++i) {
            valid = valid && (byte(at + i) & 0xC0U) == 0x80U;
        }
        return valid ? form.length : 0;
    }
    // Lead bytes 80 to C1 and F5 to FF match no row.
    return 0;
}

// Reads one line of a lesson into lesson, or says what is wrong with it.
struct LineReader {
    Lesson& lesson;
    // The line being read; readLesson moves it on after each one.
    std::int64_t number = 1;
    std::int64_t titleLine = 0;  // where the title was given; 0 before

    std::optional<LessonProblem> problem(std::int64_t column, std::string message) const
    {
        return LessonProblem{number, column, std::move(message)};
    }

    // The column given is that of the word "title", used when the title is misplaced; the later
    // problems point at the byte concerned. The lesson changes only once every check has passed.
    std::optional<LessonProblem> readTitle(std::string_view line, std::size_t from,
                                           std::int64_t column)
    {
        if (titleLine != 0) {
            return problem(
                column,
                say("the lesson has one title, given on line %1$s", {std::to_string(titleLine)}));
        }
        if (!lesson.exercises.empty()) {
            return problem(column, say("the title comes first, before any exercise"));
        }
        while (from < line.size() && isBlank(line[from])) {
            ++from;
        }
        std::size_t end = line.size();
        while (end > from && isBlank(line[end - 1])) {
            --end;
        }
        if (from == end) {
            return problem(static_cast<std::int64_t>(from) + 1, say("the title is empty"));
        }
        // The limit counts bytes, not characters, and the column reported is that of the first
        // byte beyond it.
        if (end - from > lessonTitleLimit) {
            return problem(static_cast<std::int64_t>(from + lessonTitleLimit) + 1,
                           sayCount("the title is longer than %1$s byte",
                                    "the title is longer than %1$s bytes",
                                    static_cast<std::int64_t>(lessonTitleLimit)));
        }
        const std::string_view title = line.substr(from, end - from);
        if (const std::size_t bad = firstNotText(title); bad < title.size()) {
            return problem(static_cast<std::int64_t>(from + bad) + 1,
                           say("the title holds a control character or a byte that is not UTF-8"));
        }
        titleLine = number;
        lesson.title = std::string(title);
        lesson.text += "title " + lesson.title + "\n";
        return std::nullopt;
    }

    // Builds the exercise and its line of text apart from the lesson and adds both at the end, so
    // a refused line leaves nothing of itself there.
    std::optional<LessonProblem> readExercise(ExerciseKind kind, std::string_view line,
                                              std::size_t from)
    {
        Exercise exercise;
        exercise.kind = kind;
        std::string text = kindName(kind);
        if (kind == ExerciseKind::sort || kind == ExerciseKind::test) {
            // This moves from past the form, so that the values are read from what follows it.
            const Word form = wordAt(line, from);
            if (form.text.empty()) {
                return problem(form.column,
                               say("%1$s needs a form: textbook, earlyEnd, shorterPasses or both",
                                   {kindName(kind)}));
            }
            bool known = false;
            for (const SortForm named : sortForms) {
                known = known || form.text == formName(named);
                exercise.form = form.text == formName(named) ? named : exercise.form;
            }
            if (!known) {
                return problem(form.column,
                               say("unknown form %1$s (textbook, earlyEnd, shorterPasses or both)",
                                   {quotedToken(form.text)}));
            }
            text += std::string(" ") + formName(exercise.form);
        }
        // readValues sees only the rest of the line, so from is added to its column: in "sort both
        // 3 x" from is 9, and column 4 of the rest is column 13 of the line.
        if (const auto bad = readValues(line.substr(from), exercise.values, lessonValuesLimit)) {
            return problem(static_cast<std::int64_t>(from) + bad->column, describe(*bad));
        }
        if (exercise.values.size() < 2) {
            return problem(static_cast<std::int64_t>(line.size()) + 1,
                           say("an exercise needs at least two values"));
        }
        // Checked last, so a line past the limit that has another problem is reported for that
        // one.
        if (lesson.exercises.size() == lessonExercisesLimit) {
            return problem(1,
                           sayCount("a lesson holds at most %1$s exercise",
                                    "a lesson holds at most %1$s exercises",
                                    static_cast<std::int64_t>(lessonExercisesLimit)));
        }
        // The values are written out before the exercise is moved into the lesson, which may leave
        // it without them.
        for (const std::int32_t value : exercise.values) {
            text += " " + std::to_string(value);
        }
        lesson.text += text + "\n";
        lesson.exercises.push_back(std::move(exercise));
        return std::nullopt;
    }

    std::optional<LessonProblem> read(std::string_view line)
    {
        std::size_t from = 0;
        const Word word = wordAt(line, from);
        // The test for an empty word must come first, as front() needs a character. A '#' opens a
        // comment only as the first character after the blanks; in "title a # b" it belongs to the
        // title.
        if (word.text.empty() || word.text.front() == '#') {
            return std::nullopt;
        }
        if (word.text == "title") {
            return readTitle(line, from, word.column);
        }
        for (const ExerciseKind kind : exerciseKinds) {
            if (word.text == kindName(kind)) {
                return readExercise(kind, line, from);
            }
        }
        return problem(word.column,
                       say("unknown exercise %1$s (title, watch, predict, compare, sort or test)",
                           {quotedToken(word.text)}));
    }
};

// Fills the digits from the right, the lowest four bits first, and keeps leading zeros: 42 gives
// "0000002a".
std::string hex8(std::uint32_t number)
{
    std::string text(8, '0');
    for (std::size_t i = 8; i-- > 0; number >>= 4U) {
        text[i] = "0123456789abcdef"[number & 0xFU];
    }
    return text;
}

}  // namespace

std::size_t firstNotText(std::string_view text)
{
    std::size_t at = 0;
    // A length of 0 has to end the loop, since at would no longer advance. Text that is valid
    // throughout gives text.size(), which readTitle takes as no bad byte.
    for (std::size_t length = 0; at < text.size() && (length = utf8Length(text, at)) != 0;) {
        at += length;
    }
    return at;
}

const char* kindName(ExerciseKind kind)
{
    // Indexed by the enum's value, so the names must stand in the order in which ExerciseKind
    // declares its kinds; at() throws for a value past the last.
    constexpr std::array<const char*, 5> names = {"watch", "predict", "compare", "sort", "test"};
    return names.at(static_cast<std::size_t>(kind));
}

std::uint32_t lessonFingerprint(std::string_view text)
{
    std::uint32_t hash = 2166136261U;
    for (const char c : text) {
        // FNV-1a: the byte goes in before the multiplication, which wraps modulo 2^32. Without the
        // cast, a signed char from 0x80 up would change the high bits too.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return hash;
}

// When bad is set, the lesson still holds what the lines before the problem gave, but no
// fingerprint.
LessonRead readLesson(std::string_view text)
{
    LessonRead read;
    LineReader reader{read.lesson};
    for (std::size_t from = 0; from < text.size(); ++reader.number) {
        // Without a newline find gives npos, which min turns into the text's end, so an unfinished
        // last line is read too.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if ((read.bad = reader.read(line))) {
            return read;
        }
        // This may be one past the text's size, which ends the loop; a final newline therefore
        // adds no empty line.
        from = end + 1;
    }
    if (read.lesson.exercises.empty()) {
        read.bad = LessonProblem{1, 1, say("the lesson has no exercise")};
        return read;
    }
    read.lesson.fingerprint = hex8(lessonFingerprint(read.lesson.text));
    return read;
}

std::string jsonText(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            json += "\\n";
        } else if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20U || c == '<' || c == '>' || c == '&') {
            json += "\\u00";
            json += "0123456789abcdef"[byte >> 4U];
            json += "0123456789abcdef"[byte & 0xFU];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string lessonJson(const Lesson& lesson)
{
    std::string json = R"({"title": )" + jsonText(lesson.title) + R"(, "fingerprint": ")" +
                       lesson.fingerprint + R"(", "text": )" + jsonText(lesson.text) +
                       R"(, "exercises": [)";
    for (const Exercise& exercise : lesson.exercises) {
        // Each exercise ends with '}', so the last character is '[' only before the first one.
        json += json.back() == '[' ? "" : ", ";
        json += R"({"kind": ")" + std::string(kindName(exercise.kind)) + "\"";
        // Only these kinds read a form from their line; for the others the field keeps its default
        // and is left out.
        if (exercise.kind == ExerciseKind::sort || exercise.kind == ExerciseKind::test) {
            json += R"(, "form": ")" + std::string(formName(exercise.form)) + "\"";
        }
        json += R"(, "values": [)";
        for (std::size_t i = 0; i < exercise.values.size(); ++i) {
            json += (i == 0 ? "" : ", ") + std::to_string(exercise.values[i]);
        }
        json += "]}";
    }
    return json + "]}";
}
