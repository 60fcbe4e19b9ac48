/*
 * Rebuilds the sort's state at any step of a recorded run. makeReplay walks the record once,
 * keeping the values and their greater-before counts as each pass begins, and for each comparison
 * its pass, its index there and the exchanges so far. frameAt starts from the pass's snapshot and
 * repeats its exchanges up to the step asked for. Replay and Frame point into the record, which
 * must outlive them unchanged.
 */
#include "core/replay.h"

#include <cstddef>
#include <utility>

namespace {

// toSize is i, which is never negative, as a std::size_t: an index or a length.
std::size_t toSize(std::int64_t i)
{
    return static_cast<std::size_t>(i);
}

// An exchange of the pair (i, i + 1), a greater value before a smaller one, moves the
// smaller value one place left, past one greater value; the greater keeps its count.
void exchange(std::vector<std::int32_t>& values, std::vector<std::int32_t>& greater, std::int32_t i)
{
    const std::size_t left = toSize(i);
    std::swap(values[left], values[left + 1]);
    // The smaller value's count is saved before its slot is overwritten. Values 3, 1 with counts
    // 0, 1 become 1, 3 with counts 0, 0.
    const std::int32_t smaller = greater[left + 1] - 1;
    greater[left + 1] = greater[left];
    greater[left] = smaller;
}

// Whether step k, 0 < k < lastStep(replay), is the last of its pass.
bool endsPass(const Replay& replay, std::int64_t k)
{
    return replay.passIndexOf[toSize(k)] != replay.passIndexOf[toSize(k + 1)];
}

}  // namespace

Replay makeReplay(const TraceRecord& record)
{
    Replay replay;
    replay.record = &record;
    // Step 0 stands before any comparison. Its entries keep the per-step vectors indexed by step
    // number, so comparison n is step n.
    replay.passIndexOf.push_back(0);
    replay.indexOf.push_back(0);
    replay.exchangesUpTo.push_back(0);
    std::vector<std::int32_t> values = record.input;
    std::vector<std::int32_t> greater = record.prediction.greaterBefore;
    for (std::size_t p = 0; p < record.passes.size(); ++p) {
        replay.valuesAtPass.push_back(values);
        replay.greaterAtPass.push_back(greater);
        const std::vector<Comparison>& comparisons = record.passes[p].comparisons;
        for (std::size_t j = 0; j < comparisons.size(); ++j) {
            replay.passIndexOf.push_back(static_cast<std::int32_t>(p));
            replay.indexOf.push_back(static_cast<std::int32_t>(j));
            replay.exchangesUpTo.push_back(replay.exchangesUpTo.back() +
                                           (comparisons[j].exchanged ? 1 : 0));
            if (comparisons[j].exchanged) {
                exchange(values, greater, comparisons[j].position);
            }
        }
    }
    return replay;
}

std::int64_t lastStep(const Replay& replay)
{
    return static_cast<std::int64_t>(replay.passIndexOf.size()) - 1;
}

Frame frameAt(const Replay& replay, std::int64_t k)
{
    const TraceRecord& record = *replay.record;
    Frame frame;
    frame.step = k;
    frame.lastStep = lastStep(replay);
    const auto count = static_cast<std::int32_t>(record.input.size());
    frame.exchanges = replay.exchangesUpTo[toSize(k)];
    // Each exchange removes exactly one out-of-order pair, so the total less those made is what
    // remains.
    frame.outOfOrderLeft = record.totals.exchanges - frame.exchanges;
    frame.passNumber = 1;
    if (k == 0) {
        frame.values = record.input;
        frame.greater = record.prediction.greaterBefore;
        // When step 0 is also the last, nothing was compared and every value is already in place;
        // otherwise count means none is known to be settled.
        frame.settledFrom = k == frame.lastStep ? 0 : count;
        return frame;
    }
    const std::int32_t p = replay.passIndexOf[toSize(k)];
    const PassRecord& pass = record.passes[toSize(p)];
    frame.values = replay.valuesAtPass[toSize(p)];
    frame.greater = replay.greaterAtPass[toSize(p)];
    // The bound is inclusive, so the frame shows the values after comparison k and its exchange,
    // if any.
    for (std::int32_t j = 0; j <= replay.indexOf[toSize(k)]; ++j) {
        if (pass.comparisons[toSize(j)].exchanged) {
            exchange(frame.values, frame.greater, pass.comparisons[toSize(j)].position);
        }
    }
    frame.passNumber = p + 1;
    frame.bound = pass.bound;
    frame.compared = &pass.comparisons[toSize(replay.indexOf[toSize(k)])];
    // The last step must be tested first, because endsPass reads the entry after k.
    if (k == frame.lastStep) {
        frame.settledFrom = 0;
    } else if (endsPass(replay, k)) {
        frame.settledFrom = pass.settledFrom;
    } else {
        // Within a pass, only what the previous pass settled is known.
        frame.settledFrom = p == 0 ? count : record.passes[toSize(p - 1)].settledFrom;
    }
    return frame;
}

std::int64_t previousPassEnd(const Replay& replay, std::int64_t k)
{
    // The search starts strictly before k. With passes of 2 and 1 comparisons, step 3 goes back to
    // 2, and step 2 to 0.
    for (std::int64_t j = k - 1; j > 0; --j) {
        if (endsPass(replay, j)) {
            return j;
        }
    }
    return 0;
}

std::int64_t nextPassEnd(const Replay& replay, std::int64_t k)
{
    // The last step ends its pass but has no successor to compare with, so the loop stops short of
    // it and the return below supplies it.
    for (std::int64_t j = k + 1; j < lastStep(replay); ++j) {
        if (endsPass(replay, j)) {
            return j;
        }
    }
    return lastStep(replay);
}
