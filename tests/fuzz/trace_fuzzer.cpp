#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/run.h"
#include "core/json_moves.h"
#include "core/json_trace.h"
#include "core/lesson.h"
#include "core/lesson_code.h"
#include "core/lesson_marks.h"
#include "core/move_diagnosis.h"
#include "core/move_words.h"
#include "core/moves.h"
#include "core/page_moves_json.h"
#include "core/prediction.h"
#include "core/read_values.h"
#include "core/trace_sort.h"
#include "page/html_page.h"
#include "picture/svg_picture.h"
#include "text/text_report.h"

// Arbitrary bytes, read as standard input would be and, split at newlines, as the
// arguments; and run as the command line, its arguments the lines before the first empty
// one and its standard input what follows. Every input that is accepted must come out
// sorted, with the totals that it predicts; every input that is refused must be described
// in one short line, with nothing on standard output.

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkRefusal(const std::string& message)
{
    require(!message.empty() && message.size() < 300);
    require(std::none_of(message.begin(), message.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f;
    }));
}

// A reader of JSON as strict as the grammar: it ends the run at the first byte that does
// not fit. The writer makes no strings with escapes and no fractions, so neither is read.
class JsonReader {
public:
    explicit JsonReader(std::string_view json) : text(json) {}

    void document()
    {
        value();
        require(at + 1 == text.size() && text[at] == '\n');
    }

private:
    void blanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) {
            ++at;
        }
    }

    void expect(std::string_view word)
    {
        require(text.substr(at, word.size()) == word);
        at += word.size();
    }

    bool accept(char c)
    {
        blanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    // string reads a JSON string: its characters, or an escape of JSON's (\" \\ \/ \b \f \n
    // \r \t, or \u and four hexadecimal digits), never a control character.
    void string()
    {
        expect("\"");
        while (at < text.size() && text[at] != '"') {
            require(static_cast<unsigned char>(text[at]) >= 0x20);
            if (text[at] == '\\') {
                ++at;
                require(at < text.size());
                const std::string_view escapes = "\"\\/bfnrt";
                if (text[at] == 'u') {
                    for (int digit = 0; digit < 4; ++digit) {
                        ++at;
                        require(at < text.size() &&
                                std::isxdigit(static_cast<unsigned char>(text[at])) != 0);
                    }
                } else {
                    require(escapes.find(text[at]) != std::string_view::npos);
                }
            }
            ++at;
        }
        expect("\"");
    }

    void number()
    {
        accept('-');
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        require(at > start && (text[start] != '0' || at == start + 1));
    }

    void value()
    {
        blanks();
        require(at < text.size());
        if (accept('{')) {
            if (!accept('}')) {
                do {
                    blanks();
                    string();
                    require(accept(':'));
                    value();
                } while (accept(','));
                require(accept('}'));
            }
        } else if (accept('[')) {
            if (!accept(']')) {
                do {
                    value();
                } while (accept(','));
                require(accept(']'));
            }
        } else if (text[at] == '"') {
            string();
        } else if (text[at] == 't') {
            expect("true");
        } else if (text[at] == 'f') {
            expect("false");
        } else if (text[at] == 'n') {
            expect("null");
        } else {
            number();
        }
    }

    std::string_view text;
    std::size_t at = 0;
};

void checkJson(const std::string& json)
{
    JsonReader(json).document();
}

// Each run stays short: the sort is quadratic.
constexpr std::size_t mostValues = 2000;
constexpr std::size_t mostInputBytes = 2000;

void checkTrace(std::vector<std::int32_t> values, Detail detail, bool colour)
{
    if (values.size() > mostValues) {
        return;
    }
    std::vector<std::int32_t> expected = values;
    std::sort(expected.begin(), expected.end());
    const SortCounts predicted = predict(values).counts;
    const bool kept = values.size() <= static_cast<std::size_t>(recordLimit);
    std::ostringstream out;

    TextReport report(out, detail, colour);
    const TraceRecord record = traceSort(values, kept, &report);
    const SortCounts& made = record.totals;

    require(values == expected);
    require(made.passes == predicted.passes);
    require(made.comparisons == predicted.comparisons);
    require(made.exchanges == predicted.exchanges);
    const std::string tail = "exchanges: " + std::to_string(made.exchanges) + "\n";
    require(out.str().size() >= tail.size() &&
            out.str().compare(out.str().size() - tail.size(), tail.size(), tail) == 0);
    checkJson(traceJson(record, true));
    if (kept) {
        require(record.passes.size() == static_cast<std::size_t>(made.passes));
        require(svgPicture(record).find("</svg>") != std::string::npos);
        checkJson(traceJson(record, false));
        checkJson(pageTraceJson(record));
        const std::string page = htmlPage(record);
        require(page.find("{{") == std::string::npos && page.find("</html>") != std::string::npos);
    }
}

// checkMoves reads text as a learner's moves over values and judges them against form, as
// given and fixed: a bad move is described in one short line; the moves read are each
// judged once, or taken back, up to the first s made or the first u with no move standing,
// and the report and the JSON are whole.
void checkMoves(std::string_view text, const std::vector<std::int32_t>& values, SortForm form)
{
    const auto count = static_cast<std::int32_t>(values.size());
    const ReadMoves read = readMoves(text, count);
    if (read.bad) {
        checkRefusal(badMoveWords(*read.bad, count));
    }
    for (const bool fix : {false, true}) {
        const JudgedMoves judged = judgeMoves(values, form, read.moves, fix);
        require(judged.right >= 0 &&
                judged.right <= static_cast<std::int64_t>(judged.moves.size()));
        require(judged.given.size() == read.moves.size() ||
                (judged.refused && judged.refused->index == judged.given.size()));
        require(judged.takenBack >= 0 &&
                judged.takenBack <= static_cast<std::int64_t>(judged.moves.size()));
        if (judged.refused) {
            checkRefusal(badMoveWords(
                refusedMoveAt(read, judged.refused->index, judged.refused->problem), count));
        }
        checkJson(movesJson(judged));
        const std::string report = movesReport(values, judged, fix);
        require(report.find("right ") != std::string::npos && report.back() == '\n');
    }
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The run of bubble_trace on arguments and input, its streams in memory, its files
// /dev/null; a run that would start the player is not made.
void checkRun(const std::vector<std::string_view>& arguments, std::string_view input, bool terminal)
{
    CommandLine commandLine = parseCommandLine(arguments);
    Options& options = commandLine.options;
    if (!commandLine.error.empty() || options.play || options.values.size() > mostValues) {
        return;
    }
    for (std::optional<std::string>* const file :
         {&options.svgFile, &options.htmlFile, &options.scormFile}) {
        if (*file) {
            *file = "/dev/null";
        }
    }
    std::string bytes(input);  // fmemopen's, while the run reads them
    std::FILE* const stream = fmemopen(bytes.data(), bytes.size(), "r");
    require(stream != nullptr);
    std::ostringstream output;
    std::ostringstream errors;
    Console console;
    console.input = stream;
    console.output = &output;
    console.outputIsTerminal = terminal;
    console.errors = &errors;
    const std::optional<Failure> failure = run(options, console);
    std::fclose(stream);

    require(errors.str().empty());
    if (failure) {
        require(failure->status == exitBadUsage && output.str().empty());
        checkRefusal(failure->message);
    } else if (options.help) {
        require(output.str() == usageText());
    } else if (options.version) {
        require(output.str().rfind("bubble_trace ", 0) == 0);
    } else if (options.json) {
        checkJson(output.str());
    } else if (options.moves) {
        require(output.str().find("right ") != std::string::npos && output.str().back() == '\n');
    } else {
        const std::string end = "exchanges: ";
        require(output.str().rfind(end) != std::string::npos && output.str().back() == '\n');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto detail = static_cast<Detail>(size % 3);

    std::vector<std::int32_t> values;
    if (const auto bad = readValues(text, values)) {
        checkRefusal(describe(*bad));
    } else {
        checkTrace(values, detail, size % 2 == 0);
    }

    const CommandLine commandLine = parseCommandLine(linesOf(text));
    if (!commandLine.error.empty()) {
        checkRefusal(commandLine.error);
    } else if (!commandLine.options.values.empty()) {
        checkTrace(commandLine.options.values, commandLine.options.detail, false);
    }

    // The first line as a learner's moves, over the values of the rest.
    const std::size_t firstEnd = std::min(text.find('\n'), text.size());
    std::vector<std::int32_t> movedValues;
    if (!readValues(text.substr(std::min(firstEnd + 1, text.size())), movedValues) &&
        movedValues.size() <= mostValues) {
        checkMoves(text.substr(0, firstEnd), movedValues, sortForms.at(size % sortForms.size()));
    }

    // The input as the page's request for a learner's moves: judged into one JSON document,
    // or refused in one short line.
    const PageMovesAnswer answer = answerMovesRequest(text.substr(0, mostInputBytes));
    if (answer.status == 0) {
        JsonReader(answer.text).document();
    } else {
        require(answer.status == 2);
        checkRefusal(answer.text);
    }

    // The input as the page's request for a lesson's results: a code, a score and a
    // summary, the code read back as the same work and judged alike; or one short line. And
    // the first line as a code of the lesson the rest holds: read, or refused saying why.
    const std::string_view request = text.substr(0, mostInputBytes);
    const LessonAnswer results = answerLessonRequest(request);
    if (results.status == 0) {
        // The lesson is what comes before the first line "--", as the request is read.
        std::size_t split = 0;
        while (request.compare(split, 3, "--\n") != 0 && request.substr(split) != "--") {
            split = request.find('\n', split) + 1;
        }
        const Lesson lesson = readLesson(request.substr(0, split)).lesson;
        const std::size_t codeEnd = results.text.find('\n');
        const DecodedResults decoded = decodeResults(lesson, results.text.substr(0, codeEnd));
        require(decoded.work.has_value());
        const std::size_t scoreEnd = results.text.find('\n', codeEnd + 1);
        require(results.text.substr(codeEnd + 1, scoreEnd - codeEnd - 1) ==
                std::to_string(markLesson(lesson, *decoded.work).score));
    } else {
        require(results.status == 2);
        checkRefusal(results.text);
    }
    const LessonRead lessonRead = readLesson(text.substr(std::min(firstEnd + 1, text.size())));
    if (!lessonRead.bad) {
        const DecodedResults decoded = decodeResults(lessonRead.lesson, text.substr(0, firstEnd));
        const std::string refusal =
            decoded.work ? markLesson(lessonRead.lesson, *decoded.work).refusal : decoded.refusal;
        if (!refusal.empty() || !decoded.work) {
            checkRefusal(refusal);
        }
    }

    // The input stays short, as each run does: a report of its steps is quadratic.
    const std::size_t blank = std::min(text.find("\n\n"), text.size());
    const std::string_view input = text.substr(std::min(blank + 2, text.size()));
    checkRun(linesOf(text.substr(0, blank)), input.substr(0, mostInputBytes), size % 2 == 1);
    return 0;
}
