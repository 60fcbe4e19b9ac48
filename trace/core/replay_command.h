#ifndef REPLAY_COMMAND_H
#define REPLAY_COMMAND_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/moves.h"
#include "core/sort_forms.h"

// The line for the teacher: the command that replays a learner's sort of values.

// The bytes that Linux takes in one argument, its terminating zero byte included
// (MAX_ARG_STRLEN, 32 pages of 4 KiB): a longer one fails to exec with E2BIG.
constexpr std::size_t longestArgument = 131072;

// replayCommand is the bubble_trace command that judges moves on values against form as
// the page and the player made them: with --fix where each wrong move was followed by the
// form's (fix), "bubble_trace --fix --form both --moves 'x0 x1 k2 e s' 7 2 3 8 9 1", and
// without it where a wrong move stood as made. The moves, each u where it was given, as
// formatMove writes them one blank apart, hold only x, k, e, s, u, digits and blanks, so
// single quotes keep them one argument in any POSIX shell; a negative value such as -3 reads
// as a value on bubble_trace's command line, so the values follow as they are. Where the
// moves would not fit in one argument (longestArgument), the shell's builtin printf writes
// them into bubble_trace's standard input, which execs no program with them: "printf %s
// 'x0 ...' | bubble_trace --form textbook --moves-file - 7 2 ...", one line still; a sort of
// no values reads its values from standard input, so it keeps --moves. The line holds no
// backslash and no double quote, so that JSON carries it unescaped. moves should hold at
// least one move: the command line refuses a --moves without any.
std::string replayCommand(SortForm form, const std::vector<Move>& moves,
                          const std::vector<std::int32_t>& values, bool fix);

#endif
