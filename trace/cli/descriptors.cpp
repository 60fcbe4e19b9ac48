#include "cli/descriptors.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

ClosedDescriptors holdClosedStandardDescriptors()
{
    ClosedDescriptors closed{};
    for (int fd = 0; fd < 3; ++fd) {
        // F_GETFD fails with EBADF or not at all: errno == EBADF is never false.
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {  // GCOVR_EXCL_BR_LINE
            closed[static_cast<std::size_t>(fd)] = true;
            // The lowest free number is fd itself, since the ones below are open by now.
            // GCOVR_EXCL_START: /dev/null cannot be opened only on a broken system
            if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) {
                std::abort();
            }
            // GCOVR_EXCL_STOP
        }
    }
    return closed;
}

Console standardConsole(const ClosedDescriptors& closed)
{
    const char* const noColour = std::getenv("NO_COLOR");
    Console console;
    console.input = closed[STDIN_FILENO] ? nullptr : stdin;
    console.inputIsTerminal = !closed[STDIN_FILENO] && isatty(STDIN_FILENO) == 1;
    console.output = closed[STDOUT_FILENO] ? nullptr : &std::cout;
    console.outputIsTerminal = !closed[STDOUT_FILENO] && isatty(STDOUT_FILENO) == 1;
    console.errors = &std::cerr;
    console.colourAllowed = noColour == nullptr || *noColour == '\0';
    return console;
}
