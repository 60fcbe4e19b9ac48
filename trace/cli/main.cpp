#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "cli/command_line.h"
#include "core/json_trace.h"
#include "core/read_values.h"
#include "core/trace_sort.h"
#include "page/html_page.h"
#include "picture/svg_picture.h"
#include "player/player.h"
#include "text/text_report.h"

// bubble_trace: sorts the user's values with the demonstration's bubble sort and shows
// every pass. Standard output carries the report alone; a problem is one line on
// standard error, and the exit status says which kind: 2 for bad input or usage, 1 for
// input that cannot be read or output that cannot be written.

namespace {

constexpr int exitInputOutputFailed = 1;
constexpr int exitBadUsage = 2;

// A way the run ends early: its exit status and the line that says why.
struct Failure {
    int status = 0;
    std::string message;
};

int fail(const Failure& failure)
{
    std::cerr << "bubble_trace: " << failure.message << '\n';
    return failure.status;
}

std::string reason(int error)
{
    // GCOVR_EXCL_BR_START: a failed call always sets errno; 0 has a text only to be safe
    return error != 0 ? std::strerror(error) : "Input/output error";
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

// readAll reads stream to its end. fread comes back short only at the end or on an error,
// so a short read ends it: at a terminal, one Ctrl-D on a line of its own ends the values,
// as it ends cat's input, where another read would wait for a second one.
bool readAll(std::FILE* stream, std::string& text)
{
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    do {
        n = std::fread(buffer.data(), 1, buffer.size(), stream);
        text.append(buffer.data(), n);
    } while (n == buffer.size());
    return std::ferror(stream) == 0;
}

// readStandardInput reads the values of standard input, all of it, when the arguments
// held none.
std::optional<Failure> readStandardInput(bool closed, std::vector<std::int32_t>& values)
{
    std::string text;
    if (!closed && isatty(STDIN_FILENO) == 1) {
        std::cerr << "bubble_trace: type the values, then Ctrl-D on a line of its own to sort "
                     "them\n";
    }
    if (closed || !readAll(stdin, text)) {
        return Failure{exitInputOutputFailed,
                       "cannot read standard input: " + reason(closed ? EBADF : errno)};
    }
    if (const auto bad = readValues(text, values)) {
        return Failure{exitBadUsage,
                       "line " + std::to_string(bad->line) + ", column " +
                           std::to_string(bad->column) + " of standard input: " + describe(*bad)};
    }
    return std::nullopt;
}

// Whether the run needs every pass of the sort kept, for a view that shows them all.
bool keepsPasses(const Options& options)
{
    return options.svgFile || options.htmlFile || options.play ||
           (options.json && options.detail != Detail::summary);
}

// refuseTooMany refuses a view of every pass of more values than a record holds.
std::optional<Failure> refuseTooMany(const Options& options, std::size_t count)
{
    if (!keepsPasses(options) || count <= static_cast<std::size_t>(recordLimit)) {
        return std::nullopt;
    }
    const std::string option = options.play       ? "--play"
                               : options.svgFile  ? "--svg"
                               : options.htmlFile ? "--html"
                                                  : "--json";
    return Failure{exitBadUsage,
                   option + " shows every pass of at most " + std::to_string(recordLimit) +
                       " values, and the input has " + std::to_string(count) +
                       (option == "--json" ? " (--json --summary has no limit)" : "")};
}

// The picture and the page, each opened before anything is written, so that no report
// goes out for a file that cannot be made.
struct OutputFiles {
    std::ofstream svg;
    std::ofstream html;
};

std::optional<Failure> createFiles(const Options& options, OutputFiles& files)
{
    for (const auto& [path, file] :
         {std::pair{&options.svgFile, &files.svg}, std::pair{&options.htmlFile, &files.html}}) {
        if (!*path) {
            continue;
        }
        file->open(**path, std::ios::binary | std::ios::trunc);
        if (!file->is_open()) {
            return Failure{exitInputOutputFailed,
                           "cannot create " + quotedToken(**path) + ": " + reason(errno)};
        }
    }
    return std::nullopt;
}

// finish writes text to the file at path, opened by createFiles, and closes it.
std::optional<Failure> finish(std::ofstream& file, const std::string& path, const std::string& text)
{
    file << text;
    file.close();
    if (file.fail()) {
        return Failure{exitInputOutputFailed,
                       "cannot write " + quotedToken(path) + ": " + reason(errno)};
    }
    return std::nullopt;
}

bool colourAllowed()
{
    const char* const noColour = std::getenv("NO_COLOR");
    return noColour == nullptr || *noColour == '\0';
}

// writeReport sorts values and writes to standard output what the options ask: the
// report, or the JSON, or nothing for the player.
std::optional<Failure> writeReport(const Options& options, std::vector<std::int32_t>& values,
                                   TraceRecord& record)
{
    std::cout.exceptions(std::ios::badbit);
    try {
        TextReport report(std::cout, options.detail, isatty(STDOUT_FILENO) == 1 && colourAllowed());
        const bool reported = !options.json && !options.play;
        record = traceSort(values, keepsPasses(options), reported ? &report : nullptr);
        if (options.json) {
            std::cout << traceJson(record, options.detail == Detail::summary);
        }
        std::cout.flush();
    } catch (const std::ios::failure&) {  // GCOVR_EXCL_BR_LINE: nothing else is thrown
        const int error = errno;
        std::cout.exceptions(std::ios::goodbit);
        return Failure{exitInputOutputFailed, "cannot write standard output: " + reason(error)};
    }
    return std::nullopt;
}

std::optional<Failure> writeFiles(const Options& options, const TraceRecord& record,
                                  OutputFiles& files)
{
    if (options.svgFile) {
        if (auto failure = finish(files.svg, *options.svgFile, svgPicture(record))) {
            return failure;
        }
    }
    if (options.htmlFile) {
        return finish(files.html, *options.htmlFile, htmlPage(record));
    }
    return std::nullopt;
}

std::optional<Failure> play(const TraceRecord& record, std::FILE* keys)
{
    std::string message;
    const int status = playSort(record, keys, colourAllowed(), message);
    std::fclose(keys);
    if (status != 0) {
        return Failure{status, message};
    }
    return std::nullopt;
}

std::optional<Failure> helpOrVersion(const Options& options)
{
    std::cout << (options.help ? usage : "bubble_trace " BUBBLE_TRACE_VERSION "\n") << std::flush;
    if (!std::cout) {
        return Failure{exitInputOutputFailed, "cannot write standard output: " + reason(errno)};
    }
    return std::nullopt;
}

// run does what the options ask, in order: read the values, refuse what is over the
// limit, open the files, write the report, write the files, and play.
std::optional<Failure> run(Options& options, const std::array<bool, 3>& closed)
{
    if (closed[STDOUT_FILENO]) {
        return Failure{exitInputOutputFailed, "cannot write standard output: " + reason(EBADF)};
    }
    if (options.help || options.version) {
        return helpOrVersion(options);
    }
    std::FILE* keys = nullptr;
    if (options.play) {
        std::string message;
        if ((keys = openPlayerKeys(message)) == nullptr) {
            return Failure{exitBadUsage, message};
        }
    }
    std::vector<std::int32_t>& values = options.values;
    if (values.empty()) {
        if (auto failure = readStandardInput(closed[STDIN_FILENO], values)) {
            return failure;
        }
    }
    if (auto failure = refuseTooMany(options, values.size())) {
        return failure;
    }
    OutputFiles files;
    if (auto failure = createFiles(options, files)) {
        return failure;
    }
    TraceRecord record;
    if (auto failure = writeReport(options, values, record)) {
        return failure;
    }
    if (auto failure = writeFiles(options, record, files)) {
        return failure;
    }
    return keys != nullptr ? play(record, keys) : std::nullopt;
}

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
        return fail({exitBadUsage, commandLine.error});
    }
    const std::optional<Failure> failure = run(commandLine.options, closed);
    return failure ? fail(*failure) : 0;
}
