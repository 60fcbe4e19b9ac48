import { formPasses } from './replay.js';
import { say, sayIn } from './catalog.js';
import { comparisonsWords, passesWords } from './words.js';

// The four forms of the sort stepped in lockstep, a comparison each a step, read from the
// record's forms (the program's own sorts of the same input): the textbook form, the early
// end alone, the shorter passes alone, and both, the program's. Nothing here compares two
// values: each comparison's position and outcome, and what a refinement would have saved
// of it, are the record's.

// formLabel is the name of a form of the sort (record.forms[].form), as the player names it.
export function formLabel(form) {
  if (form === 'textbook') {
    return sayIn('form of the sort', 'textbook');
  }
  if (form === 'earlyEnd') {
    return sayIn('form of the sort', 'early end only');
  }
  return form === 'shorterPasses'
    ? sayIn('form of the sort', 'shorter passes only')
    : sayIn('form of the sort', 'both (this sort)');
}

// barExtent is where a bar of value stands in a chart over the span from low, the lower of
// 0 and the least value, up to the greater of 0 and the greatest, as the page's main chart
// draws it: from (its foot, above the chart's) and height, in shares of the chart's height,
// measured from the zero line at -low / span; a positive value stands on it, a negative one
// hangs from it, and 0 has no height.
export function barExtent(value, low, span) {
  return { from: (Math.min(0, value) - low) / span, height: Math.abs(value) / span };
}

// makeLane lays out form, one of record.forms, for stepping: for comparison j (from 0) its
// pass (from 1), its position, whether it exchanged, and whether it is of a pair the passes
// before had settled (saved by the shorter passes) or in a pass after one that exchanged
// nothing (saved by the early end); and the exchanges made up to each step. Cost: its
// comparisons.
export function makeLane(record, form) {
  const total = form.totals.comparisons;
  const lane = {
    form,
    input: record.input,
    pass: new Int32Array(total),
    position: new Int32Array(total),
    exchanged: new Uint8Array(total),
    settled: new Uint8Array(total),
    afterSorted: new Uint8Array(total),
    exchangesUpTo: new Int32Array(total + 1),
  };
  let j = 0;
  formPasses(record, form).forEach((pass, p) => {
    for (let i = 0; i < pass.exchanged.length; i += 1, j += 1) {
      lane.pass[j] = p + 1;
      lane.position[j] = i;
      lane.exchanged[j] = pass.exchanged[i] ? 1 : 0;
      lane.settled[j] = i + 1 >= pass.settledBefore ? 1 : 0;
      lane.afterSorted[j] = pass.afterSorted ? 1 : 0;
      lane.exchangesUpTo[j + 1] = lane.exchangesUpTo[j] + lane.exchanged[j];
    }
  });
  return lane;
}

// laneAt is where lane stands after k comparisons of the lockstep: the comparisons made,
// the exchanges, the pass of the last comparison (0 before any; the last pass once ended),
// whether it has ended, and the last comparison made ({ position, exchanged, settled,
// afterSorted }, null before any).
export function laneAt(lane, k) {
  const total = lane.form.totals.comparisons;
  const made = Math.max(0, Math.min(k, total));
  const ended = k >= total;
  const j = made - 1;
  return {
    comparisons: made,
    exchanges: lane.exchangesUpTo[made],
    pass: ended ? lane.form.totals.passes : j < 0 ? 0 : lane.pass[j],
    ended,
    last:
      j < 0
        ? null
        : {
            position: lane.position[j],
            exchanged: lane.exchanged[j] === 1,
            settled: lane.settled[j] === 1,
            afterSorted: lane.afterSorted[j] === 1,
          },
  };
}

// laneWords is the line bubble_trace --play shows for lane after k comparisons.
export function laneWords(lane, k) {
  const at = laneAt(lane, k);
  const { totals } = lane.form;
  const label = formLabel(lane.form.form);
  if (at.ended) {
    return say(
      '%1$s: ended after %2$s, in %3$s',
      label,
      comparisonsWords(totals.comparisons),
      passesWords(totals.passes),
    );
  }
  const pass =
    at.pass > 0
      ? say('pass %1$s of %2$s', at.pass, totals.passes)
      : say('before pass 1 of %1$s', totals.passes);
  return say(
    '%1$s: comparisons %2$s of %3$s, %4$s, exchanges %5$s of %6$s',
    label,
    at.comparisons,
    totals.comparisons,
    pass,
    at.exchanges,
    totals.exchanges,
  );
}

// savedWords says what a refinement would have saved of the comparison lane makes at step
// k, or '' (for none, or none saved).
export function savedWords(lane, k) {
  const { last } = laneAt(lane, k);
  if (k > lane.form.totals.comparisons || last === null) {
    return ''; // no comparison made at this step
  }
  if (last.afterSorted) {
    return sayIn('page', 'A pass after one that exchanged nothing: the early end stops before it.');
  }
  return last.settled
    ? sayIn(
        'page',
        '[%1$s] is settled already: the shorter passes skip this pair.',
        last.position + 1,
      )
    : '';
}

// endedWords says, for a lane that has ended by step k, after how many comparisons it ended
// and how many each of the others needs beside it; '' for one that has not.
export function endedWords(lanes, lane, k) {
  if (!laneAt(lane, k).ended) {
    return '';
  }
  const total = lane.form.totals.comparisons;
  const others = lanes
    .filter((other) => other !== lane)
    .map((other) => {
      const more = other.form.totals.comparisons - total;
      const label = formLabel(other.form.form);
      if (more === 0) {
        return sayIn('page', '%1$s as many', label);
      }
      return more > 0
        ? sayIn('page', '%1$s %2$s more', label, more)
        : sayIn('page', '%1$s %2$s fewer', label, -more);
    });
  return sayIn(
    'page',
    'Ended after %1$s; the others need: %2$s.',
    comparisonsWords(total),
    others.join(', '),
  );
}

// laneValues is the array of lane after k comparisons, from values, the array after
// `from` comparisons: the exchanges in between made (or, stepping back, made again, each
// being its own undoing). It changes values and returns it.
export function laneValues(lane, values, from, k) {
  const made = (j) => {
    if (lane.exchanged[j] === 1) {
      const i = lane.position[j];
      [values[i], values[i + 1]] = [values[i + 1], values[i]];
    }
  };
  const total = lane.form.totals.comparisons;
  const to = Math.max(0, Math.min(k, total));
  for (let j = Math.min(from, total); j < to; j += 1) {
    made(j);
  }
  for (let j = Math.min(from, total) - 1; j >= to; j -= 1) {
    made(j);
  }
  return values;
}

// passEnds is the steps of the lockstep at which the passes of record's forms end, in
// order, each once: the steps that Page Down and Page Up land on once this sort has ended.
export function passEnds(record) {
  const ends = new Set();
  for (const form of record.forms) {
    let made = 0;
    for (const pass of formPasses(record, form)) {
      made += pass.exchanged.length;
      ends.add(made);
    }
  }
  return [...ends].sort((a, b) => a - b);
}

// nextFormsPassEnd is the first end of a pass of any form after step k, or k at the last;
// previousFormsPassEnd the last before it, or 0.
export function nextFormsPassEnd(record, k) {
  return passEnds(record).find((end) => end > k) ?? k;
}

export function previousFormsPassEnd(record, k) {
  return (
    passEnds(record)
      .filter((end) => end < k)
      .pop() ?? 0
  );
}
