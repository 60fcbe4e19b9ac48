import { formPasses } from './replay.js';
import { speak } from './speech.js';

// The four forms of the sort stepped in lockstep, a comparison each a step, read from the
// record's forms (the program's own sorts of the same input): the textbook form, the early
// end alone, the shorter passes alone, and both, the program's. Nothing here compares two
// values: each comparison's position and outcome, and what a refinement would have saved
// of it, are the record's.

// formLabel is the name of a form of the sort (record.forms[].form), as the player names it.
export const formLabel = (form) => speak('formLabel', form);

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

// laneOf is what the line of lane after k comparisons is made of
// (wasm/page_speech.cpp's formStep).
function laneOf(lane, k) {
  const at = laneAt(lane, k);
  const { totals } = lane.form;
  return [
    lane.form.form,
    at.comparisons,
    at.exchanges,
    at.pass,
    at.ended ? 1 : 0,
    totals.passes,
    totals.comparisons,
    totals.exchanges,
  ];
}

// laneWords is the line bubble_trace --play shows for lane after k comparisons.
export const laneWords = (lane, k) => speak('lane', ...laneOf(lane, k));

// formsSpokenWords is what the live region says of lanes at step k: each one's line.
export const formsSpokenWords = (lanes, k) =>
  speak('formsStep', k, ...lanes.flatMap((lane) => laneOf(lane, k)));

// compareModeWords is what the live region says as comparing the forms is on or off.
export const compareModeWords = (on) => speak('compareMode', on ? 1 : 0);

// savedWords says what a refinement would have saved of the comparison lane makes at step
// k, or '' (for none, or none saved).
export function savedWords(lane, k) {
  const { last } = laneAt(lane, k);
  if (k > lane.form.totals.comparisons || last === null) {
    return ''; // no comparison made at this step
  }
  return speak('saved', last.afterSorted ? 1 : 0, last.settled ? 1 : 0, last.position);
}

// endedWords says, for a lane that has ended by step k, after how many comparisons it ended
// and how many each of the others needs beside it; '' for one that has not.
export function endedWords(lanes, lane, k) {
  if (!laneAt(lane, k).ended) {
    return '';
  }
  const total = lane.form.totals.comparisons;
  return speak(
    'ended',
    total,
    ...lanes
      .filter((other) => other !== lane)
      .flatMap((other) => [other.form.form, other.form.totals.comparisons - total]),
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
