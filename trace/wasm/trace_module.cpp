#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/json_trace.h"
#include "core/lesson_marks.h"
#include "core/page_moves_json.h"
#include "core/read_values.h"
#include "core/trace_record.h"
#include "core/trace_sort.h"

// The page's own sort: bubble_trace's reader of values, its prediction, its traced sort
// and its JSON, built for the browser as a WebAssembly module. The page writes the values
// as text into the input buffer, calls traceValues, and reads the output: the record as
// bubble_trace embeds it in its page, or the reader's message. Sorting it yourself, it
// writes the form, the fix, the moves and the values, calls judgeMoves, and reads the
// moves judged and where the sort stands.

namespace {

// What the page wrote, and what it reads back: the module's only state between calls.
struct Buffers {
    std::string input;
    std::string output;
};

Buffers& buffers()
{
    static Buffers kept;
    return kept;
}

}  // namespace

extern "C" {

// traceInput makes room for length bytes of text and returns where the page writes them.
__attribute__((export_name("traceInput"))) char* traceInput(std::size_t length)
{
    buffers().input.assign(length, '\0');
    return buffers().input.data();
}

// traceValues reads the text in the input buffer as bubble_trace reads its standard input
// and returns 0 with the record in the output buffer, the document of pageTraceJson that
// bubble_trace embeds in its page;
// or 2, with the message that bubble_trace would give after its name, where the position
// reads "line L, column C" (of standard input, for the program).
__attribute__((export_name("traceValues"))) int traceValues()
{
    Buffers& kept = buffers();
    std::vector<std::int32_t> values;
    if (const auto bad = readValues(kept.input, values)) {
        kept.output = "line " + std::to_string(bad->line) + ", column " +
                      std::to_string(bad->column) + ": " + describe(*bad);
        return 2;
    }
    if (values.size() > static_cast<std::size_t>(recordLimit)) {
        kept.output = "the page shows every pass of at most " + std::to_string(recordLimit) +
                      " values, and the input has " + std::to_string(values.size());
        return 2;
    }
    kept.output = pageTraceJson(traceSort(values, true));
    return 0;
}

// judgeMoves reads the input buffer as answerMovesRequest does ("both fix", a newline, the
// moves, a newline, the values) and returns 0 with the document of pageMovesJson in the
// output buffer, or 2 with what is wrong with the request.
__attribute__((export_name("judgeMoves"))) int judgeMoves()
{
    Buffers& kept = buffers();
    PageMovesAnswer answer = answerMovesRequest(kept.input);
    kept.output = std::move(answer.text);
    return answer.status;
}

// lessonResults reads the input buffer as answerLessonRequest does (the lesson's text, a
// line "--", the learner's name, a line of work for each exercise) and returns 0 with the
// results code, the score and the summary in the output buffer, a line each, or 2 with
// what is wrong with the request.
__attribute__((export_name("lessonResults"))) int lessonResults()
{
    Buffers& kept = buffers();
    LessonAnswer answer = answerLessonRequest(kept.input);
    kept.output = std::move(answer.text);
    return answer.status;
}

__attribute__((export_name("traceOutput"))) const char* traceOutput()
{
    return buffers().output.data();
}

__attribute__((export_name("traceOutputLength"))) std::size_t traceOutputLength()
{
    return buffers().output.size();
}
}
