#ifndef FORM_RECORD_H
#define FORM_RECORD_H

#include <array>
#include <cstdint>
#include <vector>

#include "core/observed_sort.h"
#include "core/sort_forms.h"

// What one form of the sort did on an input, and what each refinement would have saved of
// it: the comparisons of pairs that the passes before had settled (which the shorter passes
// skip), and the passes after one that exchanged nothing (which the early end skips).

struct FormPass {
    std::int32_t bound = 0;       // the pairs it compared
    std::vector<bool> exchanged;  // for each comparison, in order
    std::int64_t exchanges = 0;
    // Where the tail that the passes before it settled starts: pass k (from 1) finds the
    // k - 1 largest values in their final places, from count - (k - 1) on. (A PassRecord's
    // settledFrom is where it is after the pass.)
    std::int32_t settledBefore = 0;
    // Its comparisons of a pair whose right value stands in that tail.
    std::int64_t settledComparisons = 0;
    bool afterSorted = false;  // the pass before it exchanged nothing
};

struct FormRecord {
    SortForm form = SortForm::both;
    std::vector<FormPass> passes;  // empty when worked out from the counts alone
    SortCounts totals;
    std::int64_t settledComparisons = 0;      // what the shorter passes save
    std::int32_t passesAfterSorted = 0;       // what the early end saves: these passes,
    std::int64_t comparisonsAfterSorted = 0;  // and their comparisons
};

// recordForm sorts a copy of input, at most INT32_MAX values, as form does, and records
// it, each pass too. Cost: the form's comparisons, (count - 1)^2 at most.
FormRecord recordForm(SortForm form, const std::vector<std::int32_t>& input);

// What a form has done when the sorts are stepped in lockstep, a comparison each a step.
struct FormAt {
    std::int64_t comparisons = 0;  // made so far
    std::int64_t exchanges = 0;
    std::int32_t pass = 0;  // of the last comparison made, from 1; the last once it has ended
    bool ended = false;     // it has made every comparison it makes
    // Of the comparisons made, those that a refinement would have saved (see FormPass).
    std::int64_t settledComparisons = 0;
    std::int64_t comparisonsAfterSorted = 0;
};

// formAt is what form, a record with its passes, has done after step comparisons of the
// lockstep, step >= 0. Cost: the comparisons up to step.
FormAt formAt(const FormRecord& form, std::int64_t step);

// formFromCounts is form's record without its passes, worked out from the count of values
// and the totals of the program's sort (both refinements) alone, in constant time: what a
// trace of too many values to sort four times gives. For every input it equals recordForm's.
FormRecord formFromCounts(SortForm form, std::int32_t count, const SortCounts& program);

#endif
