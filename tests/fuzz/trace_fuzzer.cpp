#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "core/json_trace.h"
#include "core/prediction.h"
#include "core/read_values.h"
#include "core/trace_sort.h"
#include "page/html_page.h"
#include "picture/svg_picture.h"
#include "text/text_report.h"

// Arbitrary bytes, read as standard input would be and, split at newlines, as the
// arguments. Every input that is accepted must come out sorted, with the totals that it
// predicts; every input that is refused must be described in one short line.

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

    void string()
    {
        expect("\"");
        while (at < text.size() && text[at] != '"') {
            require(text[at] >= 0x20 && text[at] != '\\');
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
        const std::string page = htmlPage(record);
        require(page.find("{{") == std::string::npos && page.find("</html>") != std::string::npos);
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

    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        checkRefusal(commandLine.error);
    } else if (!commandLine.options.values.empty()) {
        checkTrace(commandLine.options.values, commandLine.options.detail, false);
    }
    return 0;
}
