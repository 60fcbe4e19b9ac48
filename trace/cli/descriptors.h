#ifndef DESCRIPTORS_H
#define DESCRIPTORS_H

#include <array>

#include "cli/run.h"

// What the program's process holds of POSIX: its descriptors 0, 1 and 2, and whether
// they are terminals. The rest of the command line sees them only as a Console.

// The standard descriptors, 0 to 2, each true when it was closed at the start.
using ClosedDescriptors = std::array<bool, 3>;

// holdClosedStandardDescriptors holds each closed standard descriptor open on /dev/null
// and tells which were closed. A file opened while 0, 1 or 2 is closed would be given its
// number, and what is meant for standard output would land in that file; call it first.
ClosedDescriptors holdClosedStandardDescriptors();

// standardConsole is the process's standard input, output and error as run uses them,
// a closed one absent, with the terminals and the environment's NO_COLOR.
Console standardConsole(const ClosedDescriptors& closed);

#endif
