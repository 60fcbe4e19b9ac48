#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/moves.h"

namespace {

Lesson lessonOf(const std::string& text)
{
    const LessonRead read = readLesson(text);
    EXPECT_FALSE(read.bad) << read.bad->message;
    return read.lesson;
}

// The five kinds, each on eight values in the order that asks the most of the sort.
const std::string fiveOfEight = "title Five of eight\n"
                                "watch 8 7 6 5 4 3 2 1\n"
                                "predict 8 7 6 5 4 3 2 1\n"
                                "compare 8 7 6 5 4 3 2 1\n"
                                "sort textbook 8 7 6 5 4 3 2 1\n"
                                "test textbook 8 7 6 5 4 3 2 1\n";

// The textbook's whole sort of eight values in reverse: seven passes of seven comparisons.
std::vector<Move> textbookReverse()
{
    std::vector<Move> moves;
    for (std::int32_t pass = 0; pass < 7; ++pass) {
        for (std::int32_t pair = 0; pair < 7; ++pair) {
            moves.push_back(pair < 7 - pass ? exchangeAt(pair) : keepAt(pair));
        }
        moves.push_back(pass < 6 ? endPass() : endSort());
    }
    return moves;
}

void expectSameWork(const LessonWork& a, const LessonWork& b)
{
    EXPECT_EQ(a.name, b.name);
    ASSERT_EQ(a.exercises.size(), b.exercises.size());
    for (std::size_t i = 0; i < a.exercises.size(); ++i) {
        EXPECT_EQ(a.exercises[i].seen, b.exercises[i].seen) << i;
        ASSERT_EQ(a.exercises[i].answers.size(), b.exercises[i].answers.size()) << i;
        for (std::size_t j = 0; j < a.exercises[i].answers.size(); ++j) {
            EXPECT_EQ(a.exercises[i].answers[j].kind, b.exercises[i].answers[j].kind) << i << j;
            EXPECT_EQ(a.exercises[i].answers[j].number, b.exercises[i].answers[j].number) << i << j;
        }
        EXPECT_EQ(a.exercises[i].moves, b.exercises[i].moves) << i;
    }
}

// A whole lesson's work, with the longest name, every answer and each whole sort with a
// move taken back and made again: it fits in 300 characters, all URL-safe, and decodes as
// itself.
TEST(LessonCode, FiveExercisesOfEightValuesFitInThreeHundredCharacters)
{
    const Lesson lesson = lessonOf(fiveOfEight);
    LessonWork work;
    work.name = "Zofia Wróblewska-Nowak";
    work.exercises.resize(5);
    work.exercises[0].seen = true;
    work.exercises[1].answers = rightAnswers(lesson.exercises[1]);
    ASSERT_EQ(work.exercises[1].answers.size(), 1U + 6U + 28U);
    work.exercises[2].answers = {{AnswerKind::number, 12}, {AnswerKind::skipped, 0}};
    for (const std::size_t sort : {3U, 4U}) {
        std::vector<Move> moves = textbookReverse();
        moves.insert(moves.begin() + 3, {keepAt(3), takeBack()});
        work.exercises[sort].moves = moves;
    }
    const std::string code = encodeResults(lesson, work);
    EXPECT_LE(code.size(), 300U) << code;
    EXPECT_EQ(
        code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
    const DecodedResults decoded = decodeResults(lesson, code);
    ASSERT_TRUE(decoded.work) << decoded.refusal;
    expectSameWork(*decoded.work, work);
}

// Work of every shape comes back as it went: nothing done, a name of 64 bytes, every kind of
// answer and of move, numbers of one group and of eight, values of two (no bit for the
// pair) and of 200 (eight bits).
TEST(LessonCode, DecodesWhatItEncodes)
{
    std::string many = "sort both";
    for (int i = 200; i > 0; --i) {
        many += " " + std::to_string(i);
    }
    const Lesson lesson =
        lessonOf("watch 1 2\npredict 2 1\ncompare 3 1 2\ntest earlyEnd 2 1\n" + many + "\n");
    LessonWork none;
    none.exercises.resize(5);
    LessonWork all;
    all.name = std::string(64, 'n');
    all.exercises.resize(5);
    all.exercises[1].answers = {{AnswerKind::number, 4294967295U}, {AnswerKind::exchanged, 0}};
    all.exercises[2].answers = {{AnswerKind::kept, 0}, {AnswerKind::number, 15}};
    all.exercises[3].moves = {exchangeAt(0), takeBack(), keepAt(0), endPass(), endSort()};
    all.exercises[4].moves = {keepAt(198), exchangeAt(0), exchangeAt(197), endSort()};
    for (const LessonWork& work : {none, all}) {
        const DecodedResults decoded = decodeResults(lesson, encodeResults(lesson, work));
        ASSERT_TRUE(decoded.work) << decoded.refusal;
        EXPECT_TRUE(decoded.refusal.empty());
        expectSameWork(*decoded.work, work);
    }
}

// The check is the CRC-32 that zlib and PNG use: its published value for "123456789" is
// CBF43926, whose 36 bits, four zeros first, are these six digits.
TEST(LessonCode, TheCheckIsTheCrc32OfTheRest)
{
    EXPECT_EQ(resultsCheck("123456789"), "DL9Dkm");
    EXPECT_EQ(resultsCheck(""), "AAAAAA");
}

// Every character of a code changed into every other, and the code cut at every length:
// each is refused, by its check where its characters are a code's.
TEST(LessonCode, RefusesEveryCodeChangedInOneCharacterOrCut)
{
    const Lesson lesson = lessonOf(fiveOfEight);
    LessonWork work;
    work.name = "Ana";
    work.exercises.resize(5);
    work.exercises[0].seen = true;
    work.exercises[3].moves = textbookReverse();
    const std::string code = encodeResults(lesson, work);
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const std::string failed = "it fails its check: a character is changed, or the code is cut";
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char c : digits) {
            if (c == code[i]) {
                continue;
            }
            std::string changed = code;
            changed[i] = c;
            const DecodedResults decoded = decodeResults(lesson, changed);
            ASSERT_FALSE(decoded.work) << changed;
            ASSERT_EQ(decoded.refusal, failed) << changed;
        }
    }
    for (std::size_t length = 0; length < code.size(); ++length) {
        const DecodedResults decoded = decodeResults(lesson, code.substr(0, length));
        ASSERT_FALSE(decoded.work) << length;
        EXPECT_EQ(decoded.refusal, length <= 6 ? "it is too short to be a results code" : failed)
            << length;
    }
}

// A code of bits written by hand, sealed with its check, so that each fault reaches the
// reading of the work: '0' and '1', blanks between fields for the reader.
std::string sealed(const std::string& bits)
{
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string clean;
    for (const char c : bits) {
        if (c != ' ') {
            clean += c;
        }
    }
    clean.append((6 - clean.size() % 6) % 6, '0');
    std::string body;
    for (std::size_t i = 0; i < clean.size(); i += 6) {
        body += digits[std::stoul(clean.substr(i, 6), nullptr, 2)];
    }
    return resultsCheck(body) + body;
}

std::string bitsOf(std::uint32_t value, int width)
{
    std::string bits;
    for (int i = width - 1; i >= 0; --i) {
        bits += ((value >> i) & 1U) != 0 ? '1' : '0';
    }
    return bits;
}

// A fuzz-style table of codes that pass their check but are no code of the lesson: each
// refused with its reason, none read past its end.
TEST(LessonCode, RefusesEachMangledCodeWithItsReason)
{
    const Lesson lesson = lessonOf("watch 1 2\npredict 2 1\ntest both 4 3 2 1\n");
    const std::string head = "0001 " + bitsOf(lessonFingerprint(lesson.text), 32) + " ";
    const std::string noName = "0000 0 ";
    const std::string three = "0011 0 ";
    // The work of a lesson left undone: a watch not seen, no answer, no move.
    const std::string undone = "0 0000 0 0000 0";
    ASSERT_TRUE(decodeResults(lesson, sealed(head + noName + three + undone)).work);
    ASSERT_TRUE(decodeResults(lesson, sealed(head + "0001 0 01000001 " + three + undone)).work);
    std::string withEquals = sealed(head + noName + three + undone);
    withEquals.insert(3, "=");
    const struct {
        std::string code;
        std::string refusal;
    } cases[] = {
        {"", "it is too short to be a results code"},
        {"AAAAAA", "it is too short to be a results code"},
        {withEquals, "character 4, '=', is not one of a results code"},
        {"AAAAAAA+", "character 8, '+', is not one of a results code"},
        {"AAAAAA A", "character 7, ' ', is not one of a results code"},
        {"_AAAAAA", "it fails its check: a character is changed, or the code is cut"},
        {sealed("0010 " + head.substr(5) + noName + three + undone),
         "it is a code of another version of bubble_trace"},
        {sealed("0001 " + bitsOf(lessonFingerprint(lesson.text) ^ 1U, 32) + noName + three +
                undone),
         "it belongs to another lesson"},
        {sealed(head + "0000 1 0000 0" + three + undone),
         "it holds a number that is not written as the program writes it"},
        {sealed(head + "1111 1 1111 1 1111 1 1111 1 1111 1 1111 1 1111 1 1111 1 " + three + undone),
         "it holds a number that is not written as the program writes it"},
        {sealed(head + "0001 1 0100 0" + three + undone), "its name is longer than 64 bytes"},
        {sealed(head + "0001 0 00000111 " + three + undone),
         "its name holds a control character or a byte that is not UTF-8"},
        {sealed(head + "0001 0 11000011 " + three + undone),
         "its name holds a control character or a byte that is not UTF-8"},
        {sealed(head + noName + "0010 0 " + undone),
         "the lesson has 3 exercises, and the code holds another count"},
        {sealed(head + noName + "0100 0 " + undone),
         "the lesson has 3 exercises, and the code holds another count"},
        {sealed(head + noName + "0000 1 0000 1 0000 1 0000 1 0000 1 0000 1 0000 1 0000 1" + undone),
         "the lesson has 3 exercises, and the code holds another count"},
        {sealed(head + noName + three + "0 0000 1 0000 0 0000 0"),
         "exercise 2 holds a count that is not written as the program writes it"},
        {sealed(head + noName + three + "0 0101 0 0000 0"),
         "exercise 2 holds more answers than it asks questions"},
        {sealed(head + noName + three + "0 0001 0 11 0001 1 0000 0 0000 0"),
         "exercise 2 holds an answer that is not written as the program writes it"},
        {sealed(head + noName + three +
                "0 0000 0 1111 1 1111 1 1111 1 1111 1 1111 1 1111 1 1111 1 1111 1"),
         "exercise 3 holds a count that is not written as the program writes it"},
        {sealed(head + noName + three + "0 0000 0 0001 0 1 1 11"),
         "exercise 3 holds a move of a pair outside its values"},
        {sealed(head + noName + three + "0 0000 0 0001 0 1 0 11"),
         "exercise 3 holds a move of a pair outside its values"},
        {sealed(head + noName + three + "0 0000 0 0001 0 0 11"),
         "exercise 3 holds a move that is no move"},
        {sealed(head + noName + three + "0 0000 0 0010 0 0 01"),
         "it ends before its last exercise"},
        {sealed(head + noName + three + "0 0000 0 1111 1 1111 0"),
         "it ends before its last exercise"},
        {sealed(head + noName + three + "0 0010 0 11 1111 1 1111 1"),
         "it ends before its last exercise"},
        {sealed(head + "1111 0"), "it ends before its last exercise"},
        {sealed(head), "it ends before its last exercise"},
        {sealed(head + noName), "it ends before its last exercise"},
        {sealed(head + noName + three + "0"), "it ends before its last exercise"},
        {sealed(head + noName + three + "0 0001 0 11"), "it ends before its last exercise"},
        {sealed(head + noName + three + undone + " 000000"), "it holds more than its exercises"},
        {sealed(head + noName + three + undone + " 1"), "it holds more than its exercises"},
    };
    for (const auto& c : cases) {
        const DecodedResults decoded = decodeResults(lesson, c.code);
        EXPECT_FALSE(decoded.work) << c.code;
        EXPECT_EQ(decoded.refusal, c.refusal) << c.code;
    }
}

// The answers that Predict asks, in its order, and what the refinements save.
TEST(LessonCode, TheRightAnswersAreThoseOfTheRecord)
{
    const Lesson lesson = lessonOf("predict 3 1 2\ncompare 4 3 2 1\nwatch 1 2\nsort both 2 1\n");
    const std::vector<Answer> predicted = rightAnswers(lesson.exercises[0]);
    // 3 1 2: pass 1 exchanges both pairs; pass 2 keeps the first, and ends the sort.
    const std::vector<Answer> expected = {{AnswerKind::number, 2},
                                          {AnswerKind::exchanged, 0},
                                          {AnswerKind::exchanged, 0},
                                          {AnswerKind::number, 0},
                                          {AnswerKind::kept, 0}};
    ASSERT_EQ(predicted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(predicted[i].kind, expected[i].kind) << i;
        EXPECT_EQ(predicted[i].number, expected[i].number) << i;
    }
    // 4 3 2 1: the early end saves nothing of shorterPasses' 6; the shorter passes save 6 of
    // earlyEnd's 12.
    const std::vector<Answer> saved = rightAnswers(lesson.exercises[1]);
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved[0].number, 0U);
    EXPECT_EQ(saved[1].number, 6U);
    EXPECT_TRUE(rightAnswers(lesson.exercises[2]).empty());
    EXPECT_TRUE(rightAnswers(lesson.exercises[3]).empty());
}

}  // namespace
