#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/moves.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

// bubble_trace --lesson as a teacher runs it: the lesson's page, and the class's codes
// judged again by the program, whatever the codes claim.

namespace {

Outcome trace(const std::vector<std::string>& arguments, const std::string& input = "")
{
    Launch launch{"trace", arguments};
    launch.inputText = input;
    return run(TRACE_PATH, launch);
}

std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string lessonText = "title Bubbles\n"
                               "watch 5 1 4 2 8\n"
                               "test both 3 1 2\n";

std::string codeOf(const std::string& name, const std::vector<Move>& moves)
{
    const Lesson lesson = readLesson(lessonText).lesson;
    return encodeResults(lesson,
                         {name, {ExerciseWork{true, {}, {}}, ExerciseWork{false, {}, moves}}});
}

// 3 1 2, by both: x0 x1 e k0 s.
const std::vector<Move> rightMoves = {
    exchangeAt(0), exchangeAt(1), endPass(), keepAt(0), endSort()};

TEST(Lesson, WritesThePageOrOneLineForABadLine)
{
    const ScratchFolder folder;
    const std::string lesson = folder.path("lesson.txt");
    const std::string page = folder.path("lesson.html");
    std::ofstream(lesson) << lessonText;
    const Outcome made = trace({"--lesson", lesson, "--html", page});
    EXPECT_TRUE(made.exitedWith(0)) << made.errors;
    EXPECT_EQ(made.output(), "");
    const std::string html = contentOf(page);
    EXPECT_NE(html.find(R"(id="lesson">{"title": "Bubbles", "fingerprint": ")" +
                        readLesson(lessonText).lesson.fingerprint),
              std::string::npos);

    const std::string bad = folder.path("bad.txt");
    const std::string never = folder.path("never.html");
    std::ofstream(bad) << "watch 5 1\n\npredict 5 x1\n";
    const Outcome refused = trace({"--lesson", bad, "--html", never});
    EXPECT_TRUE(refused.exitedWith(2));
    EXPECT_EQ(refused.output(), "");
    EXPECT_EQ(refused.errors,
              "bubble_trace: " + bad +
                  ":3:11: 'x1' is not a value (a value is an optional sign and "
                  "digits)\n");
    EXPECT_FALSE(std::ifstream(never).is_open());
}

// A class of three, one code mangled: its line named, the other two still shown, status 1;
// Bo's k0 is wrong, his k1 and s right where he made them.
TEST(Lesson, JudgesAClassAndNamesTheCodeItRefuses)
{
    const ScratchFolder folder;
    const std::string lesson = folder.path("lesson.txt");
    std::ofstream(lesson) << "# the same lesson, written otherwise\n" << lessonText;
    std::string mangled = codeOf("Cai", rightMoves);
    mangled[10] = mangled[10] == 'A' ? 'B' : 'A';
    const std::string codes = codeOf("Ana", rightMoves) + "\n" + mangled + "\n" +
                              codeOf("Bo", {keepAt(0), keepAt(1), endSort()}) + "\n";
    const Outcome judged = trace({"--results", "--lesson", lesson}, codes);
    EXPECT_TRUE(judged.exitedWith(1));
    EXPECT_EQ(judged.errors,
              "bubble_trace: line 2 of standard input: it fails its check: a character is "
              "changed, or the code is cut\n");
    EXPECT_EQ(judged.output(),
              "learner  1 watch  2 test  score\n"
              "Ana          1/1     5/5    100\n"
              "Bo           1/1     2/5     50\n"
              "class        2/2    7/10     75\n"
              "no wrong idea was named\n");
    const std::string file = folder.path("codes.txt");
    std::ofstream(file) << codeOf("Ana", rightMoves) << "\n";
    EXPECT_TRUE(trace({"--results", "--lesson", lesson, file}).exitedWith(0));
}

// A code whose moves were edited to look right, a whole sort that ends with s, made again
// with its check: the moves are judged as made, on the lesson's values; a code that carries
// anything more, a score say, is refused.
TEST(Lesson, JudgesMovesEditedToLookRightAsMade)
{
    const ScratchFolder folder;
    const std::string lesson = folder.path("lesson.txt");
    std::ofstream(lesson) << lessonText;
    // The right moves of 2 3 1, not of 3 1 2: k0 x1 e x0 e s.
    const std::string edited =
        codeOf("Dee", {keepAt(0), exchangeAt(1), endPass(), exchangeAt(0), endPass(), endSort()});
    const Outcome judged = trace({"--results", "--json", "--lesson", lesson}, edited + "\n");
    EXPECT_TRUE(judged.exitedWith(0)) << judged.errors;
    const std::string json = judged.output();
    // k0 and x1 are wrong on 3 1 2, the four moves after them right where they were made.
    EXPECT_NE(
        json.find(
            R"("name": "Dee", "score": 71, "right": 5, "of": 7, "exercises": [{"right": 1, "of": 1, "idea": null}, {"right": 4, "of": 6, "idea": "descending"}]})"),
        std::string::npos)
        << json;
    const std::string body = edited.substr(6) + "_";
    const Outcome claimed = trace({"--results", "--lesson", lesson}, resultsCheck(body) + body);
    EXPECT_TRUE(claimed.exitedWith(1));
    EXPECT_EQ(claimed.errors,
              "bubble_trace: line 1 of standard input: it holds more than its exercises\n");
}

}  // namespace
