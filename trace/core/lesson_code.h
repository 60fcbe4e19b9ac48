#ifndef LESSON_CODE_H
#define LESSON_CODE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson.h"
#include "core/moves.h"

// A learner's work on a lesson, and the results code that carries it: one line of URL-safe
// characters that the learner sends the teacher.

// An answer to one of Predict's questions: skipped, x or k (exchanged or kept, for a
// comparison), or a number (of passes, of exchanges, of comparisons saved).
enum class AnswerKind { skipped, exchanged, kept, number };

struct Answer {
    AnswerKind kind = AnswerKind::skipped;
    std::uint32_t number = 0;  // for number
};

// What a learner did of one exercise: a watch seen or not; a predict's or a compare's
// answers, in the order asked (none where it was not done); a sort's or a test's moves as
// given, each u among them (none where it was not begun).
struct ExerciseWork {
    bool seen = false;
    std::vector<Answer> answers;
    std::vector<Move> moves;
};

// The longest name a code carries, in bytes.
constexpr std::size_t learnerNameLimit = 64;

struct LessonWork {
    std::string name;                     // possibly empty
    std::vector<ExerciseWork> exercises;  // one for each of the lesson's
};

// encodeResults is work's results code for lesson: "A" to "Z", "a" to "z", "0" to "9",
// "-" and "_" only. Its first six characters are the CRC-32 of the rest, whose bits are, in
// order, the version of the code (4 bits), the lesson's fingerprint (32), the name's length
// and its bytes, the count of exercises, and each exercise's work, packed: a watch one bit,
// a predict or compare its count of answers and each answer's two bits (and a number's
// digits), a sort or test its count of moves and each move's two or three bits (and a
// pair's, as few as the values' pairs need); counts and numbers four bits a group, each
// with a bit that says whether another follows; then zeros up to a character. work must
// be one that decodeResults gives for lesson: as many exercises, a name of at most
// learnerNameLimit bytes, each pair within its exercise's values.
std::string encodeResults(const Lesson& lesson, const LessonWork& work);

// resultsCheck is the first six characters of a code whose rest is body: the CRC-32 of
// body's characters (that of zlib and PNG), in 36 bits, the top four zero.
std::string resultsCheck(std::string_view body);

// A code decoded: the work, or why the code was refused, a sentence in the chosen language.
struct DecodedResults {
    std::optional<LessonWork> work;
    std::string refusal;
};

// decodeResults reads code, as encodeResults writes it, for lesson. It refuses, saying why,
// a code that holds another character, is too short, fails its check (a character changed,
// the code cut), is of another version, belongs to another lesson, ends before its last
// exercise, holds more after it, has another count of exercises, a name that is too long
// or not text, a number out of range or written otherwise than encodeResults writes it, a
// pair outside its values, or more answers than its exercise asks. It never reads past the
// code. Cost: one look at each bit.
DecodedResults decodeResults(const Lesson& lesson, std::string_view code);

// rightAnswers is the right answer to each question that exercise asks, in the order the
// page's Predict asks them, from the sort's record: for a predict, the passes, then before
// each comparison k, from the first, the exchanges of its pass where it is the first of a
// pass after the first, then x or k; for a compare, the comparisons that the early end
// saves (shorterPasses's less both's), then those the shorter passes save (earlyEnd's less
// both's); none for the other kinds. Cost: one sort of the values, four for a compare.
std::vector<Answer> rightAnswers(const Exercise& exercise);

#endif
