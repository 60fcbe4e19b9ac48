// Sorting it yourself in one browser engine, the same test for Chromium, Firefox and WebKit:
// a whole sort of the worked example made by the keyboard alone, with a wrong move of each
// kind answered in the program's sentence and the form's move made for it; undo; and the
// diagnosis with its telling pair lit. The page's words and the module's judgement are held
// to their tables under node:test (yourself_state_test.mjs); this checks the wiring.
// Usage: node tests/page/page_yourself_test.mjs chromium|firefox|webkit path/to/bubble_trace
// Exits with 77 (skipped) when the engine is missing, naming what brings it, except in CI.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { engineNames, startEngine, webKitPatience } from '../support/engines.mjs';
import { runTrace } from '../support/trace_tools.mjs';
import { said } from '../support/page_sentences.mjs';
import { englishLeft } from '../support/page_words.mjs';

// stopped is words as a sentence, with the catalog's stop.
const stopped = (words) => said('sentence', words);

// wrong is what the page says of a wrong move of a pass: what the form does there.
const wrong = (pass, move, formDoes) => stopped(said('moves.wrong', pass, move, formDoes));

const [name, program] = process.argv.slice(2);
const limit = { timeout: 100000 + (name === 'webkit' ? webKitPatience : 0) };
if (!engineNames.includes(name) || !program) {
  console.error(
    `usage: node tests/page/page_yourself_test.mjs ${engineNames.join('|')} path/to/bubble_trace`,
  );
  process.exit(2);
}
const engine = await startEngine(name);
if (engine.missing) {
  console.log(`${name} is missing: it needs ${engine.missing}`);
  process.exit(process.env.CI ? 1 : 77);
}
const work = mkdtempSync(join(tmpdir(), `bubble-trace-yourself-${name}-`));
after(async () => {
  await engine.close();
  rmSync(work, { recursive: true, force: true });
});
const file = join(work, 'page.html');
runTrace(program, ['--html', file, '--', '7', '2', '3', '8', '9', '1']);

async function open(fragment = '') {
  // A phone's width; WebKit's window is kept at least 447 pixels wide.
  const tab = await engine.openTab(pathToFileURL(file).href + fragment, [
    name === 'webkit' ? 447 : 360,
    740,
  ]);
  await tab.until(() => document.body.dataset.ready === 'true');
  return tab;
}

// What the mode shows now.
const shown = (tab) =>
  tab.run(() => {
    const text = (id) => document.getElementById(id).textContent;
    const shows = (element) => element.getClientRects().length > 0;
    return {
      on: shows(document.getElementById('yourself')),
      watching: ['step-view', 'step'].filter((id) => shows(document.getElementById(id))),
      values: [...document.querySelectorAll('.yourself-bar b')].map((b) => Number(b.textContent)),
      cursor: [...document.querySelectorAll('.yourself-bar')].flatMap((bar, i) =>
        bar.classList.contains('cursor') ? [i] : [],
      ),
      lit: [...document.querySelectorAll('.yourself-bar')].flatMap((bar, i) =>
        bar.classList.contains('telling') ? [i] : [],
      ),
      answer: text('yourself-answer'),
      announced: text('announce'),
      score: text('yourself-score'),
      diagnosis: text('yourself-diagnosis'),
      replay: document.getElementById('yourself-replay').value,
      replayShown: shows(document.getElementById('yourself-replay')),
      // The diagnosis and the teacher's line in the window, clear of the controls at its foot.
      toldInView: (() => {
        const told = document.getElementById('yourself-diagnosis').getBoundingClientRect();
        const line = document.getElementById('yourself-replay-line').getBoundingClientRect();
        const controls = document.querySelector('.controls').getBoundingClientRect();
        return told.top >= 0 && line.bottom <= Math.min(controls.top, innerHeight) + 1;
      })(),
      address: location.hash,
      // The moves judged at the sort's end, each as the list says it, the wrong ones marked.
      marks: shows(document.getElementById('yourself-end'))
        ? [...document.querySelectorAll('#yourself-marks li')].map(
            (li) => `${li.className} ${li.textContent}`,
          )
        : null,
      focused: document.activeElement.id,
    };
  });

const pressAll = async (tab, keys) => {
  for (const key of keys) {
    await tab.press(key);
  }
};

test(
  `${name}: a whole sort by the keyboard alone, two wrong moves answered and fixed`,
  limit,
  async () => {
    const tab = await open();
    await tab.press('y');
    let now = await shown(tab);
    assert.equal(now.on, true);
    assert.deepEqual(now.watching, [], "the sort's own run is hidden");
    assert.deepEqual(now.values, [7, 2, 3, 8, 9, 1]);
    assert.deepEqual(now.cursor, [0, 1]);
    // A click or a tap on a bar puts the cursor on the pair it starts; on the last, the last.
    const clickBar = (i) =>
      tab.run((bar) => {
        const bars = document.getElementById('yourself-bars');
        const box = bars.children[bar].getBoundingClientRect();
        const at = { clientX: box.left + box.width / 2, clientY: box.bottom - 2, bubbles: true };
        bars.dispatchEvent(new MouseEvent('click', at));
      }, i);
    await clickBar(3);
    assert.deepEqual((await shown(tab)).cursor, [3, 4]);
    await clickBar(5);
    assert.deepEqual((await shown(tab)).cursor, [4, 5]);
    await tab.press('ArrowLeft');
    assert.deepEqual((await shown(tab)).cursor, [3, 4]);
    for (let i = 0; i < 4; ++i) {
      await tab.press('ArrowLeft');
    }
    // K where the form exchanges: answered, and the form's exchange made for it.
    await tab.press('k');
    now = await shown(tab);
    assert.equal(now.answer, wrong(1, 'k0', said('moves.form.exchanges', 0, 1, 7, 2)));
    assert.equal(
      now.announced,
      `${now.answer} ${said('page.yourself.fixed')} ${said('page.yourself.cursor', 1, 7, 2, 3)}`,
    );
    assert.deepEqual(now.values, [2, 7, 3, 8, 9, 1]);
    assert.deepEqual(now.cursor, [1, 2]);
    await tab.press('x');
    assert.equal((await shown(tab)).answer, 'pass 1: x1 — right.');
    // E before the pass's end: the form keeps [2] and [3].
    await tab.press('e');
    now = await shown(tab);
    assert.equal(
      now.answer,
      'pass 1: e — the form keeps [2] and [3] here: 7 < 8, a pair already in order is kept.',
    );
    assert.deepEqual(now.cursor, [3, 4]);
    await pressAll(tab, ['k', 'x', 'e', 'k', 'k', 'k', 'x', 'e', 'k', 'k', 'x', 'e']);
    await pressAll(tab, ['k', 'x', 'e', 'x', 'e']);
    assert.equal((await shown(tab)).diagnosis, '', 'no diagnosis before the end');
    await tab.press('s');
    now = await shown(tab);
    assert.deepEqual(now.values, [1, 2, 3, 7, 8, 9]);
    assert.equal(now.score, 'right 19 of 21.');
    assert.notEqual(now.diagnosis, '');
    assert.equal(now.replayShown, true);
    assert.equal(
      now.replay,
      "bubble_trace --fix --form both --moves 'k0 x1 e k3 x4 e k0 k1 k2 x3 e k0 k1 x2 e k0 x1 e x0 e s' 7 2 3 8 9 1",
    );
    assert.match(now.address, /yourself=both&moves=kxe3Kxe3kxekkxekxexes&/);
    await tab.press('x');
    assert.equal((await shown(tab)).announced, said('page.yourself.over'));
    await tab.press('y');
    now = await shown(tab);
    assert.equal(now.on, false);
    assert.deepEqual(now.watching, ['step-view', 'step']);
    await tab.close();
  },
);

test(`${name}: with undo chosen a wrong move stands until U takes it back`, limit, async () => {
  const tab = await open('#yourself=both&undo');
  await pressAll(tab, ['x', 'x', 'x']);
  let now = await shown(tab);
  assert.equal(
    now.answer,
    'pass 1: x2 — the form keeps [2] and [3] here: 7 < 8, a pair already in order is kept.',
  );
  assert.deepEqual(now.values, [2, 3, 8, 7, 9, 1], 'the wrong exchange stands');
  await tab.press('u');
  now = await shown(tab);
  assert.equal(
    now.announced,
    `${stopped(said('yourself.takenBack', 'x2'))} ${said('page.yourself.cursor', 2, 7, 3, 8)}`,
  );
  assert.deepEqual(now.values, [2, 3, 7, 8, 9, 1]);
  assert.equal(now.score, 'right 2 of 3, 1 taken back.');
  await tab.close();
});

test(`${name}: the diagnosis names the wrong idea and lights its telling pair`, limit, async () => {
  const tab = await open('#yourself=both&undo&moves=k0,x1,x2');
  // Another input on which the idea and the form part is offered with the diagnosis, not before.
  const parting = () => tab.run(() => !document.getElementById('yourself-parting').hidden);
  assert.equal(await parting(), false);
  await tab.run(() => document.getElementById('yourself-diagnose').click());
  assert.equal(await parting(), true);
  const now = await shown(tab);
  // The program's own sentence for these moves, the last line of its --moves report.
  const report = runTrace(program, ['--moves', 'k0 x1 x2', '--', '7', '2', '3', '8', '9', '1']);
  assert.equal(now.diagnosis, stopped(report.trimEnd().split('\n').at(-1)));
  assert.match(now.diagnosis, /you kept \[0\] and \[1\], though they were out of order/);
  assert.deepEqual(now.lit, [0, 1]);
  // The chart as it stood at the telling move, whose values the sentence names.
  assert.deepEqual(now.values, [7, 2, 3, 8, 9, 1]);
  assert.ok(now.toldInView, 'the diagnosis and the line that replays it are in view');
  await tab.close();
});

test(
  `${name}: keys in the Form list are the list's, and the sort keeps its moves`,
  limit,
  async () => {
    const tab = await open('#yourself=both&moves=x0,x1');
    await tab.run(() => document.getElementById('yourself-form').focus());
    for (const key of ['x', 'ArrowRight', 'k', 's']) {
      await tab.press(key);
    }
    let now = await shown(tab);
    assert.equal(now.focused, 'yourself-form');
    // The list may have moved to another form by its own keys; the moves made stand.
    assert.match(now.address, /&moves=xx&/);
    assert.deepEqual(now.cursor, [2, 3], 'no key moved the cursor');
    // From a button the page's keys act again.
    await tab.run(() => document.getElementById('yourself-keep').focus());
    await tab.press('ArrowRight');
    now = await shown(tab);
    assert.deepEqual(now.cursor, [3, 4]);
    await tab.close();
  },
);

test(
  `${name}: a test answers nothing until S, then lists every move, the wrong ones marked`,
  limit,
  async () => {
    const tab = await open('#yourself=both&test');
    await pressAll(tab, ['x', 'x', 'x']);
    let now = await shown(tab);
    assert.deepEqual(
      [now.answer, now.score, now.diagnosis, now.marks],
      ['', '', '', null],
      'nothing is judged before the end',
    );
    assert.deepEqual(now.values, [2, 3, 8, 7, 9, 1], 'each move stands as made');
    await tab.press('s');
    now = await shown(tab);
    assert.equal(now.score, 'right 2 of 4.');
    assert.deepEqual(now.marks, [
      'right pass 1: x0 — right.',
      'right pass 1: x1 — right.',
      'wrong pass 1: x2 — the form keeps [2] and [3] here: 7 < 8, a pair already in order is kept.',
      'wrong pass 1: s — the form keeps [3] and [4] here: 7 < 9, a pair already in order is kept.',
    ]);
    const report = runTrace(program, ['--moves', 'x0 x1 x2 s', '--', '7', '2', '3', '8', '9', '1']);
    assert.equal(now.diagnosis, stopped(report.trimEnd().split('\n').at(-1)));
    assert.equal(now.replay, "bubble_trace --form both --moves 'x0 x1 x2 s' 7 2 3 8 9 1");
    // The list is reached by the keyboard, a region named as its heading.
    for (let i = 0; i < 30 && now.focused !== 'yourself-end'; ++i) {
      await tab.press('Tab');
      now = await shown(tab);
    }
    assert.equal(now.focused, 'yourself-end');
    await tab.close();
  },
);

// inPolish is the --moves report of moves on the worked example, a line each, in Polish.
const inPolish = (moves) =>
  execFileSync(program, ['--moves', moves, '--', '7', '2', '3', '8', '9', '1'], {
    encoding: 'utf8',
    env: { ...process.env, LANGUAGE: 'pl', LANG: 'C.UTF-8', LC_ALL: '' },
  })
    .trimEnd()
    .split('\n');

// english is the English words left in text where the page speaks Polish, but the forms'
// names, which the sentences give as --form takes them, in every language.
const english = (text) => englishLeft(text, 'pl').filter((word) => word !== 'both');

test(
  `${name}: Polish chosen mid-sort, every message of the mode is said in Polish`,
  limit,
  async () => {
    const tab = await open('#yourself=both&undo');
    await pressAll(tab, ['x', 'x', 'x']);
    await tab.run(() => document.getElementById('yourself-diagnose').click());
    await tab.run(() => {
      const menu = document.getElementById('language');
      menu.value = 'pl';
      menu.dispatchEvent(new Event('change'));
    });
    const mode = () =>
      tab.run(
        () =>
          `${document.getElementById('yourself').innerText}\n${document.getElementById('announce').textContent}`,
      );
    let says = await mode();
    assert.deepEqual(english(says), [], `mid-sort:\n${says}`);
    let report = inPolish('x0 x1 x2');
    let now = await shown(tab);
    assert.equal(now.answer, `${report[2]}.`, 'the answer said again');
    assert.equal(now.diagnosis, `${report.at(-1)}.`, 'the diagnosis said again');
    assert.ok(now.announced.startsWith(now.answer), `the live region said again: ${now.announced}`);
    // Ended in Polish: the count, the diagnosis and the list of moves.
    await tab.press('s');
    says = await mode();
    assert.deepEqual(english(says), [], `at the end:\n${says}`);
    report = inPolish('x0 x1 x2 s');
    now = await shown(tab);
    assert.equal(now.score, `${report.at(-2)}.`);
    assert.deepEqual(
      now.marks.map((mark) => mark.replace(/^\S+ /, '')),
      report.slice(0, 4).map((line) => `${line}.`),
    );
    await tab.close();
  },
);
