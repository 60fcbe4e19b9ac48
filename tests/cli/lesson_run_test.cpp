/*
 * These tests call runCommandLine inside the test process and check its exit status, output and
 * errors. They go through ran(), which builds a Console from memory streams and gathers what was
 * written into a Ran. Lesson and code files are put in the temporary folder by written(), and
 * codeOf() encodes a learner's work against the same lessonText, so the codes fit the lesson. The
 * statuses expected are 0 for success, 1 for a refused code or a file that fails, and 2 for a bad
 * lesson.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run.h"
#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/moves.h"

// bubble_trace --lesson on a console of the test's own: the lesson's page, and the class's
// codes judged, from a file or standard input.

namespace {

struct Ran {
    int status = -1;
    std::string output;
    std::string errors;
};

// A stream buffer that nothing can be written to, as on a full disk.
class FullDisk : public std::streambuf {
protected:
    // No buffer area is set, so the first character written already comes here, and the eof result
    // makes the stream fail.
    int_type overflow(int_type /*c*/) override
    {
        // The message the last test expects carries the text of ENOSPC, so the cause is set here.
        errno = ENOSPC;
        return traits_type::eof();
    }
};

Ran ran(const std::vector<std::string_view>& arguments, const std::string& inputText = "",
        bool inputIsTerminal = false, std::streambuf* outputBuffer = nullptr)
{
    // fmemopen takes a writable buffer and reads from it directly, so this copy must outlive the
    // stream.
    std::string bytes = inputText;
    std::FILE* input = fmemopen(bytes.data(), bytes.size(), "r");
    std::ostringstream output;
    std::ostream failing(outputBuffer);
    std::ostringstream errors;
    Console console;
    console.input = input;
    console.inputIsTerminal = inputIsTerminal;
    console.output = outputBuffer != nullptr ? &failing : &output;
    console.errors = &errors;
    Ran result;
    result.status = runCommandLine(arguments, console);
    std::fclose(input);
    result.output = output.str();
    result.errors = errors.str();
    return result;
}

std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Two exercises, the watch and then the sort; the comment line and the title do not count. codeOf
// and the expected table depend on this order.
const std::string lessonText = "# a lesson\ntitle One\nwatch 3 1 2\nsort both 2 1\n";

std::string written(const std::string& name, const std::string& text)
{
    std::string path = testing::TempDir() + name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The code of a learner who watched and sorted 2 1 with these moves.
std::string codeOf(const std::string& name, const std::vector<Move>& moves)
{
    const Lesson lesson = readLesson(lessonText).lesson;
    // One entry for each exercise in the lesson's order: the watch marked true with no moves, then
    // the sort with the moves.
    LessonWork work{name, {ExerciseWork{true, {}, {}}, ExerciseWork{false, {}, moves}}};
    return encodeResults(lesson, work);
}

// The page holds the first exercise's record and the lesson, and is written only for a
// lesson read whole.
TEST(LessonRun, WritesTheLessonsPage)
{
    const std::string lesson = written("lesson_run_page.txt", lessonText);
    const std::string page = testing::TempDir() + "lesson_run_page.html";
    const Ran made = ran({"--lesson", lesson, "--html", page});
    EXPECT_EQ(made.status, 0) << made.errors;
    EXPECT_EQ(made.output, "");
    const std::string html = contentOf(page);
    EXPECT_NE(html.find(R"(<script type="application/json" id="lesson">{"title": "One")"),
              std::string::npos);
    EXPECT_NE(html.find(R"("input": [3, 1, 2])"), std::string::npos);
    // The next run writes to the same path, so without this its check could pass on the old page.
    std::remove(page.c_str());
    // From standard input, with the prompt at a terminal.
    const Ran typed = ran({"--lesson", "-", "--html", page}, lessonText, true);
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.errors, "bubble_trace: type the lesson, then Ctrl-D on a line of its own\n");
    EXPECT_NE(contentOf(page).find(R"(id="lesson">)"), std::string::npos);
    std::remove(page.c_str());

    // The column counts blanks: in the second line two blanks, sort and one more blank fill
    // columns 1 to 7, so fast starts at 8.
    const std::string bad = written("lesson_run_bad.txt", "watch 1 2\n  sort fast 1 2\n");
    const Ran refused = ran({"--lesson", bad, "--html", page});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.errors,
              "bubble_trace: " + bad +
                  ":2:8: unknown form 'fast' (textbook, earlyEnd, shorterPasses "
                  "or both)\n");
    // The page was removed above, so finding it here would mean that a refused lesson still wrote
    // one.
    EXPECT_FALSE(std::ifstream(page).is_open());
    // The control byte makes the message quote and escape the path, unlike the plain one above.
    // Column 6 is just past the five letters of watch.
    const std::string odd = written("lesson_run_\x01odd.txt", "watch\n");
    EXPECT_EQ(ran({"--lesson", odd, "--html", page}).errors,
              "bubble_trace: '" + testing::TempDir() +
                  "lesson_run_\\x01odd.txt':1:6: an exercise needs at least two values\n");
    const std::string missing = testing::TempDir() + "no_such_folder/lesson.txt";
    EXPECT_EQ(ran({"--lesson", missing, "--html", page}).errors,
              "bubble_trace: cannot read '" + missing + "': " + std::strerror(ENOENT) + "\n");
    const std::string nowhere = testing::TempDir() + "no_such_folder/page.html";
    const Ran notMade = ran({"--lesson", lesson, "--html", nowhere});
    // Status 1, not 2: the lesson was good and only the writing failed.
    EXPECT_EQ(notMade.status, 1);
    EXPECT_EQ(notMade.errors,
              "bubble_trace: cannot create '" + nowhere + "': " + std::strerror(ENOENT) + "\n");
}

// Each code judged again, blank lines and blanks around a code passed over; a code refused
// is a line that names its line, the rest still shown, and status 1.
TEST(LessonRun, JudgesTheClassesCodes)
{
    const std::string lesson = written("lesson_run_codes.txt", lessonText);
    const std::string right = codeOf("Ana", {exchangeAt(0), endPass(), endSort()});
    const std::string wrong = codeOf("", {keepAt(0), endSort()});
    // The code without a name is shown by its line, 3, since the blank line counts. Its score is 1
    // right of 1 + 3, or 25; the class has 5 of 8, 62.5, shown as 62.
    const std::string table = "learner  1 watch  2 sort  score\n"
                              "Ana          1/1     3/3    100\n"
                              "line 3       1/1     0/3     25\n"
                              "class        2/2     3/6     62\n"
                              "no wrong idea was named\n";
    const Ran all = ran({"--results", "--lesson", lesson}, right + "\n\n \t" + wrong + " \r\n");
    EXPECT_EQ(all.status, 0) << all.errors;
    EXPECT_EQ(all.errors, "");
    EXPECT_EQ(all.output, table);

    std::string cut = right;
    cut.pop_back();
    // After s, nothing more: a code whose check holds but whose moves cannot be made.
    const std::string over = codeOf("Eve", {exchangeAt(0), endPass(), endSort(), endSort()});
    const std::string codes = written("lesson_run_codes_in.txt", right + "\n" + cut + "\n" + over);
    const Ran some = ran({"--results", "--lesson", lesson, codes});
    EXPECT_EQ(some.status, 1);
    EXPECT_EQ(some.errors,
              "bubble_trace: line 2 of '" + codes +
                  "': it fails its check: a character is changed, or the code is cut\n"
                  "bubble_trace: line 3 of '" +
                  codes + "': exercise 2: move 4 cannot be made\n");
    EXPECT_NE(some.output.find("Ana "), std::string::npos);
    EXPECT_EQ(some.output.find("Eve"), std::string::npos);

    // The extra x breaks the check of the only code, so the list of learners is empty.
    const Ran typed = ran({"--results", "--json", "--lesson", lesson}, "x" + right + "\n", true);
    EXPECT_EQ(typed.status, 1);
    EXPECT_EQ(typed.errors,
              "bubble_trace: paste the codes, one a line, then Ctrl-D on a line of its own\n"
              "bubble_trace: line 1 of standard input: it fails its check: a character is "
              "changed, or the code is cut\n");
    EXPECT_NE(typed.output.find(R"("learners": [],)"), std::string::npos);
    EXPECT_NE(typed.output.find(R"("refused": [{"line": 1, )"), std::string::npos);

    const Ran csv = ran({"--results", "--csv", "--lesson", lesson}, right);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.output.substr(0, csv.output.find("\r\n")),
              "name,score,right,of,1 watch right,1 watch of,2 sort right,2 sort of,2 sort idea");

    const std::string missing = testing::TempDir() + "no_such_folder/codes.txt";
    const Ran unread = ran({"--results", "--lesson", lesson, missing});
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.output, "");
    EXPECT_EQ(unread.errors,
              "bubble_trace: cannot read '" + missing + "': " + std::strerror(ENOENT) + "\n");
    FullDisk full;
    // The code is good, so the write to the full disk is the only thing that fails.
    EXPECT_EQ(ran({"--results", "--lesson", lesson}, right, false, &full).errors,
              "bubble_trace: cannot write standard output: No space left on device\n");
}

}  // namespace
