/*
 * Runs the built program in a child process under many launch conditions and checks what it wrote
 * and how it ended. The parameterized test expects the same four lines, no errors and status 0
 * from each Launch in the list, so arguments, input, environment and kind of output must make no
 * difference. The two plain tests look at how the output is divided into writes and at what
 * happens when writing fails.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"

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

// The name of a Launch becomes the suffix of its test's name, so a new entry needs a unique one
// made of letters and digits alone.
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

TEST(Program, CarriesOnSilentlyWhenItsOutputFails)
{
    // Writing fails with EBADF on the closed descriptor and with ENOSPC on /dev/full; neither may
    // change the exit status or reach standard error.
    for (const Stdout output : {Stdout::closed, Stdout::full}) {
        const Outcome outcome = run(PROGRAM_PATH, {"Failing", {}, Stdin::text, output});

        EXPECT_EQ(outcome.errors, "");
        EXPECT_TRUE(outcome.exitedWith(0));
    }
}

}  // namespace
