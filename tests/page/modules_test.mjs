// The page's modules that need no browser, under node:test: the replay against
// bubble_trace --json and --steps for many inputs, Predict's grading as a table of
// answers, the words against the table of sentences that the C++ words are held to
// too, and the address read back as written.
// Usage: BUBBLE_TRACE=path/to/bubble_trace node --test tests/page/modules_test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { constants, deflateRawSync, gzipSync } from 'node:zlib';

import { formatAddress, parseAddress } from '../../trace/page/script/address.js';
import { carryLanguages } from '../../trace/page/script/catalog.js';
import { codeRows } from '../../trace/page/script/code_rows.js';
import { gunzipped, inflatedText } from '../../trace/page/script/inflate.js';
import {
  barExtent,
  endedWords,
  laneAt,
  laneValues,
  laneWords,
  makeLane,
  nextFormsPassEnd,
  passEnds,
  previousFormsPassEnd,
  savedWords,
} from '../../trace/page/script/forms.js';
import {
  formsLeft,
  grade,
  newPredictState,
  openQuestion,
  passUpTo,
  questionsBefore,
  savesQuestions,
  scoreOf,
  skipSaves,
  skipUpTo,
  stepOn,
  truth,
  verdictAt,
} from '../../trace/page/script/predict.js';
import {
  comparisonAt,
  formPasses,
  frameAt,
  lastStep,
  makeReplay,
  nextPassEnd,
  previousPassEnd,
  unpackPasses,
} from '../../trace/page/script/replay.js';
import {
  boundWords,
  countNoteWords,
  linkChangedWords,
  passEndWords,
  passWords,
  readableMessage,
  sliderWords,
  sortedWords,
  stepWords,
  titleWords,
  whyWords,
} from '../../trace/page/script/words.js';
import { press, slide } from '../../trace/page/script/page_actions.js';
import { answerTyped } from '../../trace/page/script/page_predict.js';
import { openPage } from '../../trace/page/script/page_values.js';
import { withheld, withheldBy } from '../../trace/page/script/withheld.js';
import { recordOfValues, scoreSaid } from '../support/page_state_tools.mjs';
import {
  counted,
  said,
  saidCount,
  scoreSentence,
  verdictSentence,
} from '../support/page_sentences.mjs';
import { parseSteps, randomFrom, runTrace } from '../support/trace_tools.mjs';

const program = process.env.BUBBLE_TRACE;
const work = mkdtempSync(join(tmpdir(), 'page-modules-'));
after(() => rmSync(work, { recursive: true, force: true }));

const args = (values) => ['--', ...values.map(String)];
const jsonOf = (values) => JSON.parse(runTrace(program, ['--json', ...args(values)]));
// The record as the program's page embeds it, and as the page's module writes it.
const recordOf = (values) => recordOfValues(program, work, values);
const replayOf = (values) => makeReplay(recordOf(values));

function inputs() {
  const random = randomFrom(11);
  const list = [
    [7, 2, 3, 8, 9, 1],
    [],
    [5],
    [2, 1],
    [1, 2, 3],
    [3, 3, 1, 3, 3],
    [2147483647, -2147483648, 0, -1, 1, -2147483648, 2147483647],
  ];
  for (const length of [10, 64]) {
    list.push(Array.from({ length }, () => Math.floor(random() * 2 ** 32) - 2 ** 31));
    list.push(Array.from({ length }, () => Math.floor(random() * 5)));
  }
  // The most values a page shows, once: the browser tests walk more of them.
  list.push(Array.from({ length: 200 }, () => Math.floor(random() * 1000)));
  return list;
}

// The page's record unpacked is --json: each pass of the sort and of each form, and all
// else alike; the program's own form reads the record's passes as its own.
test("the page's record holds what --json holds, its passes packed", () => {
  const random = randomFrom(33);
  const inputs = [
    [7, 2, 3, 8, 9, 1],
    [],
    [5],
    [4, 4, 1],
    [3, 2, 1],
    [1, 2, 3],
    Array.from({ length: 200 }, () => Math.floor(random() * 1000) - 500),
  ];
  for (const values of inputs) {
    const json = jsonOf(values);
    const { packedPasses, forms, ...record } = recordOf(values);
    const { passes, forms: jsonForms, ...rest } = json;
    assert.deepEqual(record, rest, `${values}`);
    assert.deepEqual(
      unpackPasses(packedPasses),
      passes.map(({ bound, settledFrom, comparisons }) => ({
        bound,
        settledFrom,
        exchanged: comparisons.map((c) => c[4]),
      })),
      `${values}`,
    );
    const whole = { ...record, packedPasses, forms };
    forms.forEach(({ packedPasses: packed, ...summary }, f) => {
      const { passes: formPassesInJson, ...jsonSummary } = jsonForms[f];
      assert.deepEqual(summary, jsonSummary, `${summary.form} of ${values}`);
      assert.equal(packed === undefined, summary.form === 'both');
      assert.deepEqual(
        formPasses(whole, forms[f]),
        formPassesInJson.map((pass) => ({
          ...pass,
          exchanged: [...pass.exchanged].map((flag) => flag === '1'),
        })),
        `${summary.form} of ${values}`,
      );
    });
  }
});

test('the replay makes every comparison, pass and count of --json and --steps', () => {
  for (const values of inputs()) {
    const json = jsonOf(values);
    const report = parseSteps(runTrace(program, ['--steps', ...args(values)]));
    const replay = makeReplay(recordOf(values));
    const last = lastStep(replay);
    assert.equal(last, json.totals.comparisons);
    assert.deepEqual(frameAt(replay, 0).values, values);
    // Each step as one line, what the replay shows beside what the program says.
    const shown = [];
    const said = [];
    let k = 0;
    let exchanges = 0;
    json.passes.forEach((pass, p) => {
      // The settled tail: the one before this pass left, and at its end its own.
      const before = p === 0 ? values.length : json.passes[p - 1].settledFrom;
      pass.comparisons.forEach(([position, next, left, right, exchanged], j) => {
        k += 1;
        const settled =
          k === last ? 0 : j === pass.comparisons.length - 1 ? pass.settledFrom : before;
        const frame = frameAt(replay, k);
        const c = frame.compared;
        const a = comparisonAt(replay, k);
        exchanges += exchanged ? 1 : 0;
        shown.push(
          `${c.position} ${c.position + 1} ${c.left} ${c.right} ${c.exchanged} ${a.position} ${a.left} ` +
            `${stepWords(frame)} ${frame.passIndex} ${frame.passNumber} ${frame.bound} ${frame.exchanges} ${frame.outOfOrderLeft} ` +
            `${frame.settledFrom}`,
        );
        said.push(
          `${position} ${next} ${left} ${right} ${exchanged} ${position} ${left} ` +
            `${report.comparisons[k - 1].text} ${p} ${report.comparisons[k - 1].pass} ${pass.bound} ${exchanges} ` +
            `${json.totals.exchanges - exchanges} ${settled}`,
        );
      });
      if (pass.comparisons.length > 0) {
        const end = frameAt(replay, k);
        assert.deepEqual(end.values, pass.after, `pass ${p + 1}`);
        assert.equal(end.settledFrom, k === last ? 0 : pass.settledFrom);
        assert.equal(
          end.greater.reduce((sum, g) => sum + g, 0),
          end.outOfOrderLeft,
        );
        assert.equal(nextPassEnd(replay, k - 1), k);
        assert.equal(previousPassEnd(replay, k + 1), k === last ? previousPassEnd(replay, k) : k);
      }
    });
    assert.deepEqual(shown, said, `${values.length} values`);
    assert.equal(frameAt(replay, 0).settledFrom, last === 0 ? 0 : values.length);
  }
});

test('the words are the table of sentences that the program says', () => {
  const table = JSON.parse(
    readFileSync(new URL('../core/sentences.json', import.meta.url), 'utf8'),
  );
  assert.ok(table.cases.length >= 10);
  for (const expected of table.cases) {
    const replay = replayOf(expected.values);
    const frame = frameAt(replay, expected.step);
    const where = `step ${expected.step} of ${expected.values}`;
    assert.equal(stepWords(frame), expected.stepWords, where);
    assert.equal(passWords(replay, frame), expected.passWords, where);
    assert.equal(boundWords(frame), expected.boundWords, where);
    assert.equal(
      frame.step === frame.lastStep ? sortedWords(replay) : '',
      expected.sortedWords,
      where,
    );
    const record = replay.record;
    assert.equal(
      record.forms.map((form) => laneWords(makeLane(record, form), expected.step)).join(' | '),
      expected.formWords,
      where,
    );
  }
});

// Each lane against the program's --json: its comparisons made in order, their pairs,
// exchanges and marks, the array it leaves, stepping on and back, and its end.
test('the four forms step in lockstep as the program sorted them', () => {
  const random = randomFrom(26);
  const inputs = [
    [7, 2, 3, 8, 9, 1],
    [5, 4, 3, 2, 1],
    [1, 2, 3, 4, 5],
    [],
    [4],
    Array.from({ length: 30 }, () => Math.floor(random() * 9)),
  ];
  for (const values of inputs) {
    const record = recordOf(values);
    const json = jsonOf(values);
    const lanes = record.forms.map((form) => makeLane(record, form));
    const sorted = [...values].sort((a, b) => a - b);
    for (const [f, lane] of lanes.entries()) {
      const { form } = lane;
      const flat = json.forms[f].passes.flatMap((pass, p) =>
        [...pass.exchanged].map((flag, i) => ({
          pass: p + 1,
          position: i,
          exchanged: flag === '1',
          settled: i + 1 >= pass.settledBefore,
          afterSorted: pass.afterSorted,
        })),
      );
      assert.equal(flat.length, form.totals.comparisons);
      let shown = [...values];
      for (let k = 0; k <= flat.length + 1; k += 1) {
        const at = laneAt(lane, k);
        assert.equal(at.comparisons, Math.min(k, flat.length), `${form.form} at ${k}`);
        assert.equal(at.ended, k >= flat.length);
        assert.equal(at.exchanges, flat.slice(0, k).filter((c) => c.exchanged).length);
        if (k > 0 && k <= flat.length) {
          const { pass, ...last } = flat[k - 1];
          assert.deepEqual(at.last, last, `${form.form} at ${k}`);
          assert.equal(at.pass, at.ended ? form.totals.passes : pass);
        }
        shown = laneValues(lane, shown, Math.max(0, k - 1), k);
      }
      assert.deepEqual(shown, sorted, `${form.form} sorts ${values}`);
      assert.deepEqual(
        laneValues(lane, shown, flat.length, 0),
        values,
        `${form.form}: back to the input`,
      );
      // What the marks add up to is what the record says each refinement saves.
      assert.equal(flat.filter((c) => c.settled).length, form.settledComparisons);
      assert.equal(flat.filter((c) => c.afterSorted).length, form.comparisonsAfterSorted);
    }
    const both = lanes[3];
    assert.equal(endedWords(lanes, both, both.form.totals.comparisons - 1), '');
  }
  // The worked example: the program's lane ends first, with the shorter passes alone.
  const record = recordOf([7, 2, 3, 8, 9, 1]);
  const lanes = record.forms.map((form) => makeLane(record, form));
  // endedAfter is what a lane says that ends after comparisons, each other form's need.
  const endedAfter = (comparisons, ...needs) =>
    said('page.forms.endedAfter', counted(comparisons, 'comparisons'), needs.join(', '));
  const [textbook, earlyEnd, shorterPasses, both] = [
    'textbook',
    'earlyEnd',
    'shorterPasses',
    'both',
  ].map((form) => said(`form.${form}`));
  assert.equal(
    endedWords(lanes, lanes[3], 15),
    endedAfter(
      15,
      said('page.forms.more', textbook, 10),
      said('page.forms.more', earlyEnd, 15),
      said('page.forms.asMany', shorterPasses),
    ),
  );
  // A lane that ends after another says how many fewer that one needs, never a negative
  // count.
  assert.equal(
    endedWords(lanes, lanes[0], 25),
    endedAfter(
      25,
      said('page.forms.more', earlyEnd, 5),
      said('page.forms.fewer', shorterPasses, 10),
      said('page.forms.fewer', both, 10),
    ),
  );
  assert.equal(
    endedWords(lanes, lanes[1], 30),
    endedAfter(
      30,
      said('page.forms.fewer', textbook, 5),
      said('page.forms.fewer', shorterPasses, 15),
      said('page.forms.fewer', both, 15),
    ),
  );
  // Past this sort's end a pass is one of the forms still going: their ends, each once.
  assert.deepEqual(passEnds(record), [5, 9, 10, 12, 14, 15, 20, 25, 30]);
  assert.deepEqual(
    [nextFormsPassEnd(record, 15), nextFormsPassEnd(record, 21), nextFormsPassEnd(record, 30)],
    [20, 25, 30],
  );
  assert.deepEqual(
    [
      previousFormsPassEnd(record, 20),
      previousFormsPassEnd(record, 16),
      previousFormsPassEnd(record, 3),
    ],
    [15, 15, 0],
  );
  // A bar of the lanes and of sorting it yourself, on the zero line as the main chart's: its
  // height its value's distance from 0, a positive value standing on the line, a negative
  // one hanging from it (foot, height: shares of the chart from its bottom).
  for (const [value, low, span, from, height] of [
    [9, 0, 9, 0, 1],
    [3, 0, 9, 0, 1 / 3],
    [0, 0, 9, 0, 0],
    [0, -3, 15, 0.2, 0],
    [12, -3, 15, 0.2, 0.8],
    [-3, -3, 15, 0, 0.2],
    [-1, -3, 15, 2 / 15, 1 / 15],
    [-4, -4, 4, 0, 1],
    [0, 0, 1, 0, 0],
  ]) {
    assert.deepEqual(barExtent(value, low, span), { from, height }, `${value} over ${low}..`);
  }
  assert.equal(savedWords(lanes[0], 10), said('page.forms.settled', 5));
  assert.equal(savedWords(lanes[0], 9), '');
  const sorted = recordOf([1, 2, 3]);
  assert.equal(savedWords(makeLane(sorted, sorted.forms[2]), 3), said('page.forms.afterSorted'));
});

test("the page's own words count in the singular and the plural", () => {
  const replay = replayOf([2, 1, 3]);
  assert.equal(passEndWords(replay, frameAt(replay, 2)), saidCount('page.passEnd', 1, 1, 2));
  const two = replayOf([3, 2, 1]);
  assert.equal(passEndWords(two, frameAt(two, 2)), saidCount('page.passEnd', 2, 1, 3));
  assert.equal(titleWords(1), saidCount('page.title', 1));
  assert.equal(titleWords(0), saidCount('page.title', 0));
  assert.equal(
    countNoteWords('1.5', 1),
    saidCount('page.count.made', 1, said('page.count.notWhole', '1.5')),
  );
});

// The program quotes bytes beyond printable ASCII for a terminal; the page shows the
// characters they spell, but keeps control characters quoted.
test("the reader's message shows the characters a token spells", () => {
  const cases = [
    ["'\\xd9\\xa3' is not a value", "'٣' is not a value"],
    ["'7\\xe2\\x80\\x89000' is not a value", "'7\u2009000' is not a value"],
    ["'a\\x5c\\x27b' is not a value", "'a\\'b' is not a value"],
    ["'\\x1b[2J' is not a value", "'\\x1b[2J' is not a value"],
    ["'\\xc2\\x85' is not a value", "'\\xc2\\x85' is not a value"],
    ["'\\xff\\xfe' is not a value", "'\\xff\\xfe' is not a value"],
    ["'x' is not a value", "'x' is not a value"],
  ];
  for (const [message, shown] of cases) {
    assert.equal(
      readableMessage(`line 1, column 3: ${message}`),
      `line 1, column 3: ${shown}`,
      message,
    );
  }
});

// Predict on the worked example, 7 2 3 8 9 1 (passes end at steps 5, 9, 12, 14, 15), as a
// table: each row does one thing, as the page does it (page_state.js), and says the score
// after it.
test('Predict grades each answer once, by the record, and counts every question', () => {
  const page = openPage(recordOf([7, 2, 3, 8, 9, 1]), '#predict&step=0').state; // the passes asked
  const { replay } = page;
  // ask is the right arrow: the question it asks, or null where it asks none.
  const ask = () => {
    press(page, 'next');
    return page.predict.pending === null ? null : { ask: page.predict.pending };
  };
  // answer gives a number, typed, or X or K: whether it was right, or null where nothing
  // was asked.
  const answer = (given) => {
    const out =
      typeof given === 'number'
        ? answerTyped(page, String(given))
        : press(page, given === 'x' ? 'exchanged' : 'kept');
    return out === null || out.said === null ? null : out.said.startsWith(said('page.right'));
  };
  const rows = [
    // what is done, what it gives, the score after it
    [
      () => ({ ask: page.predict.pending }),
      { ask: { kind: 'passes' } },
      scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
    ],
    [
      () => answer(5),
      false,
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [0, 0] }),
    ],
    // A second try is not scored, and the right number ends the question.
    [
      () => answer(6),
      true,
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [0, 0] }),
    ],
    [
      () => ask(),
      { ask: { kind: 'compare', number: 1 } },
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [0, 0] }),
    ],
    [
      () => answer('x'),
      true,
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [1, 1] }),
    ],
    [() => page.step, 1, null],
    [() => ask(), { ask: { kind: 'compare', number: 2 } }, null],
    [
      () => answer('k'),
      false,
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [1, 2] }),
    ],
    // Stepping past questions skips them: 3, 4 and 5 here.
    [
      () => {
        slide(page, 5);
        return page.step;
      },
      5,
      scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [1, 2] }, 3),
    ],
    [() => ask(), { ask: { kind: 'exchanges', number: 1 } }, null],
    [() => truth(replay, { kind: 'exchanges', number: 1 }).answer, 1, null],
    [
      () => answer(1),
      true,
      scoreSentence({ passes: [0, 1], exchanges: [1, 1], comparisons: [1, 2] }, 3),
    ],
    // Nothing is pending: an answer is not taken.
    [
      () => answer('x'),
      null,
      scoreSentence({ passes: [0, 1], exchanges: [1, 1], comparisons: [1, 2] }, 3),
    ],
    // A wrong number, then the right arrow: the question is left, and the next one asked.
    [() => ask(), { ask: { kind: 'compare', number: 6 } }, null],
    [
      () => answer('k'),
      true,
      scoreSentence({ passes: [0, 1], exchanges: [1, 1], comparisons: [2, 3] }, 3),
    ],
    [
      () => verdictAt(page.predict, replay, 6).text,
      verdictSentence(true, said('page.why.less', 2, 3)),
      null,
    ],
    [() => verdictAt(page.predict, replay, 5), null, null],
    // The last step asks nothing more.
    [
      () => {
        slide(page, 15);
        return ask();
      },
      null,
      scoreSentence({ passes: [0, 1], exchanges: [1, 1], comparisons: [2, 3] }, 15),
    ],
    // Home starts afresh.
    [
      () => {
        press(page, 'first');
        return { ask: page.predict.pending };
      },
      { ask: { kind: 'passes' } },
      scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
    ],
  ];
  rows.forEach(([act, expected, score], i) => {
    assert.deepEqual(act(), expected, `row ${i}`);
    if (score !== null) {
      assert.equal(scoreSaid(page.predict), score, `row ${i}`);
    }
  });
});

test('Predict asks the passes of an input with no comparison', () => {
  for (const values of [[], [5]]) {
    const replay = replayOf(values);
    const state = newPredictState();
    assert.deepEqual(stepOn(state, replay, 0), { ask: { kind: 'passes' } });
    assert.equal(grade(state, replay, 1).right, true);
    assert.equal(stepOn(state, replay, 0), null);
    assert.equal(
      scoreSaid(state),
      scoreSentence({ passes: [1, 1], exchanges: [0, 0], comparisons: [0, 0] }),
    );
  }
});

test('Predict explains each kind of answer from the record', () => {
  const carries = (carried) => said('page.why.carries', carried);
  const replay = replayOf([5, 1, 4, 2, 8]);
  assert.deepEqual(truth(replay, { kind: 'passes' }), {
    answer: 3,
    why: saidCount('page.why.passes', 3, 2, saidCount('page.why.greaterBefore', 2, 2, 3)),
  });
  assert.deepEqual(truth(replay, { kind: 'exchanges', number: 0 }), {
    answer: 3,
    why: saidCount('page.why.exchanges', 3, 1, carries(said('page.why.carried', 5, 0, 3))),
  });
  assert.deepEqual(truth(replay, { kind: 'exchanges', number: 2 }), {
    answer: 0,
    why: saidCount('page.why.exchanges', 0, 3, said('page.why.carriesNothing')),
  });
  assert.equal(truth(replay, { kind: 'compare', number: 1 }).why, said('page.why.greater', 5, 1));
  assert.equal(
    truth(replayOf([2, 2]), { kind: 'compare', number: 1 }).why,
    said('page.why.equal', 2, 2),
  );
  assert.equal(
    truth(replayOf([]), { kind: 'passes' }).why,
    saidCount('page.why.passes', 1, 0, said('page.why.noValue')),
  );
  // Two runs of exchanges carry two values.
  assert.equal(
    truth(replayOf([2, 1, 4, 3]), { kind: 'exchanges', number: 0 }).why,
    saidCount(
      'page.why.exchanges',
      2,
      1,
      carries(
        said('page.and', said('page.why.carried', 2, 0, 1), said('page.why.carried', 4, 2, 3)),
      ),
    ),
  );
});

test('the address is read back as the page writes it, and a broken one for what it holds', () => {
  // The languages as a page that carries Spanish and Polish knows them.
  const none = { plural: () => 0, says: [] };
  carryLanguages({ keys: [], es: none, pl: none });
  // choices is sorting it yourself against form, checked by check ('', 'undo' or 'test').
  const choices = (form, check, moves, gaveUp = false) => ({
    form,
    undo: check === 'undo',
    test: check === 'test',
    gaveUp,
    moves,
  });
  const cases = [
    [{ predict: false, values: null, step: 0 }, 'step=0'],
    [{ predict: true, values: null, step: 12 }, 'predict&step=12'],
    [{ predict: false, values: [5, -1, 2147483647], step: 3 }, 'values=5,-1,2147483647&step=3'],
    [{ predict: true, values: [4], step: 1 }, 'predict&values=4&step=1'],
    [{ predict: false, values: [], step: 7 }, 'values=&step=7'],
    [{ predict: false, compare: true, values: [3, 1], step: 20 }, 'compare&values=3,1&step=20'],
    [
      { predict: true, compare: true, values: null, step: 4, lang: 'pl' },
      'lang=pl&predict&compare&step=4',
    ],
    [{ predict: false, values: [2], step: 1, lang: 'es' }, 'lang=es&values=2&step=1'],
    [
      { predict: true, values: null, step: 3, lang: 'pl', scheme: 'dark' },
      'lang=pl&scheme=dark&predict&step=3',
    ],
    [{ predict: false, values: null, step: 0, scheme: 'light' }, 'scheme=light&step=0'],
    [
      { predict: false, values: null, step: 0, yourself: choices('both', '', []) },
      'yourself=both&step=0',
    ],
    [
      {
        predict: false,
        values: [3, 1],
        step: 2,
        yourself: choices('textbook', 'undo', ['x0', 'e', 's']),
      },
      'values=3,1&yourself=textbook&undo&moves=xes&step=2',
    ],
    // The moves packed: a pair that is not the one after the last compared is named, a run
    // of three or more is counted, U takes none of the pairs' place.
    [
      {
        predict: false,
        values: null,
        step: 0,
        yourself: choices(
          'earlyEnd',
          'test',
          ['k0', 'k1', 'u', 'x1', 'k2', 'k3', 'k4', 'e', 'k1', 'k1'],
          true,
        ),
      },
      'yourself=earlyEnd&test&gaveup&moves=kku1X3ke1K1K&step=0',
    ],
  ];
  for (const [address, fragment] of cases) {
    assert.equal(formatAddress(address), fragment);
    const read = parseAddress(`#${fragment}`);
    assert.deepEqual(read.unread, []);
    delete read.unread; // named in problem
    assert.deepEqual(read, {
      compare: false,
      lang: null,
      scheme: null,
      yourself: null,
      lesson: null,
      ...address,
      values: address.values === null ? null : address.values.join(','),
      problem: null,
      repeated: [],
    });
  }
  const some = (predict, values, step, problem, repeated = []) => ({
    predict,
    compare: false,
    values,
    step,
    lang: null,
    scheme: null,
    yourself: null,
    lesson: null,
    problem,
    repeated,
  });
  const unread = (parts) => said('page.link.unread', parts);
  const [theValues, theStep] = [said('page.link.values'), said('page.link.step')];
  const broken = [
    ['', some(false, null, 0, null)],
    ['#', some(false, null, 0, null)],
    ['#predict', some(true, null, 0, null)],
    ['#step=2&predict', some(true, null, 2, null)],
    ['#values=1%2C%202&step=4', some(false, '1, 2', 4, null)],
    ['#values=5,1,%E0%A4%A&step=0', some(false, null, 0, unread(theValues))],
    ['#values=5%,1&step=2', some(false, null, 2, unread(theValues))],
    ['#step=-1', some(false, null, 0, unread(theStep))],
    ['#step=', some(false, null, 0, unread(theStep))],
    ['#step=9999999999999999999999', some(false, null, 1e22, null)],
    ['#x=<b>1</b>&step=3', some(false, null, 3, unread("'x=<b>1</b>'"))],
    ['#values', some(false, null, 0, unread(theValues))],
    // A step of two numbers is no step, and a view that is named with a value is no view:
    // neither is guessed at, and both are named.
    ['#step=3=4', some(false, null, 0, unread(theStep))],
    ['#compare=no', some(false, null, 0, unread("'compare=no'"))],
    // Colours the page does not have, or named in another case, are the system's.
    ['#scheme=purple&step=1', some(false, null, 1, unread("'scheme=purple'"))],
    [
      '#scheme=Dark&scheme=&step=1',
      some(false, null, 1, unread("'scheme=Dark', 'scheme='"), ['scheme']),
    ],
    ['#scheme=light&scheme=dark', { ...some(false, null, 0, null, ['scheme']), scheme: 'dark' }],
    ['#predict=yes&step=2', some(false, null, 2, unread("'predict=yes'"))],
    // A part given twice: the last is read, and the part is named.
    ['#step=3&step=5', some(false, null, 5, null, ['step'])],
    ['#values=1,2&step=1&values=3,1&values=4', some(false, '4', 1, null, ['values'])],
    ['#predict&step=1&predict', some(true, null, 1, null, ['predict'])],
    ['#step=x&step=2', some(false, null, 2, unread(theStep), ['step'])],
    [`#${'x'.repeat(100000)}`, some(false, null, 0, unread(`'${'x'.repeat(40)}…'`))],
  ];
  for (const [hash, expected] of broken) {
    const read = parseAddress(hash);
    delete read.unread; // named in problem
    assert.deepEqual(read, expected, hash.slice(0, 60));
  }
});

// What the page says of a link it reads but cannot show as it is: each change, in turn.
test('the page says what it changed of a link: a part given twice, no values, a step past the last', () => {
  const none = { repeated: [], emptyValues: false, asked: 3, last: 15 };
  const cases = [
    [none, ''],
    [{ ...none, asked: 15 }, ''],
    [{ ...none, asked: 16 }, said('page.link.past', 16, 15)],
    [{ ...none, repeated: ['step'] }, said('page.link.twice', said('page.link.step'))],
    [
      { ...none, repeated: ['values', 'step'] },
      said('page.link.twice', said('page.and', said('page.link.values'), said('page.link.step'))),
    ],
    [
      { ...none, emptyValues: true, asked: 2, last: 0 },
      `${said('page.link.noValues')} ${said('page.link.past', 2, 0)}`,
    ],
  ];
  for (const [change, words] of cases) {
    assert.equal(linkChangedWords(change), words, JSON.stringify(change));
  }
});

test('the code pane keeps each line of code and joins each comment into paragraphs', () => {
  const source = [
    '// sortValues sorts values[0, count) in place',
    '// into ascending order.',
    '// Cost: count passes.',
    'void f()',
    '{',
    '    // Pass k compares bound pairs. After pass k:',
    '    //  1. the k largest values stand',
    '    //     in their final places;',
    '    //  2. equal values keep their order.',
    '    return;  // nothing',
    '}',
    '',
    '// after a blank line',
  ].join('\n');
  assert.deepEqual(codeRows(source), [
    {
      text: '// sortValues sorts values[0, count) in place into ascending order.',
      comment: true,
      hang: 3,
    },
    { text: '// Cost: count passes.', comment: true, hang: 3 },
    { text: 'void f()', comment: false, hang: 0 },
    { text: '{', comment: false, hang: 0 },
    { text: '    // Pass k compares bound pairs. After pass k:', comment: true, hang: 7 },
    {
      text: '    //  1. the k largest values stand in their final places;',
      comment: true,
      hang: 11,
    },
    { text: '    //  2. equal values keep their order.', comment: true, hang: 11 },
    { text: '    return;  // nothing', comment: false, hang: 0 },
    { text: '}', comment: false, hang: 0 },
    { text: '', comment: false, hang: 0 },
    { text: '// after a blank line', comment: true, hang: 3 },
  ]);
  // The header as the page shows it: every word, in order, and every line of code whole.
  const header = readFileSync(new URL('../../src/array_routines.h', import.meta.url), 'utf8');
  const words = (text) => text.replace(/\/\//g, ' ').split(/\s+/).filter(Boolean);
  const rows = codeRows(header);
  assert.deepEqual(words(rows.map((row) => row.text).join(' ')), words(header));
  assert.deepEqual(
    rows.filter((row) => !row.comment).map((row) => row.text),
    header.split('\n').filter((line) => !/^ *\/\//.test(line)),
  );
});

// Comparing the forms, Predict asks what each refinement saves, before the first step, and
// grades it by the records: the forms without it beside the program's.
test('Predict asks what each refinement saves, graded by the forms', () => {
  const of = replayOf;
  const worked = of([7, 2, 3, 8, 9, 1]);
  assert.deepEqual(truth(worked, { kind: 'earlyEndSaves' }), {
    answer: 0,
    why: saidCount('page.why.earlyEndSaves', 0, said('page.why.noneToSkip')),
  });
  assert.deepEqual(truth(worked, { kind: 'shorterPassesSaves' }), {
    answer: 15,
    why: saidCount('page.why.shorterPassesSave', 15),
  });
  const sorted = of([1, 2, 3, 4, 5]);
  assert.equal(truth(sorted, { kind: 'earlyEndSaves' }).answer, 6);
  assert.ok(
    truth(sorted, { kind: 'earlyEndSaves' }).why.includes(saidCount('page.why.passesMore', 3)),
    'the passes more that the early end saves',
  );
  assert.equal(truth(sorted, { kind: 'shorterPassesSaves' }).answer, 0);

  const state = newPredictState();
  assert.deepEqual(stepOn(state, worked, 0, true), { ask: { kind: 'earlyEndSaves' } });
  assert.equal(grade(state, worked, 1).right, false);
  assert.equal(grade(state, worked, 0).right, true, 'a second try is graded');
  assert.deepEqual(stepOn(state, worked, 0, true), { ask: { kind: 'shorterPassesSaves' } });
  assert.equal(grade(state, worked, 15).right, true);
  assert.deepEqual(stepOn(state, worked, 0, true), { go: 1 });
  assert.deepEqual(stepOn(state, worked, 7, true), { go: 8 }, 'nothing asked after the first step');
  assert.equal(
    scoreSaid(state),
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0], savings: [1, 2] }),
  );
  // Stepping on unasked counts them as skipped.
  const skipped = newPredictState();
  stepOn(skipped, worked, 0, true);
  skipSaves(skipped);
  assert.deepEqual([skipped.pending, scoreOf(skipped).skipped], [null, 2]);
  assert.equal(
    scoreSaid(skipped),
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 2),
  );
});

// Every question the page asks of replay, with the step at which it is asked and the view
// that asks it: the passes before the first comparison, a pass's exchanges before its
// first, each comparison; comparing the forms, what each refinement saves, at step 0.
function questionsOf(replay) {
  const asked = [];
  for (let k = 1; k <= lastStep(replay); k += 1) {
    questionsBefore(replay, k).forEach((question) =>
      asked.push({ question, step: k - 1, comparing: false }),
    );
  }
  if (lastStep(replay) === 0) {
    asked.push({ question: { kind: 'passes' }, step: 0, comparing: false });
  }
  savesQuestions.forEach((question) => asked.push({ question, step: 0, comparing: true }));
  return asked;
}

// Predict's leaks as a table: each way a part of the page says the answer of a kind of
// question at the step it is asked, stated or by one subtraction of numbers it shows, in
// the view that asks it. Each must be withheld while the question is open: walked over
// many inputs, and each way met at least once.
test('Predict withholds every part of the page that gives the answer of the question open', () => {
  const total = (replay, form) =>
    replay.record.forms.find((f) => f.form === form).totals.comparisons;
  const stepsOf = (replay) => Math.max(...replay.record.forms.map((f) => f.totals.comparisons));
  // The passes that compare, of count - 1, count - 2... comparisons, whose sum is total: the
  // passes, but where the last of them may have exchanged (then one more compares nothing).
  const passesSumming = (count, total) => {
    let passes = 0;
    for (let sum = 0; sum < total; passes += 1) {
      sum += count - 1 - passes;
    }
    return passes < count - 1 ? passes : undefined;
  };
  const tells = [
    // part, kind, what the part says of the answer (undefined for nothing)
    ['passTotal', 'passes', (r, f) => Number(/of (\d+)/.exec(passWords(r, f))[1])],
    ['why', 'passes', (r, f) => Number(/so (\d+) pass/.exec(whyWords(f, r.record))[1])],
    [
      'comparisonsTotal',
      'passes',
      (r) => passesSumming(r.record.count, r.record.totals.comparisons),
    ],
    ['stepTotal', 'passes', (r) => passesSumming(r.record.count, lastStep(r))],
    [
      'done',
      'passes',
      (r, f) =>
        f.step === f.lastStep ? Number(/^Sorted: (\d+) pass/.exec(sortedWords(r))[1]) : undefined,
    ],
    // The last pass that exchanges anything makes every exchange left.
    // Each pass carries every value with a greater one before it one place left.
    ['greater', 'passes', (r, f) => 1 + Math.max(0, ...f.greater)],
    ['greater', 'exchanges', (r, f) => f.greater.filter((g) => g > 0).length],
    ['outOfOrderLeft', 'exchanges', (r, f) => f.outOfOrderLeft],
    ['exchangesTotal', 'exchanges', (r, f) => r.record.totals.exchanges - f.exchanges],
    ['why', 'exchanges', (r, f) => (/: 0 now/.test(whyWords(f, r.record)) ? 0 : undefined)],
    // Comparing, a form's total less this sort's is what the refinement it lacks saves; the
    // steps are the comparisons of the form that makes most.
    ['lanes', 'earlyEndSaves', (r) => total(r, 'shorterPasses') - total(r, 'both')],
    ['lanes', 'shorterPassesSaves', (r) => total(r, 'earlyEnd') - total(r, 'both')],
    ['comparisonsTotal', 'shorterPassesSaves', (r) => stepsOf(r) - r.record.totals.comparisons],
    ['stepTotal', 'shorterPassesSaves', (r) => stepsOf(r) - r.record.totals.comparisons],
    ['comparisonsTotal', 'earlyEndSaves', (r) => stepsOf(r) - r.record.totals.comparisons],
    ['stepTotal', 'earlyEndSaves', (r) => stepsOf(r) - r.record.totals.comparisons],
    // One value is sorted at step 0, and "Sorted: 0 comparisons" is what each form makes.
    [
      'done',
      'earlyEndSaves',
      (r, f) => (f.step === f.lastStep ? stepsOf(r) - r.record.totals.comparisons : undefined),
    ],
  ];
  const met = new Set();
  for (const values of [...inputs(), [1, 2, 3, 4, 5], [5, 4, 3, 2, 1], [2, 1, 3], [4]]) {
    const replay = replayOf(values);
    for (const { question, step } of questionsOf(replay)) {
      const frame = frameAt(replay, step);
      const { answer } = truth(replay, question);
      tells.forEach(([part, kind, says], row) => {
        if (kind === question.kind && says(replay, frame) === answer) {
          met.add(row);
          assert.ok(
            withheldBy(question).has(part),
            `${values}: ${part} gives ${kind} ${answer} at step ${step}`,
          );
        }
      });
    }
  }
  assert.deepEqual(
    [...met].sort((a, b) => a - b),
    tells.map((_, row) => row),
    'each way of giving an answer met',
  );
  // A comparison asked names its pair: nothing else gives it; nothing is withheld without
  // a question open, nor once it is answered, though it waits for another try.
  assert.deepEqual(withheldBy({ kind: 'compare', number: 1 }), new Set());
  const replay = replayOf([7, 2, 3, 8, 9, 1]);
  const state = newPredictState();
  assert.deepEqual(withheld(state), new Set());
  stepOn(state, replay, 0);
  assert.deepEqual(
    withheld(state),
    new Set(['passTotal', 'why', 'done', 'greater', 'comparisonsTotal', 'stepTotal']),
  );
  grade(state, replay, 5);
  assert.deepEqual(
    [state.pending, openQuestion(state), withheld(state)],
    [{ kind: 'passes' }, null, new Set()],
  );
});

test('the words left without what a question asks', () => {
  const replay = replayOf([7, 2, 3, 8, 9, 1]);
  assert.deepEqual(
    [passWords(replay, frameAt(replay, 0), false), passWords(replay, frameAt(replay, 9), false)],
    ['before pass 1', 'pass 2'],
  );
  assert.equal(passWords(replayOf([5]), frameAt(replayOf([5]), 0), false), 'before pass 1');
  assert.deepEqual(
    [sliderWords({ step: 3, lastStep: 30 }), sliderWords({ step: 3, lastStep: 30 }, false)],
    ['step 3 of 30', 'step 3'],
  );
});

// What the page has shown is not asked after, in any view: the steps up to the furthest
// shown, and comparing, past step 0, what the refinements save. Right, wrong and skipped
// add up to the questions passed, and never to more than the sort has, however far the
// forms step on past its end.
test('Predict counts as skipped what the page has shown, and never more than there is', () => {
  const replay = replayOf([5, 1, 4, 2, 8]); // passes end at steps 4, 7 and 9: 12 questions, 2 savings
  const plain = questionsOf(replay).filter((q) => !q.comparing).length;
  assert.equal(plain, 12);
  const rows = [
    // what the page did, the questions answered or skipped after it
    [(s) => passUpTo(s, replay, 0, false), 0],
    [(s) => passUpTo(s, replay, 1, false), 2],
    [(s) => passUpTo(s, replay, 5, false), 7], // comparisons 1 to 5, and pass 2's exchanges
    [(s) => passUpTo(s, replay, 3, false), 7], // back: nothing more
    [(s) => passUpTo(s, replay, 16, false), plain], // the textbook form's end
    [(s) => passUpTo(s, replay, 16, true), plain + 2],
  ];
  const state = newPredictState();
  rows.forEach(([act, counted], i) => {
    act(state);
    assert.equal(scoreOf(state).skipped, counted, `row ${i}`);
  });
  // The question waiting is kept: it is at the step shown.
  const asked = newPredictState();
  stepOn(asked, replay, 0);
  passUpTo(asked, replay, 0, false);
  assert.deepEqual(openQuestion(asked), { kind: 'passes' });
  // Stepping past the sort's end, as the forms do, skips its questions only.
  const far = newPredictState();
  skipUpTo(far, replay, 0, 16);
  assert.equal(scoreOf(far).skipped, plain);
  // Leaving the forms once a question there is answered: the passes, said there, are
  // passed; before that, nothing is.
  const left = newPredictState();
  formsLeft(left);
  assert.equal(scoreOf(left).skipped, 0);
  stepOn(left, replay, 0, true);
  grade(left, replay, 3);
  formsLeft(left);
  assert.deepEqual(
    [scoreOf(left).answered, scoreOf(left).skipped, stepOn(left, replay, 0).ask],
    [1, 1, { kind: 'compare', number: 1 }],
  );
});

// Past their first clause: the count said is the one graded, and each noun agrees with it.
test("Predict's verdicts say the very answer graded, to the last clause", () => {
  assert.equal(
    truth(replayOf([2, 1]), { kind: 'passes' }).why,
    saidCount('page.why.passes', 2, 1, saidCount('page.why.greaterBefore', 1, 1, 1)),
  );
  assert.deepEqual(truth(replayOf([1, 2, 3, 4, 5]), { kind: 'earlyEndSaves' }), {
    answer: 6,
    why: saidCount('page.why.earlyEndSaves', 6, saidCount('page.why.passesMore', 3)),
  });
  assert.deepEqual(truth(replayOf([1, 2, 3]), { kind: 'earlyEndSaves' }), {
    answer: 1,
    why: saidCount('page.why.earlyEndSaves', 1, saidCount('page.why.passesMore', 1)),
  });
  for (const values of inputs()) {
    const replay = replayOf(values);
    for (const question of savesQuestions) {
      const { answer, why } = truth(replay, question);
      assert.equal(
        Number(/saves? (\d+) comparisons?:/.exec(why)[1]),
        answer,
        `${values}: ${question.kind}`,
      );
    }
  }
  // A right try after a wrong one says that the first is the one scored.
  const replay = replayOf([7, 2, 3, 8, 9, 1]);
  const state = newPredictState();
  stepOn(state, replay, 0);
  grade(state, replay, 5);
  state.verdictAt = { step: 0, question: { kind: 'passes' }, right: false };
  assert.match(verdictAt(state, replay, 0).text, /^Wrong: 6 passes/);
  grade(state, replay, 6);
  state.verdictAt = { step: 0, question: { kind: 'passes' }, right: true };
  assert.match(
    verdictAt(state, replay, 0).text,
    /^Right, but only the first try is scored, and it was wrong: 6 passes: 1 \+ 5/,
  );
  assert.equal(scoreOf(state).right, 0);
});

test("the page's inflater gives back what zlib deflated, in every kind of block", () => {
  // Text with repeats at every distance, as the catalogs have; bytes with few, as a module.
  const sentence = 'la ordenación es estable; los valores iguales no se intercambian. ';
  const text = Buffer.from(Array.from({ length: 600 }, (_, i) => sentence.slice(i % 40)).join(''));
  const noise = Buffer.from(Array.from({ length: 70000 }, (_, i) => (i * 7919) % 251));
  const cases = [
    ['nothing', Buffer.alloc(0), {}],
    ['one byte', Buffer.from('a'), {}],
    ['stored blocks', noise, { level: 0 }],
    ['fixed codes', text.subarray(0, 90), { strategy: constants.Z_FIXED }],
    ['dynamic codes', text, { level: 9 }],
    ['runs alone', Buffer.alloc(5000, 7), { strategy: constants.Z_RLE }],
    ['few repeats', noise, { level: 9 }],
  ];
  for (const [name, data, options] of cases) {
    const gzip = gzipSync(data, options);
    assert.deepEqual(Buffer.from(gunzipped(new Uint8Array(gzip))), data, name);
    assert.deepEqual(
      Buffer.from(inflatedText(gzip.toString('base64'))),
      data,
      `${name}, as base64`,
    );
  }
  // A header with a name, a comment, extra bytes and its own check, as gzip may write it.
  const body = deflateRawSync(text);
  const header = Buffer.from([0x1f, 0x8b, 8, 2 | 4 | 8 | 16, 0, 0, 0, 0, 0, 3]);
  const extra = Buffer.from([3, 0, 1, 2, 3]);
  const named = Buffer.concat([header, extra, Buffer.from('name\0note\0'), Buffer.alloc(2)]);
  assert.deepEqual(
    Buffer.from(gunzipped(new Uint8Array(Buffer.concat([named, body, Buffer.alloc(8)])))),
    text,
    'a header with every optional part',
  );
  assert.throws(() => gunzipped(new Uint8Array([0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3, 0xff, 0xff])));
});
