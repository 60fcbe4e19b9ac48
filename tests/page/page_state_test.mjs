// The page's state and its transitions (trace/page/script/page_state.js, page_predict.js,
// page_play.js, page_actions.js, page_values.js) and its keys (page_keys.js), with no
// browser: each key in each mode from a few states, Play by the clock, Predict's accounting
// through the keys, the values typed, and the address read back as the page writes it.
// Usage: BUBBLE_TRACE=path/to/bubble_trace node --test tests/page/page_state_test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { keyAction } from '../../trace/page/script/page_keys.js';
import { press, slide } from '../../trace/page/script/page_actions.js';
import { playOn } from '../../trace/page/script/page_play.js';
import { answerTyped } from '../../trace/page/script/page_predict.js';
import { stepsEnd } from '../../trace/page/script/page_state.js';
import {
  addressOf,
  moduleStarted,
  openPage,
  presetCount,
  sortPreset,
  sortValuesTyped,
  takeAddress,
} from '../../trace/page/script/page_values.js';
import { openedOn, pageKeysOf, pageSortOf, scoreSaid } from '../support/page_state_tools.mjs';
import {
  counted,
  cut,
  said,
  saidCount,
  scoreSentence,
  startingWith,
  verdictSentence,
} from '../support/page_sentences.mjs';

const program = process.env.BUBBLE_TRACE;

const work = mkdtempSync(join(tmpdir(), 'page-state-'));
after(() => rmSync(work, { recursive: true, force: true }));

// The page's table of keys, as the program writes it into the page.
const pageKeys = pageKeysOf(program, work);

// sortValues sorts text as the page's own sort does.
const sortValues = pageSortOf(program, work);
const worked = sortValues('7 2 3 8 9 1').record; // passes end at steps 5, 9, 12, 14, 15

// opened is the page at hash, its sort started.
const opened = (hash, record = worked) => openedOn(record, hash, sortValues);

// summary is what a row expects of the state: its step, its modes, the question waiting,
// and whether Play plays at which speed.
function summary(state) {
  const { pending } = state.predict;
  return [
    `step ${state.step}`,
    state.predicting ? 'predict' : '',
    state.comparing ? 'compare' : '',
    pending === null ? '' : `asks ${pending.kind}${pending.number ?? ''}`,
    state.playing === null ? '' : 'playing',
    `speed ${state.speed}`,
  ]
    .filter((part) => part !== '')
    .join(' ');
}

const score = (state) => scoreSaid(state.predict);

// Each action a key takes, from each of a few states: the state after it, or null where
// the key does nothing there. The forms of the worked example end at 25 (textbook) and 30
// (early end only) comparisons.
test('each key does what it says, in each mode, from a few states', () => {
  const rows = {
    '#step=0': {
      play: 'step 0 playing speed 1',
      predict: 'step 0 predict asks passes speed 1',
      compare: 'step 0 compare speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 0 speed 2',
      slower: 'step 0 speed 0',
      first: 'step 0 speed 1',
      last: 'step 15 speed 1',
      previous: 'step 0 speed 1',
      next: 'step 1 speed 1',
      'previous-pass': 'step 0 speed 1',
      'next-pass': 'step 5 speed 1',
      yourself: 'step 0 speed 1',
      'next-exercise': 'step 0 speed 1',
    },
    '#step=7': {
      play: 'step 7 playing speed 1',
      predict: 'step 7 predict speed 1',
      compare: 'step 7 compare speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 7 speed 2',
      slower: 'step 7 speed 0',
      first: 'step 0 speed 1',
      last: 'step 15 speed 1',
      previous: 'step 6 speed 1',
      next: 'step 8 speed 1',
      'previous-pass': 'step 5 speed 1',
      'next-pass': 'step 9 speed 1',
      yourself: 'step 7 speed 1',
      'next-exercise': 'step 7 speed 1',
    },
    // Play at the end starts again from the input.
    '#step=15': {
      play: 'step 0 playing speed 1',
      predict: 'step 15 predict speed 1',
      compare: 'step 15 compare speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 15 speed 2',
      slower: 'step 15 speed 0',
      first: 'step 0 speed 1',
      last: 'step 15 speed 1',
      previous: 'step 14 speed 1',
      next: 'step 15 speed 1',
      'previous-pass': 'step 14 speed 1',
      'next-pass': 'step 15 speed 1',
      yourself: 'step 15 speed 1',
      'next-exercise': 'step 15 speed 1',
    },
    // Past this sort's end the forms go on: a pass is then one of a form still going.
    '#compare&step=15': {
      play: 'step 15 compare playing speed 1',
      predict: 'step 15 predict compare speed 1',
      compare: 'step 15 speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 15 compare speed 2',
      slower: 'step 15 compare speed 0',
      first: 'step 0 compare speed 1',
      last: 'step 30 compare speed 1',
      previous: 'step 14 compare speed 1',
      next: 'step 16 compare speed 1',
      'previous-pass': 'step 14 compare speed 1',
      'next-pass': 'step 20 compare speed 1',
      yourself: 'step 15 compare speed 1',
      'next-exercise': 'step 15 compare speed 1',
    },
    // The passes asked: the right arrow leaves the question for the first comparison.
    '#predict&step=0': {
      play: 'step 0 predict asks passes playing speed 1',
      predict: 'step 0 speed 1',
      compare: 'step 0 predict compare asks earlyEndSaves speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 0 predict asks passes speed 2',
      slower: 'step 0 predict asks passes speed 0',
      first: 'step 0 predict asks passes speed 1',
      last: 'step 15 predict speed 1',
      previous: 'step 0 predict asks passes speed 1',
      next: 'step 1 predict speed 1',
      'previous-pass': 'step 0 predict asks passes speed 1',
      'next-pass': 'step 5 predict speed 1',
      yourself: 'step 0 predict asks passes speed 1',
      'next-exercise': 'step 0 predict asks passes speed 1',
    },
    // A comparison asked: X and K answer it and show its step.
    '#predict&step=7': {
      play: 'step 7 predict asks compare8 playing speed 1',
      predict: 'step 7 speed 1',
      compare: 'step 7 predict compare speed 1',
      exchanged: 'step 8 predict speed 1',
      kept: 'step 8 predict speed 1',
      faster: 'step 7 predict asks compare8 speed 2',
      slower: 'step 7 predict asks compare8 speed 0',
      first: 'step 0 predict asks passes speed 1',
      last: 'step 15 predict speed 1',
      previous: 'step 6 predict speed 1',
      next: 'step 8 predict speed 1',
      'previous-pass': 'step 5 predict speed 1',
      'next-pass': 'step 9 predict speed 1',
      yourself: 'step 7 predict asks compare8 speed 1',
      'next-exercise': 'step 7 predict asks compare8 speed 1',
    },
    // Comparing, the questions are what the refinements save, at step 0 alone.
    '#predict&compare&step=0': {
      play: 'step 0 predict compare asks earlyEndSaves playing speed 1',
      predict: 'step 0 compare speed 1',
      compare: 'step 0 predict asks passes speed 1',
      exchanged: null,
      kept: null,
      faster: 'step 0 predict compare asks earlyEndSaves speed 2',
      slower: 'step 0 predict compare asks earlyEndSaves speed 0',
      first: 'step 0 predict compare asks earlyEndSaves speed 1',
      last: 'step 30 predict compare speed 1',
      previous: 'step 0 predict compare asks earlyEndSaves speed 1',
      next: 'step 1 predict compare speed 1',
      'previous-pass': 'step 0 predict compare asks earlyEndSaves speed 1',
      'next-pass': 'step 5 predict compare speed 1',
      yourself: 'step 0 predict compare asks earlyEndSaves speed 1',
      'next-exercise': 'step 0 predict compare asks earlyEndSaves speed 1',
    },
  };
  for (const [hash, expected] of Object.entries(rows)) {
    assert.deepEqual(
      Object.keys(expected).sort(),
      [...new Set(Object.values(pageKeys))].sort(),
      `${hash}: every action`,
    );
    for (const [action, after] of Object.entries(expected)) {
      const state = opened(hash);
      if (hash === '#predict&step=7') {
        press(state, 'next'); // the comparison asked
      }
      const out = press(state, action, 0);
      assert.equal(out === null ? null : summary(state), after, `${hash} ${action}`);
    }
  }
});

// wholly is a pattern of text that is sentence and nothing else.
const wholly = (sentence) => new RegExp(`${startingWith(sentence).source}$`);

test('a key stops Play or leaves it playing as its button does, and says what it did', () => {
  const rows = [
    // action, whether Play plays on, what is said (null: the live region is left as it was)
    ['next', false, wholly(`${said('step.exchanged', 4, 9, 5, 1)}.`)],
    ['previous', false, wholly(`${said('step.less', 2, 7, 3, 8)}.`)],
    ['first', false, startingWith(said('step.input'))],
    ['predict', false, startingWith(said('page.predict.on', cut))],
    ['compare', false, startingWith(said('page.compare.on'))],
    ['faster', true, null],
    ['slower', true, null],
    ['predict-mode', true, startingWith(said('page.predict.on', cut))],
    ['compare-mode', true, startingWith(said('page.compare.on'))],
    ['play', false, wholly(said('page.paused', 4, 15, said('step.less', 3, 8, 4, 9)))],
  ];
  for (const [action, playsOn, saying] of rows) {
    const state = opened('#step=4');
    press(state, 'play', 0);
    const out = press(state, action, 100);
    assert.equal(state.playing !== null, playsOn, action);
    if (saying === null) {
      assert.equal(out.said, null, action);
    } else {
      assert.match(out.said, saying, action);
    }
  }
});

test('Play keeps to its speed by the clock, says only the ends of passes, and stops at the end', () => {
  const state = opened('#step=0');
  press(state, 'play', 1000); // 2 steps a second
  assert.equal(playOn(state, 1400).draw, false, 'no step is due yet');
  assert.equal(playOn(state, 1500).said, null);
  assert.equal(state.step, 1);
  // A late tick goes on to the step due by then, and says the end of the pass it passed.
  assert.match(playOn(state, 4000).said, wholly(saidCount('page.passEnd', 3, 1, 6)));
  assert.equal(state.step, 6);
  press(state, 'faster', 4000); // 5 steps a second, from here
  playOn(state, 5000);
  assert.equal(state.step, 11);
  assert.match(playOn(state, 9000).said, startingWith(said('end.comparesNothing', cut)));
  assert.deepEqual([state.step, state.playing !== null], [15, true]);
  const out = playOn(state, 9200);
  assert.deepEqual([state.playing, out.stopped], [null, true]);
  assert.match(out.said, startingWith(said('end.comparesNothing', counted(6, 'passes'), cut)));
  assert.ok(out.said.endsWith(` ${said('page.stopped', 15, 15)}`), out.said);
  // Comparing the forms, Play goes on past this sort's end to the last form's, and stops there.
  const comparing = opened('#compare&step=20');
  press(comparing, 'play', 0);
  playOn(comparing, 10000);
  const stopped = playOn(comparing, 10500);
  assert.deepEqual(
    [comparing.step, comparing.playing, stopped.stopped],
    [stepsEnd(comparing), null, true],
  );
  assert.ok(stopped.said.endsWith(` ${said('page.stopped', 15, 15)}`), stopped.said);
});

test("the keys are the page's but typed into a field, with a modifier, or Space on a button", () => {
  const body = { tag: 'BODY' };
  const rows = [
    // key, where the focus is, with a modifier, the action
    ['ArrowRight', body, false, 'next'],
    ['ArrowRight', body, true, null],
    ['p', body, true, null], // Ctrl-P prints
    [' ', body, false, 'play'],
    [' ', { tag: 'BUTTON', type: 'submit', id: 'next' }, false, null],
    ['Enter', body, false, null],
    ['q', body, false, null],
    ['toString', body, false, null],
    ['Home', { tag: 'INPUT', type: 'range', id: 'step' }, false, 'first'],
    ['Home', { tag: 'INPUT', type: 'text', id: 'values-input' }, false, null],
    ['p', { tag: 'INPUT', type: 'text', id: 'values-input' }, false, null],
    // In the answer's field the keys that step and P keep their meaning; the rest are the field's.
    ['ArrowLeft', { tag: 'INPUT', type: 'text', id: 'answer-number' }, false, 'previous'],
    ['PageDown', { tag: 'INPUT', type: 'text', id: 'answer-number' }, false, 'next-pass'],
    ['P', { tag: 'INPUT', type: 'text', id: 'answer-number' }, false, 'predict'],
    ['c', { tag: 'INPUT', type: 'text', id: 'answer-number' }, false, null],
    ['-', { tag: 'INPUT', type: 'text', id: 'answer-number' }, false, null],
  ];
  for (const [key, target, modified, action] of rows) {
    assert.equal(
      keyAction(key, target, modified, pageKeys),
      action,
      `${key} on ${target.id ?? target.tag}`,
    );
  }
});

// The sequences that once miscounted: each question passed is counted once, in either view.
test('Predict counts each question passed once through the keys, in either view', () => {
  const worked5 = sortValues('5 1 4 2 8').record;
  const keys = (state, list) =>
    list.forEach((key) =>
      /^\d+$/.test(key) ? answerTyped(state, key) : press(state, pageKeys[key]),
    );
  let state = opened('#predict&step=0', worked5);
  keys(state, [
    '3',
    'c',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'c',
  ]);
  assert.equal(state.step, 5);
  assert.equal(
    score(state),
    scoreSentence({ passes: [1, 1], exchanges: [0, 0], comparisons: [0, 0] }, 8),
  );
  keys(state, ['ArrowLeft', 'ArrowLeft', 'ArrowRight', 'ArrowRight']);
  assert.deepEqual(
    [state.step, state.predict.pending],
    [5, null],
    'steps seen in the forms are not asked',
  );
  press(state, 'next');
  assert.deepEqual(state.predict.pending, { kind: 'compare', number: 6 });

  state = opened('#compare&step=0', worked5);
  keys(state, ['End', 'p']);
  assert.equal(
    score(state),
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 14),
  );

  state = opened('#compare&step=0', worked5);
  keys(state, ['ArrowRight', 'c', 'ArrowLeft', 'p', 'c']);
  assert.deepEqual(
    [state.step, state.predict.pending, score(state)],
    [0, null, scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 4)],
  );
  keys(state, ['Home']);
  assert.deepEqual(
    state.predict.pending,
    { kind: 'earlyEndSaves' },
    'Home asks afresh, the savings first',
  );
  keys(state, ['1', 'ArrowRight', '3', 'c']);
  assert.equal(
    score(state),
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0], savings: [2, 2] }, 1),
  );
  assert.deepEqual(state.predict.pending, { kind: 'compare', number: 1 });
});

test('an answer is graded once; a wrong number is tried again and the focus goes where the next key is', () => {
  const state = opened('#predict&step=0');
  const rows = [
    // the answer typed, the focus after it, what is said: what the field cannot take is
    // refused in the page's own words, and neither graded nor counted
    ...['x', '1e1', '', '-1', '2.5'].map((text) => [
      text,
      'retry',
      wholly(said('page.answer.refused')),
    ]),
    ['5', 'retry', startingWith(verdictSentence(false, ''))],
    ['6', 'verdict', startingWith(`${said('page.rightLate')}: `)],
  ];
  for (const [text, focus, saying] of rows) {
    const out = answerTyped(state, text);
    assert.equal(out.focus, focus, text);
    assert.match(out.said ?? '', saying ?? /^$/, text);
    if (/^\d$/.test(text) && focus === 'retry') {
      assert.ok(out.said.includes(` ${said('page.tryAgain')}`), text);
    }
  }
  assert.equal(
    score(state),
    scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  assert.equal(press(state, 'next').focus, 'question', 'a comparison is answered with X and K');
  assert.equal(press(state, 'exchanged').focus, 'verdict');
  assert.equal(state.step, 1);
});

// P twice in Compare with Predict, once what the refinements save is answered: the step
// stays, and nothing more is counted skipped.
test('P off and on again at the first step asks what waits and never steps on', () => {
  const state = opened('#compare&predict&step=0', sortValues('-3 0 -3 12 5 5 1').record);
  answerTyped(state, '6');
  press(state, 'next');
  answerTyped(state, '6');
  const before = score(state);
  press(state, 'predict');
  press(state, 'predict');
  assert.deepEqual([state.step, score(state)], [0, before]);
});

// A link whose values the page's sort refuses says so first, over the step, as a link's
// problem does; a link it can read leads with nothing.
test("a link's refused values are brought into view first", () => {
  for (const [hash, lead] of [
    ['#predict&values=5,x', true],
    ['#values=5,1&step=1', false],
  ]) {
    const { state, opened } = openPage(worked, hash);
    assert.equal(moduleStarted(state, opened, sortValues).lead, lead, hash);
  }
});

test('values typed are sorted and shown from the first step, and bad ones leave the page as it was', () => {
  const state = opened('#step=4');
  let out = sortValuesTyped(state, '3 1 2');
  assert.deepEqual(
    [state.step, state.typed, state.record.input, out.field, state.valuesError],
    [0, true, [3, 1, 2], '3 1 2', ''],
  );
  out = sortValuesTyped(state, '3 x 2');
  assert.deepEqual([state.record.input, out.field, out.draw], [[3, 1, 2], null, false]);
  assert.match(state.valuesError, /x/);
  assert.match(out.said, startingWith(said('page.notSorted', cut)));
  out = sortPreset(state, 'preset-reversed', '4');
  assert.deepEqual(
    [state.record.input, out.field, state.valuesError, state.countNote],
    [[4, 3, 2, 1], '4 3 2 1', '', ''],
  );
  out = sortPreset(state, 'preset-sorted', '300');
  assert.equal(state.record.count, 200);
  assert.match(
    out.said,
    startingWith(
      `${saidCount('page.count.made', 200, said('page.count.more', 300))} ${said(
        'page.summary',
        counted(200, 'values'),
        counted(1, 'passes'),
        cut,
      )}`,
    ),
  );
  assert.equal(state.countNote, presetCount('300').note);
  const counts = [
    ['', 20],
    ['abc', 20],
    ['7', 7],
    [' 7 ', 7],
    ['7.9', 7],
    ['-3', 0],
    ['1e3', 200],
  ];
  for (const [given, count] of counts) {
    assert.equal(presetCount(given).count, count, `"${given}"`);
    assert.equal(presetCount(given).note === null, given.trim() === '7', `"${given}"`);
  }
});

test('the address is read back as the page writes it, in every mode, typed values too', () => {
  const walks = [
    ['#step=0', []],
    ['#step=0', ['next-pass', 'next']],
    ['#step=0', ['last']],
    ['#predict&step=0', ['next', 'next']],
    ['#compare&step=0', ['last']],
    ['#predict&compare&step=3', []],
  ];
  for (const [hash, actions] of walks) {
    for (const values of [null, '9 3 5 1']) {
      const state = opened(hash);
      if (values !== null) {
        sortValuesTyped(state, values);
      }
      actions.forEach((action) => press(state, action));
      const read = opened(`#${addressOf(state)}`);
      const shown = (s) => [s.step, s.predicting, s.comparing, s.typed, s.record.input];
      assert.deepEqual(shown(read), shown(state), `${hash} ${values} ${actions}`);
      assert.deepEqual(
        takeAddress(state, `#${addressOf(state)}`).draw,
        false,
        'the address written changes nothing',
      );
    }
  }
});

test('an address taken moves the page as it says, asks afresh in Predict, and says what it could not read', () => {
  const state = opened('#step=4');
  let out = takeAddress(state, '#step=9');
  assert.deepEqual([state.step, out.address], [9, false]);
  out = takeAddress(state, '#predict&step=3');
  assert.deepEqual(
    [summary(state), score(state)],
    [
      'step 3 predict speed 1',
      scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 4),
    ],
  );
  out = takeAddress(state, '#predict&step=0');
  assert.equal(summary(state), 'step 0 predict asks passes speed 1');
  out = takeAddress(state, '#step=99&step=2&colour=red');
  assert.deepEqual([state.step, out.address, out.lead], [2, true, true]);
  assert.match(state.linkProblem, /colour/);
  assert.match(out.said, /more than once/);
  out = takeAddress(state, '#values=4,1,3&step=99');
  assert.deepEqual([state.record.input, state.step, stepsEnd(state)], [[4, 1, 3], 3, 3]);
  assert.match(state.linkProblem, /99/);
  takeAddress(state, '#values=4,x&step=1');
  assert.deepEqual(
    [state.record.input, state.step],
    [[4, 1, 3], 1],
    'values not sorted leave those shown',
  );
  takeAddress(state, '#step=2');
  assert.equal(state.linkProblem, '');
});

test('the slider moves to its step within the steps there are, and stops Play', () => {
  const state = opened('#step=0');
  press(state, 'play', 0);
  const rows = [
    [7, 7],
    [99, 15],
    [-1, 0],
    [0, 0],
  ];
  for (const [k, step] of rows) {
    slide(state, k);
    assert.deepEqual([state.step, state.playing], [step, null], `${k}`);
  }
});
