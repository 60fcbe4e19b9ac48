#ifndef CHILD_PROCESS_H
#define CHILD_PROCESS_H

#include <ostream>
#include <string>
#include <vector>

// Running a built program as a user would: with chosen arguments, standard input,
// standard output and environment, and collecting what it wrote and how it ended.

// Stdin::text is a file that holds inputText; Stdin::pipe, a pipe that inputText is
// written into while the program runs; Stdin::directory, a directory, which cannot be read.
enum class Stdin { text, pipe, directory, closed };
// Stdout::readerGone is a pipe whose reading end is closed before the program starts.
enum class Stdout { file, pipe, terminal, packets, readerGone, closed, full };

struct Launch {
    std::string name;
    std::vector<std::string> arguments{};
    Stdin input = Stdin::text;
    Stdout output = Stdout::file;
    bool emptyEnvironment = false;
    std::string inputText{};                 // what standard input holds, for Stdin::text
    std::vector<std::string> environment{};  // added to the environment, NAME=value
    bool sigpipeIgnored = false;             // SIGPIPE ignored, so a write to a gone reader fails
    // Bytes a file may grow to (RLIMIT_FSIZE, with SIGXFSZ ignored), 0 for no limit; and,
    // for Stdout::file, how far into its file standard output starts (a hole before it), so
    // that a limit can fall within the output and still leave other files room.
    long fileSizeLimit = 0;
    long outputOffset = 0;
    bool newSession = false;  // in a session of its own, with no controlling terminal
};

void PrintTo(const Launch& launch, std::ostream* out);

struct Outcome {
    int status = -1;  // as waitpid gives it
    // Each chunk is what one read returned; on a packet socket, what one write sent.
    std::vector<std::string> chunks;
    std::string errors;

    std::string output() const;
    bool exitedWith(int code) const;
};

// run starts the program at path as launch says and waits for it to end.
Outcome run(const std::string& path, const Launch& launch);

#endif
