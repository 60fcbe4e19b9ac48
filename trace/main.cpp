#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "command_line.h"
#include "html_page.h"
#include "json_trace.h"
#ifdef BUBBLE_TRACE_PLAYER
#include "player.h"
#endif
#include "read_values.h"
#include "svg_picture.h"
#include "trace_run.h"

// bubble_trace: sorts the user's values with the demonstration's bubble sort and shows
// every pass. Standard output carries the report alone; a problem is one line on
// standard error, and the exit status says which kind: 2 for bad input or usage, 1 for
// output that cannot be written (or input that cannot be read).

namespace {

constexpr int exitWriteFailed = 1;
constexpr int exitBadUsage = 2;

int fail(int status, const std::string& message)
{
    std::cerr << "bubble_trace: " << message << '\n';
    return status;
}

std::string reason(int error)
{
    // GCOVR_EXCL_BR_START: a failed call always sets errno; 0 has a text only to be safe
    return error != 0 ? std::strerror(error) : "input/output error";
    // GCOVR_EXCL_BR_STOP
}

// A file opened while descriptor 0, 1 or 2 is closed would be given its number, and what
// is meant for standard output would land in that file. So each closed one is held open
// on /dev/null, and the result tells which were closed.
std::array<bool, 3> holdClosedStandardDescriptors()
{
    std::array<bool, 3> closed{};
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

bool readAll(std::FILE* stream, std::string& text)
{
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0) {
        text.append(buffer.data(), n);
    }
    return std::ferror(stream) == 0;
}

// create opens file at path for writing, emptied; false, with errno set, when it cannot.
bool create(std::ofstream& file, const std::string& path)
{
    file.open(path, std::ios::binary | std::ios::trunc);
    return file.is_open();
}

// finish writes text to file and closes it; false, with errno set, when that failed.
bool finish(std::ofstream& file, const std::string& text)
{
    file << text;
    file.close();
    return !file.fail();
}

bool colourAllowed()
{
    const char* const noColour = std::getenv("NO_COLOR");
    return noColour == nullptr || *noColour == '\0';
}

bool colourWanted()
{
    return isatty(STDOUT_FILENO) == 1 && colourAllowed();
}

#ifdef BUBBLE_TRACE_PLAYER
// The terminal that --play reads its keys from, whatever standard input is; nullptr, with
// message set, when standard output is not a terminal or there is none to read.
std::FILE* openKeys(std::string& message)
{
    if (isatty(STDOUT_FILENO) != 1) {
        message = "--play needs a terminal, and standard output is not one";
        return nullptr;
    }
    std::FILE* const keys = std::fopen("/dev/tty", "r");
    if (keys == nullptr) {
        message = "--play needs a terminal to read the keys from: /dev/tty: " + reason(errno);
    }
    return keys;
}
#endif

}  // namespace

int main(int argc, char* argv[])
{
    const std::array<bool, 3> closed = holdClosedStandardDescriptors();
    std::ios::sync_with_stdio(false);

    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        return fail(exitBadUsage, commandLine.error);
    }
    Options& options = commandLine.options;

    if (closed[STDOUT_FILENO]) {
        return fail(exitWriteFailed, "cannot write standard output: " + reason(EBADF));
    }
    if (options.help || options.version) {
        std::cout << (options.help ? usage : "bubble_trace " BUBBLE_TRACE_VERSION "\n")
                  << std::flush;
        if (!std::cout) {
            return fail(exitWriteFailed, "cannot write standard output: " + reason(errno));
        }
        return 0;
    }

#ifdef BUBBLE_TRACE_PLAYER
    std::FILE* keys = nullptr;
    if (options.play) {
        std::string message;
        keys = openKeys(message);
        if (keys == nullptr) {
            return fail(exitBadUsage, message);
        }
    }
#else
    if (options.play) {
        return fail(exitBadUsage,
                    "--play: this bubble_trace was built without the terminal player, which "
                    "needs ncurses (the Debian package libncurses-dev)");
    }
#endif

    std::vector<std::int32_t>& values = options.values;
    if (values.empty()) {
        std::string text;
        if (closed[STDIN_FILENO] || !readAll(stdin, text)) {
            return fail(exitWriteFailed,
                        "cannot read standard input: " +
                            reason(closed[STDIN_FILENO] ? EBADF : errno));
        }
        if (const auto bad = readValues(text, values)) {
            return fail(exitBadUsage,
                        "line " + std::to_string(bad->line) + ", column " +
                            std::to_string(bad->column) + " of standard input: " + describe(*bad));
        }
    }
    const auto count = static_cast<std::int32_t>(values.size());

    const bool keepPasses = options.svgFile || options.htmlFile || options.play ||
                            (options.json && options.detail != Detail::summary);
    if (keepPasses && count > recordLimit) {
        const std::string option = options.play       ? "--play"
                                   : options.svgFile  ? "--svg"
                                   : options.htmlFile ? "--html"
                                                      : "--json";
        return fail(exitBadUsage,
                    option + " shows every pass of at most " + std::to_string(recordLimit) +
                        " values, and the input has " + std::to_string(count) +
                        (option == "--json" ? " (--json --summary has no limit)" : ""));
    }
    // The files are created before anything is written, so that no report goes out for a
    // picture or a page that cannot be made.
    std::ofstream svgFile;
    std::ofstream htmlFile;
    for (const auto& [path, file] :
         {std::pair{&options.svgFile, &svgFile}, std::pair{&options.htmlFile, &htmlFile}}) {
        if (*path && !create(*file, **path)) {
            return fail(exitWriteFailed,
                        "cannot create " + quotedToken(**path) + ": " + reason(errno));
        }
    }

    TraceRecord record;
    std::cout.exceptions(std::ios::badbit);
    try {
        record = traceSort(values,
                           options.json || options.play ? nullptr : &std::cout,
                           options.detail,
                           colourWanted(),
                           keepPasses);
        if (options.json) {
            std::cout << traceJson(record, options.detail == Detail::summary);
        }
        std::cout.flush();
    } catch (const std::ios::failure&) {  // GCOVR_EXCL_BR_LINE: nothing else is thrown
        const int error = errno;
        std::cout.exceptions(std::ios::goodbit);
        errno = error;
        return fail(exitWriteFailed, "cannot write standard output: " + reason(errno));
    }

    if (options.svgFile) {
        if (!finish(svgFile, svgPicture(record))) {
            return fail(exitWriteFailed,
                        "cannot write " + quotedToken(*options.svgFile) + ": " + reason(errno));
        }
    }
    if (options.htmlFile) {
        if (!finish(htmlFile, htmlPage(record))) {
            return fail(exitWriteFailed,
                        "cannot write " + quotedToken(*options.htmlFile) + ": " + reason(errno));
        }
    }
#ifdef BUBBLE_TRACE_PLAYER
    if (keys != nullptr) {
        std::string message;
        const int status = playSort(record, keys, colourAllowed(), message);
        std::fclose(keys);
        if (status != 0) {
            return fail(status, message);
        }
    }
#endif
    return 0;
}
