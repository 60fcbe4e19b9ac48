#include "core/json_trace.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string positionOrNull(std::int32_t position)
{
    if (position < 0) {
        return "null";
    }
    return number(position);
}

std::string list(const std::vector<std::int32_t>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + number(values[i]);
    }
    return text + "]";
}

std::string counts(const SortCounts& counts)
{
    return R"({"passes": )" + number(counts.passes) + R"(, "comparisons": )" +
           number(counts.comparisons) + R"(, "exchanges": )" + number(counts.exchanges) + "}";
}

// A comparison is [i, i + 1, left value, right value, exchanged]: a short form, since a
// trace of 200 values holds some 20,000 of them.
std::string comparison(const Comparison& made)
{
    return "[" + number(made.position) + ", " + number(made.position + 1) + ", " +
           number(made.left) + ", " + number(made.right) + ", " +
           (made.exchanged ? "true" : "false") + "]";
}

std::string pass(const PassRecord& pass, std::size_t index)
{
    std::string text = R"(  {"pass": )" + number(static_cast<std::int64_t>(index) + 1) +
                       R"(, "bound": )" + number(pass.bound) + R"(, "exchanges": )" +
                       number(pass.exchanges) + R"(, "settledFrom": )" + number(pass.settledFrom) +
                       ",\n" + R"(   "comparisons": [)";
    for (std::size_t i = 0; i < pass.comparisons.size(); ++i) {
        text += (i == 0 ? "" : ", ") + comparison(pass.comparisons[i]);
    }
    return text + "],\n" + R"(   "after": )" + list(pass.after) + "}";
}

// A pass as the page embeds it: its counts and a character for each comparison.
std::string pagePass(const PassRecord& pass, std::size_t index)
{
    std::string exchanged;
    exchanged.reserve(pass.comparisons.size());
    for (const Comparison& made : pass.comparisons) {
        exchanged += made.exchanged ? '1' : '0';
    }
    return R"(  {"pass": )" + number(static_cast<std::int64_t>(index) + 1) + R"(, "bound": )" +
           number(pass.bound) + R"(, "exchanges": )" + number(pass.exchanges) +
           R"(, "settledFrom": )" + number(pass.settledFrom) + R"(, "exchanged": ")" + exchanged +
           "\"}";
}

std::string predictedJson(const Prediction& predicted, bool full)
{
    std::string json = R"( "predicted": {"passes": )" + number(predicted.counts.passes) +
                       R"(, "comparisons": )" + number(predicted.counts.comparisons) +
                       R"(, "exchanges": )" + number(predicted.counts.exchanges) + ",\n" +
                       R"(               "mostGreaterBefore": )" +
                       number(predicted.mostGreaterBefore) + R"(, "mostGreaterBeforeAt": )" +
                       positionOrNull(predicted.mostGreaterBeforeAt) + R"(, "outOfOrderPairs": )" +
                       number(predicted.counts.exchanges);
    if (full) {
        json += ",\n"
                R"(               "greaterBefore": )" +
                list(predicted.greaterBefore);
    }
    return json + "},\n";
}

const char* boolean(bool value)
{
    return value ? "true" : "false";
}

// A form's pass as the page embeds it: the pairs it compared, a '1' or a '0' for each
// comparison, where the tail that the passes before settled starts, and whether the pass
// before exchanged nothing.
std::string formPass(const FormPass& pass)
{
    std::string exchanged;
    exchanged.reserve(pass.exchanged.size());
    for (const bool made : pass.exchanged) {
        exchanged += made ? '1' : '0';
    }
    return R"({"bound": )" + number(pass.bound) + R"(, "exchanged": ")" + exchanged +
           R"(", "settledFrom": )" + number(pass.settledFrom) + R"(, "afterSorted": )" +
           boolean(pass.afterSorted) + "}";
}

std::string formJson(const FormRecord& form, bool withPasses)
{
    std::string json = R"(  {"form": ")" + std::string(formName(form.form)) +
                       R"(", "endsEarly": )" + boolean(endsEarly(form.form)) +
                       R"(, "shortensPasses": )" + boolean(shortensPasses(form.form)) +
                       R"(, "totals": )" + counts(form.totals) + ",\n" +
                       R"(   "settledComparisons": )" + number(form.settledComparisons) +
                       R"(, "passesAfterSorted": )" + number(form.passesAfterSorted) +
                       R"(, "comparisonsAfterSorted": )" + number(form.comparisonsAfterSorted);
    if (withPasses) {
        json += ",\n"
                R"(   "passes": [)";
        for (std::size_t i = 0; i < form.passes.size(); ++i) {
            json += (i == 0 ? "" : ",\n              ") + formPass(form.passes[i]);
        }
        json += "]";
    }
    return json + "}";
}

// The four forms, with their passes when withPasses.
std::string formsJson(const TraceRecord& record, bool withPasses)
{
    std::string json = R"( "forms": [)"
                       "\n";
    for (std::size_t i = 0; i < record.forms.size(); ++i) {
        json +=
            formJson(record.forms[i], withPasses) + (i + 1 < record.forms.size() ? ",\n" : "\n");
    }
    return json + " ],\n";
}

}  // namespace

std::string pageTraceJson(const TraceRecord& record)
{
    std::string json = R"({"format": 1, "count": )" +
                       number(static_cast<std::int64_t>(record.input.size())) + ",\n" +
                       R"( "input": )" + list(record.input) + ",\n" + R"( "passes": [)" + "\n";
    for (std::size_t i = 0; i < record.passes.size(); ++i) {
        json += pagePass(record.passes[i], i) + (i + 1 < record.passes.size() ? ",\n" : "\n");
    }
    return json + " ],\n" + predictedJson(record.prediction, true) + formsJson(record, true) +
           R"( "totals": )" + counts(record.totals) + "}\n";
}

std::string traceJson(const TraceRecord& record, bool summary)
{
    const Prediction& predicted = record.prediction;
    const bool full = !summary;
    std::string json = R"({"format": 1, "count": )" +
                       number(static_cast<std::int64_t>(record.input.size())) + ",\n";
    if (full) {
        json += R"( "input": )" + list(record.input) + ",\n" + R"( "passes": [)" + "\n";
        for (std::size_t i = 0; i < record.passes.size(); ++i) {
            json += pass(record.passes[i], i) + (i + 1 < record.passes.size() ? ",\n" : "\n");
        }
        json += " ],\n";
    }
    json += predictedJson(predicted, full) + formsJson(record, full) + R"( "totals": )" +
            counts(record.totals) + "}\n";
    return json;
}
