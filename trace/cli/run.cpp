#include "cli/run.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>

#include "core/catalog.h"
#include "core/json_moves.h"
#include "core/json_trace.h"
#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/lesson_marks.h"
#include "core/lesson_table.h"
#include "core/move_diagnosis.h"
#include "core/move_words.h"
#include "core/moves.h"
#include "core/read_values.h"
#include "core/trace_sort.h"
#include "page/html_page.h"
#include "picture/svg_picture.h"
#include "player/player.h"
#include "scorm/scorm_package.h"
#include "text/text_report.h"

namespace {

std::string reason(int error)
{
    // GCOVR_EXCL_BR_START: a failed call always sets errno; 0 has a text only to be safe
    return error != 0 ? std::strerror(error) : "Input/output error";
    // GCOVR_EXCL_BR_STOP
}

Failure cannotWriteOutput(int error)
{
    return {exitInputOutputFailed, say("cannot write standard output: %1$s", {reason(error)})};
}

// readConsoleInput reads all of the console's input into text, once it has said prompt
// where the input is a terminal; it fails where the input cannot be read.
std::optional<Failure> readConsoleInput(const Console& console, const std::string& prompt,
                                        std::string& text)
{
    if (console.inputIsTerminal) {
        *console.errors << "bubble_trace: " << prompt << '\n';
    }
    if (console.input == nullptr || !readAll(console.input, text)) {
        return Failure{exitInputOutputFailed,
                       say("cannot read standard input: %1$s",
                           {reason(console.input == nullptr ? EBADF : errno)})};
    }
    return std::nullopt;
}

// readStandardInput reads the values of the console's input, all of it, when the
// arguments held none.
std::optional<Failure> readStandardInput(const Console& console, std::vector<std::int32_t>& values)
{
    std::string text;
    if (auto failure = readConsoleInput(
            console, say("type the values, then Ctrl-D on a line of its own to sort them"), text)) {
        return failure;
    }
    if (const auto bad = readValues(text, values)) {
        return Failure{
            exitBadUsage,
            say("line %1$s, column %2$s of standard input: %3$s",
                {std::to_string(bad->line), std::to_string(bad->column), describe(*bad)})};
    }
    return std::nullopt;
}

// readFileText reads all of the file at path into text, or of the console's input, once it
// has said prompt where that is a terminal, for "-"; it fails where it cannot be read.
std::optional<Failure> readFileText(const std::string& path, const Console& console,
                                    const std::string& prompt, std::string& text)
{
    if (path == "-") {
        return readConsoleInput(console, prompt, text);
    }
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    const bool read = file != nullptr && readAll(file, text);
    const int error = errno;  // before fclose can change it
    if (file != nullptr) {
        std::fclose(file);
    }
    if (!read) {
        return Failure{exitInputOutputFailed,
                       say("cannot read %1$s: %2$s", {quotedPath(path), reason(error)})};
    }
    return std::nullopt;
}

// readMovesFile reads the moves from the file that --moves-file names, or standard input
// for "-", into options.moves; a file that cannot be read, or that holds no move, fails.
std::optional<Failure> readMovesFile(Options& options, const Console& console)
{
    const std::string& path = *options.movesFile;
    std::string text;
    if (auto failure =
            readFileText(path,
                         console,
                         say("type the moves, then Ctrl-D on a line of its own to judge them"),
                         text)) {
        return failure;
    }
    TokenReader reader{text};
    if (!nextToken(reader)) {
        return Failure{exitBadUsage, say("--moves-file %1$s holds no move", {quotedPath(path)})};
    }
    options.moves = std::move(text);
    return std::nullopt;
}

// Whether the run needs every pass of the sort kept, for a view that shows them all.
bool keepsPasses(const Options& options)
{
    return options.svgFile || options.htmlFile || options.scormFile || options.play ||
           (options.json && options.detail != Detail::summary);
}

// refuseTooMany refuses a view of every pass of more values than a record holds.
std::optional<Failure> refuseTooMany(const Options& options, std::size_t count)
{
    if (!keepsPasses(options) || count <= static_cast<std::size_t>(recordLimit)) {
        return std::nullopt;
    }
    const std::string option = options.play        ? "--play"
                               : options.svgFile   ? "--svg"
                               : options.htmlFile  ? "--html"
                               : options.scormFile ? "--scorm"
                                                   : "--json";
    const std::string refusal =
        sayCount("%2$s shows every pass of at most %1$s value, and the input has %3$s",
                 "%2$s shows every pass of at most %1$s values, and the input has %3$s",
                 recordLimit,
                 {option, std::to_string(count)});
    if (option == "--json") {
        return Failure{exitBadUsage, say("%1$s (--json --summary has no limit)", {refusal})};
    }
    return Failure{exitBadUsage, refusal};
}

// The picture, the page and the package, each opened before anything is written, so that
// no report goes out for a file that cannot be made.
struct OutputFiles {
    std::ofstream svg;
    std::ofstream html;
    std::ofstream scorm;
};

std::optional<Failure> createFiles(const Options& options, OutputFiles& files)
{
    for (const auto& [path, file] : {std::pair{&options.svgFile, &files.svg},
                                     std::pair{&options.htmlFile, &files.html},
                                     std::pair{&options.scormFile, &files.scorm}}) {
        if (!*path) {
            continue;
        }
        file->open(**path, std::ios::binary | std::ios::trunc);
        if (!file->is_open()) {
            const int error = errno;  // before anything else can change it
            return Failure{exitInputOutputFailed,
                           say("cannot create %1$s: %2$s", {quotedPath(**path), reason(error)})};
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
        const int error = errno;  // before anything else can change it
        return Failure{exitInputOutputFailed,
                       say("cannot write %1$s: %2$s", {quotedPath(path), reason(error)})};
    }
    return std::nullopt;
}

// coloured tells whether a stream of the console, a terminal or not, is coloured: as
// --color chooses, and by default only a terminal, and only where NO_COLOR allows it.
bool coloured(ColourWhen when, bool terminal, const Console& console)
{
    return when == ColourWhen::always ||
           (when == ColourWhen::automatic && terminal && console.colourAllowed);
}

// writeReport sorts values and writes to the console's output what the options ask: the
// report, or the JSON, or nothing for the player.
std::optional<Failure> writeReport(const Options& options, const Console& console,
                                   std::vector<std::int32_t>& values, TraceRecord& record)
{
    std::ostream& out = *console.output;
    const std::ios::iostate thrownBefore = out.exceptions();
    try {
        out.exceptions(std::ios::badbit);
        TextReport report(
            out, options.detail, coloured(options.colour, console.outputIsTerminal, console));
        const bool reported = !options.json && !options.play && !options.scormFile;
        record = traceSort(values, keepsPasses(options), reported ? &report : nullptr);
        if (options.json) {
            out << traceJson(record, options.detail == Detail::summary);
        }
        out.flush();
    } catch (const std::ios::failure&) {  // GCOVR_EXCL_BR_LINE: nothing else is thrown
        const int error = errno;
        out.exceptions(thrownBefore);
        return cannotWriteOutput(error);
    }
    out.exceptions(thrownBefore);
    return std::nullopt;
}

// judgeAndWrite judges the moves of options on values, and writes to the console's output
// the report of them, or their JSON; a bad move, or one that making the moves refuses (a
// move after the sort was over, a u with no move standing), is refused before anything is
// written.
std::optional<Failure> judgeAndWrite(const Options& options, const Console& console,
                                     const std::vector<std::int32_t>& values)
{
    // More values than a pair's index holds need more than 8 GiB of arguments.
    const auto count = static_cast<std::int32_t>(
        std::min<std::size_t>(values.size(), std::numeric_limits<std::int32_t>::max()));
    const ReadMoves read = readMoves(*options.moves, count);
    if (read.bad) {
        return Failure{exitBadUsage, badMoveWords(*read.bad, count)};
    }
    const JudgedMoves judged = judgeMoves(values, options.form, read.moves, options.fix);
    if (judged.refused) {
        return Failure{
            exitBadUsage,
            badMoveWords(refusedMoveAt(read, judged.refused->index, judged.refused->problem),
                         count)};
    }
    std::ostream& out = *console.output;
    out << (options.json ? movesJson(judged) : movesReport(values, judged, options.fix))
        << std::flush;
    if (!out) {
        return cannotWriteOutput(errno);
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
    if (options.scormFile) {
        return finish(
            files.scorm, *options.scormFile, scormPackage(htmlPage(record), pageTitle(record)));
    }
    return std::nullopt;
}

std::optional<Failure> play(const TraceRecord& record, std::FILE* keys, bool colour)
{
    std::string message;
    const int status = playSort(record, keys, colour, message);
    std::fclose(keys);
    if (status != 0) {
        return Failure{status, message};
    }
    return std::nullopt;
}

std::optional<Failure> helpOrVersion(const Options& options, std::ostream& out)
{
    if (options.help) {
        out << usageText();
    } else {
        out << "bubble_trace " BUBBLE_TRACE_VERSION "\n";
    }
    out << std::flush;
    if (!out) {
        return cannotWriteOutput(errno);
    }
    return std::nullopt;
}

// shownPath is path as a message names it before a line and column: as it is where
// quotedPath would write it unchanged, else quoted as quotedPath writes it.
std::string shownPath(const std::string& path)
{
    const std::string quoted = quotedPath(path);
    return quoted == "'" + path + "'" ? path : quoted;
}

// writeLessonPage writes the page of the lesson to the file of --html: the first exercise's
// record, and the lesson.
std::optional<Failure> writeLessonPage(const Options& options, const Lesson& lesson)
{
    OutputFiles files;
    if (auto failure = createFiles(options, files)) {
        return failure;
    }
    std::vector<std::int32_t> values = lesson.exercises.front().values;
    return finish(
        files.html, *options.htmlFile, htmlLessonPage(traceSort(values, true), lessonJson(lesson)));
}

// judgeCodes reads the class's codes, one a line, from the file the options name or from
// standard input, judges each on lesson, and writes the class's results; each code refused
// is a line on the console's errors, and the run then ends with status 1 (and no more said).
std::optional<Failure> judgeCodes(const Options& options, const Console& console,
                                  const Lesson& lesson)
{
    const std::string path = options.codesFile.value_or("-");
    std::string text;
    if (auto failure =
            readFileText(path,
                         console,
                         say("paste the codes, one a line, then Ctrl-D on a line of its own"),
                         text)) {
        return failure;
    }
    std::vector<LearnerResults> learners;
    std::vector<RefusedCode> refused;
    std::int64_t number = 1;
    for (std::size_t from = 0; from < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string_view line = std::string_view(text).substr(from, end - from);
        from = end + 1;
        while (!line.empty() && isSeparator(line.back())) {
            line.remove_suffix(1);
        }
        while (!line.empty() && isSeparator(line.front())) {
            line.remove_prefix(1);
        }
        if (line.empty()) {
            continue;
        }
        DecodedResults decoded = decodeResults(lesson, line);
        LessonMarks marks;
        if (decoded.work) {
            marks = markLesson(lesson, *decoded.work);
            decoded.refusal = marks.refusal;
        }
        if (!decoded.refusal.empty()) {
            const std::string where = std::to_string(number);
            std::string message;
            if (path == "-") {
                message = say("line %1$s of standard input: %2$s", {where, decoded.refusal});
            } else {
                message =
                    say("line %1$s of %2$s: %3$s", {where, quotedPath(path), decoded.refusal});
            }
            *console.errors << "bubble_trace: " << message << '\n';
            refused.push_back({number, decoded.refusal});
            continue;
        }
        learners.push_back({number, decoded.work->name, std::move(marks)});
    }
    std::ostream& out = *console.output;
    out << (options.json  ? classJson(lesson, learners, refused)
            : options.csv ? classCsv(lesson, learners)
                          : classTable(lesson, learners))
        << std::flush;
    if (!out) {
        return cannotWriteOutput(errno);
    }
    if (!refused.empty()) {
        return Failure{exitInputOutputFailed, ""};
    }
    return std::nullopt;
}

// runLesson reads the lesson file of the options, and writes its page or judges its codes.
std::optional<Failure> runLesson(const Options& options, const Console& console)
{
    const std::string& path = *options.lessonFile;
    std::string text;
    if (auto failure = readFileText(
            path, console, say("type the lesson, then Ctrl-D on a line of its own"), text)) {
        return failure;
    }
    const LessonRead read = readLesson(text);
    if (read.bad) {
        return Failure{exitBadUsage,
                       shownPath(path) + ":" + std::to_string(read.bad->line) + ":" +
                           std::to_string(read.bad->column) + ": " + read.bad->message};
    }
    if (options.results) {
        return judgeCodes(options, console, read.lesson);
    }
    return writeLessonPage(options, read.lesson);
}

}  // namespace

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

std::optional<Failure> run(Options& options, const Console& console)
{
    if (console.output == nullptr) {
        return cannotWriteOutput(EBADF);
    }
    if (options.help || options.version) {
        return helpOrVersion(options, *console.output);
    }
    if (options.lessonFile) {
        return runLesson(options, console);
    }
    std::FILE* keys = nullptr;
    if (options.play) {
        std::string message;
        if ((keys = openPlayerKeys(message)) == nullptr) {
            return Failure{exitBadUsage, message};
        }
    }
    if (options.movesFile) {
        if (auto failure = readMovesFile(options, console)) {
            return failure;
        }
    }
    std::vector<std::int32_t>& values = options.values;
    if (values.empty()) {
        if (auto failure = readStandardInput(console, values)) {
            return failure;
        }
    }
    if (options.moves) {
        return judgeAndWrite(options, console, values);
    }
    if (auto failure = refuseTooMany(options, values.size())) {
        return failure;
    }
    OutputFiles files;
    if (auto failure = createFiles(options, files)) {
        return failure;
    }
    TraceRecord record;
    if (auto failure = writeReport(options, console, values, record)) {
        return failure;
    }
    if (auto failure = writeFiles(options, record, files)) {
        return failure;
    }
    // The player's screen is a terminal.
    return keys != nullptr ? play(record, keys, coloured(options.colour, true, console))
                           : std::nullopt;
}

int runCommandLine(const std::vector<std::string_view>& arguments, const Console& console)
{
    CommandLine commandLine = parseCommandLine(arguments);
    std::optional<Failure> failure;
    if (!commandLine.error.empty()) {
        failure = Failure{exitBadUsage, commandLine.error};
    } else {
        failure = run(commandLine.options, console);
    }
    if (!failure) {
        return 0;
    }
    if (!failure->message.empty()) {  // else the run has said what went wrong
        *console.errors << "bubble_trace: " << failure->message << '\n';
    }
    return failure->status;
}
