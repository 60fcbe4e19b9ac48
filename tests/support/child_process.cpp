/*
 * Starts a program in a forked child with the descriptors, environment, signal settings and limits
 * that a Launch asks for, then gathers its status and output in an Outcome. run opens the input
 * and output, forks, closes its own copies of the child's ends, waits, and only then reads.
 * Temporary files collect the errors and any file output, while pipes, packet sockets and
 * terminals are read from the parent's end. As reading starts after the child has ended, output to
 * those must fit in the kernel's buffer.
 */
#include "support/child_process.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

void PrintTo(const Launch& launch, std::ostream* out)
{
    *out << launch.name;
}

std::string Outcome::output() const
{
    std::string all;
    for (const std::string& chunk : chunks) {
        all += chunk;
    }
    return all;
}

bool Outcome::exitedWith(int code) const
{
    // WEXITSTATUS has a meaning only after WIFEXITED, so a child ended by a signal matches no code
    // at all.
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

namespace {

std::vector<std::string> readChunks(int fd)
{
    std::vector<std::string> chunks;
    char buffer[4096];
    // The loop ends on 0, the end of file of a pipe or socket, and on -1, which is how Linux
    // reports that the other side of a terminal has closed.
    for (ssize_t n = read(fd, buffer, sizeof buffer); n > 0; n = read(fd, buffer, sizeof buffer)) {
        chunks.emplace_back(buffer, static_cast<std::size_t>(n));
    }
    return chunks;
}

std::string readFile(std::FILE* file)
{
    // The child writes through a descriptor that shares this file's offset, which therefore stands
    // after its output. Reading from the start also takes in any hole left by outputOffset, as
    // '\0' characters.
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
        // SOCK_SEQPACKET keeps the boundaries between writes, so one read returns one write,
        // provided it fits the 4096 bytes of readChunks' buffer.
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
    case Stdout::readerGone:
        EXPECT_EQ(pipe(ends), 0);
        // No other process has a copy of this end yet, so the program's first write already finds
        // no reader.
        close(ends[0]);
        return ends[1];
    case Stdout::full:
        return open("/dev/full", O_WRONLY);
    case Stdout::closed:
        return -1;
    }
    return -1;
}

// Opens what the program's standard input is to be, for any kind but Stdin::closed, and
// for Stdin::pipe starts a process that writes text into it. Returns the descriptor the
// child gets as 0 and sets writer to that process (-1 for none).
int openStdin(Stdin kind, const std::string& text, std::FILE* file, pid_t& writer)
{
    writer = -1;
    int ends[2];
    switch (kind) {
    case Stdin::text:
        std::fwrite(text.data(), 1, text.size(), file);
        // Rewinding also flushes the buffered text to the file and sets the offset the child
        // shares back to 0; otherwise the child would start at the end.
        std::rewind(file);
        return fileno(file);
    case Stdin::pipe:
        EXPECT_EQ(pipe(ends), 0);
        writer = fork();
        if (writer == 0) {
            // With its own copy of the reading end open, the writer could block for good on a full
            // pipe after the program has gone.
            close(ends[0]);
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t n = write(ends[1], text.data() + done, text.size() - done);
                if (n <= 0) {
                    // _exit leaves without running the test program's exit handlers or flushing
                    // the buffers copied by fork.
                    _exit(1);
                }
                done += static_cast<std::size_t>(n);
            }
            _exit(0);
        }
        // The program sees the end of its input only when each copy of the writing end is closed,
        // this one included.
        close(ends[1]);
        return ends[0];
    case Stdin::directory:
        return open("/", O_RDONLY | O_DIRECTORY);
    case Stdin::closed:
        return -1;
    }
    return -1;
}

}  // namespace

Outcome run(const std::string& path, const Launch& launch)
{
    std::FILE* inFile = std::tmpfile();
    pid_t writer = -1;
    // The input comes before the output so that the writer process, forked in here, inherits no
    // end of the output pipe.
    const int childIn = openStdin(launch.input, launch.inputText, inFile, writer);
    std::FILE* outFile = std::tmpfile();
    std::FILE* errFile = std::tmpfile();
    int parentEnd = -1;
    const int childOut = openStdout(launch.output, outFile, parentEnd);
    std::fseek(outFile, launch.outputOffset, SEEK_SET);

    std::vector<std::string> words = {path};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        // The pointers are taken once words is complete, since growing it would move the strings
        // they point into.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // The launch's own variables go first because getenv commonly returns the first match, so they
    // win over inherited ones of the same name. They are passed even when emptyEnvironment leaves
    // the rest out.
    std::vector<std::string> variables = launch.environment;
    for (char** variable = environ; !launch.emptyEnvironment && *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (childIn < 0) {
            close(STDIN_FILENO);
        } else {
            dup2(childIn, STDIN_FILENO);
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
        // An ignored signal stays ignored across execve, so the default is set explicitly in case
        // the test runner itself ignores SIGPIPE.
        std::signal(SIGPIPE, launch.sigpipeIgnored ? SIG_IGN : SIG_DFL);
        if (launch.newSession) {
            setsid();
        }
        if (launch.fileSizeLimit > 0) {
            // A write past the limit then fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const auto limit = static_cast<rlim_t>(launch.fileSizeLimit);
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        execve(path.c_str(), argv.data(), environment.data());
        // Reached only when execve fails; 127 is also what a shell returns for a command it cannot
        // find.
        _exit(127);
    }

    // readChunks would never meet the end of the output while the parent held this copy. The
    // temporary file's descriptor stays open, as it is read below and closed by fclose.
    if (childOut >= 0 && childOut != fileno(outFile)) {
        close(childOut);
    }
    if (childIn >= 0 && childIn != fileno(inFile)) {
        close(childIn);
    }
    Outcome outcome;
    waitpid(child, &outcome.status, 0);
    if (writer > 0) {
        waitpid(writer, nullptr, 0);
    }
    if (parentEnd >= 0) {
        outcome.chunks = readChunks(parentEnd);
        close(parentEnd);
    } else {
        // Without a parent's end there is exactly one chunk, an empty string when nothing went to
        // the file, as for Stdout::closed and Stdout::full.
        outcome.chunks = {readFile(outFile)};
    }
    outcome.errors = readFile(errFile);
    std::fclose(inFile);
    std::fclose(outFile);
    std::fclose(errFile);
    return outcome;
}
