#ifndef WORDS_H
#define WORDS_H

#include <cstdint>
#include <string>

#include "core/form_record.h"
#include "core/replay.h"
#include "core/trace_record.h"

// The sentences that every view of the sort says alike: the report, the player and the
// page (whose script says them again, held to the same table of sentences by the tests).

// comparedWords is a comparison as bubble_trace --steps writes it: "compares [3] 8 > [4] 1".
std::string comparedWords(const Comparison& compared);

// stepWords is the step in the words of --steps: "compares [3] 8 > [4] 1: exchanged", or
// at step 0 "the input, before any comparison" ("the input: no values").
std::string stepWords(const Frame& frame);

// stepSentence is the step said to a person in the chosen language, as stepWords says it in
// English for scripts: "compares [3] 8 > [4] 1: exchanged", or at step 0 "the input, before
// any comparison" ("the input: no values"). stepWords stays the same in every language.
std::string stepSentence(const Frame& frame);

// stepSentenceOf is stepSentence of a step that made compared, or of step 0 (compared null)
// of an input with no values (noValues) or some.
std::string stepSentenceOf(const Comparison* compared, bool noValues);

// passWords is the pass of the step's comparison, "pass 2 of 6", or at step 0 "before pass
// 1 of 6". The last step is the last comparison, of the last pass that compares anything:
// how the sort ended is sortedWords'. Only an input with no comparison at all is at its
// end at step 0: "pass 1 of 1, which compares nothing, so the sort ends".
std::string passWords(const Replay& replay, const Frame& frame);

// passSentence is passWords of a step of pass passNumber (from 1) of passes, the step-th of
// lastStep.
std::string passSentence(std::int64_t passNumber, std::int64_t passes, std::int64_t step,
                         std::int64_t lastStep);

// boundWords is what a pass of bound 2 or more compares, "(bound 4: it compares the pairs
// up to [3] and [4])", or nothing at step 0, at the last step and for a bound of 1 (the
// last comparison, where no bound need be said).
std::string boundWords(const Frame& frame);

// boundSentence is boundWords of the step-th step of lastStep, of a pass of bound.
std::string boundSentence(std::int64_t bound, std::int64_t step, std::int64_t lastStep);

// formLabel is the name of a form of the sort: "textbook", "early end only", "shorter passes
// only", "both (this sort)".
std::string formLabel(SortForm form);

// formLine is formWords of a form of totals that has done what at says.
std::string formLine(SortForm form, const FormAt& at, const SortCounts& totals);

// greaterSentence is the value at [position] and the greater values before it, "[4] 1: 4
// greater before it", as the player spells out the pair compared and the page names a bar.
std::string greaterSentence(std::int64_t position, std::int64_t value, std::int64_t greater);

// mostGreaterSentence is why the sort makes passes passes: "The most greater values before
// any one value: 3 now, 5 in the input, so 6 passes (1 + 5)."; now and input are the most
// greater values before any one value at this step and in the input.
std::string mostGreaterSentence(std::int64_t passes, std::int64_t now, std::int64_t input);

// formWords is a line on form, a record with its passes, after step comparisons of the
// four forms in lockstep: "textbook: comparisons 12 of 25, pass 3 of 5, exchanges 4 of
// 7", or once it has ended "textbook: ended after 25 comparisons, in 5 passes".
std::string formWords(const FormRecord& form, std::int64_t step);

// sortedWords is the totals and how the sort ended, after its last pass: "Sorted: 6
// passes, 15 comparisons, 7 exchanges. Pass 6 compares nothing, so the sort ends." (a pass
// of bound 0), or "... Pass 3 exchanges nothing, so the sort ends." (the early end). The
// record must hold its passes.
std::string sortedWords(const TraceRecord& record);

// sortedSentence is sortedWords of a sort of totals whose last pass compared nothing
// (lastPassEmpty) or exchanged nothing.
std::string sortedSentence(const SortCounts& totals, bool lastPassEmpty);

#endif
