#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalog_lookup.h"
#include "core/json_trace.h"
#include "core/lesson_marks.h"
#include "core/page_moves_json.h"
#include "core/page_words.h"
#include "core/read_values.h"
#include "core/trace_record.h"
#include "core/trace_sort.h"
#include "wasm/speech.h"

// The page's own sort: bubble_trace's reader of values, its prediction, its traced sort
// and its JSON, built for the browser as a WebAssembly module. The page writes the values
// as text into the input buffer, calls traceValues, and reads the output: the record as
// bubble_trace embeds it in its page, or the reader's message. Sorting it yourself, it
// writes the form, the fix, the moves and the values, calls judgeMoves, and reads the
// moves judged and where the sort stands. Its words it asks for by name: it writes the
// name and the arguments, calls speakWords, and reads the sentence in the language it
// chose with useLanguage.

namespace {

// What the page wrote, and what it reads back: the module's only state between calls.
struct Buffers {
    std::string input;
    std::string output;
    std::string refused;  // why the arguments of the sentence asked for cannot be read
};

Buffers& buffers()
{
    static Buffers kept;
    return kept;
}

}  // namespace

void refuseArguments(std::string why)
{
    buffers().refused = std::move(why);
}

bool readWhole(std::string_view text, std::int64_t& number)
{
    // By hand: std::from_chars would make the module some 1 KB larger.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9' || magnitude > (UINT64_MAX - 9) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63U : (std::uint64_t{1} << 63U) - 1;
    if (digits.empty() || magnitude > limit) {
        return false;
    }
    number =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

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
// or 2, with what is wrong with the values as the page says it (pageValuesProblem), in the
// language the module speaks.
__attribute__((export_name("traceValues"))) int traceValues()
{
    Buffers& kept = buffers();
    std::vector<std::int32_t> values;
    if (auto problem = pageValuesProblem(kept.input, values)) {
        kept.output = std::move(*problem);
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

// useLanguage makes the module speak the language whose code the input buffer holds ("en",
// or one of po/LINGUAS, "es"), and returns 0; or 2 where it carries no such language, and
// it speaks as before.
__attribute__((export_name("useLanguage"))) int useLanguage()
{
    return useCarriedLanguage(buffers().input) ? 0 : 2;
}

// speakWords reads the input buffer as a sentence's name, a newline, and each argument
// after a newline of its own, and returns 0 with the sentence in the output buffer, said
// in the language of useLanguage; or 2 with a line that says what is wrong: no sentence of
// that name, or arguments that it cannot take.
__attribute__((export_name("speakWords"))) int speakWords()
{
    Buffers& kept = buffers();
    const std::string_view request = kept.input;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = request.find('\n'); end != std::string_view::npos;
         end = request.find('\n', start)) {
        parts.push_back(request.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(request.substr(start));
    const std::string_view name = parts.front();
    const std::vector<std::string_view> arguments(parts.begin() + 1, parts.end());
    kept.refused.clear();
    std::string words;
    if (!speakPageWords(name, arguments, words) && !speakYourselfWords(name, arguments, words) &&
        !speakLessonWords(name, arguments, words)) {
        kept.output = "no sentence is named \"" + std::string(name) + "\"";
        return 2;
    }
    if (!kept.refused.empty()) {
        kept.output = kept.refused;
        return 2;
    }
    kept.output = std::move(words);
    return 0;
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
