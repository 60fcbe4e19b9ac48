#ifndef PLAYER_H
#define PLAYER_H

#include <cstdio>
#include <string>

#include "core/trace_record.h"

// openPlayerKeys opens the terminal that the player reads its keys from, the controlling
// terminal, whatever standard input is. It returns nullptr, with message set, when
// standard output is not a terminal, when there is none to read, or when this build has
// no player.
std::FILE* openPlayerKeys(std::string& message);

// playSort takes over the terminal on standard output, reads the keys from keys (from
// openPlayerKeys), and replays record, which holds its passes, step by step until the user
// leaves: the player of bubble_trace --play. It draws with ncurses on the alternate screen
// with the cursor hidden, and restores the terminal on every way out: q or Ctrl-D (status
// 0), the end of the keys' input (0), SIGINT, SIGTERM, SIGHUP or SIGQUIT (the process then
// ends by that signal, as if it had not been caught), or a terminal it cannot use (status
// 2, as of bad usage, with message set). Esc leaves only the help or a step being typed.
// Ctrl-Z suspends it with the terminal restored, and fg brings it back redrawn. Left by a
// key it writes a line of the sort's totals on standard output; and where the learner made
// moves of their own (y), it writes the teacher's line of the last such sort there, on one
// line, whichever way it ends, a signal among them. colour is false for NO_COLOR.
int playSort(const TraceRecord& record, std::FILE* keys, bool colour, std::string& message);

#endif
