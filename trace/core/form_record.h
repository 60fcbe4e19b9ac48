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
    // Its comparisons of a pair whose right value the passes before had settled: pass k
    // (from 1) finds the k - 1 largest values in their final places.
    std::int64_t settledComparisons = 0;
    bool afterSorted = false;  // the pass before it exchanged nothing
};

struct FormRecord {
    SortForm form = SortForm::both;
    std::vector<FormPass> passes;  // when they were kept
    SortCounts totals;
    std::int64_t settledComparisons = 0;      // what the shorter passes save
    std::int32_t passesAfterSorted = 0;       // what the early end saves: these passes,
    std::int64_t comparisonsAfterSorted = 0;  // and their comparisons
};

// recordForm sorts a copy of input, at most INT32_MAX values, as form does, and records
// it, with keepPasses each pass too. Cost: the form's comparisons, (count - 1)^2 at most.
FormRecord recordForm(SortForm form, const std::vector<std::int32_t>& input, bool keepPasses);

// formFromCounts is form's record without its passes, worked out from the count of values
// and the totals of the program's sort (both refinements) alone, in constant time: what a
// trace of too many values to sort four times gives. For every input it equals recordForm's.
FormRecord formFromCounts(SortForm form, std::int32_t count, const SortCounts& program);

#endif
