/*
 * Packs a learner's work on a lesson into one line of characters and unpacks it again, and works
 * out the answers that the questions of a predict or a compare are held against. encodeResults
 * pushes each field through a BitWriter, six bits to a character, and puts resultsCheck of the
 * outcome in front. decodeResults goes the other way: it tests the characters, the check, the
 * version and the fingerprint, takes the name, then hands one BitReader to readWork for each
 * exercise in turn. The code does not say what its fields are, so both sides must keep the same
 * fields, order and widths, and the lesson supplies the kinds and the value counts.
 */
#include "core/lesson_code.h"

#include <array>
#include <utility>

#include "core/catalog.h"
#include "core/crc32.h"
#include "core/read_values.h"
#include "core/trace_record.h"
#include "core/trace_sort.h"

namespace {

// A digit's value is its index here, 0 to 63: put indexes the string and get searches it.
// Reordering the characters would change what a code means.
constexpr std::string_view codeDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::uint32_t codeVersion = 1;
constexpr std::size_t checkDigits = 6;  // 32 bits of CRC-32, the top four of 36 zero
constexpr std::size_t groupsLimit = 8;  // of a number's groups: 32 bits

// The bits of a code, most significant first, in the digits of codeDigits.
struct BitWriter {
    std::string digits;
    std::uint32_t group = 0;  // the low `bits` bits not yet written
    unsigned bits = 0;

    // put appends the low width bits of value, highest first, and adds a character as soon as six
    // have gathered. So bits is from 0 to 5 between calls, group stays a valid index of
    // codeDigits, and a field may straddle two characters.
    void put(std::uint32_t value, unsigned width)
    {
        for (unsigned i = width; i-- > 0;) {
            group = (group << 1U) | ((value >> i) & 1U);
            if (++bits == 6) {
                digits += codeDigits[group];
                group = 0;
                bits = 0;
            }
        }
    }

    // number writes the lowest four bits first, then a 1 if another group follows or a 0 if not.
    // 20, which is 0x14, becomes 0100 1 and then 0001 0. The do loop gives zero a group of its
    // own, 0000 0.
    void number(std::uint64_t value)
    {
        do {
            put(static_cast<std::uint32_t>(value & 0xFU), 4);
            value >>= 4U;
            put(value != 0 ? 1 : 0, 1);
        } while (value != 0);
    }

    std::string finished()
    {
        // The filler becomes part of the stream, so this must come after the last field. A stream
        // that already ends on a whole character gets none.
        if (bits > 0) {
            put(0, 6 - bits);
        }
        return digits;
    }
};

// Reads the bits of a code's digits, already known to be of codeDigits; a read past the
// end gives zeros and sets over.
struct BitReader {
    std::string_view digits;
    std::size_t at = 0;  // of the bits
    // Once set it stays set, so a caller can read several fields and look at it once afterwards.
    bool over = false;

    std::uint32_t get(unsigned width)
    {
        std::uint32_t value = 0;
        for (unsigned i = 0; i < width; ++i, ++at) {
            const std::size_t digit = at / 6;
            // over must be settled before the lookup below, because it keeps digits from being
            // indexed past its end.
            over = over || digit >= digits.size();
            const std::uint32_t bits =
                over ? 0U : static_cast<std::uint32_t>(codeDigits.find(digits[digit]));
            // at % 6 counts from the character's highest bit: bit 8 of the stream lies in
            // character 1, and is shifted down by 5 - 2 = 3.
            value = (value << 1U) | ((bits >> (5 - at % 6)) & 1U);
        }
        return value;
    }

    // number reads a number as BitWriter writes it; nothing where it takes more than 32
    // bits or ends in a group of zeros after the first.
    std::optional<std::uint32_t> number()
    {
        std::uint64_t value = 0;
        for (std::size_t group = 0; group < groupsLimit; ++group) {
            // Past the end both reads give zeros, so a number cut short can come out as a value or
            // as nothing. Callers therefore look at over before they judge the result.
            const std::uint32_t bits = get(4);
            value |= static_cast<std::uint64_t>(bits) << (4 * group);
            if (get(1) == 0) {
                // A last group of zeros adds nothing: 0100 1 0000 0 would be 4 again, which the
                // writer puts as 0100 0. Refusing it leaves one spelling for each number.
                if (bits == 0 && group > 0) {
                    return std::nullopt;
                }
                return static_cast<std::uint32_t>(value);
            }
        }
        return std::nullopt;
    }
};

// pairBits is how many bits a pair of count values takes in a code: enough for count - 2.
unsigned pairBits(std::size_t count)
{
    unsigned bits = 0;
    // Pairs run from 0 to count - 2, and that last one sets the width: 5 values have pairs 0 to 3
    // and take 2 bits, 6 values take 3, and 2 values have a single pair and take none. Testing
    // count > 2 first keeps the subtraction from wrapping for smaller counts.
    while (count > 2 && ((count - 2) >> bits) != 0) {
        ++bits;
    }
    return bits;
}

// refused is a code refused for why.
DecodedResults refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

// predictAnswers is the right answers to Predict's questions on values (rightAnswers).
std::vector<Answer> predictAnswers(std::vector<std::int32_t> values)
{
    const TraceRecord record = traceSort(values, true);
    std::vector<Answer> answers{
        {AnswerKind::number, static_cast<std::uint32_t>(record.totals.passes)}};
    for (std::size_t p = 0; p < record.passes.size(); ++p) {
        const PassRecord& pass = record.passes[p];
        for (std::size_t j = 0; j < pass.comparisons.size(); ++j) {
            // This sits inside the loop over comparisons, so a pass without any asks nothing. A
            // record of two passes, an exchange and a keep in the first and one keep in the
            // second, gives 2, x, k, 0, k.
            if (p > 0 && j == 0) {
                answers.push_back({AnswerKind::number, static_cast<std::uint32_t>(pass.exchanges)});
            }
            answers.push_back(
                {pass.comparisons[j].exchanged ? AnswerKind::exchanged : AnswerKind::kept, 0});
        }
    }
    return answers;
}

// compareAnswers is what each refinement saves of the comparisons on values (rightAnswers).
std::vector<Answer> compareAnswers(const std::vector<std::int32_t>& values)
{
    const auto comparisons = [&](SortForm form) {
        return recordForm(form, values).totals.comparisons;
    };
    const std::int64_t both = comparisons(SortForm::both);
    // With 10 comparisons for shorterPasses, 12 for earlyEnd and 9 for both, the answers are 1 and
    // 3. The casts to unsigned count on both never needing more comparisons than either of the
    // others.
    return {
        {AnswerKind::number,
         static_cast<std::uint32_t>(comparisons(SortForm::shorterPasses) - both)},
        {AnswerKind::number, static_cast<std::uint32_t>(comparisons(SortForm::earlyEnd) - both)}};
}

// readWork reads the work of exercise from reader into work, or says what is wrong.
std::optional<std::string> readWork(BitReader& reader, const Exercise& exercise, std::size_t number,
                                    ExerciseWork& work)
{
    const std::string which = std::to_string(number);
    if (exercise.kind == ExerciseKind::watch) {
        work.seen = reader.get(1) == 1;
        return std::nullopt;
    }
    const std::optional<std::uint32_t> count = reader.number();
    // This comes before the test of count, since zeros past the end can also make number give
    // nothing, and a cut code is to be reported as cut.
    if (reader.over) {
        return std::nullopt;  // decodeResults says the code ends early
    }
    if (!count) {
        return say("exercise %1$s holds a count that is not written as the program writes it",
                   {which});
    }
    if (exercise.kind == ExerciseKind::predict || exercise.kind == ExerciseKind::compare) {
        // Tested before an answer is stored, so that markLesson can match answers to questions by
        // index.
        if (*count > rightAnswers(exercise).size()) {
            return say("exercise %1$s holds more answers than it asks questions", {which});
        }
        // Stopping at over keeps a large count from running on with zeros once the digits are used
        // up.
        for (std::uint32_t i = 0; i < *count && !reader.over; ++i) {
            // Two bits hold just the four values of AnswerKind, so the cast cannot leave the enum.
            // The order of its enumerators is thereby part of the code's format.
            Answer answer{static_cast<AnswerKind>(reader.get(2)), 0};
            if (answer.kind == AnswerKind::number) {
                const std::optional<std::uint32_t> given = reader.number();
                if (reader.over) {
                    return std::nullopt;
                }
                if (!given) {
                    return say("exercise %1$s holds an answer that is not written as the "
                               "program writes it",
                               {which});
                }
                answer.number = *given;
            }
            work.answers.push_back(answer);
        }
        return std::nullopt;
    }
    const unsigned bits = pairBits(exercise.values.size());
    const auto pairs = static_cast<std::uint32_t>(exercise.values.size() - 1);
    // The count of moves has no limit of its own. Each move takes at least two bits, so the length
    // of the code bounds the loop through over.
    for (std::uint32_t i = 0; i < *count && !reader.over; ++i) {
        if (reader.get(1) == 1) {
            const bool exchange = reader.get(1) == 1;
            const std::uint32_t pair = reader.get(bits);
            // The width can hold more than the last pair: 4 values have pairs 0 to 2 in two bits,
            // so a 3 can turn up.
            if (pair >= pairs) {
                return say("exercise %1$s holds a move of a pair outside its values", {which});
            }
            const auto at = static_cast<std::int32_t>(pair);
            work.moves.push_back(exchange ? exchangeAt(at) : keepAt(at));
            continue;
        }
        const std::uint32_t kind = reader.get(2);
        if (kind == 3) {
            return say("exercise %1$s holds a move that is no move", {which});
        }
        // The order must match the 0, 1 and 2 that encodeResults writes for these moves.
        constexpr std::array<MoveKind, 3> others = {
            MoveKind::endPass, MoveKind::endSort, MoveKind::takeBack};
        work.moves.push_back({others.at(kind), 0});
    }
    return std::nullopt;
}

}  // namespace

std::vector<Answer> rightAnswers(const Exercise& exercise)
{
    if (exercise.kind == ExerciseKind::predict) {
        return predictAnswers(exercise.values);
    }
    if (exercise.kind == ExerciseKind::compare) {
        return compareAnswers(exercise.values);
    }
    return {};
}

std::string encodeResults(const Lesson& lesson, const LessonWork& work)
{
    // A lesson of one watch with an empty name takes 4 + 32 + 5 + 5 + 1 = 47 bits: eight
    // characters with one zero of filler, or 14 characters with the check.
    BitWriter writer;
    writer.put(codeVersion, 4);
    writer.put(lessonFingerprint(lesson.text), 32);
    writer.number(work.name.size());
    for (const char c : work.name) {
        writer.put(static_cast<unsigned char>(c), 8);
    }
    writer.number(work.exercises.size());
    for (std::size_t i = 0; i < work.exercises.size(); ++i) {
        const Exercise& exercise = lesson.exercises[i];
        const ExerciseWork& done = work.exercises[i];
        if (exercise.kind == ExerciseKind::watch) {
            writer.put(done.seen ? 1 : 0, 1);
            continue;
        }
        const bool asks =
            exercise.kind == ExerciseKind::predict || exercise.kind == ExerciseKind::compare;
        // Only one list is counted, yet both loops below run, so the list that the exercise's kind
        // does not use must be empty or the reader loses its place.
        writer.number(asks ? done.answers.size() : done.moves.size());
        for (const Answer& answer : done.answers) {
            writer.put(static_cast<std::uint32_t>(answer.kind), 2);
            if (answer.kind == AnswerKind::number) {
                writer.number(answer.number);
            }
        }
        for (const Move& move : done.moves) {
            if (compares(move)) {
                // In bits these are 11 and 10: the first says that a pair follows, the second
                // whether it is exchanged, which is how readWork takes them apart.
                writer.put(move.kind == MoveKind::exchange ? 3 : 2, 2);
                writer.put(static_cast<std::uint32_t>(move.pair), pairBits(exercise.values.size()));
            } else {
                writer.put(0, 1);
                writer.put(move.kind == MoveKind::endPass   ? 0
                           : move.kind == MoveKind::endSort ? 1
                                                            : 2,
                           2);
            }
        }
    }
    const std::string body = writer.finished();
    return resultsCheck(body) + body;
}

std::string resultsCheck(std::string_view body)
{
    BitWriter check;
    // 4 + 32 bits fill six characters exactly, with no filler. The first character holds the four
    // zeros and two bits of the CRC, so it is one of A to D.
    check.put(0, 4);
    check.put(crc32(body), 32);
    return check.finished();
}

DecodedResults decodeResults(const Lesson& lesson, std::string_view code)
{
    // This comes first because BitReader uses what codeDigits.find gives it without a test.
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (codeDigits.find(code[i]) == std::string_view::npos) {
            return refused(say("character %1$s, %2$s, is not one of a results code",
                               {std::to_string(i + 1), quotedToken(code.substr(i, 1))}));
        }
    }
    if (code.size() <= checkDigits) {
        return refused(say("it is too short to be a results code"));
    }
    BitReader check{code.substr(0, checkDigits)};
    const std::string_view body = code.substr(checkDigits);
    // The left side must run first, since it also moves the reader past the four zeros to where
    // the CRC begins.
    if (check.get(4) != 0 || check.get(32) != crc32(body)) {
        return refused(say("it fails its check: a character is changed, or the code is cut"));
    }
    BitReader reader{body};
    if (reader.get(4) != codeVersion) {
        return refused(say("it is a code of another version of bubble_trace"));
    }
    // The exercises can be read only with the kinds and value counts of the lesson they were
    // written for, so the fingerprint has to match before any of them is touched.
    if (reader.get(32) != lessonFingerprint(lesson.text)) {
        return refused(say("it belongs to another lesson"));
    }
    const std::string endedEarly = say("it ends before its last exercise");
    LessonWork work;
    const std::optional<std::uint32_t> length = reader.number();
    if (reader.over) {
        return refused(endedEarly);
    }
    if (!length) {
        return refused(say("it holds a number that is not written as the program writes it"));
    }
    // This limit also bounds the loop below, which does not stop at over by itself.
    if (*length > learnerNameLimit) {
        return refused(sayCount("its name is longer than %1$s byte",
                                "its name is longer than %1$s bytes",
                                static_cast<std::int64_t>(learnerNameLimit)));
    }
    for (std::uint32_t i = 0; i < *length; ++i) {
        work.name += static_cast<char>(reader.get(8));
    }
    if (reader.over) {
        return refused(endedEarly);
    }
    if (firstNotText(work.name) < work.name.size()) {
        return refused(say("its name holds a control character or a byte that is not UTF-8"));
    }
    const std::optional<std::uint32_t> count = reader.number();
    if (reader.over) {
        return refused(endedEarly);
    }
    // An empty count is unequal to any size, so a count that number could not read is refused here
    // too.
    if (count != lesson.exercises.size()) {
        return refused(sayCount("the lesson has %1$s exercise, and the code holds another count",
                                "the lesson has %1$s exercises, and the code holds another count",
                                static_cast<std::int64_t>(lesson.exercises.size())));
    }
    for (std::size_t i = 0; i < lesson.exercises.size() && !reader.over; ++i) {
        work.exercises.emplace_back();
        if (auto wrong = readWork(reader, lesson.exercises[i], i + 1, work.exercises.back())) {
            return refused(std::move(*wrong));
        }
    }
    if (reader.over) {
        return refused(endedEarly);
    }
    // The writer adds at most five bits of filler, all zero. A whole character left over, or a 1
    // among the last bits, is therefore something it did not write. over is false here, so at is
    // within the body and the subtraction cannot wrap.
    const std::size_t left = body.size() * 6 - reader.at;
    if (left >= 6 || reader.get(static_cast<unsigned>(left)) != 0) {
        return refused(say("it holds more than its exercises"));
    }
    return {std::move(work), {}};
}
