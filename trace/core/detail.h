#ifndef DETAIL_H
#define DETAIL_H

// How much of the sort a trace shows: a row a pass, a line a comparison besides, or only
// the predictions and the totals.
enum class Detail { passes, steps, summary };

#endif
