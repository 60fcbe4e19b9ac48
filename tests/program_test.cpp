#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

const std::string expectedOutput = "The unsorted values are:\n"
                                   "7 2 3 8 9 1 \n"
                                   "The sorted values are:\n"
                                   "1 2 3 7 8 9 \n";

enum class Stdin { empty, closed };
enum class Stdout { file, pipe, terminal, packets, closed, full };

struct Launch {
    std::string name;
    std::vector<std::string> arguments;
    Stdin input = Stdin::empty;
    Stdout output = Stdout::file;
    bool emptyEnvironment = false;
};

void PrintTo(const Launch& launch, std::ostream* out)
{
    *out << launch.name;
}

struct Outcome {
    int status = -1;
    // Each chunk is what one read returned; on a packet socket, what one write sent.
    std::vector<std::string> chunks;
    std::string errors;

    std::string output() const
    {
        std::string all;
        for (const std::string& chunk : chunks) {
            all += chunk;
        }
        return all;
    }
};

std::vector<std::string> readChunks(int fd)
{
    std::vector<std::string> chunks;
    char buffer[4096];
    for (ssize_t n = read(fd, buffer, sizeof buffer); n > 0; n = read(fd, buffer, sizeof buffer)) {
        chunks.emplace_back(buffer, static_cast<std::size_t>(n));
    }
    return chunks;
}

std::string readFile(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// Opens what the program's standard output is to be. Returns the descriptor the child
// gets as 1 (-1 for none) and sets parentEnd to the one the parent reads (-1 for none).
int openStdout(Stdout kind, std::FILE* file, int& parentEnd)
{
    parentEnd = -1;
    int ends[2];
    switch (kind) {
    case Stdout::file:
        return fileno(file);
    case Stdout::pipe:
        EXPECT_EQ(pipe(ends), 0);
        parentEnd = ends[0];
        return ends[1];
    case Stdout::packets:
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        parentEnd = ends[0];
        return ends[1];
    case Stdout::terminal: {
        parentEnd = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(parentEnd, 0);
        EXPECT_EQ(grantpt(parentEnd), 0);
        EXPECT_EQ(unlockpt(parentEnd), 0);
        const int terminal = open(ptsname(parentEnd), O_RDWR | O_NOCTTY);
        termios settings{};
        tcgetattr(terminal, &settings);
        cfmakeraw(&settings);  // so that the bytes arrive as written
        tcsetattr(terminal, TCSANOW, &settings);
        return terminal;
    }
    case Stdout::full:
        return open("/dev/full", O_WRONLY);
    case Stdout::closed:
        return -1;
    }
    return -1;
}

Outcome run(const Launch& launch)
{
    std::FILE* outFile = std::tmpfile();
    std::FILE* errFile = std::tmpfile();
    int parentEnd = -1;
    const int childOut = openStdout(launch.output, outFile, parentEnd);

    std::vector<std::string> words = {PROGRAM_PATH};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_RDONLY);
        if (launch.input == Stdin::closed) {
            close(STDIN_FILENO);
        } else {
            dup2(devNull, STDIN_FILENO);
        }
        if (childOut < 0) {
            close(STDOUT_FILENO);
        } else {
            dup2(childOut, STDOUT_FILENO);
        }
        dup2(fileno(errFile), STDERR_FILENO);
        if (parentEnd >= 0) {
            close(parentEnd);
        }
        char* noEnvironment[] = {nullptr};
        execve(PROGRAM_PATH, argv.data(), launch.emptyEnvironment ? noEnvironment : environ);
        _exit(127);
    }

    if (childOut >= 0 && childOut != fileno(outFile)) {
        close(childOut);
    }
    Outcome outcome;
    waitpid(child, &outcome.status, 0);
    if (parentEnd >= 0) {
        outcome.chunks = readChunks(parentEnd);
        close(parentEnd);
    } else {
        outcome.chunks = {readFile(outFile)};
    }
    outcome.errors = readFile(errFile);
    std::fclose(outFile);
    std::fclose(errFile);
    return outcome;
}

class ProgramTest : public testing::TestWithParam<Launch> {};

TEST_P(ProgramTest, PrintsTheFourLinesAndExitsWithZero)
{
    const Outcome outcome = run(GetParam());

    EXPECT_EQ(outcome.output(), expectedOutput);
    EXPECT_EQ(outcome.errors, "");
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0);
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
                    Launch{"EmptyEnvironment", {}, Stdin::empty, Stdout::file, true},
                    Launch{"ToAPipe", {}, Stdin::empty, Stdout::pipe},
                    Launch{"ToATerminal", {}, Stdin::empty, Stdout::terminal}),
    [](const testing::TestParamInfo<Launch>& testCase) { return testCase.param.name; });

// On a packet socket each write arrives as one packet: the headings are not flushed on
// their own, and each line of values is flushed once, after its newline.
TEST(Program, WritesEachHeadingAndItsValuesInOneFlush)
{
    const Outcome outcome = run({"Packets", {}, Stdin::empty, Stdout::packets});

    const std::vector<std::string> writes = {
        "The unsorted values are:\n7 2 3 8 9 1 \n",
        "The sorted values are:\n1 2 3 7 8 9 \n",
    };
    EXPECT_EQ(outcome.chunks, writes);
}

TEST(Program, CarriesOnSilentlyWhenItsOutputFails)
{
    for (const Stdout output : {Stdout::closed, Stdout::full}) {
        const Outcome outcome = run({"Failing", {}, Stdin::empty, output});

        EXPECT_EQ(outcome.errors, "");
        ASSERT_TRUE(WIFEXITED(outcome.status));
        EXPECT_EQ(WEXITSTATUS(outcome.status), 0);
    }
}

}  // namespace
