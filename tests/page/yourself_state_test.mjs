// Sorting it yourself as the page's state, under node:test with the page's own module
// judging the moves (the program's rules, as the page reaches them): the moves, the
// cursor, fix and undo, the answers' sentences, the diagnosis, and the address, round trip
// and hostile, with no document.
// Usage: node tests/page/yourself_state_test.mjs path/to/bubble_trace path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, test } from 'node:test';

import { sortedBy, startModule } from '../../trace/page/script/loader.js';
import { press } from '../../trace/page/script/page_actions.js';
import { newOutcome } from '../../trace/page/script/page_state.js';
import { speak, startSpeech } from '../../trace/page/script/speech.js';
import {
  addressOf,
  moduleStarted,
  openPage,
  sortValuesTyped,
  takeAddress,
} from '../../trace/page/script/page_values.js';
import { packMoves, parseAddress } from '../../trace/page/script/address.js';
import {
  moveCursor,
  setYourselfChoice,
  takeYourselfAddress,
  yourselfLanguage,
} from '../../trace/page/script/yourself_state.js';
import {
  answerWords,
  diagnosisWords,
  scoreOfMoves,
} from '../../trace/page/script/yourself_words.js';
import { embeddedRecord, runTrace } from '../support/trace_tools.mjs';
import { said, saidCount } from '../support/page_sentences.mjs';

// stopped is words as a sentence, with the catalog's stop.
const stopped = (words) => said('sentence', words);

// wrong is what the page says of a wrong move of a pass: what the form does there.
const wrong = (pass, move, formDoes) => stopped(said('moves.wrong', pass, move, formDoes));

// lastLine is the last line of a report: the diagnosis, in --moves.
const lastLine = (report) => report.trimEnd().split('\n').at(-1);

const [program, modulePath] = process.argv.slice(2);
const sort = await startModule(readFileSync(modulePath));
startSpeech(sort); // the page's words are its module's
const work = mkdtempSync(join(tmpdir(), 'yourself-state-'));
after(() => rmSync(work, { recursive: true, force: true }));
const records = new Map();

// opened is the page of values at hash, once its module has started, as main.js starts it.
function opened(values = [7, 2, 3, 8, 9, 1], hash = '') {
  const key = values.join(' ');
  if (!records.has(key)) {
    records.set(key, embeddedRecord(program, work, values));
  }
  const { state, opened: address } = openPage(JSON.parse(records.get(key)), hash);
  state.judge = sort.judge;
  moduleStarted(state, address, (text) => sortedBy(sort, text));
  takeYourselfAddress(state, newOutcome(), address);
  return state;
}

// made presses the keys' actions of moves ("x1": the cursor put on pair 1, then X) and
// returns what the last said.
function made(state, moves) {
  let said = null;
  for (const move of moves) {
    if (/^[xk]/.test(move)) {
      moveCursor(state, newOutcome(), Number(move.slice(1)));
    }
    const action = {
      x: 'exchange',
      k: 'keep',
      e: 'end-pass',
      s: 'end-sort',
      u: 'undo',
      g: 'give-up',
    }[move[0]];
    said = press(state, action).said;
  }
  return said;
}

const seen = (state) => {
  const y = state.yourself;
  return { values: y.judged.state.values, cursor: y.cursor, moves: y.moves.join(' ') };
};

test('Y starts and ends the mode; its moves do nothing while watching, or without the module', () => {
  const state = opened();
  assert.equal(press(state, 'exchange'), null);
  assert.equal(press(state, 'cursor-after'), null);
  const on = press(state, 'yourself');
  assert.equal(on.said, `${said('page.yourself.on')} ${said('page.yourself.cursor', 0, 7, 1, 2)}`);
  assert.deepEqual(seen(state), { values: [7, 2, 3, 8, 9, 1], cursor: 0, moves: '' });
  assert.equal(press(state, 'yourself').said, said('page.yourself.off'));
  assert.equal(state.yourself, null);
  const bare = openPage(JSON.parse(records.get('7 2 3 8 9 1')), '').state; // no module yet
  press(bare, 'yourself');
  assert.equal(bare.yourself, null);
});

test("each form's own moves, made by the keys, are right at every move and end sorted", () => {
  for (const form of ['textbook', 'earlyEnd', 'shorterPasses', 'both']) {
    for (const values of [[7, 2, 3, 8, 9, 1], [3, 3, 1], [1, 2, 3], [5], []]) {
      const state = opened(values, `#yourself=${form}`);
      // The form's next move is the module's to say; the keys make it.
      for (let guard = 0; !state.yourself.judged.over && guard < 100; ++guard) {
        made(state, [state.yourself.judged.next]);
      }
      const { judged, told } = state.yourself;
      assert.equal(judged.over, true, `${form} ${values}`);
      assert.equal(judged.sorted, true, `${form} ${values}`);
      assert.equal(judged.right, judged.made, `${form} ${values}`);
      assert.equal(told, true, 'the diagnosis is shown at the end');
      assert.equal(diagnosisWords(judged), `your moves match the form ${form}.`);
    }
  }
});

test('the cursor moves within the pairs, on after each comparison, back to the first at a pass', () => {
  const state = opened([7, 2, 3, 8, 9, 1], '#yourself=both');
  const rows = [
    // action, the cursor after it
    ['cursor-before', 0],
    ['cursor-after', 1],
    ['cursor-after', 2],
    ['cursor-after', 3],
    ['cursor-after', 4],
    ['cursor-after', 4],
    ['cursor-before', 3],
  ];
  for (const [action, cursor] of rows) {
    press(state, action);
    assert.equal(state.yourself.cursor, cursor, action);
  }
  assert.equal(press(state, 'cursor-before').said, said('page.yourself.cursor', 2, 3, 3, 8));
  made(state, ['x0']);
  assert.equal(state.yourself.cursor, 1, 'on to the next pair');
  made(state, ['x1', 'k2', 'k3', 'x4']);
  assert.equal(state.yourself.cursor, 4, 'the last pair stays the last');
  made(state, ['e']);
  assert.equal(state.yourself.cursor, 0, 'the first pair at a pass');
});

test('a wrong move is answered with what the form does and why, in the program’s sentence', () => {
  const rows = [
    // values, form, moves (the last is wrong), what is said first
    [[7, 2], 'both', ['k0'], wrong(1, 'k0', said('moves.form.exchanges', 0, 1, 7, 2))],
    [[2, 7], 'both', ['x0'], wrong(1, 'x0', said('moves.form.keeps', 0, 1, 2, 7))],
    [[4, 4], 'both', ['x0'], wrong(1, 'x0', said('moves.form.keepsEqual', 0, 1, 4, 4))],
    [[2, 1, 3], 'both', ['x0', 'k1', 's'], wrong(1, 's', said('moves.form.endsThePass'))],
    [
      [2, 1, 3],
      'textbook',
      ['x0', 'k1', 'e', 'k0', 'k1', 'e'],
      wrong(2, 'e', saidCount('moves.form.madeItsPasses', 2)),
    ],
    [[1, 2, 3], 'both', ['k0', 'k1', 'e'], wrong(1, 'e', said('moves.form.inOrder', 1))],
    [
      [1, 2, 3],
      'textbook',
      ['k0', 'k1', 's'],
      wrong(1, 's', saidCount('moves.form.endsThePassOf', 2)),
    ],
    [[5], 'both', ['e'], wrong(1, 'e', said('moves.form.noPair'))],
    [[1, 2, 3], 'both', ['k1'], wrong(1, 'k1', said('moves.form.keeps', 0, 1, 1, 2))],
  ];
  for (const [values, form, moves, answer] of rows) {
    const state = opened(values, `#yourself=${form}`);
    const out = made(state, moves);
    assert.ok(out.startsWith(`${answer} `), `${moves}: ${out}`);
    assert.ok(out.includes(` ${said('page.yourself.fixed')}`), `${moves}: fixed`);
  }
  const right = opened([7, 2], '#yourself=both');
  assert.equal(
    made(right, ['x0']),
    `${stopped(said('moves.right', 1, 'x0'))} ${said('page.yourself.cursor', 0, 2, 1, 7)}`,
  );
});

test("fix makes the form's move for a wrong one; undo lets it stand until U takes it back", () => {
  const fixed = opened([7, 2, 3, 8, 9, 1], '#yourself=both');
  made(fixed, ['x0', 'k1']);
  assert.deepEqual(seen(fixed), { values: [2, 3, 7, 8, 9, 1], cursor: 2, moves: 'x0 k1' });
  assert.equal(press(fixed, 'undo').said, null, 'no undo without the choice');
  assert.equal(fixed.yourself.moves.length, 2);

  const undone = opened([7, 2, 3, 8, 9, 1], '#yourself=both&undo');
  // The wrong keep is answered, and stands: nothing says the form's move was made.
  assert.equal(
    made(undone, ['x0', 'k1']),
    `${wrong(1, 'k1', said('moves.form.exchanges', 1, 2, 7, 3))} ${said('page.yourself.cursor', 2, 3, 3, 8)}`,
  );
  assert.deepEqual(seen(undone), { values: [2, 7, 3, 8, 9, 1], cursor: 2, moves: 'x0 k1' });
  assert.equal(
    press(undone, 'undo').said,
    `${stopped(said('yourself.takenBack', 'k1'))} ${said('page.yourself.cursor', 1, 7, 2, 3)}`,
  );
  // The move taken back is the core's u: still one of the learner's moves, counted as taken back.
  assert.deepEqual(seen(undone), { values: [2, 7, 3, 8, 9, 1], cursor: 1, moves: 'x0 k1 u' });
  assert.equal(press(undone, 'undo').said, null, 'a right move is not taken back');
  made(undone, ['x1']);
  const { right, made: count, takenBack } = undone.yourself.judged;
  assert.deepEqual({ right, count, takenBack }, { right: 2, count: 3, takenBack: 1 });
  assert.equal(scoreOfMoves(undone.yourself.judged), 'right 2 of 3, 1 taken back.');
});

test('the diagnosis names the wrong idea and the move that tells it, on request or at the end', () => {
  const state = opened([1, 2, 3], '#yourself=both&undo');
  made(state, ['x0', 'x1']);
  assert.equal(state.yourself.told, false);
  press(state, 'diagnose');
  assert.equal(state.yourself.told, true);
  assert.equal(
    diagnosisWords(state.yourself.judged),
    stopped(lastLine(runTrace(program, ['--moves', 'x0 x1', '--', '1', '2', '3']))),
  );
  assert.equal(state.yourself.judged.telling.index, 0);
  assert.equal(state.yourself.judged.telling.clause, 'exchangedInOrder');
  made(state, ['s']);
  assert.equal(made(state, ['k0']), said('page.yourself.over'));
});

// Each clause of the diagnosis, and each rule it names, the rules tied and the moves that
// no rule fits, as the page says them from the module's judgement and as bubble_trace
// --moves says them: the same sentence; and each move's answer the same line too.
test('the diagnosis says what bubble_trace --moves says, for every kind of telling move', () => {
  const textbookToItsEnd =
    'x0 x1 k2 k3 x4 e k0 k1 k2 x3 k4 e k0 k1 x2 k3 k4 e k0 x1 k2 k3 k4 e x0 k1 k2 k3 k4 s';
  const cases = [
    ['both', 'x0 k0 x1 x0 k0 k1 e k0 s', [3, 2, 1]],
    ['both', 'x0 k2 e', [3, 2, 1, 4]],
    ['both', 'x0 x1 e x0 e s', [2, 2, 1]],
    ['both', 'x0', [1, 2, 3]],
    ['both', 'k0', [3, 2, 1]],
    ['both', textbookToItsEnd, [7, 2, 3, 8, 9, 1]],
    ['textbook', 'x0 x1 e x0 e s', [3, 2, 1]],
    ['both', 'k0 k1 e k0 s', [1, 2, 3]],
    ['textbook', 'x0 x1 e x0 k1 e k0 k1 s', [3, 2, 1]],
    ['both', 'x0 x1 k2 k3 x4 s', [7, 2, 3, 8, 9, 1]],
    ['earlyEnd', 'x0 x1 e x0 k1 s', [3, 2, 1]],
    ['textbook', 'x0 k1 k2 e k0 k1 k2 s', [2, 1, 3, 4]],
    ['both', 'x0 x1 k2 k3 x4 e', [7, 2, 3, 8, 9, 1]],
    ['both', 'k0 k1 k2 k3 k4 e', [7, 2, 3, 8, 9, 1]],
    ['both', 'x0 e k0 k1 s', [2, 1, 3, 4]],
    ['both', 'x0 x1 e k0 s', [3, 1, 2, 4]],
    ['both', 'x0 x1 s', [3, 1, 2, 4]],
    ['both', 'x1 x0 e x1 e s', [3, 2, 1]],
    ['both', 'x1 x1 e k0 x1 x1 s', [2, 3, 1]],
    ['textbook', 'k0 e k0 k1 x0 e k1 x1 e s', [4, 4, 1]],
    // Rules tied, with an input that tells them apart and without one; none fits.
    ['both', 'x0 x1 k2 k3 x4 e k0 k1 k2 x3 k4', [7, 2, 3, 8, 9, 1]],
    ['both', 'x0 e k0 s', [3, 2, 1]],
    ['both', 'e', [1, 2]],
    ['both', 'k0 e', [2, 1]],
  ];
  const clauses = new Set();
  for (const [form, moves, values] of cases) {
    const judged = JSON.parse(sort.judge(`${form} made\n${moves}\n${values.join(' ')}`).output);
    const args = ['--moves', moves, '--form', form, '--', ...values.map(String)];
    const report = runTrace(program, args).trimEnd().split('\n');
    assert.equal(diagnosisWords(judged), stopped(report.at(-1)), `${form} ${moves}`);
    judged.moves.forEach((_, i) =>
      assert.equal(answerWords(judged, i), stopped(report[i]), `${form} ${moves} ${i}`),
    );
    clauses.add(judged.telling?.clause ?? null);
  }
  assert.equal(clauses.size, 17, [...clauses].join(' '));
});

test('the address keeps the mode and its moves, and a hostile one cannot break it', () => {
  const state = opened([7, 2, 3, 8, 9, 1], '#yourself=textbook&undo');
  made(state, ['x0', 'k1', 'k2']);
  const address = addressOf(state);
  assert.equal(address, 'yourself=textbook&undo&moves=xkk&step=0');
  const again = opened([7, 2, 3, 8, 9, 1], `#${address}`);
  assert.deepEqual(seen(again), seen(state));
  assert.equal(again.yourself.undo, true);
  assert.equal(again.yourself.form, 'textbook');
  // Typed values: the mode starts afresh on them, says nothing of their sort's run (its
  // passes, its steps), and their address keeps both.
  assert.equal(
    sortValuesTyped(again, '5 1 4').said,
    `${said('page.yourself.on')} ${said('page.yourself.cursor', 0, 5, 1, 1)}`,
  );
  assert.deepEqual(seen(again), { values: [5, 1, 4], cursor: 0, moves: '' });
  made(again, ['x0']);
  assert.equal(addressOf(again), 'values=5,1,4&yourself=textbook&undo&moves=x&step=0');
  // An address that leaves the mode ends it.
  takeAddress(again, '#step=0');
  assert.equal(again.yourself, null);

  // hash, the form and the moves the mode starts with, and whether the page says that
  // something in the link could not be read or made.
  const hostile = [
    ['#yourself=both&moves=q', 'both', '', true],
    ['#yourself=both&moves=x9', 'both', '', true],
    // Under fix a wrong s ends nothing: the form's x0 is made and the learner's x0 follows.
    ['#yourself=both&moves=s,x0', 'both', 's x0', false],
    ['#yourself=both&undo&moves=s,x0', 'both', '', true],
    [`#yourself=both&moves=${'k0,'.repeat(3000)}`, 'both', '', true],
    ['#yourself=both&moves=%78%30', 'both', '', true],
    [`#yourself=both&moves=${'x0,'.repeat(30000)}`, 'both', '', true],
    // Packed moves that unpack to more than any sort needs, or to none: read as nothing.
    ['#yourself=both&moves=99999999999999999999k', 'both', '', true],
    [`#yourself=both&moves=${'50000k'.repeat(3)}`, 'both', '', true],
    ['#yourself=both&moves=0k', 'both', '', true],
    ['#yourself=both&moves=3', 'both', '', true],
    ['#yourself=both&moves=x-1K', 'both', '', true],
    ['#yourself=both&moves=k9K', 'both', '', true],
    ['#yourself=both&moves=u', 'both', '', true],
    ['#yourself=&moves=', 'both', '', true],
    ['#yourself=both&yourself=textbook', 'textbook', '', true],
    ['#yourself=Bogus&moves=x0', 'both', 'x0', false],
    ['#yourself=constructor', 'both', '', false],
    ['#yourself=__proto__&moves=x0', 'both', 'x0', true],
    ['#moves=x0', 'both', 'x0', false],
    ['#undo', 'both', '', false],
  ];
  for (const [hash, form, moves, problem] of hostile) {
    const page = opened([7, 2, 3, 8, 9, 1], hash);
    const where = hash.slice(0, 60);
    assert.equal(page.yourself.form, form, where);
    assert.equal(page.yourself.moves.join(' '), moves, where);
    assert.equal(page.linkProblem !== '', problem, `${where}: ${page.linkProblem}`);
    assert.equal(parseAddress(`#${addressOf(page)}`).problem, null, where);
  }
});

// inShell is what the teacher's line says when pasted into a shell that finds bubble_trace
// by its name, in English.
const inShell = (line) =>
  execFileSync('sh', ['-c', line], {
    encoding: 'utf8',
    env: { PATH: `${dirname(resolve(program))}:/usr/bin:/bin`, LANG: 'C' },
  });

// finish makes the form's own moves until the sort of state is over.
function finish(state) {
  for (let guard = 0; !state.yourself.judged.over && guard < 100; ++guard) {
    made(state, [state.yourself.judged.next]);
  }
}

test('each way a sort ends: judged, the diagnosis shown, and its line replays the count told', () => {
  // name, values, hash, the keys pressed ("g" gives up; "!" makes the form's moves to the
  // end), what the last key says (null: the end's words, the score and the diagnosis), the
  // score told, whether --fix replays it
  const rows = [
    ['a right S', [7, 2, 3, 8, 9, 1], '#yourself=both', ['!'], null, 'right 21 of 21', true],
    // A wrong S under fix ends nothing: the form's exchange is made, and every key still acts.
    [
      'a wrong S under fix',
      [9, 4, 7, 1, 6],
      '#yourself=both',
      ['x0', 'x1', 's'],
      `${wrong(1, 's', said('moves.form.exchanges', 2, 3, 9, 1))} ${said('page.yourself.fixed')} ${said('page.yourself.cursor', 3, 9, 4, 6)}`,
      null,
      true,
    ],
    [
      'a wrong S under fix, then on to the end',
      [9, 4, 7, 1, 6],
      '#yourself=both',
      ['x0', 'x1', 's', '!'],
      null,
      'right 13 of 14',
      true,
    ],
    [
      'giving up',
      [7, 2, 3, 8, 9, 1],
      '#yourself=both&undo',
      ['x0', 'x1', 'x2', 'g'],
      null,
      'right 2 of 3',
      false,
    ],
    [
      'giving up in a test',
      [7, 2, 3, 8, 9, 1],
      '#yourself=both&test',
      ['x0', 'x1', 'u', 'k1', 'g'],
      null,
      'right 2 of 3, 1 taken back',
      false,
    ],
    // In a test no move is answered; S ends the sort, right or wrong, and every move is judged.
    [
      'a test',
      [3, 1, 2],
      '#yourself=both&test',
      ['x0', 'x1', 'e', 'x0'],
      said('page.yourself.cursor', 1, 1, 2, 3),
      null,
      false,
    ],
    [
      'a test, ended',
      [3, 1, 2],
      '#yourself=both&test',
      ['x0', 'x1', 'e', 'x0', 's'],
      null,
      'right 3 of 5',
      false,
    ],
  ];
  for (const [name, values, hash, keys, last, score, fix] of rows) {
    const state = opened(values, hash);
    let out = null;
    for (const key of keys) {
      out = key === '!' ? (finish(state), null) : made(state, [key]);
    }
    const y = state.yourself;
    if (score === null) {
      assert.equal(out, last, name);
      assert.equal(y.told, false, `${name}: nothing judged yet`);
      continue;
    }
    assert.equal(scoreOfMoves(y.judged), stopped(score), name);
    assert.equal(y.told, true, `${name}: the diagnosis shown`);
    if (out !== null) {
      assert.equal(out, `${stopped(score)} ${diagnosisWords(y.judged)}`, name);
    }
    // The teacher's line replays the moves made, U too, to the count told, and to the same
    // diagnosis; with --fix only where the page fixed them.
    const report = inShell(y.judged.replay);
    assert.equal(y.judged.replay.includes(' --fix '), fix, y.judged.replay);
    assert.ok(report.includes(`\n${score}\n`), `${name}: ${y.judged.replay}\n${report}`);
    assert.equal(stopped(lastLine(report)), diagnosisWords(y.judged), name);
    // Read back from its address, the sort is as it ended.
    const again = opened(values, `#${addressOf(state)}`);
    assert.deepEqual(seen(again), seen(state), name);
    assert.equal(again.yourself.told, true, name);
    assert.equal(made(state, ['x0']), said('page.yourself.over'), `${name}: over`);
  }
});

test('in a test no move is answered, and the diagnosis is that of the moves as made', () => {
  const state = opened([2, 2, 1], '#yourself=both&test');
  for (const move of ['x0', 'x1', 'e', 'x0', 'e']) {
    const out = made(state, [move]);
    assert.ok(!out.includes('pass'), `${move}: ${out}`);
    assert.equal(state.yourself.answered, null);
  }
  press(state, 'diagnose');
  assert.equal(state.yourself.told, false, 'nothing is judged before the end');
  made(state, ['s']);
  const { judged, atTelling } = state.yourself;
  const args = ['--moves', 'x0 x1 e x0 e s', '--', '2', '2', '1'];
  assert.equal(diagnosisWords(judged), stopped(lastLine(runTrace(program, args))));
  // The chart lit for the diagnosis is as it stood at the telling move: the values its
  // sentence names, not those at the end.
  const { pair, values } = judged.telling;
  assert.deepEqual(judged.state.values, [1, 2, 2]);
  assert.deepEqual(atTelling.slice(pair, pair + 2), values);
  assert.deepEqual(atTelling, [2, 2, 1]);
});

test('a choice changed keeps the moves where they can be judged so, else starts afresh', () => {
  const state = opened([7, 2, 3, 8, 9, 1], '#yourself=both');
  made(state, ['k0', 'x1']);
  setYourselfChoice(state, newOutcome(), 'textbook', 'test');
  assert.deepEqual(seen(state), { values: [7, 3, 2, 8, 9, 1], cursor: 2, moves: 'k0 x1' });
  assert.equal(state.yourself.test, true);
  setYourselfChoice(state, newOutcome(), 'both', 'fix');
  assert.deepEqual(seen(state), { values: [2, 3, 7, 8, 9, 1], cursor: 2, moves: 'k0 x1' });
  const over = opened([2, 1], '#yourself=both');
  made(over, ['x0', 'e', 'k0', 'e', 's']);
  setYourselfChoice(over, newOutcome(), 'shorterPasses', 'fix'); // which ends after pass 1
  assert.deepEqual(seen(over), { values: [2, 1], cursor: 0, moves: '' });
});

test('the address holds the whole work of a sort of 200 values, moves taken back too', () => {
  const values = Array.from({ length: 200 }, (_, i) => (i * 7919) % 200);
  // The form's own moves, as --steps shows the program make them: a move taken back in every
  // tenth pass.
  const moves = [];
  let pass = 0;
  for (const line of runTrace(program, ['--steps', '--', ...values.map(String)]).split('\n')) {
    const compared = /^ +compares \[(\d+)\].*: (exchanged|kept)$/.exec(line);
    if (compared !== null) {
      moves.push(`${compared[2][0] === 'e' ? 'x' : 'k'}${compared[1]}`);
    } else if (/^ +\d+ +\d+ +\d+/.test(line)) {
      pass += 1;
      moves.push(...(pass % 10 === 0 ? ['k0', 'u', 'e'] : ['e']));
    }
  }
  const state = opened(values, `#yourself=both&undo&moves=${packMoves(moves.slice(0, -1))}`);
  assert.equal(state.linkProblem, '');
  finish(state);
  const y = state.yourself;
  // Every wrong move was taken back.
  assert.equal(y.judged.takenBack, Math.floor(pass / 10));
  assert.ok(y.judged.made - y.judged.right <= y.judged.takenBack);
  assert.ok(y.judged.made > 15000, `${y.judged.made} moves`);
  const address = addressOf(state);
  assert.ok(address.length < y.judged.made + 100, `${address.length} characters`);
  const again = opened(values, `#${address}`);
  assert.equal(again.linkProblem, '');
  assert.deepEqual(again.yourself.moves, y.moves);
  assert.equal(scoreOfMoves(again.yourself.judged), scoreOfMoves(y.judged));
  assert.equal(again.yourself.told, true);
});

test("the module says the mode's sentences by name, and refuses arguments it cannot take", () => {
  const cases = [
    [['yourselfCursor', [7, 2, 3], 1], said('page.yourself.cursor', 1, 2, 2, 3)],
    [['yourselfCursor', [-4, 0], 0], said('page.yourself.cursor', 0, -4, 1, 0)],
    [['yourselfCursor', [5], 0], said('page.yourself.noPair')],
    [['yourselfCursor', [], 0], said('page.yourself.noPair')],
    [
      ['yourselfOn', [2, 1], 0],
      `${said('page.yourself.on')} ${said('page.yourself.cursor', 0, 2, 1, 1)}`,
    ],
    [['yourselfOff'], said('page.yourself.off')],
    [['yourselfOver'], said('page.yourself.over')],
    [['yourselfFixed'], said('page.yourself.fixed')],
    [['movesRefused'], said('page.yourself.refused')],
  ];
  for (const [[name, ...args], words] of cases) {
    assert.equal(speak(name, ...args), words, `${name} ${args}`);
  }
  const refused = [
    'yourselfCursor',
    'yourselfCursor\n7 2 3',
    'yourselfCursor\n7 2 3\n2',
    'yourselfCursor\n7 2 3\n-1',
    'yourselfCursor\n7 two 3\n0',
    'yourselfCursor\n7 2 3\n0\n1',
    'yourselfOn\n7 2\nx',
    'yourselfOff\n1',
  ];
  for (const asked of refused) {
    const { status, output } = sort.speakWords(asked);
    assert.equal(status, 2, asked);
    assert.match(output, /^yourself(Cursor|On|Off) takes /, asked);
  }
});

// Each text that the mode announces over short sorts, one of each choice, with every kind of
// move and key: each ends with its stop, and no sentence runs into the next without one.
test('every text the mode announces ends with its stop, each sentence with its own', () => {
  const sorts = [
    // hash, the keys pressed ("<" and ">" move the cursor; "g" gives up; "y" leaves)
    ['#yourself=both', ['>', '<', 'k0', 'x1', 'e', 'x0', 'k1', 'e', 's', 'x0', 'y']],
    ['#yourself=both&undo', ['x0', 'k1', 'u', 'x1', 'e', 'k0', 's', 's']],
    ['#yourself=both&test', ['x0', 'u', 'x0', 'k1', 'e', 'g', 'x0']],
    ['#yourself=textbook&moves=q', ['e', 's']],
  ];
  const keys = { '<': 'cursor-before', '>': 'cursor-after', g: 'give-up', y: 'yourself' };
  const table = [];
  for (const [hash, pressed] of sorts) {
    const state = opened([3, 1, 2], hash);
    for (const key of pressed) {
      const out = key in keys ? press(state, keys[key]) : { said: made(state, [key]) };
      table.push([hash, key, out.said]);
    }
  }
  for (const [hash, key, text] of table) {
    const where = `${hash} ${key}: ${text}`;
    assert.match(text, /\.$/, where);
    // A sentence starts after a stop: a capital, or an answer's "pass N:", never mid-clause.
    assert.doesNotMatch(text, /[^.] (?:[A-Z][a-z]|pass \d+:)/, where);
  }
  assert.equal(new Set(table.map(([, , text]) => text)).size > 15, true);
});

// A language chosen mid-sort: the moves judged again, and what the mode said last said again.
test('after the language changes, the mode says its words again', () => {
  const state = opened([3, 1, 2], '#yourself=both');
  const last = made(state, ['k0']);
  const before = state.yourself.judged;
  const out = newOutcome();
  yourselfLanguage(state, out);
  assert.equal(out.said, last);
  assert.notEqual(state.yourself.judged, before, 'judged again');
  assert.deepEqual(state.yourself.judged.words, before.words);
  const watching = opened([3, 1, 2]);
  const none = newOutcome();
  yourselfLanguage(watching, none);
  assert.equal(none.said, null);
});
