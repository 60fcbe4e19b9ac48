#ifndef RUN_H
#define RUN_H

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

// bubble_trace's run: it sorts the user's values with the demonstration's bubble sort and
// shows every pass. Standard output carries the report alone; a problem is one line on
// standard error, and the exit status says which kind.

// The exit status of input that cannot be read or output that cannot be written.
constexpr int exitInputOutputFailed = 1;
// The exit status of bad input or usage.
constexpr int exitBadUsage = 2;

// A way the run ends early: its exit status and the line that says why, or nothing where
// the run has said it already.
struct Failure {
    int status = 0;
    std::string message;
};

// Where a run reads its values and writes what it shows: the process's standard streams
// (standardConsole), or a test's. A stream that is absent was closed.
struct Console {
    std::FILE* input = nullptr;
    bool inputIsTerminal = false;  // the run then says how to end the values
    std::ostream* output = nullptr;
    bool outputIsTerminal = false;   // the report is then coloured, if colour is allowed
    std::ostream* errors = nullptr;  // never absent
    bool colourAllowed = true;       // false when NO_COLOR asks for none
};

// run does what options ask, in order: read the moves of --moves-file (from console.input
// for "-"), read the values (from console.input when options hold none), refuse what is
// over the limit, open the files, write the report or the JSON to console.output, write the
// files, and play. It returns why it ended early, if it did;
// nothing but the prompt for the values, or for the moves, goes to console.errors.
std::optional<Failure> run(Options& options, const Console& console);

// runCommandLine reads arguments, the program's name not among them, runs them, and
// returns the exit status: 0, or a failure's, whose message it writes to console.errors
// as one line that starts "bubble_trace: ".
int runCommandLine(const std::vector<std::string_view>& arguments, const Console& console);

// readAll appends what stream holds to its end to text, and tells whether it was read
// without an error. A short read ends it: at a terminal, one Ctrl-D on a line of its own
// ends the values, as it ends cat's input, where another read would wait for a second one.
bool readAll(std::FILE* stream, std::string& text);

#endif
