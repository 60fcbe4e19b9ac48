#include "core/json_trace.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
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

// append adds entry to the entries of a list, text, after a comma when it has some: no
// blank, since a page of 200 values holds some 2,000 entries.
void append(std::string& text, const std::string& entry)
{
    text += (text.empty() ? "" : ",") + entry;
}

// Passes as the page's record holds them, "packedPasses": a list for each field, an entry
// a pass.
struct PackedPasses {
    std::string bounds;
    std::string settled;  // where the settled tail starts: after the pass, or before it
    std::string flags;    // the packedFlags of each pass, quoted

    void add(std::int32_t bound, std::int32_t settledAt, const std::vector<bool>& exchanged)
    {
        append(bounds, number(bound));
        append(settled, number(settledAt));
        append(flags, '"' + packedFlags(exchanged) + '"');
    }

    // json writes the passes at indent, each field on a line of its own, the settled
    // positions named settledName.
    std::string json(const std::string& indent, const char* settledName) const
    {
        const std::string field = "\n " + indent + "\"";
        return indent + R"("packedPasses": {)" + field + R"(bound": [)" + bounds + "]," + field +
               settledName + R"(": [)" + settled + "]," + field + R"(exchangedBits": [)" + flags +
               "]}";
    }
};

// A form's pass as --json writes it: the pairs it compared, a '1' or a '0' for each
// comparison, where the tail that the passes before it settled starts, and whether the
// pass before it exchanged nothing.
std::string formPass(const FormPass& pass)
{
    std::string exchanged;
    exchanged.reserve(pass.exchanged.size());
    for (const bool made : pass.exchanged) {
        exchanged += made ? '1' : '0';
    }
    return R"({"bound": )" + number(pass.bound) + R"(, "exchanged": ")" + exchanged +
           R"(", "settledBefore": )" + number(pass.settledBefore) + R"(, "afterSorted": )" +
           boolean(pass.afterSorted) + "}";
}

// What a form's passes are written as, if at all.
enum class FormPasses { none, listed, packed };

std::string formJson(const FormRecord& form, FormPasses passes)
{
    std::string json = R"(  {"form": ")" + std::string(formName(form.form)) +
                       R"(", "endsEarly": )" + boolean(endsEarly(form.form)) +
                       R"(, "shortensPasses": )" + boolean(shortensPasses(form.form)) +
                       R"(, "totals": )" + counts(form.totals) + ",\n" +
                       R"(   "settledComparisons": )" + number(form.settledComparisons) +
                       R"(, "passesAfterSorted": )" + number(form.passesAfterSorted) +
                       R"(, "comparisonsAfterSorted": )" + number(form.comparisonsAfterSorted);
    if (passes == FormPasses::listed) {
        json += ",\n"
                R"(   "passes": [)";
        for (std::size_t i = 0; i < form.passes.size(); ++i) {
            json += (i == 0 ? "" : ",\n              ") + formPass(form.passes[i]);
        }
        json += "]";
    }
    if (passes == FormPasses::packed) {
        PackedPasses packed;
        for (const FormPass& made : form.passes) {
            packed.add(made.bound, made.settledBefore, made.exchanged);
        }
        json += ",\n" + packed.json("   ", "settledBefore");
    }
    return json + "}";
}

// The four forms, each with its passes written as passes says; but the page's record
// leaves out those of the program's own form, both, which are the record's passes.
std::string formsJson(const TraceRecord& record, FormPasses passes)
{
    std::string json = R"( "forms": [)"
                       "\n";
    for (std::size_t i = 0; i < record.forms.size(); ++i) {
        const FormRecord& form = record.forms[i];
        const bool program = passes == FormPasses::packed && form.form == SortForm::both;
        json += formJson(form, program ? FormPasses::none : passes) +
                (i + 1 < record.forms.size() ? ",\n" : "\n");
    }
    return json + " ],\n";
}

// The start of either document: the format and the count.
std::string header(const TraceRecord& record)
{
    return R"({"format": )" + number(jsonFormat) + R"(, "count": )" +
           number(static_cast<std::int64_t>(record.input.size())) + ",\n";
}

}  // namespace

std::string pageTraceJson(const TraceRecord& record)
{
    PackedPasses packed;
    for (const PassRecord& made : record.passes) {
        std::vector<bool> exchanged;
        for (const Comparison& compared : made.comparisons) {
            exchanged.push_back(compared.exchanged);
        }
        packed.add(made.bound, made.settledFrom, exchanged);
    }
    return header(record) + R"( "input": )" + list(record.input) + ",\n" +
           packed.json(" ", "settledFrom") + ",\n" + predictedJson(record.prediction, true) +
           formsJson(record, FormPasses::packed) + R"( "totals": )" + counts(record.totals) + "}\n";
}

std::string traceJson(const TraceRecord& record, bool summary)
{
    const Prediction& predicted = record.prediction;
    const bool full = !summary;
    std::string json = header(record);
    if (full) {
        json += R"( "input": )" + list(record.input) + ",\n" + R"( "passes": [)" + "\n";
        for (std::size_t i = 0; i < record.passes.size(); ++i) {
            json += pass(record.passes[i], i) + (i + 1 < record.passes.size() ? ",\n" : "\n");
        }
        json += " ],\n";
    }
    json += predictedJson(predicted, full) +
            formsJson(record, full ? FormPasses::listed : FormPasses::none) + R"( "totals": )" +
            counts(record.totals) + "}\n";
    return json;
}

std::string packedFlags(const std::vector<bool>& exchanged)
{
    constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t used = exchanged.size();
    while (used > 0 && !exchanged[used - 1]) {
        --used;
    }
    std::string text;
    for (std::size_t from = 0; from < used; from += 6) {
        std::size_t digit = 0;
        for (std::size_t j = from; j < from + 6; ++j) {
            digit = (digit << 1U) | (j < used && exchanged[j] ? 1U : 0U);
        }
        text += digits[digit];
    }
    return text;
}
