#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "support/child_process.h"

namespace {

const std::string expectedOutput = "The unsorted values are:\n"
                                   "7 2 3 8 9 1 \n"
                                   "The sorted values are:\n"
                                   "1 2 3 7 8 9 \n";

class ProgramTest : public testing::TestWithParam<Launch> {};

TEST_P(ProgramTest, PrintsTheFourLinesAndExitsWithZero)
{
    const Outcome outcome = run(PROGRAM_PATH, GetParam());

    EXPECT_EQ(outcome.output(), expectedOutput);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_TRUE(outcome.exitedWith(0));
}

std::vector<std::string> manyArguments()
{
    const int count = 1000;
    std::vector<std::string> arguments;
    arguments.reserve(count);
    for (int i = 0; i < count; ++i) {
        arguments.push_back("argument-" + std::to_string(i));
    }
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Launches, ProgramTest,
    testing::Values(Launch{"Plain", {}},
                    Launch{"Arguments",
                           {"--help", "-v", "", "two words", "9 8 7", "\xc3\xa9\xe2\x82\xac"}},
                    Launch{"ManyArguments", manyArguments()},
                    Launch{"StdinClosed", {}, Stdin::closed},
                    Launch{"EmptyEnvironment", {}, Stdin::text, Stdout::file, true},
                    Launch{"ToAPipe", {}, Stdin::text, Stdout::pipe},
                    Launch{"ToATerminal", {}, Stdin::text, Stdout::terminal}),
    [](const testing::TestParamInfo<Launch>& testCase) { return testCase.param.name; });

// On a packet socket each write arrives as one packet: the headings are not flushed on
// their own, and each line of values is flushed once, after its newline.
TEST(Program, WritesEachHeadingAndItsValuesInOneFlush)
{
    const Outcome outcome = run(PROGRAM_PATH, {"Packets", {}, Stdin::text, Stdout::packets});

    const std::vector<std::string> writes = {
        "The unsorted values are:\n7 2 3 8 9 1 \n",
        "The sorted values are:\n1 2 3 7 8 9 \n",
    };
    EXPECT_EQ(outcome.chunks, writes);
}

// Output that is lost still runs every step, and then, once, costs one line on standard
// error that says why, and status 1.
TEST(Program, SaysOnceWhyItsOutputWasLostAndExitsWithOne)
{
    struct Case {
        Stdout output;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {Stdout::closed, "Bad file descriptor"},
        {Stdout::full, "No space left on device"},
        {Stdout::readerGone, "Broken pipe"},
    };
    for (const Case& c : cases) {
        Launch launch{"Failing", {}, Stdin::text, c.output};
        launch.sigpipeIgnored = true;
        const Outcome outcome = run(PROGRAM_PATH, launch);

        EXPECT_EQ(outcome.errors, "sorting_demo: cannot write standard output: " + c.reason + "\n");
        EXPECT_TRUE(outcome.exitedWith(1)) << c.reason;
    }
}

// A file that takes the first three lines and part of the fourth: the failure comes only
// with the last write, so it is seen only by a check made after the last line. The output
// starts a mebibyte into its file, so that the limit leaves room for any other file the
// process writes (the coverage build's data, say).
TEST(Program, SeesAFailureOfItsLastLine)
{
    const long offset = 1L << 20;
    const auto fits = expectedOutput.size() - 4;
    Launch launch{"Limited", {}, Stdin::text, Stdout::file};
    launch.outputOffset = offset;
    launch.fileSizeLimit = offset + static_cast<long>(fits);
    const Outcome outcome = run(PROGRAM_PATH, launch);

    EXPECT_EQ(outcome.output().substr(static_cast<std::size_t>(offset)),
              expectedOutput.substr(0, fits));
    EXPECT_EQ(outcome.errors, "sorting_demo: cannot write standard output: File too large\n");
    EXPECT_TRUE(outcome.exitedWith(1));
}

// Like any program, it is ended by SIGPIPE when its reader has gone and the signal is not
// ignored.
TEST(Program, IsEndedBySigpipeWhenItsReaderHasGone)
{
    const Outcome outcome = run(PROGRAM_PATH, {"Gone", {}, Stdin::text, Stdout::readerGone});

    EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGPIPE);
    EXPECT_EQ(outcome.errors, "");
}

}  // namespace
