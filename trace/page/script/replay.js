// The sort's record as steps, as core/replay.cpp lays them out for the terminal player:
// step 0 is the input, before any comparison, and step k the array just after comparison
// k. Nothing is sorted here; every exchange shown is one the program's own sort made.
//
// The record is the page's, the same whether the program embedded it or the page's module
// wrote it: the document of bubble_trace --json, but the passes of the sort and of each form
// are "packedPasses", a list for each field with an entry a pass, and "exchangedBits", each
// pass's flags of its comparisons six to a character of base64 up to its last exchange.
// Comparison j of a pass is of positions j and j + 1, so their values come from making the
// record's exchanges on the input.

const digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';

// unpackPasses reads packed, a "packedPasses" of the record, as one object a pass: its
// fields, and for exchanged, a flag for each of its bound comparisons (those past the
// string of its exchangedBits are kept).
export function unpackPasses(packed) {
  return packed.bound.map((bound, p) => {
    const bits = packed.exchangedBits[p];
    const pass = {
      exchanged: Array.from(
        { length: Math.max(bound, 0) },
        (_, j) =>
          j < bits.length * 6 &&
          ((digits.indexOf(bits[Math.floor(j / 6)]) >> (5 - (j % 6))) & 1) === 1,
      ),
    };
    for (const [field, entries] of Object.entries(packed)) {
      if (field !== 'exchangedBits') {
        pass[field] = entries[p];
      }
    }
    return pass;
  });
}

// formPasses is the passes of form, one of record.forms, each with its bound, its flags,
// where the tail that the passes before it settled starts (settledBefore) and whether the
// pass before it exchanged nothing (afterSorted). The program's own form, both, holds no
// passes of its own: they are the record's, whose tail settled before a pass is the one the
// pass before it left.
export function formPasses(record, form) {
  const own = form.packedPasses !== undefined;
  const passes = unpackPasses(own ? form.packedPasses : record.packedPasses);
  return passes.map((pass, p) => ({
    bound: pass.bound,
    exchanged: pass.exchanged,
    settledBefore: own ? pass.settledBefore : p === 0 ? record.count : passes[p - 1].settledFrom,
    afterSorted: p > 0 && !passes[p - 1].exchanged.includes(true),
  }));
}

// An exchange of the pair (i, i + 1), of a greater value before a smaller one, moves the
// smaller value one place left, past one greater value; the greater value keeps its count.
function exchange(values, greater, i) {
  const value = values[i];
  values[i] = values[i + 1];
  values[i + 1] = value;
  const smaller = greater[i + 1] - 1;
  greater[i + 1] = greater[i];
  greater[i] = smaller;
}

// makeReplay lays out the steps of record. Cost: one replay of every exchange, and two
// arrays a pass.
export function makeReplay(record) {
  const values = record.input.slice();
  const greater = record.predicted.greaterBefore.slice();
  const replay = {
    record,
    passes: [], // each pass's bound, exchanges, settledFrom and comparisons
    passIndexOf: [0], // for each step after 0, its pass, from 0
    indexOf: [0], // and its comparison within that pass
    exchangesUpTo: [0], // the exchanges made up to and including each step
    valuesAtPass: [], // the array and its greater-before counts at the start of each pass
    greaterAtPass: [],
  };
  unpackPasses(record.packedPasses).forEach((pass, p) => {
    replay.valuesAtPass.push(values.slice());
    replay.greaterAtPass.push(greater.slice());
    const comparisons = pass.exchanged.map((exchanged, j) => {
      const compared = { position: j, left: values[j], right: values[j + 1], exchanged };
      replay.passIndexOf.push(p);
      replay.indexOf.push(j);
      replay.exchangesUpTo.push(
        replay.exchangesUpTo[replay.exchangesUpTo.length - 1] + (compared.exchanged ? 1 : 0),
      );
      if (compared.exchanged) {
        exchange(values, greater, j);
      }
      return compared;
    });
    const exchanges = comparisons.filter((c) => c.exchanged).length;
    replay.passes.push({
      bound: pass.bound,
      exchanges,
      settledFrom: pass.settledFrom,
      comparisons,
    });
  });
  // The last pass compares nothing when the one before it left no pair to compare: it
  // has no step of its own, and the last step says that it ended the sort.
  replay.lastPassIsEmpty = replay.passes[replay.passes.length - 1].comparisons.length === 0;
  return replay;
}

// lastStep is the number of comparisons, the replay's last step.
export function lastStep(replay) {
  return replay.passIndexOf.length - 1;
}

// comparisonAt is the comparison of step k, 0 < k <= lastStep(replay).
export function comparisonAt(replay, k) {
  return replay.passes[replay.passIndexOf[k]].comparisons[replay.indexOf[k]];
}

// Whether step k, 0 < k < lastStep(replay), is the last of its pass.
function endsPass(replay, k) {
  return replay.passIndexOf[k] !== replay.passIndexOf[k + 1];
}

// Whether step k, after 0, ends a pass: where play speaks of the pass.
export function isPassEnd(replay, k) {
  return k > 0 && (k === lastStep(replay) || endsPass(replay, k));
}

// Whether step k is the first comparison of its pass.
export function entersPass(replay, k) {
  return k === 1 || (k > 1 && replay.passIndexOf[k - 1] !== replay.passIndexOf[k]);
}

// frameAt is what step k shows, 0 <= k <= lastStep(replay): the array and its
// greater-before counts, the settled tail, the pass (its index from 0 and its number from
// 1) and its bound (-1 at step 0), the comparison (null at step 0), and the exchanges made
// and still to make. Cost: the exchanges of one pass.
export function frameAt(replay, k) {
  const { record } = replay;
  const last = lastStep(replay);
  const frame = {
    step: k,
    lastStep: last,
    values: null,
    greater: null,
    settledFrom: 0,
    passIndex: 0,
    passNumber: 1,
    bound: -1,
    compared: null,
    exchanges: replay.exchangesUpTo[k],
    outOfOrderLeft: record.totals.exchanges - replay.exchangesUpTo[k],
  };
  if (k === 0) {
    frame.values = record.input.slice();
    frame.greater = record.predicted.greaterBefore.slice();
    frame.settledFrom = k === last ? 0 : record.count;
    return frame;
  }
  const p = replay.passIndexOf[k];
  const pass = replay.passes[p];
  frame.values = replay.valuesAtPass[p].slice();
  frame.greater = replay.greaterAtPass[p].slice();
  for (let j = 0; j <= replay.indexOf[k]; j += 1) {
    if (pass.comparisons[j].exchanged) {
      exchange(frame.values, frame.greater, j);
    }
  }
  if (k === last) {
    frame.settledFrom = 0;
  } else if (endsPass(replay, k)) {
    frame.settledFrom = pass.settledFrom;
  } else {
    frame.settledFrom = p === 0 ? record.count : replay.passes[p - 1].settledFrom;
  }
  frame.passIndex = p;
  frame.passNumber = p + 1;
  frame.bound = pass.bound;
  frame.compared = pass.comparisons[replay.indexOf[k]];
  return frame;
}

// previousPassEnd is the last step before k that ends a pass, or 0; nextPassEnd the first
// step after k that ends one, or the last step: where Page Up and Page Down land.
export function previousPassEnd(replay, k) {
  for (let j = Math.min(k, lastStep(replay)) - 1; j > 0; j -= 1) {
    if (endsPass(replay, j)) {
      return j;
    }
  }
  return 0;
}

export function nextPassEnd(replay, k) {
  for (let j = k + 1; j < lastStep(replay); j += 1) {
    if (endsPass(replay, j)) {
      return j;
    }
  }
  return lastStep(replay);
}
