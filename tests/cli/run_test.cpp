/*
 * Runs bubble_trace in-process through `runCommandLine` and checks the exit status, standard
 * output and standard error it leaves. `ran` builds a `Console` from in-memory streams and flags,
 * makes one run and returns a `Ran`, so the tests need no child process and no real terminal. Most
 * tests are tables of arguments and expected texts walked by a loop, and messages are compared
 * exactly, so rewording one in the program means rewording it here. `Folder` gives two of the
 * file-writing tests a place on disk. The last kind of check calls `readAll` directly on a stream.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/command_line.h"
#include "cli/run.h"
#include "core/trace_sort.h"
#include "page/html_page.h"
#include "scorm/scorm_package.h"

// The run of bubble_trace on a console of the test's own: standard input from memory,
// standard output and error into strings, terminals and NO_COLOR as each case says.

namespace {

// What a console is, for one run: its input, and which of its streams is closed or a
// terminal.
enum class Streams { files, inputClosed, outputClosed, inputTerminal, outputTerminal };

// What one run left behind. The status starts at -1, which no test expects, and `ran` overwrites
// it with the value `runCommandLine` returns.
struct Ran {
    int status = -1;
    std::string output;
    std::string errors;
};

// Makes one run and collects its results. The defaults describe the plain case: empty input, no
// terminal, colour allowed and output kept in a string. A given `outputBuffer` replaces that
// string as the sink, so `output` in the result is then empty and only the status and the errors
// tell anything.
Ran ran(const std::vector<std::string_view>& arguments, const std::string& inputText = "",
        Streams streams = Streams::files, bool colourAllowed = true,
        std::streambuf* outputBuffer = nullptr)
{
    std::string bytes = inputText;  // fmemopen's, while the run reads them
    std::FILE* input = nullptr;
    // A null `input` is how the console says that standard input is closed, so `inputClosed`
    // simply leaves it null. The copy in `bytes` is needed because `fmemopen` takes a writable
    // pointer and `inputText` is const.
    if (streams != Streams::inputClosed) {
        input = fmemopen(bytes.data(), bytes.size(), "r");
    }
    std::ostringstream output;
    // With a null buffer this stream starts in a failed state, which does no harm, because the
    // console is given it only when `outputBuffer` is not null.
    std::ostream failingOutput(outputBuffer);
    std::ostringstream errors;
    Console console;
    console.input = input;
    console.inputIsTerminal = streams == Streams::inputTerminal;
    // The order of the choice matters: a closed output wins over a supplied buffer, and a supplied
    // buffer wins over the string. Null stands for a closed standard output, as it does for the
    // input.
    console.output = streams == Streams::outputClosed ? nullptr
                     : outputBuffer != nullptr        ? &failingOutput
                                                      : &output;
    console.outputIsTerminal = streams == Streams::outputTerminal;
    console.errors = &errors;
    console.colourAllowed = colourAllowed;
    Ran result;
    result.status = runCommandLine(arguments, console);
    // The stream is closed only after the run and before `bytes` goes out of scope, since it reads
    // from that string's memory. `fclose` must not be given null, hence the test for the closed
    // input.
    if (input != nullptr) {
        std::fclose(input);
    }
    result.output = output.str();
    result.errors = errors.str();
    return result;
}

// Tells whether `text` finishes with `end`. An empty `end` fits every text, so a caller that means
// "no output" has to compare with the empty string instead.
bool endsWith(const std::string& text, const std::string& end)
{
    // The sizes are compared first because the subtraction is unsigned: with a shorter `text` it
    // would wrap to a huge position, and `compare` would throw `std::out_of_range`.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Joins `times` copies of `text`; zero or fewer give an empty string. The tests use it for 201
// lines of "1", one value more than the limit of 200 for showing every pass.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The closing lines of the report for 3 1 2. Pass 1 compares 3 with 1 and 3 with 2 and exchanges
// both times, giving 1 2 3. Pass 2 compares only 1 with 2, the last place being settled, and
// exchanges nothing, so the sort ends: 2 + 1 comparisons and 2 exchanges.
const std::string totals = "passes: 2\ncomparisons: 3\nexchanges: 2\n";

// Where the values come from, and what a closed stream or a wrong argument ends with:
// the report on standard output alone, or one line on standard error and nothing else.
TEST(Run, ReadsTheValuesFromTheArgumentsOrElseTheInput)
{
    // One row of the table. The status is 0 for output that went out, 1 for a stream that cannot
    // be read or written, and 2 for input or arguments that are refused. `errors` is compared
    // whole, while `outputEnd` pins only the tail of a report.
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        std::string input;
        Streams streams;
        int status;
        std::string outputEnd;  // empty: no output at all
        std::string errors;
    };
    // The prompt is expected on standard error, so that standard output holds the report alone
    // even when the values are typed.
    const std::string prompt =
        "bubble_trace: type the values, then Ctrl-D on a line of its own to sort them\n";
    const std::string badDescriptor = "Bad file descriptor\n";
    // The first row gives the input other values, 9 9 9 9, whose totals would be 3 comparisons and
    // no exchange, so reading the wrong source would show. In the row of the bad token, the second
    // line is " 3 x": the space is column 1, the 3 column 2 and the x column 4.
    const std::vector<Case> cases = {
        {"the arguments' values", {"3", "1", "2"}, "9 9 9 9", Streams::files, 0, totals, ""},
        {"the input's values", {}, "3 1\n2\n", Streams::files, 0, totals, ""},
        {"a closed input, unread", {"3", "1", "2"}, "", Streams::inputClosed, 0, totals, ""},
        {"a terminal's values", {}, "3 1 2\n", Streams::inputTerminal, 0, totals, prompt},
        {"an empty input", {}, "", Streams::files, 0, "comparisons: 0\nexchanges: 0\n", ""},
        {"a closed input",
         {},
         "",
         Streams::inputClosed,
         1,
         "",
         "bubble_trace: cannot read standard input: " + badDescriptor},
        {"a closed output",
         {"3", "1", "2"},
         "",
         Streams::outputClosed,
         1,
         "",
         "bubble_trace: cannot write standard output: " + badDescriptor},
        {"help to a closed output",
         {"--help"},
         "",
         Streams::outputClosed,
         1,
         "",
         "bubble_trace: cannot write standard output: " + badDescriptor},
        {"a bad token",
         {},
         "1 2\n 3 x",
         Streams::files,
         2,
         "",
         "bubble_trace: line 2, column 4 of standard input: 'x' is not a value (a value is an "
         "optional sign and digits)\n"},
        {"a bad argument",
         {"5", "x"},
         "",
         Streams::files,
         2,
         "",
         "bubble_trace: argument 2: 'x' is not a value (a value is an optional sign and "
         "digits)\n"},
        {"every pass of too many",
         {"--json"},
         repeated("1\n", 201),
         Streams::files,
         2,
         "",
         "bubble_trace: --json shows every pass of at most 200 values, and the input has 201 "
         "(--json --summary has no limit)\n"},
        {"the totals of as many",
         {"--json", "--summary"},
         repeated("1\n", 201),
         Streams::files,
         0,
         "}\n",
         ""},
        {"help", {"--help"}, "", Streams::files, 0, usageText(), ""},
        {"the version",
         {"--version", "1"},
         "",
         Streams::files,
         0,
         "bubble_trace " TRACE_VERSION "\n",
         ""},
    };
    for (const Case& c : cases) {
        const Ran result = ran(c.arguments, c.input, c.streams);
        EXPECT_EQ(result.status, c.status) << c.name;
        // An empty `outputEnd` needs its own exact comparison, because `endsWith` would accept
        // whatever was written.
        if (c.outputEnd.empty()) {
            EXPECT_EQ(result.output, "") << c.name;
        } else {
            EXPECT_TRUE(endsWith(result.output, c.outputEnd)) << c.name << ": " << result.output;
        }
        EXPECT_EQ(result.errors, c.errors) << c.name;
    }
}

// Colour only for a terminal, and only when NO_COLOR asks for none.
TEST(Run, ColoursTheReportOnlyOnATerminalWithoutNoColor)
{
    // All four combinations of terminal and permission are run, and just one of them, a terminal
    // with colour allowed, is expected to be coloured. The other three guard against either
    // condition being dropped.
    for (const Streams streams : {Streams::files, Streams::outputTerminal}) {
        for (const bool allowed : {false, true}) {
            const Ran result = ran({"3", "1", "2"}, "", streams, allowed);
            // Terminal colours are switched by sequences that begin with the escape character, so
            // finding one anywhere is enough, and the test does not depend on which colours are
            // used.
            const bool coloured = result.output.find('\x1b') != std::string::npos;
            EXPECT_EQ(coloured, streams == Streams::outputTerminal && allowed)
                << "allowed: " << allowed;
        }
    }
}

// --color=always and never choose whatever the terminal and NO_COLOR; auto, as without
// the option, colours only a terminal, and only where NO_COLOR allows it.
TEST(Run, ColoursTheReportAsColorChoosesOverTheTerminalAndNoColor)
{
    for (const std::string_view colour :
         {"--color=auto", "--color", "--color=always", "--color=never"}) {
        for (const Streams streams : {Streams::files, Streams::outputTerminal}) {
            for (const bool allowed : {false, true}) {
                const Ran result = ran({colour, "3", "1", "2"}, "", streams, allowed);
                const bool coloured = result.output.find('\x1b') != std::string::npos;
                // Only `auto` looks at the terminal and the permission. Bare `--color` is expected
                // to act as `always`: sent to a file with colour not allowed, it still colours.
                // `never` stays plain even on a terminal that allows it.
                const bool expected = colour == "--color=auto"
                                          ? streams == Streams::outputTerminal && allowed
                                          : colour != "--color=never";
                EXPECT_EQ(coloured, expected) << colour << " allowed: " << allowed;
                // The value 3 follows the option directly, so for bare `--color` a status of 0
                // also shows that the run was not refused with the 3 standing next to it.
                EXPECT_EQ(result.status, 0) << result.errors;
            }
        }
    }
}

// An output whose every write fails, as a full disk's does.
class FullDisk : public std::streambuf {
protected:
    // The class never sets up a put area, so there is no room to hold characters and a write comes
    // here at once. Returning end-of-file makes the stream that writes through this buffer go bad.
    int_type overflow(int_type /*c*/) override
    {
        // `errno` is set because a stream's failed state carries no reason, and the expected
        // message ends with the system's text for this error.
        errno = ENOSPC;
        return traits_type::eof();
    }
};

TEST(Run, OutputThatCannotBeWrittenIsOneLineAndStatusOne)
{
    // The four rows are four kinds of output: the report, the JSON, the help and the judged moves.
    // Each has to notice the failed write, or the run would report success for text that was lost.
    for (const std::vector<std::string_view>& arguments :
         std::vector<std::vector<std::string_view>>{
             {"3", "1", "2"}, {"--json", "1"}, {"--help"}, {"--moves", "s", "1"}}) {
        FullDisk full;
        const Ran result = ran(arguments, "", Streams::files, true, &full);
        EXPECT_EQ(result.status, 1) << arguments[0];
        // The whole of standard error is compared, so a run that repeated its message for each
        // failed write would not pass.
        EXPECT_EQ(result.errors,
                  "bubble_trace: cannot write standard output: No space left on "
                  "device\n");
    }
}

// A folder of the test's own, removed with what it holds.
class Folder {
public:
    // `mkdtemp` creates the folder and writes its unique name over the X's in `pattern`. The
    // condition is evaluated before `pattern + "/"`, so `path` gets the final name, with a slash
    // to which file names can be joined directly. On failure `path` is empty, which is why each
    // test asserts on it first.
    Folder()
    {
        std::string pattern = testing::TempDir() + "run_test.XXXXXX";
        path = mkdtemp(pattern.data()) != nullptr ? pattern + "/" : "";
    }
    // Copying and moving are ruled out because each object removes its folder when it is
    // destroyed, and two objects with the same path would both do so.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    Folder(Folder&&) = delete;
    Folder& operator=(Folder&&) = delete;
    ~Folder()
    {
        // `rmdir` removes only an empty folder, so a test that writes a file under a new name must
        // add that name here, or the folder stays behind. Names that were not written, or were
        // already removed, just make `remove` fail, and the result is ignored.
        for (const char* name : {"picture.svg", "page.html", "lesson.zip"}) {
            std::remove((path + name).c_str());
        }
        rmdir(path.c_str());
    }

    std::string path;
};

// Reads the file in binary, so the bytes can be compared exactly. A file that cannot be opened
// gives an empty string, which fails the checks made on the content.
std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The picture and the page are made after the report, and no report goes out for a file
// that cannot be made, nor a file for a report that is refused.
TEST(Run, WritesThePictureAndThePageOnlyForARunThatGoesOut)
{
    const Folder folder;
    ASSERT_NE(folder.path, "");
    const std::string svg = folder.path + "picture.svg";
    const std::string html = folder.path + "page.html";

    // The two options are given in different spellings, the path as the next argument and the path
    // after an equals sign, so both are exercised in one run.
    const Ran made = ran({"--svg", svg, "--html=" + html, "3", "1", "2"});
    EXPECT_EQ(made.status, 0);
    EXPECT_TRUE(endsWith(made.output, totals));
    EXPECT_TRUE(endsWith(contentOf(svg), "</svg>\n"));
    EXPECT_NE(contentOf(html).find("</html>"), std::string::npos);
    // The files of the successful run are removed so that the later check for a missing picture
    // speaks of the refused run and not of this one.
    std::remove(svg.c_str());
    std::remove(html.c_str());

    const std::string missing = folder.path + "missing/picture.svg";
    const Ran notMade = ran({"--svg", missing, "3", "1", "2"});
    EXPECT_EQ(notMade.status, 1);
    EXPECT_EQ(notMade.output, "");
    EXPECT_EQ(notMade.errors,
              "bubble_trace: cannot create '" + missing + "': No such file or directory\n");

    // With 201 values the run is refused, and the refusal has to come before the picture is
    // created: opening it for writing first would leave a file behind.
    const Ran refused = ran({"--svg", svg}, repeated("1\n", 201));
    EXPECT_EQ(refused.status, 2);
    // Opening for reading never creates a file, so a stream that is not open shows that there is
    // none at this path.
    std::ifstream never(svg);
    EXPECT_FALSE(never.is_open());
}

// --scorm writes the package of the page that --html writes, and nothing on standard
// output; a package that cannot be made, or of too many values, is refused.
TEST(Run, WritesTheScormPackageOfThePageInPlaceOfTheReport)
{
    const Folder folder;
    ASSERT_NE(folder.path, "");
    const std::string zip = folder.path + "lesson.zip";
    const Ran made = ran({"--scorm", zip}, "3 1 2");
    EXPECT_EQ(made.status, 0) << made.errors;
    EXPECT_EQ(made.output, "");
    EXPECT_EQ(made.errors, "");
    std::vector<std::int32_t> values = {3, 1, 2};
    // The expected package is built here from the same values and compared byte for byte. That
    // holds only while the page and the package depend on nothing but their arguments; a time of
    // day stored in either would break it. The text passed to `scormPackage` carries the count, 3.
    const TraceRecord record = traceSort(values, true);
    EXPECT_EQ(contentOf(zip), scormPackage(htmlPage(record), "Bubble sort of 3 values"));
    // Removed so that the last check of this test cannot find the package made above.
    std::remove(zip.c_str());

    const std::string missing = folder.path + "missing/lesson.zip";
    const Ran notMade = ran({"--scorm", missing, "3", "1", "2"});
    EXPECT_EQ(notMade.status, 1);
    EXPECT_EQ(notMade.errors,
              "bubble_trace: cannot create '" + missing + "': No such file or directory\n");

    const Ran refused = ran({"--scorm", zip}, repeated("1\n", 201));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.errors,
              "bubble_trace: --scorm shows every pass of at most 200 values, and the input has "
              "201\n");
    std::ifstream never(zip);
    EXPECT_FALSE(never.is_open());
}

// Standard input is read to its end, however its reads fall against the buffer's size.
TEST(ReadAll, ReadsAStreamToItsEnd)
{
    // The sizes are the two smallest, then one below, at and one above 65536, and 200000, which is
    // three blocks of 65536 and 3392 bytes more. Size 0 needs a C library whose `fmemopen` accepts
    // an empty buffer, since POSIX lets it refuse one.
    for (const std::size_t size : {0UL, 1UL, 65535UL, 65536UL, 65537UL, 200000UL}) {
        std::string bytes(size, '7');
        // Every seventh byte becomes a letter: a at 0, h at 7, o at 14. The pattern repeats after
        // 182 bytes, and 65536 is not a multiple of 182, so a block that is lost or read twice
        // changes the text even where the length alone would not tell.
        for (std::size_t i = 0; i < size; i += 7) {
            bytes[i] = static_cast<char>('a' + i % 26);
        }
        std::FILE* const stream = fmemopen(bytes.data(), bytes.size(), "r");
        ASSERT_NE(stream, nullptr);
        // The text starts non-empty because `readAll` is expected to append to what is there, not
        // to replace it.
        std::string text = "kept ";
        EXPECT_TRUE(readAll(stream, text));
        EXPECT_EQ(text, "kept " + bytes) << size;
        std::fclose(stream);
    }
}

// The worked example sorted by a learner who kept [1] and [2] where 7 > 3 and ended the
// sort after pass 1: each move judged, the count, and the wrong idea the two show. With
// --fix the form's x1 took the place of the k0, so the learner's line goes on from [2].
const std::string wrongKeep =
    "pass 1: k0 — the form exchanges [1] and [2] here: 7 > 3, a pair whose left value is "
    "greater is exchanged\n";
// This text names no pair and no value, so it serves both the worked example and the sort of 2 1
// below; `wrongKeep` quotes 7 > 3 and fits the worked example alone.
const std::string wrongEnd =
    "pass 1: s — the form ends the pass here: it has compared the pairs up to its bound, and "
    "the pass exchanged, so another pass is needed\n";
const std::string onePassDiagnosis =
    "your moves match stopping after one pass, whatever it exchanged: you ended the sort after "
    "pass 1, though it exchanged\n";

TEST(Run, JudgesEachMoveAndNamesTheWrongIdeaTheyShow)
{
    // There is no field for status or errors, because judging moves is expected to succeed however
    // wrong they are: every row ends with status 0 and nothing on standard error.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string output;
    };
    // After x0 the values are 2 7 3 8 9 1 and x1 is due. Without fix, the wrong k0 leaves the sort
    // at pair 1, so the x1 after it is right: 5 of 7. With fix, x1 is made in its place and k2
    // comes next: 4 of 6. In the textbook row the wrong x1 turns 1 2 3 into 1 3 2, which is why x1
    // is expected in pass 2, where 3 stands before 2.
    const std::vector<Case> cases = {
        {{"--moves", "x0 k0 x1 k2 k3 x4 s", "7", "2", "3", "8", "9", "1"},
         "pass 1: x0 — right\n" + wrongKeep +
             "pass 1: x1 — right\npass 1: k2 — right\npass 1: k3 — right\npass 1: x4 — right\n" +
             wrongEnd + "right 5 of 7\n" + onePassDiagnosis},
        {{"--fix", "--moves", "x0,k0,k2,k3,x4,s", "7", "2", "3", "8", "9", "1"},
         "pass 1: x0 — right\n" + wrongKeep +
             "pass 1: k2 — right\npass 1: k3 — right\npass 1: x4 — right\n" + wrongEnd +
             "right 4 of 6\n" + onePassDiagnosis},
        {{"--json", "--moves", "x0 k0 x1 k2 k3 x4 s", "7", "2", "3", "8", "9", "1"},
         "{\"format\": 2, \"form\": \"both\",\n \"moves\": [\n"
         "  {\"move\": \"x0\", \"right\": true, \"expected\": \"x0\", \"takenBack\": false},\n"
         "  {\"move\": \"k0\", \"right\": false, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"x1\", \"right\": true, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"k2\", \"right\": true, \"expected\": \"k2\", \"takenBack\": false},\n"
         "  {\"move\": \"k3\", \"right\": true, \"expected\": \"k3\", \"takenBack\": false},\n"
         "  {\"move\": \"x4\", \"right\": true, \"expected\": \"x4\", \"takenBack\": false},\n"
         "  {\"move\": \"s\", \"right\": false, \"expected\": \"e\", \"takenBack\": false}\n ],\n"
         " \"right\": 5, \"made\": 7, \"takenBack\": 0, \"sorted\": false, \"diagnosis\": "
         "\"onePass\", \"tied\": "
         "[],\n"
         " \"telling\": {\"index\": 6, \"pass\": 1, \"move\": \"s\", \"rule\": \"s\", \"form\": "
         "\"e\",\n"
         "  \"clause\": \"endedAfterExchange\", \"pair\": null, \"values\": null, \"exchanged\": "
         "null,"
         " \"settledBy\": null, \"formPasses\": null},\n"
         " \"parting\": [1, 1, 1, 1, 2, 1]}\n"},
        {{"--fix", "--json", "--moves", "x0,k0,k2,k3,x4,s", "7", "2", "3", "8", "9", "1"},
         "{\"format\": 2, \"form\": \"both\",\n \"moves\": [\n"
         "  {\"move\": \"x0\", \"right\": true, \"expected\": \"x0\", \"takenBack\": false},\n"
         "  {\"move\": \"k0\", \"right\": false, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"k2\", \"right\": true, \"expected\": \"k2\", \"takenBack\": false},\n"
         "  {\"move\": \"k3\", \"right\": true, \"expected\": \"k3\", \"takenBack\": false},\n"
         "  {\"move\": \"x4\", \"right\": true, \"expected\": \"x4\", \"takenBack\": false},\n"
         "  {\"move\": \"s\", \"right\": false, \"expected\": \"e\", \"takenBack\": false}\n ],\n"
         " \"right\": 4, \"made\": 6, \"takenBack\": 0, \"sorted\": false, \"diagnosis\": "
         "\"onePass\", \"tied\": "
         "[],\n"
         " \"telling\": {\"index\": 5, \"pass\": 1, \"move\": \"s\", \"rule\": \"s\", \"form\": "
         "\"e\",\n"
         "  \"clause\": \"endedAfterExchange\", \"pair\": null, \"values\": null, \"exchanged\": "
         "null,"
         " \"settledBy\": null, \"formPasses\": null},\n"
         " \"parting\": [1, 1, 1, 1, 2, 1]}\n"},
        // The learner's line of the page made without the fix: from k2 on, each move is
        // judged where the k0 left the sort. Starting over after an exchange and stopping
        // after one pass each give 3 of the 6 moves: the two are tied, and neither is named.
        {{"--moves", "x0,k0,k2,k3,x4,s", "--json", "7", "2", "3", "8", "9", "1"},
         "{\"format\": 2, \"form\": \"both\",\n \"moves\": [\n"
         "  {\"move\": \"x0\", \"right\": true, \"expected\": \"x0\", \"takenBack\": false},\n"
         "  {\"move\": \"k0\", \"right\": false, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"k2\", \"right\": false, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"k3\", \"right\": true, \"expected\": \"k3\", \"takenBack\": false},\n"
         "  {\"move\": \"x4\", \"right\": true, \"expected\": \"x4\", \"takenBack\": false},\n"
         "  {\"move\": \"s\", \"right\": false, \"expected\": \"e\", \"takenBack\": false}\n ],\n"
         " \"right\": 3, \"made\": 6, \"takenBack\": 0, \"sorted\": false, \"diagnosis\": null, "
         "\"tied\": [\"onePass\", \"restartsAfterExchange\"],\n"
         " \"telling\": null,\n"
         " \"parting\": [2, 1, 1, 1, 1, 1]}\n"},
        {{"--moves",
          "k0 k1 k2 k3 k0 x1 k2 e k0 e s",
          "--form",
          "textbook",
          "--json",
          "1",
          "2",
          "3",
          "8",
          "9",
          "7"},
         "{\"format\": 2, \"form\": \"textbook\",\n \"moves\": [\n"
         "  {\"move\": \"k0\", \"right\": true, \"expected\": \"k0\", \"takenBack\": false},\n"
         "  {\"move\": \"k1\", \"right\": true, \"expected\": \"k1\", \"takenBack\": false},\n"
         "  {\"move\": \"k2\", \"right\": true, \"expected\": \"k2\", \"takenBack\": false},\n"
         "  {\"move\": \"k3\", \"right\": true, \"expected\": \"k3\", \"takenBack\": false},\n"
         "  {\"move\": \"k0\", \"right\": false, \"expected\": \"x4\", \"takenBack\": false},\n"
         "  {\"move\": \"x1\", \"right\": false, \"expected\": \"k1\", \"takenBack\": false},\n"
         "  {\"move\": \"k2\", \"right\": true, \"expected\": \"k2\", \"takenBack\": false},\n"
         "  {\"move\": \"e\", \"right\": false, \"expected\": \"k3\", \"takenBack\": false},\n"
         "  {\"move\": \"k0\", \"right\": true, \"expected\": \"k0\", \"takenBack\": false},\n"
         "  {\"move\": \"e\", \"right\": false, \"expected\": \"x1\", \"takenBack\": false},\n"
         "  {\"move\": \"s\", \"right\": false, \"expected\": \"k0\", \"takenBack\": false}\n ],\n"
         " \"right\": 6, \"made\": 11, \"takenBack\": 0, \"sorted\": false, \"diagnosis\": null, "
         "\"tied\": [],\n"
         " \"telling\": null,\n"
         " \"parting\": null}\n"},
        {{"--moves", "s", "--json"},
         "{\"format\": 2, \"form\": \"both\",\n \"moves\": [\n"
         "  {\"move\": \"s\", \"right\": true, \"expected\": \"s\", \"takenBack\": false}\n ],\n"
         " \"right\": 1, \"made\": 1, \"takenBack\": 0, \"sorted\": true, \"diagnosis\": null, "
         "\"tied\": [],\n"
         " \"telling\": null,\n"
         " \"parting\": null}\n"},
        {{"--moves", "x0,e,s", "2", "1"},
         "pass 1: x0 — right\npass 1: e — right\npass 2: s — right\nright 3 of 3\n"
         "your moves match the form both\n"},
        // u takes back the e: it stays judged and counted, and the next e is made in pass 1.
        {{"--moves", "x0 e u e s", "2", "1"},
         "pass 1: x0 — right\npass 1: e — right\npass 1: e — right\npass 2: s — right\n"
         "right 4 of 4, 1 taken back\nyour moves match the form both\n"},
        {{"--moves", "x0,e,k0", "2", "1"},
         "pass 1: x0 — right\npass 1: e — right\npass 2: k0 — the form ends the sort here: "
         "pass 2 exchanged nothing, so the values are in order\nright 2 of 3\n"
         "your moves match the form with the early end alone, which compares every pair in "
         "every pass: in pass 2 you compared [0] and [1], which pass 1 had already settled\n"},
        {{"--moves", "e", "1", "2"},
         "pass 1: e — the form keeps [0] and [1] here: 1 < 2, a pair already in order is kept\n"
         "right 0 of 1\nno idea fits at least half of your moves better than the form both, "
         "which gives 0 of 1; the first it does not is move 1, e in pass 1\n"},
    };
    // The second argument labels a failure, so each row needs at least two arguments. The input is
    // empty, which gives the row without values a sort of nothing, whose one right move is s.
    for (const Case& c : cases) {
        const Ran result = ran(c.arguments, "");
        EXPECT_EQ(result.status, 0) << c.arguments[1];
        EXPECT_EQ(result.output, c.output) << c.arguments[1];
        EXPECT_EQ(result.errors, "") << c.arguments[1];
    }
    // Under fix a wrong s ends nothing: the form's e is made in its place, and the sort goes
    // on to the learner's next s, in pass 2.
    const Ran fixed = ran({"--fix", "--moves", "x0 s s", "2", "1"}, "");
    EXPECT_EQ(fixed.status, 0) << fixed.errors;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the diagnosis line after the count open.
    EXPECT_EQ(fixed.output.rfind(
                  "pass 1: x0 — right\n" + wrongEnd + "pass 2: s — right\nright 2 of 3\n", 0),
              0U)
        << fixed.output;
}

// --moves-file reads the moves from a file, or from standard input for "-", as --moves
// takes them; a file that cannot be read is status 1, one that holds no move status 2.
TEST(Run, ReadsTheMovesOfAFile)
{
    const std::string folder = testing::TempDir();
    const std::string path = folder + "/moves_of_a_file.txt";
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the run opens it. The content mixes newlines, spaces and a comma, all
    // of which must separate moves.
    std::ofstream(path) << "x0\ne u\n e, s\n";
    // Five tokens give four judged lines, since u gets no line of its own. It undoes the end of
    // pass 1, so the second e is again in pass 1, and both count towards the 4.
    const std::string report = "pass 1: x0 — right\npass 1: e — right\npass 1: e — right\n"
                               "pass 2: s — right\nright 4 of 4, 1 taken back\n"
                               "your moves match the form both\n";
    const Ran fromFile = ran({"--moves-file", path, "2", "1"});
    EXPECT_EQ(fromFile.status, 0) << fromFile.errors;
    EXPECT_EQ(fromFile.output, report);
    const Ran fromInput = ran({"--moves-file=-", "2", "1"}, "x0 e u e s");
    EXPECT_EQ(fromInput.status, 0) << fromInput.errors;
    EXPECT_EQ(fromInput.output, report);
    EXPECT_EQ(fromInput.errors, "");
    // From a terminal, the run says how to end them, as it does for the values.
    const Ran typed = ran({"--moves-file", "-", "2", "1"}, "x0 e u e s\n", Streams::inputTerminal);
    EXPECT_EQ(typed.output, report);
    EXPECT_EQ(typed.errors,
              "bubble_trace: type the moves, then Ctrl-D on a line of its own to judge them\n");
    // Its moves are named where they stand in it, as those of --moves are.
    const Ran bad = ran({"--moves-file", "-", "2", "1"}, "x0\n  e q");
    // In the second line, two spaces put e at column 3 and q at column 5. The count of moves runs
    // on across lines, which makes q the third.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.errors,
              "bubble_trace: --moves, move 3, line 2, column 5: 'q' is not a move: a move is xI, "
              "kI, e, s or u\n");

    // `error` leaves out the program's name and the final newline, which the loop adds to each
    // row.
    struct Case {
        std::vector<std::string_view> arguments;
        Streams streams;
        int status;
        std::string error;
    };
    const std::string missing = folder + "/no_such_folder/moves.txt";
    const std::string empty = folder + "/moves_of_none.txt";
    // The file is not empty but holds only separators, so it must be refused for holding no move
    // and not for being unreadable.
    std::ofstream(empty) << " ,\n";
    // The first three rows cannot be read and give 1; the last two are read but hold nothing and
    // give 2. On Linux a folder can be opened for reading and fails at the first read, so its row
    // covers a later failure than the missing path does. The system's texts come from `strerror`,
    // so they follow the C library.
    const std::vector<Case> cases = {
        {{"--moves-file", missing, "1"},
         Streams::files,
         1,
         "cannot read '" + missing + "': " + std::strerror(ENOENT)},
        {{"--moves-file", folder, "1"},
         Streams::files,
         1,
         "cannot read '" + folder + "': " + std::strerror(EISDIR)},
        {{"--moves-file", "-", "1"},
         Streams::inputClosed,
         1,
         "cannot read standard input: " + std::string(std::strerror(EBADF))},
        {{"--moves-file", empty, "1"},
         Streams::files,
         2,
         "--moves-file '" + empty + "' holds no move"},
        {{"--moves-file", "-", "1"}, Streams::files, 2, "--moves-file '-' holds no move"},
    };
    for (const Case& c : cases) {
        const Ran result = ran(c.arguments, "", c.streams);
        EXPECT_EQ(result.status, c.status) << c.error;
        EXPECT_EQ(result.output, "") << c.error;
        EXPECT_EQ(result.errors, "bubble_trace: " + c.error + "\n");
    }
}

// A bad move is refused before anything is written: one line that names it and where it
// is, and status 2; so is a move that a fix's s left after the sort was over.
TEST(Run, RefusesABadMoveWithOneLineAndStatusTwo)
{
    // `input` is there for the row that gives no values as arguments: its single value, 5, comes
    // from standard input and has no pair at all, so even k0 is outside.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string input;
        std::string error;
    };
    // Two values have only pair 0, so x1 is outside. For 1 2 under fix, k0 is right and the form
    // then ends the sort, so whatever comes second is replaced by s and the third move is refused.
    // In "x0 u u" the first u takes back the only move and leaves none for the second. In "x0 s u"
    // the s ends the sort, wrong or not, and u cannot undo it.
    const std::vector<Case> cases = {
        {{"--moves", "x0 k0 q", "1", "2"},
         "",
         "--moves, move 3, column 7: 'q' is not a move: a move is xI, kI, e, s or u"},
        {{"--moves", "x0\n  X1", "1", "2"},
         "",
         "--moves, move 2, line 2, column 3: 'X1' is not a move: a move is xI, kI, e, s or u"},
        {{"--moves", "k0,x1", "1", "2"},
         "",
         "--moves, move 2, column 4: 'x1' names a pair outside the 2 values"},
        {{"--moves", "k0"},
         "5",
         "--moves, move 1, column 1: 'k0' names a pair outside the 1 value"},
        {{"--moves", "s e", "1", "2"},
         "",
         "--moves, move 2, column 3: 'e' comes after the sort is over"},
        {{"--fix", "--moves", "k0 k0 k0", "1", "2"},
         "",
         "--moves, move 3, column 7: 'k0' comes after the sort is over"},
        {{"--fix", "--moves", "k0 e x0", "1", "2"},
         "",
         "--moves, move 3, column 6: 'x0' comes after the sort is over"},
        {{"--moves", "x0 u u", "2", "1"},
         "",
         "--moves, move 3, column 6: 'u' has no move to take back"},
        {{"--fix", "--moves", "u", "2", "1"},
         "",
         "--moves, move 1, column 1: 'u' has no move to take back"},
        {{"--moves", "x0 s u", "2", "1"},
         "",
         "--moves, move 3, column 6: 'u' comes after the sort is over"},
    };
    for (const Case& c : cases) {
        const Ran result = ran(c.arguments, c.input);
        EXPECT_EQ(result.status, 2) << c.error;
        // Moves before the bad one may be right, yet none of their lines may appear: the whole
        // text has to be checked before the first line is written.
        EXPECT_EQ(result.output, "") << c.error;
        EXPECT_EQ(result.errors, "bubble_trace: " + c.error + "\n");
    }
}

}  // namespace
