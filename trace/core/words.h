#ifndef WORDS_H
#define WORDS_H

#include <string>

#include "core/replay.h"
#include "core/trace_record.h"

// The sentences that every view of the sort says alike: the report, the player and the
// page (whose script says them again, held to the same table of sentences by the tests).

// comparedWords is a comparison as bubble_trace --steps writes it: "compares [3] 8 > [4] 1".
std::string comparedWords(const Comparison& compared);

// stepWords is the step in the words of --steps: "compares [3] 8 > [4] 1: exchanged", or
// at step 0 "the input, before any comparison" ("the input: no values").
std::string stepWords(const Frame& frame);

// passWords is "pass 2 of 6", "before pass 1 of 6", and at the last step, when the last
// pass compares nothing, "pass 6 of 6, which compares nothing, so the sort ends".
std::string passWords(const Replay& replay, const Frame& frame);

// boundWords is what a pass of bound 2 or more compares, "(bound 4: it compares the pairs
// up to [3] and [4])", or nothing at step 0, at the last step and for a bound of 1 (the
// last comparison, where no bound need be said).
std::string boundWords(const Frame& frame);

// sortedWords is "Sorted: 6 passes, 15 comparisons, 7 exchanges."
std::string sortedWords(const SortCounts& totals);

#endif
