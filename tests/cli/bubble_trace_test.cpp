/*
 * Runs the built bubble_trace program as a child process and checks what a user would see: its
 * exit status, standard output, standard error and the files it writes. A test hands arguments and
 * input to trace, or fills in a Launch itself when it needs a special standard input, output or
 * environment; either way run returns an Outcome for the assertions to read. Status 0 stands for
 * success, 1 for input or output that failed in the system, and 2 for a request that the program
 * refuses. The expected figures follow from the sort in array_routines.h: a pass compares one pair
 * fewer than the pass before, and the first pass without an exchange is the last. Tests that need
 * a file of their own make a ScratchFolder, so none depends on what another left behind.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/worked_example.h"

namespace {

// What --play says where it cannot play: a build without ncurses refuses it first.
const char* const noPlayer =
    "--play: this bubble_trace was built without the terminal player, which needs ncurses "
    "(the Debian package libncurses-dev)\n";
// TRACE_HAS_PLAYER is fixed when the test is built, so it has to agree with the program under
// test. Both texts end with a newline, so the refusal table checks these messages to the end of
// their line.
const char* const playWithoutATerminal =
    TRACE_HAS_PLAYER ? "--play needs a terminal, and standard output is not one\n" : noPlayer;

using namespace std::string_literals;

// The short way to run the program, for tests that care only about arguments and input text. Tests
// that choose the kind of standard input or output, the environment, the session or the handling
// of SIGPIPE build a Launch and call run directly.
Outcome trace(const std::vector<std::string>& arguments, const std::string& input = "")
{
    Launch launch{"trace", arguments};
    launch.inputText = input;
    return run(TRACE_PATH, launch);
}

// Joins times copies of text; a count of 0 or less gives an empty string. The refusal table uses
// it to make 201 values, one more than the options that show every pass accept.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The last line of the output that starts with name, and the number after it.
std::int64_t total(const std::string& output, const std::string& name)
{
    // The newline in front ties the match to the start of a line, and the colon tells a total such
    // as "passes: 6" from the table row "passes   6", which has blanks after the name.
    const std::size_t at = output.rfind("\n" + name + ": ");
    // The 3 skips the newline, the colon and the blank around the name, and stoll stops at the
    // first character that is no digit. A missing total gives -1, which no real count can equal.
    return at == std::string::npos ? -1 : std::stoll(output.substr(at + name.size() + 3));
}

// Commas, blanks, tabs, blank lines and both kinds of line end must separate values equally well,
// and the report must be the same to the byte wherever the values came from. A "--" with nothing
// after it supplies no values, so standard input is still read.
TEST(BubbleTrace, ShowsTheWorkedExampleFromArgumentsOrStandardInput)
{
    const std::vector<Outcome> outcomes = {
        trace({"7", "2", "3", "8", "9", "1"}),
        trace({"7,2,3", "8", "9,1"}),
        trace({"--", "7", "2", "3", "8", "9", "1"}),
        trace({}, "7\n2\n3\n8\n9\n1\n"),
        trace({}, "7,2,3,8,9,1"),
        trace({}, "7\r\n2\r\n3\r\n\r\n8\t9 , 1\r\n"),
        trace({"--"}, "7 2 3 8 9 1"),
    };
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.output(), workedExample + workedExampleSummary);
        EXPECT_EQ(outcome.errors, "");
        EXPECT_TRUE(outcome.exitedWith(0));
    }
}

// A minus sign followed by digits is a value, while "-x" is refused as an unknown option. The last
// two values are the ends of the 32-bit range, and the plus sign is accepted but not printed back.
TEST(BubbleTrace, NegativeValuesNeedNoDoubleDash)
{
    const Outcome outcome = trace({"3", "-1", "2", "-2147483648", "+2147483647"});

    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.errors;
    EXPECT_NE(outcome.output().find("input: 3 -1 2 -2147483648 2147483647\n"), std::string::npos);
}

// No values at all is valid input, not a usage error. As bubbleSort makes one pass even on an
// empty array, the report has to show one pass with 0 comparisons rather than no pass.
TEST(BubbleTrace, AnEmptyInputIsTheEmptyArray)
{
    const Outcome outcome = trace({}, "");

    EXPECT_TRUE(outcome.exitedWith(0));
    EXPECT_NE(outcome.output().find("input: no values\n"), std::string::npos);
    EXPECT_NE(outcome.output().find("\n   1      0          0  |\n"), std::string::npos);
    EXPECT_NE(outcome.output().find("passes               1     1  1 + 0: there is no value\n"
                                    "comparisons          0     0  count - k for each pass k: 0\n"),
              std::string::npos)
        << outcome.output();
    EXPECT_EQ(total(outcome.output(), "passes"), 1);
    EXPECT_EQ(total(outcome.output(), "comparisons"), 0);
}

// Every bad token, bad option and bad use is one line on standard error that names it and
// where it is, with nothing at all on standard output and status 2.
TEST(BubbleTrace, RefusesBadInputWithOneLineAndStatusTwo)
{
    // The message is only the start of the expected line, without the "bubble_trace: " prefix, so
    // a row may leave out the rest of a long or variable text.
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    // This goes in through standard input because Linux does not accept a single argument of this
    // length.
    const std::string millionDigits(1000000, '1');
    const ScratchFolder scratch;
    // Columns count from 1: in "1,2,3x" the bad token starts at column 5. The row with a NUL byte
    // needs the s suffix, since a string made from a plain literal would end at that byte and hide
    // the rest of the input.
    const std::vector<Case> cases = {
        {{"5", "x", "3"}, "", "argument 2: 'x' is not a value"},
        {{"5", "1,2,3x"}, "", "argument 2, column 5: '3x' is not a value"},
        {{"2147483648"}, "", "argument 1: '2147483648' is out of range"},
        {{"-2147483649"}, "", "argument 1: '-2147483649' is out of range"},
        {{"--", "--steps"}, "", "argument 2: '--steps' is not a value"},
        {{"--stpes", "1"}, "", "argument 1: unknown option '--stpes'"},
        {{"-x"}, "", "argument 1: unknown option '-x'"},
        {{"3", "--color=sometimes"}, "", "argument 2: --color takes always, never or auto, not"},
        {{"1", "--svg"}, "", "argument 2: --svg needs a file name"},
        {{"--steps", "--summary", "1"}, "", "argument 2: --steps and --summary cannot be"},
        {{"--svg", "a.svg", "--svg=b.svg"}, "", "argument 3: --svg is given twice"},
        {{}, "1 2\n3 4 five\n", "line 2, column 5 of standard input: 'five' is not a value"},
        {{}, "1\r\n99999999999\r\n", "line 2, column 1 of standard input: '99999999999' is out"},
        {{}, "1 \0 2"s, "line 1, column 3 of standard input: '\\x00' is not a value"},
        {{}, "\xff\xfe", "line 1, column 1 of standard input: '\\xff\\xfe' is not a value"},
        {{}, "\x1b[2J", "line 1, column 1 of standard input: '\\x1b[2J' is not a value"},
        {{}, "7 " + millionDigits, "line 1, column 3 of standard input: '1111111111"},
        {{"--svg", scratch.path("never-written.svg")},
         repeated("1\n", 201),
         "--svg shows every pass of at most 200 values, and the input has 201"},
        {{"--html", scratch.path("never-written.html")},
         repeated("1\n", 201),
         "--html shows every pass of at most 200 values, and the input has 201"},
        {{"--json"}, repeated("1\n", 201), "--json shows every pass of at most 200 values"},
        {{"--html"}, "", "argument 1: --html needs a file name"},
        {{"--html=", "1"}, "", "argument 1: --html needs a file name\n"},
        {{"1", "--svg", ""}, "", "argument 2: --svg needs a file name\n"},
        {{"--html=a.html", "--html", "b.html"}, "", "argument 2: --html is given twice"},
        {{"--play", "1", "2"}, "", playWithoutATerminal},
        {{"--play"}, "1 2\n", playWithoutATerminal},
        {{"--play", "--json", "1"}, "", "argument 2: --play and --json cannot be used together\n"},
        {{"--steps", "--play"}, "", "argument 2: --play and --steps cannot be used together\n"},
        {{"--summary", "1", "--play"}, "", "argument 3: --play and --summary cannot be used"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = trace(c.arguments, c.input);
        EXPECT_TRUE(outcome.exitedWith(2)) << c.message;
        EXPECT_EQ(outcome.output(), "") << c.message;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the errors begin with the message.
        EXPECT_EQ(outcome.errors.rfind("bubble_trace: " + c.message, 0), 0U) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1)
            << outcome.errors.substr(0, 200);
        // Holds for the token of a million digits too, so a message has to shorten what it quotes.
        EXPECT_LT(outcome.errors.size(), 200U) << c.message;
    }
}

// Compares two runs on the same values, so the test needs no knowledge of the rest of the report.
// These eight values take six passes of 7, 6, 5, 4, 3 and 2 comparisons, so --steps adds 27 lines.
TEST(BubbleTrace, StepsAddExactlyOneLinePerComparison)
{
    const std::vector<std::string> values = {"5", "1", "4", "2", "8", "0", "3", "3"};
    std::vector<std::string> withSteps = {"--steps"};
    withSteps.insert(withSteps.end(), values.begin(), values.end());

    const Outcome plain = trace(values);
    const Outcome steps = trace(withSteps);

    const std::string a = plain.output();
    const std::string b = steps.output();
    // Stops the test when the total is missing or zero; otherwise the -1 from total would enter
    // the sum below.
    ASSERT_GT(total(b, "comparisons"), 0);
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'),
              std::count(a.begin(), a.end(), '\n') + total(b, "comparisons"));
}

// A value per line for 100,000 lines: the summary's totals are the predictions it prints.
TEST(BubbleTrace, SummarizesALongInputAsItsPredictionsSay)
{
    // The values start in order, from -50000 to 49999, and are only slightly disturbed, since a
    // full shuffle of 100,000 values would cost up to about five thousand million comparisons.
    std::vector<std::int32_t> values(100000);
    std::iota(values.begin(), values.end(), -50000);
    std::mt19937 random(11);
    for (int moves = 0; moves < 200; ++moves) {  // a few values out of place, a few passes
        // Leaving out the last 10 positions keeps i plus an offset of up to 9 inside the vector:
        // the largest i is 99989, and its partner is at most 99998. Each swap moves a value at
        // most 9 places, which keeps the number of passes small.
        const std::size_t i = random() % (values.size() - 10);
        std::swap(values[i], values[i + random() % 10]);
    }
    std::string input;
    for (const std::int32_t value : values) {
        input += std::to_string(value) + "\n";
    }

    const Outcome outcome = trace({"--summary"}, input);
    const std::string output = outcome.output();

    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.errors;
    // The length of the summary does not depend on the length of the input.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 11) << output;
    for (const std::string name : {"passes", "comparisons", "exchanges"}) {
        const std::string predictedAndMade = std::to_string(total(output, name));
        // The blank after the name finds the table row, not the total, which has a colon there.
        // The first two numbers of the row are the predicted and the counted figure, and both have
        // to equal the total.
        const std::size_t row = output.find(name + " ");
        ASSERT_NE(row, std::string::npos) << output;
        std::istringstream line(output.substr(row + name.size()));
        std::string predicted;
        std::string made;
        line >> predicted >> made;
        EXPECT_EQ(predicted, predictedAndMade) << name;
        EXPECT_EQ(made, predictedAndMade) << name;
    }
}

TEST(BubbleTrace, ColoursOnlyATerminalWithoutNoColor)
{
    // Each row pairs a kind of standard output and an environment with whether colour is expected.
    // A pipe and a file are tried with no variable set, so only the kind of output can explain
    // their plain text.
    struct Case {
        Stdout output;
        std::vector<std::string> environment;
        bool coloured;
    };
    const std::vector<Case> cases = {
        {Stdout::terminal, {}, true},
        {Stdout::terminal, {"NO_COLOR=1"}, false},
        {Stdout::terminal, {"NO_COLOR="}, true},
        {Stdout::pipe, {}, false},
        {Stdout::file, {}, false},
    };
    for (const Case& c : cases) {
        Launch launch{"colour", {"7", "2", "3", "8", "9", "1"}};
        launch.output = c.output;
        launch.environment = c.environment;
        const Outcome outcome = run(TRACE_PATH, launch);
        EXPECT_TRUE(outcome.exitedWith(0));
        // One escape character anywhere counts as coloured; the values and the plain report
        // contain none.
        EXPECT_EQ(outcome.output().find('\x1b') != std::string::npos, c.coloured);
    }
}

// An explicit --color wins over NO_COLOR, either way; --color=auto leaves it to NO_COLOR
// and the terminal.
TEST(BubbleTrace, ColorWinsOverNoColor)
{
    struct Case {
        std::string colour;
        Stdout output;
        std::vector<std::string> environment;
        bool coloured;
    };
    // A bare --color acts as --color=always. It stands right before the 7 in the arguments, so
    // status 0 also shows that the 7 is not taken for its setting.
    const std::vector<Case> cases = {
        {"--color=always", Stdout::terminal, {"NO_COLOR=1"}, true},
        {"--color", Stdout::pipe, {"NO_COLOR=1"}, true},
        {"--color=never", Stdout::terminal, {}, false},
        {"--color=auto", Stdout::terminal, {"NO_COLOR=1"}, false},
        {"--color=auto", Stdout::terminal, {}, true},
        {"--color=auto", Stdout::pipe, {}, false},
    };
    for (const Case& c : cases) {
        Launch launch{"colour", {c.colour, "7", "2", "3", "8", "9", "1"}};
        launch.output = c.output;
        launch.environment = c.environment;
        const Outcome outcome = run(TRACE_PATH, launch);
        EXPECT_TRUE(outcome.exitedWith(0)) << c.colour;
        EXPECT_EQ(outcome.output().find('\x1b') != std::string::npos, c.coloured) << c.colour;
    }
}

TEST(BubbleTrace, OutputThatCannotBeWrittenGivesStatusOne)
{
    // Three ways for a write to fail, each tried with the report, the help and the version, since
    // a failure has to be noticed whichever text was being written.
    for (const Stdout output : {Stdout::full, Stdout::closed, Stdout::readerGone}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"3", "1", "2"}, {"--help"}, {"--version"}}) {
            Launch launch{"failing", arguments};
            launch.output = output;
            // By default SIGPIPE would kill a program that writes to a pipe without a reader. With
            // the signal ignored the write fails with an error instead, and the program can report
            // it and exit with 1.
            launch.sigpipeIgnored = true;
            const Outcome outcome = run(TRACE_PATH, launch);
            EXPECT_TRUE(outcome.exitedWith(1)) << arguments[0];
            // The reason after the colon differs between the three outputs, so only the start is
            // compared.
            EXPECT_EQ(outcome.errors.rfind("bubble_trace: cannot write standard output: ", 0), 0U)
                << outcome.errors;
        }
    }
    struct FileCase {
        std::string file;
        std::string message;
    };
    // The first two paths fail when the file is opened, because their folder does not exist.
    // /dev/full opens normally and fails only when data is written, which is why its message says
    // "write" and not "create".
    const std::vector<FileCase> files = {
        {"/nonexistent/picture",
         "bubble_trace: cannot create '/nonexistent/picture': No such file or directory\n"},
        // Named whole, however long, its characters as they are, and a control escaped.
        {"/nonexistent/café/zażółć/" + std::string(100, 'd') + "/\x1b[2J.svg",
         "bubble_trace: cannot create '/nonexistent/café/zażółć/" + std::string(100, 'd') +
             "/\\x1b[2J.svg': No such file or directory\n"},
        {"/dev/full", "bubble_trace: cannot write '/dev/full': No space left on device\n"},
    };
    for (const std::string option : {"--svg", "--html", "--scorm"}) {
        for (const FileCase& c : files) {
            const Outcome outcome = trace({option, c.file, "3", "1", "2"});
            EXPECT_TRUE(outcome.exitedWith(1)) << option << " " << c.file;
            EXPECT_EQ(outcome.errors, c.message) << option;
        }
        // A picture that cannot be created stops the run before any of the report reaches standard
        // output.
        EXPECT_EQ(trace({option, "/nonexistent/picture", "1"}).output(), "");
    }
}

// A terminal on standard output but none to read the keys from: no controlling terminal.
TEST(BubbleTrace, PlayNeedsATerminalToReadTheKeysFrom)
{
    Launch launch{
        "NoControllingTerminal", {"--play", "3", "1", "2"}, Stdin::text, Stdout::terminal};
    // A new session starts without a controlling terminal, so opening /dev/tty fails even though
    // standard output is a terminal. That separates this refusal from the one for a standard
    // output that is no terminal.
    launch.newSession = true;
    const Outcome outcome = run(TRACE_PATH, launch);

    EXPECT_TRUE(outcome.exitedWith(2));
    EXPECT_EQ(outcome.errors,
              TRACE_HAS_PLAYER ? "bubble_trace: --play needs a terminal to read the keys from: "
                                 "/dev/tty: No such device or address\n"
                               : "bubble_trace: " + std::string(noPlayer));
    EXPECT_EQ(outcome.output(), "");
}

// With standard output closed, a picture file opened later must not take its place.
TEST(BubbleTrace, AClosedStandardOutputNeverLandsInThePicture)
{
    const ScratchFolder scratch;
    const std::string file = scratch.path("picture.svg");
    Launch launch{"closed", {"--svg", file, "3", "1", "2"}};
    // A newly opened file gets the lowest free descriptor. With descriptor 1 closed, the picture
    // could receive it, and the report meant for standard output would then be written into the
    // picture.
    launch.output = Stdout::closed;

    const Outcome outcome = run(TRACE_PATH, launch);

    EXPECT_TRUE(outcome.exitedWith(1));
    // Opening for reading never creates the file, so a null result shows that the program left no
    // picture behind.
    std::FILE* const picture = std::fopen(file.c_str(), "r");
    EXPECT_EQ(picture, nullptr);
    // A failed EXPECT does not end the test, so the file is closed if it does exist; fclose must
    // not be given a null pointer.
    if (picture != nullptr) {
        std::fclose(picture);
    }
}

// Input that cannot be read is never taken for the values read so far, nor for the moves
// of --moves-file -.
TEST(BubbleTrace, StandardInputThatCannotBeReadGivesStatusOne)
{
    struct Case {
        Stdin input;
        std::string reason;
    };
    // A closed descriptor fails as soon as it is used, while a directory can be opened but not
    // read. Each is tried with the values coming from standard input and then with the moves
    // coming from it.
    for (const Case& c :
         {Case{Stdin::closed, "Bad file descriptor"}, Case{Stdin::directory, "Is a directory"}}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{},
              std::vector<std::string>{"--moves-file", "-", "1", "2"}}) {
            Launch launch{"unreadable", arguments};
            launch.input = c.input;

            const Outcome outcome = run(TRACE_PATH, launch);

            EXPECT_TRUE(outcome.exitedWith(1)) << c.reason;
            EXPECT_EQ(outcome.output(), "");
            EXPECT_EQ(outcome.errors,
                      "bubble_trace: cannot read standard input: " + c.reason + "\n");
        }
    }
}

// Far more than one read's worth, from a file and through a pipe: every value arrives.
TEST(BubbleTrace, ReadsALongStandardInputToItsEnd)
{
    // The numbers take 1,688,895 digits and one separator each, 1,988,895 bytes in all, which is
    // above the 1 MiB asserted below. Ten values share a line, so both separators occur
    // throughout.
    const int count = 300000;
    std::string input;
    for (int value = 1; value <= count; ++value) {
        input += std::to_string(value) + (value % 10 == 0 ? "\n" : " ");
    }
    ASSERT_GT(input.size(), 1U << 20U);
    for (const Stdin kind : {Stdin::text, Stdin::pipe}) {
        Launch launch{"long", {"--summary"}};
        launch.input = kind;
        launch.inputText = input;

        const Outcome outcome = run(TRACE_PATH, launch);

        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.errors;
        // Ascending input needs one pass of count - 1 comparisons, here 299,999. A lost value, or
        // a number cut in two where one read ends and the next begins, would change that figure.
        EXPECT_EQ(total(outcome.output(), "comparisons"), count - 1);
    }
}

// Reads in binary, so line ends come back unchanged. A file that cannot be opened gives an empty
// string and no error, so a caller has to check for content before it trusts an upper limit on
// size.
std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Writes one value a line and includes both ends; a last below first gives an empty text.
std::string valuesFrom(int first, int last)
{
    std::string text;
    for (int value = first; value <= last; ++value) {
        text += std::to_string(value) + "\n";
    }
    return text;
}

// Checks the start, one step and the end of the record instead of its whole text. The step [4, 5,
// 9, 1, true] is the end of the first pass, where 9 has been carried to place 4 and is exchanged
// with the 1 at place 5.
TEST(BubbleTrace, JsonTakesThePlaceOfTheReport)
{
    const Outcome full = trace({"--json", "7", "2", "3", "8", "9", "1"});
    EXPECT_TRUE(full.exitedWith(0)) << full.errors;
    EXPECT_EQ(
        full.output().rfind("{\"format\": 2, \"count\": 6,\n \"input\": [7, 2, 3, 8, 9, 1],", 0),
        0U)
        << full.output();
    EXPECT_NE(full.output().find("[4, 5, 9, 1, true]"), std::string::npos);
    EXPECT_EQ(full.output().find("passes: 6"), std::string::npos);
    // The 1 starts in the last of six places and moves down one place a pass, so five passes
    // exchange and a sixth, with no pair left, ends the sort: 5 + 4 + 3 + 2 + 1 + 0 = 15
    // comparisons.
    const std::string totals =
        "\"totals\": {\"passes\": 6, \"comparisons\": 15, \"exchanges\": 7}}\n";
    EXPECT_EQ(full.output().substr(full.output().size() - totals.size()), totals);

    // The summary has no limit, and leaves out the passes.
    const Outcome summary = trace({"--json", "--summary"}, valuesFrom(1, 5000));
    EXPECT_TRUE(summary.exitedWith(0)) << summary.errors;
    EXPECT_NE(summary.output().find("\"count\": 5000,"), std::string::npos);
    EXPECT_EQ(summary.output().find("\"passes\": ["), std::string::npos);
    EXPECT_NE(summary.output().find("\"totals\": {\"passes\": 1, \"comparisons\": 4999,"),
              std::string::npos);
}

// A learner's line replayed by the program: the moves from the command line, the values
// from standard input or the arguments, and the line the page would give with its fix;
// past 200 values too, since nothing is recorded.
TEST(BubbleTrace, JudgesALearnersMovesFromTheCommandLine)
{
    // The first pass over these values exchanges pairs 0, 1 and 4 and keeps 2 and 3, and a second
    // pass is still due. So x0, k2, k3 and x4 are right, while k0 and the early s are not: 4 of 6.
    // Wrong moves are a result, not an error, and the status stays 0.
    const Outcome judged =
        trace({"--fix", "--form", "both", "--moves", "x0,k0,k2,k3,x4,s"}, "7 2 3 8 9 1\n");
    EXPECT_TRUE(judged.exitedWith(0)) << judged.errors;
    EXPECT_NE(judged.output().find("\npass 1: k2 — right\n"), std::string::npos) << judged.output();
    EXPECT_NE(judged.output().find("\nright 4 of 6\nyour moves match stopping after one pass"),
              std::string::npos)
        << judged.output();
    EXPECT_EQ(judged.errors, "");

    // Blanks separate moves as well as commas do. The values are in order already, so keeping the
    // first two pairs is right, and the array counts as sorted after only two moves.
    const Outcome many = trace({"--json", "--moves", "k0 k1"}, valuesFrom(1, 300));
    EXPECT_TRUE(many.exitedWith(0)) << many.errors;
    EXPECT_NE(many.output().find("\"right\": 2, \"made\": 2, \"takenBack\": 0, \"sorted\": true"),
              std::string::npos);

    // Two values have only pair 0, so x9 cannot be judged and the whole line is refused with
    // status 2. Nothing is printed for the valid x0 before it.
    const Outcome refused = trace({"--moves", "x0 x9", "1", "2"});
    EXPECT_TRUE(refused.exitedWith(2));
    EXPECT_EQ(refused.output(), "");
    EXPECT_EQ(refused.errors,
              "bubble_trace: --moves, move 2, column 4: 'x9' names a pair outside the 2 "
              "values\n");
}

// The page is one file: its own style and script, the record with its passes packed, the
// sort's code as the header has it, and a policy that
// lets nothing else in.
TEST(BubbleTrace, WritesAPageThatHoldsEverythingItShows)
{
    const ScratchFolder scratch;
    const std::string file = scratch.path("page.html");
    const std::vector<std::string> values = {"7", "2", "3", "8", "9", "1"};
    std::vector<std::string> arguments = {"--html", file};
    arguments.insert(arguments.end(), values.begin(), values.end());

    const Outcome outcome = trace(arguments);
    const std::string page = contentsOf(file);

    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.errors;
    EXPECT_EQ(outcome.output(), workedExample + workedExampleSummary);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_EQ(page.find("{{"), std::string::npos);
    EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'sha256-"), std::string::npos);
    // Each list has one entry for each of the six passes, and the bound falls from 5 to 0 exactly
    // as in bubbleSort.
    EXPECT_NE(page.find("<script type=\"application/json\" id=\"trace\">{\"format\": 2, "
                        "\"count\": 6,\n \"input\": [7, 2, 3, 8, 9, 1],\n \"packedPasses\": {\n  "
                        "\"bound\": [5,4,3,2,1,0],\n  "
                        "\"settledFrom\": [5,4,3,2,1,0],\n  "
                        "\"exchangedBits\": [\"y\",\"E\",\"I\",\"Q\",\"g\",\"\"]},"),
              std::string::npos);
    EXPECT_NE(page.find("\"totals\": {\"passes\": 6, \"comparisons\": 15, \"exchanges\": 7}}\n"
                        "</script>"),
              std::string::npos);
    // The expected listing is cut from the header itself, from the comment on bubblePass to the
    // last closing brace that ends a line, which leaves out the include guard. Rewording the start
    // of that comment breaks the search, and substr then throws.
    std::string header = contentsOf(SORT_HEADER);
    header = header.substr(header.find("// bubblePass "));
    header.resize(header.rfind("}\n") + 1);
    // Without the marks of the lines that the code pane lights.
    header = std::regex_replace(header, std::regex(" +// pane: [a-z]+\n"), "\n");
    std::string escaped;
    for (const char c : header) {
        // Each character is replaced on its own, so the ampersand of an inserted "&lt;" is not
        // escaped a second time.
        escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    EXPECT_NE(page.find("<code>" + escaped + "\n</code>"), std::string::npos);
    // Both schemes are listed because "http:" does not occur inside "https:".
    for (const std::string outside : {"http:", "https:", "src=", "href=", "<link", "@import"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
}

// The largest pages there are, 200 values of ten digits and a sign, in a random order and
// in the order that exchanges every pair, are under 200 KiB, the module and the script
// included.
TEST(BubbleTrace, APageOfTwoHundredValuesIsUnder200KiB)
{
    const ScratchFolder scratch;
    const std::string file = scratch.path("largest_page.html");
    // The seed fixes the generator, but the standard leaves the distribution's method open, so
    // another standard library may draw other values.
    std::mt19937 random(200);
    std::uniform_int_distribution<std::int32_t> tenDigits(-2147483647, -1000000000);
    std::string shuffled;
    std::string descending;
    for (int i = 0; i < 200; ++i) {
        shuffled += std::to_string(tenDigits(random)) + "\n";
        // The last value is -1000000000 - 199 * 5000000 = -1995000000, which still has ten digits
        // and fits in 32 bits. The values fall strictly, so every comparison leads to an exchange,
        // 19,900 in all.
        descending += std::to_string(-1000000000 - i * 5000000) + "\n";
    }
    // Both runs write the same path, so each page is read before the next run replaces it.
    for (const std::string& text : {shuffled, descending}) {
        const Outcome outcome = trace({"--summary", "--html", file}, text);
        const std::string page = contentsOf(file);

        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.errors;
        EXPECT_LT(page.size(), 200U << 10U);
        // A missing page reads as an empty string and would pass the upper limit, so a lower one
        // is needed too.
        EXPECT_GT(page.size(), 20000U);
    }
}

// The "x" would be refused as a value, yet --help still succeeds with nothing on standard error.
// Only the beginning of the help is compared, so options can be added after it; the version line
// has to match completely.
TEST(BubbleTrace, HelpAndVersionGoToStandardOutput)
{
    const Outcome help = trace({"--help", "x"});
    EXPECT_TRUE(help.exitedWith(0));
    EXPECT_EQ(
        help.output().rfind("Usage: bubble_trace [--steps | --summary] [--json] [--svg FILE]", 0),
        0U);
    EXPECT_EQ(help.errors, "");

    const Outcome version = trace({"--version"});
    EXPECT_TRUE(version.exitedWith(0));
    EXPECT_EQ(version.output(), "bubble_trace " TRACE_VERSION "\n");
}

}  // namespace
