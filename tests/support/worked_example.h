/*
 * Holds the expected report as two constants, divided where the rows end, so that a test can
 * compare a full report with both joined and a summary with the second alone.
 */
#ifndef WORKED_EXAMPLE_H
#define WORKED_EXAMPLE_H

#include <string>

// What bubble_trace writes for the demonstration's values, 7 2 3 8 9 1: the rows of the
// worked example, then the predictions and the totals.

inline const std::string workedExample =
    "input: 7 2 3 8 9 1\n"
    "\n"
    "pass  bound  exchanges  array after the pass, settled values after |\n"
    "   1      5          3  2 3 7 8 1 | 9\n"
    "   2      4          1  2 3 7 1 | 8 9\n"
    "   3      3          1  2 3 1 | 7 8 9\n"
    "   4      2          1  2 1 | 3 7 8 9\n"
    "   5      1          1  1 | 2 3 7 8 9\n"
    "   6      0          0  | 1 2 3 7 8 9\n"
    "\n";

// The figures follow from the input: 1 has five greater values before it, hence 1 + 5 passes, and
// the 7 exchanges are the pairs 7-2 and 7-3 plus 1 with each of the five values before it.
inline const std::string workedExampleSummary =
    "             predicted  made  from the input\n"
    "passes               6     6  1 + 5: no value has more greater values before it than 1 "
    "at [5]\n"
    "comparisons         15    15  count - k for each pass k: 5 + 4 + 3 + 2 + 1 + 0\n"
    "exchanges            7     7  the pairs of values out of order in the input\n"
    "\n"
    "without the early end:      15 comparisons, count x (count - 1) / 2: 0 more\n"
    "without the shorter passes: 30 comparisons, passes x (count - 1): 15 more\n"
    "\n"
    "passes: 6\n"
    "comparisons: 15\n"
    "exchanges: 7\n";

#endif
