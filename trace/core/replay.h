#ifndef REPLAY_H
#define REPLAY_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/trace_record.h"

// The sort's record as steps, for a player to show one at a time, as the page does: step 0
// is the input, before any comparison, and step k the array just after comparison k.
// Nothing is sorted here; every exchange shown is one the record holds.
struct Replay {
    const TraceRecord* record = nullptr;
    // For each step after 0, its pass's index (from 0) and its comparison within that pass.
    std::vector<std::int32_t> passIndexOf;
    std::vector<std::int32_t> indexOf;
    // The exchanges made up to and including each step.
    std::vector<std::int64_t> exchangesUpTo;
    // The array and its greater-before counts at the start of each pass.
    std::vector<std::vector<std::int32_t>> valuesAtPass;
    std::vector<std::vector<std::int32_t>> greaterAtPass;
};

// What one step shows.
struct Frame {
    std::int64_t step = 0;
    std::int64_t lastStep = 0;
    std::vector<std::int32_t> values;
    std::vector<std::int32_t> greater;     // the greater values before each value
    std::int32_t settledFrom = 0;          // the first position known to hold its final value
    std::int32_t passNumber = 0;           // from 1; the pass of the step, or 1 at step 0
    std::int32_t bound = -1;               // the pairs the step's pass compares; -1 at step 0
    const Comparison* compared = nullptr;  // the step's comparison; none at step 0
    std::int64_t exchanges = 0;            // made so far
    std::int64_t outOfOrderLeft = 0;
};

// makeReplay lays out the steps of record, which must hold its passes; record must
// outlive the result. Cost: one replay of every exchange, and two arrays a pass.
Replay makeReplay(const TraceRecord& record);

// lastStep is the number of comparisons, the replay's last step.
std::int64_t lastStep(const Replay& replay);

// frameAt gives step k, 0 <= k <= lastStep(replay). Cost: the exchanges of one pass.
Frame frameAt(const Replay& replay, std::int64_t k);

// previousPassEnd gives the last step before k that ends a pass, or 0; nextPassEnd the
// first step after k that ends one, or the last step: where Page Up and Page Down land.
std::int64_t previousPassEnd(const Replay& replay, std::int64_t k);
std::int64_t nextPassEnd(const Replay& replay, std::int64_t k);

#endif
