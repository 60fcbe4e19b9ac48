#include "core/words.h"

#include <array>
#include <cstddef>
#include <vector>

std::string comparedWords(const Comparison& compared)
{
    const Comparison& c = compared;
    const char* const relation = c.left > c.right ? " > " : c.left < c.right ? " < " : " = ";
    return "compares [" + std::to_string(c.position) + "] " + std::to_string(c.left) + relation +
           "[" + std::to_string(c.position + 1) + "] " + std::to_string(c.right);
}

std::string stepWords(const Frame& frame)
{
    if (frame.compared == nullptr) {
        return frame.values.empty() ? "the input: no values" : "the input, before any comparison";
    }
    return comparedWords(*frame.compared) + (frame.compared->exchanged ? ": exchanged" : ": kept");
}

std::string passWords(const Replay& replay, const Frame& frame)
{
    const std::string of = " of " + std::to_string(replay.record->passes.size());
    if (frame.lastStep == 0) {
        return "pass 1" + of + ", which compares nothing, so the sort ends";
    }
    if (frame.step == 0) {
        return "before pass 1" + of;
    }
    return "pass " + std::to_string(frame.passNumber) + of;
}

std::string boundWords(const Frame& frame)
{
    if (frame.bound <= 1 || frame.step == frame.lastStep) {
        return "";
    }
    return "(bound " + std::to_string(frame.bound) + ": it compares the pairs up to [" +
           std::to_string(frame.bound - 1) + "] and [" + std::to_string(frame.bound) + "])";
}

namespace {

const char* formLabel(SortForm form)
{
    constexpr std::array<const char*, 4> labels = {
        "textbook", "early end only", "shorter passes only", "both (this sort)"};
    return labels.at(static_cast<std::size_t>(form));
}

}  // namespace

std::string formWords(const FormRecord& form, std::int64_t step)
{
    const FormAt at = formAt(form, step);
    const std::string name = formLabel(form.form);
    if (at.ended) {
        return name + ": ended after " +
               countWords(form.totals.comparisons, "comparison", "comparisons") + ", in " +
               countWords(form.totals.passes, "pass", "passes");
    }
    std::string pass = "before pass 1";
    if (at.pass > 0) {
        pass = "pass " + std::to_string(at.pass);
    }
    return name + ": comparisons " + std::to_string(at.comparisons) + " of " +
           std::to_string(form.totals.comparisons) + ", " + pass + " of " +
           std::to_string(form.totals.passes) + ", exchanges " + std::to_string(at.exchanges) +
           " of " + std::to_string(form.totals.exchanges);
}

std::string countWords(std::int64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string sortedWords(const TraceRecord& record)
{
    const SortCounts& totals = record.totals;
    const PassRecord& last = record.passes.back();
    return "Sorted: " + countWords(totals.passes, "pass", "passes") + ", " +
           countWords(totals.comparisons, "comparison", "comparisons") + ", " +
           countWords(totals.exchanges, "exchange", "exchanges") + ". Pass " +
           std::to_string(totals.passes) +
           (last.comparisons.empty() ? " compares nothing" : " exchanges nothing") +
           ", so the sort ends.";
}
