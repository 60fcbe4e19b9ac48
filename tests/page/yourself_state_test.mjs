// Sorting it yourself as the page's state, under node:test with the page's own module
// judging the moves (the program's rules, as the page reaches them): the moves, the
// cursor, fix and undo, the answers' sentences, the diagnosis, and the address, round trip
// and hostile, with no document.
// Usage: node tests/page/yourself_state_test.mjs path/to/bubble_trace path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { sortedBy, startModule } from '../../trace/page/script/loader.js';
import { newOutcome, press } from '../../trace/page/script/page_state.js';
import {
  addressOf,
  moduleStarted,
  openPage,
  sortValuesTyped,
  takeAddress,
} from '../../trace/page/script/page_values.js';
import { parseAddress } from '../../trace/page/script/address.js';
import { moveCursor, takeYourselfAddress } from '../../trace/page/script/yourself_state.js';
import { answerWords, diagnosisWords } from '../../trace/page/script/yourself_words.js';
import { embeddedRecord, runTrace } from '../support/trace_tools.mjs';
import { said, saidCount } from '../support/page_sentences.mjs';

// wrong is what the page says of a wrong move of a pass: what the form does there.
const wrong = (pass, move, formDoes) => said('moves.wrong', pass, move, formDoes);

// lastLine is the last line of a report: the diagnosis, in --moves.
const lastLine = (report) => report.trimEnd().split('\n').at(-1);

const [program, modulePath] = process.argv.slice(2);
const sort = await startModule(readFileSync(modulePath));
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
    const action = { x: 'exchange', k: 'keep', e: 'end-pass', s: 'end-sort', u: 'undo' }[move[0]];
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
      assert.equal(diagnosisWords(judged), `your moves match the form ${form}`);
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
    assert.ok(out.startsWith(`${answer}.`) || out.startsWith(answer), `${moves}: ${out}`);
    assert.ok(out.includes(` ${said('page.yourself.fixed')}`), `${moves}: fixed`);
  }
  const right = opened([7, 2], '#yourself=both');
  assert.equal(
    made(right, ['x0']),
    `${said('moves.right', 1, 'x0')} ${said('page.yourself.cursor', 0, 2, 1, 7)}`,
  );
});

test("fix makes the form's move for a wrong one; undo lets it stand until U takes it back", () => {
  const fixed = opened([7, 2, 3, 8, 9, 1], '#yourself=both');
  made(fixed, ['x0', 'k1']);
  assert.deepEqual(seen(fixed), { values: [2, 3, 7, 8, 9, 1], cursor: 2, moves: 'x0 k1' });
  assert.equal(press(fixed, 'undo').said, null, 'no undo without the choice');
  assert.equal(fixed.yourself.moves.length, 2);

  const undone = opened([7, 2, 3, 8, 9, 1], '#yourself=both&undo');
  made(undone, ['x0', 'k1']);
  assert.deepEqual(seen(undone), { values: [2, 7, 3, 8, 9, 1], cursor: 2, moves: 'x0 k1' });
  assert.ok(!(made(undone, []) ?? '').includes(said('page.yourself.fixed')), 'nothing fixed');
  assert.equal(
    press(undone, 'undo').said,
    `${said('page.yourself.takenBack')} ${said('page.yourself.cursor', 1, 7, 2, 3)}`,
  );
  assert.deepEqual(seen(undone), { values: [2, 7, 3, 8, 9, 1], cursor: 1, moves: 'x0' });
  assert.equal(press(undone, 'undo').said, null, 'a right move is not taken back');
  made(undone, ['x1']);
  assert.equal(undone.yourself.judged.right, 2);
});

test('the diagnosis names the wrong idea and the move that tells it, on request or at the end', () => {
  const state = opened([1, 2, 3], '#yourself=both&undo');
  made(state, ['x0', 'x1']);
  assert.equal(state.yourself.told, false);
  press(state, 'diagnose');
  assert.equal(state.yourself.told, true);
  assert.equal(
    diagnosisWords(state.yourself.judged),
    lastLine(runTrace(program, ['--moves', 'x0 x1', '--', '1', '2', '3'])),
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
    assert.equal(diagnosisWords(judged), report.at(-1), `${form} ${moves}`);
    judged.moves.forEach((_, i) =>
      assert.equal(answerWords(judged, i, values.length), report[i], `${form} ${moves} ${i}`),
    );
    clauses.add(judged.telling?.clause ?? null);
  }
  assert.equal(clauses.size, 17, [...clauses].join(' '));
});

test('the address keeps the mode and its moves, and a hostile one cannot break it', () => {
  const state = opened([7, 2, 3, 8, 9, 1], '#yourself=textbook&undo');
  made(state, ['x0', 'k1', 'k2']);
  const address = addressOf(state);
  assert.equal(address, 'yourself=textbook&undo&moves=x0,k1,k2&step=0');
  const again = opened([7, 2, 3, 8, 9, 1], `#${address}`);
  assert.deepEqual(seen(again), seen(state));
  assert.equal(again.yourself.undo, true);
  assert.equal(again.yourself.form, 'textbook');
  // Typed values: the mode starts afresh on them, and their address keeps both.
  sortValuesTyped(again, '5 1 4');
  assert.deepEqual(seen(again), { values: [5, 1, 4], cursor: 0, moves: '' });
  made(again, ['x0']);
  assert.equal(addressOf(again), 'values=5,1,4&yourself=textbook&undo&moves=x0&step=0');
  // An address that leaves the mode ends it.
  takeAddress(again, '#step=0');
  assert.equal(again.yourself, null);

  // hash, the form and the moves the mode starts with, and whether the page says that
  // something in the link could not be read or made.
  const hostile = [
    ['#yourself=both&moves=q', 'both', '', true],
    ['#yourself=both&moves=x9', 'both', '', true],
    ['#yourself=both&moves=s,x0', 'both', '', true],
    [`#yourself=both&moves=${'k0,'.repeat(3000)}`, 'both', '', true],
    ['#yourself=both&moves=%78%30', 'both', '', true],
    [`#yourself=both&moves=${'x0,'.repeat(30000)}`, 'both', '', true],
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
