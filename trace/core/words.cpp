#include "core/words.h"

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
    const std::vector<PassRecord>& passes = replay.record->passes;
    const std::string of = " of " + std::to_string(passes.size());
    if (frame.step == frame.lastStep && passes.back().comparisons.empty()) {
        return "pass " + std::to_string(passes.size()) + of +
               ", which compares nothing, so the sort ends";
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

std::string sortedWords(const SortCounts& totals)
{
    return "Sorted: " + std::to_string(totals.passes) + " passes, " +
           std::to_string(totals.comparisons) + " comparisons, " +
           std::to_string(totals.exchanges) + " exchanges.";
}
