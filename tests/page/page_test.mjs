// The page of bubble_trace --html in a real browser, walked by keyboard: at every step its
// words, its pass, its bound, its counters, its marked bars and its lit code lines are
// those of bubble_trace --steps for the same values; a step back restores what was shown
// exactly; the pass keys land on the ends of passes; #step=N opens step N; Play, the speed
// and the slider do what they say; and the page logs no error and asks for nothing from
// anywhere. Values typed on the page are sorted by its module, the program's own C++, and
// walked the same way; bad ones leave the page as it was. How it looks and reads is
// page_view_test.mjs's.
// Usage: node tests/page/page_test.mjs path/to/bubble_trace [--part=K/N]
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { laneAt, laneWords, makeLane } from '../../trace/page/script/forms.js';
import { startModule } from '../../trace/page/script/loader.js';
import { startSpeech } from '../../trace/page/script/speech.js';
import {
  embeddedRecord,
  openPage,
  parseSteps,
  randomFrom,
  runTrace,
  startBrowserTest,
} from '../support/trace_tools.mjs';
import { counted, cut, said, saidCount } from '../support/page_sentences.mjs';
import { test } from '../support/parts.mjs';

const program = process.argv[2];
// The lanes' words, which the test says as the page does, are the page's module's.
if (process.env.PAGE_MODULE) {
  startSpeech(await startModule(readFileSync(process.env.PAGE_MODULE)));
}
const { browser, work } = await startBrowserTest(
  'node tests/page/page_test.mjs path/to/bubble_trace',
  program,
);

// The page of values, or with moduleless, the page as a build without the module makes it.
function open(values, fragment = '', moduleless = false) {
  return openPage(browser, program, work, values, fragment, { moduleless });
}

// Whether the page can sort values of its own: its module has started.
async function hasModule(page) {
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return page.evaluate(() => !document.getElementById('values-form').hidden);
}

// What the page shows now.
function shown(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      step: Number(document.getElementById('step').value),
      slider:
        `${document.getElementById('step').min}..${document.getElementById('step').max}: ` +
        document.getElementById('step').getAttribute('aria-valuetext'),
      pass: text('pass'),
      bound: text('bound'),
      words: text('step-text'),
      comparisons: text('comparisons'),
      exchanges: text('exchanges'),
      inversions: text('inversions'),
      done: document.getElementById('done').hidden ? '' : text('done'),
      values: [...document.querySelectorAll('#values span')].map((cell) => cell.textContent),
      greater: [...document.querySelectorAll('#greater span')].map((cell) => cell.textContent),
      bars: [...document.querySelectorAll('.bar')].map(
        (bar) => `${bar.className}|${bar.firstChild.style.height}`,
      ),
      code: [...document.querySelectorAll('#code .line.current')].map((line) =>
        line.textContent.trim(),
      ),
      pair:
        getComputedStyle(document.getElementById('pair')).display === 'none' ? '' : text('pair'),
      announced: text('announce'),
      address: location.hash,
    };
  });
}

// The lines of the sort's code that each kind of step stands on.
const startLines = ['std::int32_t bound = count > 0 ? count - 1 : 0;'];
const keptLines = ['if (less(next, larger)) {', 'larger = next;'];
const exchangedLines = ['if (less(next, larger)) {', 'first[i] = next;', 'first[i + 1] = larger;'];

// What the page must show at step k, from the report.
function expected(report, k, prefix = '') {
  const { comparisons, rows, totals } = report;
  const last = comparisons.length;
  const c = k > 0 ? comparisons[k - 1] : null;
  const exchangesSoFar = comparisons.slice(0, k).filter((made) => made.exchanged).length;
  // The last step is the last comparison, of the pass that --steps lists it under; only an
  // input with no comparison ends at step 0, in a pass that compares nothing. How the sort
  // ended is said with the totals: after a pass of bound 0, or one without an exchange.
  const endsEmpty = rows[rows.length - 1].bound <= 0;
  const bound = c === null ? null : rows[c.pass - 1].bound;
  let pass =
    c === null ? said('pass.before', totals.passes) : said('pass.of', c.pass, totals.passes);
  if (last === 0) {
    pass = said('pass.comparesNothing', totals.passes);
  }
  const sorted = said(
    endsEmpty ? 'end.comparesNothing' : 'end.exchangesNothing',
    counted(totals.passes, 'passes'),
    counted(totals.comparisons, 'comparisons'),
    counted(totals.exchanges, 'exchanges'),
    totals.passes,
  );
  return {
    step: k,
    slider: `0..${last}: step ${k} of ${last}`,
    pass,
    bound: c === null || k === last ? '' : said('bound', bound, bound - 1, bound),
    words: k === 0 ? null : c.text,
    comparisons: said('page.of', k, totals.comparisons),
    exchanges: said('page.of', exchangesSoFar, totals.exchanges),
    inversions: String(totals.exchanges - exchangesSoFar),
    done: k === last ? sorted : '',
    code: c === null ? startLines : c.exchanged ? exchangedLines : keptLines,
    address: `#${prefix}step=${k}`,
  };
}

// Which bars are marked at step k: the pair compared, and exchanged, by comparison k; the
// settled tail, as the report's bar shows it after each pass (the whole array once the
// last comparison is made); the pass's last position.
function expectedMarks(report, k, count) {
  const { comparisons, rows } = report;
  const c = k > 0 ? comparisons[k - 1] : null;
  const endsPass = c !== null && (k === comparisons.length || comparisons[k].pass !== c.pass);
  let settled = count;
  if (k === comparisons.length) {
    settled = 0;
  } else if (c !== null) {
    const finished = endsPass ? c.pass : c.pass - 1;
    settled = finished === 0 ? count : rows[finished - 1].settledFrom;
  }
  return Array.from({ length: count }, (_, i) => ({
    compared: c !== null && c.positions.includes(i),
    exchanged: c !== null && c.exchanged && c.positions.includes(i),
    settled: i >= settled,
    bound: c !== null && k < comparisons.length && i === rows[c.pass - 1].bound,
  }));
}

function check(now, report, k, prefix = '') {
  const want = expected(report, k, prefix);
  for (const [name, value] of Object.entries(want)) {
    if (value !== null) {
      assert.deepEqual(now[name], value, `step ${k}: ${name}`);
    }
  }
  if (report.rows[0].settledFrom !== null) {
    const marks = now.bars.map((bar) => {
      const classes = bar.split('|')[0].split(' ');
      return Object.fromEntries(
        ['compared', 'exchanged', 'settled', 'bound'].map((name) => [name, classes.includes(name)]),
      );
    });
    assert.deepEqual(
      marks,
      expectedMarks(report, k, now.bars.length),
      `step ${k}: the marked bars`,
    );
  }
  // The inversion table's counts add up to the out-of-order pairs left.
  assert.equal(
    now.greater.map(Number).reduce((a, b) => a + b, 0),
    Number(want.inversions),
    `step ${k}`,
  );
}

// Walks every step of the page with the right arrow and back with the left, checking each
// step against the report and each step back against what the step showed on the way
// there; prefix is what the address holds before the step.
async function walkPage(page, report, values, prefix = '') {
  const last = report.comparisons.length;
  const seen = [];
  let now = await shown(page);
  assert.equal(now.words, values.length === 0 ? said('input.none') : said('step.input'));
  // What is said of each step is what it shows, with its pass where one begins, and at the
  // end that the array is sorted.
  const { passes } = report.totals;
  for (let k = 0; k <= last; k += 1) {
    check(now, report, k, prefix);
    if (k > 0) {
      const c = report.comparisons[k - 1];
      const begins = k === 1 || report.comparisons[k - 2].pass !== c.pass;
      assert.equal(
        now.announced.split(` ${said('end.comparesNothing', cut)}`.split(cut)[0])[0],
        `${begins ? `${said('pass.of', c.pass, passes)}: ` : ''}${c.text}.`,
        `step ${k}: what is said`,
      );
      assert.equal(now.announced.endsWith(` ${now.done}`), k === last, `step ${k}: sorted said`);
    }
    const { announced, ...rest } = now;
    seen.push(rest);
    await page.keyboard.press('ArrowRight');
    now = await shown(page);
  }
  delete now.announced;
  assert.deepEqual(now, seen[last], 'the right arrow stops at the last step');
  for (let k = last - 1; k >= 0; k -= 1) {
    await page.keyboard.press('ArrowLeft');
    const { announced, ...back } = await shown(page);
    assert.deepEqual(back, seen[k], `a step back to ${k}`);
  }
  return seen;
}

async function walk(values, moduleless = false) {
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open(values, '', moduleless);
  const seen = await walkPage(page, report, values);
  assert.deepEqual(problems, []);
  await page.close();
  return { report, seen };
}

// Types text into the page's field and presses Enter.
async function typeValues(page, text) {
  await page.fill('#values-input', text);
  await page.press('#values-input', 'Enter');
}

const valuesPrefix = (values) => `values=${values.join(',')}&`;

test('the worked example, step by step, forward and back', async () => {
  const { seen } = await walk([7, 2, 3, 8, 9, 1]);
  assert.equal(seen.length, 16);
  assert.equal(seen[9].words, 'compares [3] 8 > [4] 1: exchanged');
  assert.deepEqual(seen[9].values, ['2', '3', '7', '1', '8', '9']);
  assert.deepEqual(seen[0].greater, ['0', '1', '1', '0', '0', '5']);
  assert.deepEqual(seen[15].values, ['1', '2', '3', '7', '8', '9']);
});

test('random inputs, step by step, forward and back', async () => {
  const random = randomFrom(2026);
  for (const length of [0, 1, 2, 9, 24]) {
    const values = Array.from({ length }, () => Math.floor(random() * 21) - 10);
    await walk(values);
  }
});

test('41 numbers too long to stand whole, and the int32_t extremes, step by step', async () => {
  // Numbers too long to stand whole under their bars give way to the pair spelled out.
  const many = Array.from({ length: 41 }, (_, i) => (41 - i) * 1000);
  many.reverse();
  many.splice(5, 0, many.pop());
  const { seen } = await walk(many);
  assert.equal(seen[1].pair, '[0] 1000: 0 greater before it; [1] 2000: 0 greater before it');
  await walk([2147483647, -2147483648, 0, 5, 5, -1]);
});

test('the pass keys land on the ends of passes, Home and End on the first and last step', async () => {
  const values = [5, 1, 4, 2, 8, 0, 3];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const ends = [];
  report.comparisons.forEach((c, k) => {
    if (k + 1 === report.comparisons.length || report.comparisons[k + 1].pass !== c.pass) {
      ends.push(k + 1);
    }
  });
  const { page, problems } = await open(values, '#step=2');
  const landed = [];
  for (let i = 0; i < ends.length + 1; i += 1) {
    await page.keyboard.press('PageDown');
    landed.push((await shown(page)).step);
  }
  assert.deepEqual(landed, [...ends, ends[ends.length - 1]]);
  const back = [];
  for (let i = 0; i < ends.length + 1; i += 1) {
    await page.keyboard.press('PageUp');
    back.push((await shown(page)).step);
  }
  assert.deepEqual(back, [...ends.slice(0, -1).reverse(), 0, 0]);
  await page.keyboard.press('End');
  check(await shown(page), report, report.comparisons.length);
  await page.keyboard.press('Home');
  check(await shown(page), report, 0);
  assert.deepEqual(problems, []);
  await page.close();
});

test('#step=N opens step N, and a reload keeps it', async () => {
  const values = [7, 2, 3, 8, 9, 1];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open(values, '#step=9');
  check(await shown(page), report, 9);
  await page.keyboard.press('ArrowRight');
  await page.reload();
  check(await shown(page), report, 10);
  await page.evaluate(() => {
    location.hash = '#step=3';
  });
  await page.waitForFunction(() => document.getElementById('step').value === '3');
  check(await shown(page), report, 3);
  // An address given while the page writes its own, before its hashchange comes, is taken,
  // not written over (as the module starting, or a key, would have it).
  await page.evaluate(() => {
    location.hash = '#step=5';
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
  });
  await page.waitForFunction(() => location.hash === '#step=5');
  check(await shown(page), report, 5);
  await page.goto('about:blank');
  const late = await open(values, '#step=999');
  check(await shown(late.page), report, 15);
  assert.deepEqual([...problems, ...late.problems], []);
  await page.close();
  await late.page.close();
});

// Play runs on the page's own timer, so a fake clock shows the speed without timing
// anything: at n steps a second, one second of the clock is n steps.
test('Play steps at the speed shown, speaks only at pass ends, writes the address seldom, and starts again at the end', async () => {
  const values = [9, 8, 7, 6, 5, 4, 3, 2, 1];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open(values);
  // The clock stands still but when runFor moves it.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  const speedShown = () => page.evaluate(() => document.getElementById('speed').textContent);
  assert.equal(await speedShown(), '2 steps/s');
  await page.keyboard.press('Space');
  assert.equal(await page.getAttribute('#play', 'title'), 'Play or pause (Space)');
  assert.equal(await page.textContent('#play-word'), 'Pause');
  const heard = new Set();
  for (let tick = 0; tick < 10; tick += 1) {
    await page.clock.runFor(500);
    heard.add((await shown(page)).announced);
  }
  assert.equal((await shown(page)).step, 10, 'two steps a second for five seconds');
  // Pass 1 ends at step 8: the only thing said while playing.
  assert.deepEqual(
    [...heard].filter((text) => text !== ''),
    [saidCount('page.passEnd', 8, 1, 9)],
  );
  await page.keyboard.press('+');
  assert.equal(await speedShown(), '5 steps/s');
  await page.clock.runFor(1000);
  assert.equal((await shown(page)).step, 15);
  await page.click('#faster');
  await page.click('#faster');
  await page.click('#faster');
  assert.equal(await speedShown(), '30 steps/s', 'no faster than 30');
  // While playing, the address is written a few times a second, not at every step.
  await page.evaluate(() => {
    window.addressWrites = 0;
    const replace = history.replaceState.bind(history);
    history.replaceState = (...args) => {
      window.addressWrites += 1;
      return replace(...args);
    };
  });
  await page.clock.runFor(2000);
  let now = await shown(page);
  assert.equal(now.step, 36, 'it stops at the last step');
  assert.equal(now.address, '#step=36', 'the address of the last step, once play stops');
  const writes = await page.evaluate(() => window.addressWrites);
  assert.ok(writes <= 6, `${writes} writes of the address for 21 steps in 0.7 s`);
  assert.equal(now.announced, `${expected(report, 36).done} ${said('page.stopped', 36, 36)}`);
  assert.equal(await page.textContent('#play-word'), 'Play');
  // Play at the last step starts from the first. (Space on the focused Faster would press
  // Faster.)
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('Space');
  assert.equal((await shown(page)).step, 0);
  await page.clock.runFor(110);
  assert.equal((await shown(page)).step, 3, 'three steps in a ninth of a second at 30 a second');
  await page.keyboard.press('Space');
  now = await shown(page);
  assert.equal(now.announced, said('page.paused', 3, 36, report.comparisons[2].text));
  assert.equal(now.address, '#step=3');
  await page.clock.runFor(2000);
  assert.equal((await shown(page)).step, 3, 'no step after the pause');
  for (let i = 0; i < 6; i += 1) {
    await page.keyboard.press('-');
  }
  assert.equal(await speedShown(), '1 step/s', 'no slower than 1');
  assert.deepEqual(problems, []);
  await page.close();
});

// A slow or busy machine fires Play's timer late: Play goes on to the step due by then, and
// still says the end of a pass that it passed.
test('Play keeps to its speed when its ticks come late', async () => {
  const values = [9, 8, 7, 6, 5, 4, 3, 2, 1];
  const { page, problems } = await open(values);
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.keyboard.press('Space');
  await page.clock.fastForward(2000); // one late tick, two seconds on: four steps due
  let now = await shown(page);
  assert.equal(now.step, 4);
  await page.clock.fastForward(3000); // six more due, across the end of pass 1 at step 8
  now = await shown(page);
  assert.equal(now.step, 10);
  assert.equal(now.announced, saidCount('page.passEnd', 8, 1, 9));
  assert.deepEqual(problems, []);
  await page.close();
});

// Play says that the array is sorted as it reaches the last step, before it stops there;
// a step key pressed while it plays stops it, and takes its step.
test('Play says "Sorted" at the end, and a step key stops it', async () => {
  const values = [9, 8, 7, 6, 5, 4, 3, 2, 1];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open(values, '#step=34');
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.keyboard.press('Space'); // two steps a second
  await page.clock.runFor(1000);
  let now = await shown(page);
  assert.deepEqual([now.step, await page.textContent('#play-word')], [36, 'Pause']);
  assert.equal(now.announced, expected(report, 36).done);
  await page.clock.runFor(500);
  assert.equal(
    (await shown(page)).announced,
    `${expected(report, 36).done} ${said('page.stopped', 36, 36)}`,
  );
  for (const [key, step] of [
    ['ArrowLeft', 2],
    ['ArrowRight', 4],
    ['PageDown', 8],
    ['End', 36],
  ]) {
    await page.keyboard.press('Home');
    await page.keyboard.press('Space');
    await page.clock.runFor(1500); // at step 3
    await page.keyboard.press(key);
    now = await shown(page);
    assert.deepEqual([now.step, await page.textContent('#play-word')], [step, 'Play'], key);
    await page.clock.runFor(2000);
    assert.equal((await shown(page)).step, step, `${key}: no step after it`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// A key pressed with Ctrl (or Alt, or Meta) is the browser's: Ctrl-P prints, Ctrl-C copies,
// Ctrl and an arrow moves in the page; none of them steps, predicts or compares.
test('a key pressed with Ctrl is left to the browser', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#step=5');
  await page.evaluate(() => {
    window.leftAlone = [];
    window.addEventListener('keydown', (event) => window.leftAlone.push(!event.defaultPrevented));
    window.print = () => {}; // a print dialog would stop the test
  });
  const keys = [
    'Control+p',
    'Control+c',
    'Control+ArrowRight',
    'Control+ArrowLeft',
    'Control+End',
    'Control+Home',
    'Control+PageDown',
    'Alt+ArrowRight',
    'Meta+p',
    'Control+x',
    'Control+Equal',
    'Control+Minus',
  ];
  for (const key of keys) {
    await page.keyboard.press(key);
  }
  const now = await shown(page);
  assert.deepEqual(
    [
      now.step,
      await page.getAttribute('#predict-mode', 'aria-pressed'),
      await page.getAttribute('#compare-mode', 'aria-pressed'),
      await page.textContent('#speed'),
    ],
    [5, 'false', 'false', '2 steps/s'],
  );
  // Each key and its modifiers, pressed and left to the browser.
  const left = await page.evaluate(() => window.leftAlone);
  assert.ok(left.every(Boolean), `${left}`);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the keys step wherever the focus is; a focused button takes Space and Enter', async () => {
  const values = [9, 8, 7, 6, 5, 4, 3, 2, 1];
  const { page, problems } = await open(values, '#step=5');
  for (const id of ['faster', 'slower', 'step', 'first']) {
    await page.focus(`#${id}`);
    const before = (await shown(page)).step;
    await page.keyboard.press('ArrowRight');
    assert.equal((await shown(page)).step, before + 1, `the right arrow on #${id}`);
    await page.keyboard.press('PageDown');
    assert.equal((await shown(page)).step, 8, `Page Down on #${id}`);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.equal((await shown(page)).step, 6, `the left arrow on #${id}`);
    await page.evaluate(() => {
      location.hash = '#step=5';
    });
    await page.waitForFunction(() => document.getElementById('step').value === '5');
  }
  assert.equal(
    await page.evaluate(() => document.getElementById('speed').textContent),
    '2 steps/s',
    'the arrows leave the speed alone',
  );
  await page.focus('#next');
  await page.keyboard.press('Space');
  assert.equal((await shown(page)).step, 6, 'Space on Next step is Next step');
  await page.keyboard.press('Enter');
  assert.equal((await shown(page)).step, 7, 'and so is Enter');
  assert.equal(await page.textContent('#play-word'), 'Play');
  await page.click('#first');
  assert.equal((await shown(page)).step, 0);
  await page.click('#next-pass');
  assert.equal((await shown(page)).step, 8);
  await page.click('#next');
  assert.equal((await shown(page)).step, 9);
  await page.click('#previous');
  await page.click('#previous-pass');
  assert.equal((await shown(page)).step, 0);
  await page.click('#last');
  assert.equal((await shown(page)).step, 36);
  await page.fill('#step', '20');
  assert.equal((await shown(page)).step, 20);
  // = is + unshifted: it speeds up too.
  const speed = () => page.evaluate(() => document.getElementById('speed').textContent);
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('=');
  assert.equal(await speed(), '5 steps/s', '= speeds up');
  await page.keyboard.press('-');
  // Typed into a field, the keys are the field's: nothing steps, plays, speeds or predicts.
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  for (const id of ['values-input', 'random-count']) {
    await page.focus(`#${id}`);
    for (const key of [
      'ArrowRight',
      'ArrowLeft',
      'Home',
      'End',
      'PageDown',
      ' ',
      '+',
      '=',
      '-',
      'p',
    ]) {
      await page.keyboard.press(key);
    }
    const now = await shown(page);
    assert.deepEqual(
      [
        now.step,
        await speed(),
        await page.textContent('#play-word'),
        await page.getAttribute('#predict-mode', 'aria-pressed'),
      ],
      [20, '2 steps/s', 'Play', 'false'],
      `keys typed in #${id}`,
    );
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("values typed on the page are sorted by the program's own sort, and walked step by step", async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1]);
  assert.equal(await hasModule(page), true, 'the page has no module');
  const random = randomFrom(1717);
  const cases = [
    ['5, 1 4 2 8', [5, 1, 4, 2, 8]],
    ['+3\t-1\n2,2', [3, -1, 2, 2]],
    ['2147483647 -2147483648 3 3 0 -0', [2147483647, -2147483648, 3, 3, 0, 0]],
    ['', []],
  ];
  const values = Array.from({ length: 30 }, () => Math.floor(random() * 11) - 5);
  cases.push([values.join(' '), values]);
  for (const [text, typed] of cases) {
    await typeValues(page, text);
    assert.equal(await page.textContent('#values-error'), '', text);
    // In the field the arrows move its caret; out of it they step.
    await page.evaluate(() => document.activeElement.blur());
    const report = parseSteps(runTrace(program, ['--steps', '--', ...typed.map(String)]));
    await walkPage(page, report, typed, valuesPrefix(typed));
    assert.equal(await page.title(), saidCount('page.title', typed.length));
    assert.equal(await page.inputValue('#values-input'), typed.join(' '));
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('the field is there from the first paint, and values entered before the module has started are sorted once it has', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1]);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  // The same page again, its module held back until the test lets it start.
  await page.addInitScript(() => {
    const instantiate = WebAssembly.instantiate;
    const started = new Promise((done) => {
      window.startModule = done;
    });
    WebAssembly.instantiate = (...args) => started.then(() => instantiate(...args));
  });
  await page.reload();
  const chartTop = () =>
    page.evaluate(() => document.getElementById('chart').getBoundingClientRect().top);
  const before = await chartTop();
  assert.equal(await page.isVisible('#values-input'), true);
  await typeValues(page, '3 1 2');
  assert.equal(
    await page.title(),
    saidCount('page.title', 6),
    'nothing is sorted before the module starts',
  );
  await page.evaluate(() => window.startModule());
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  assert.equal(await page.title(), saidCount('page.title', 3));
  assert.equal((await shown(page)).address, '#values=3,1,2&step=0');
  assert.equal(await chartTop(), before, 'the page moved when its module started');
  assert.deepEqual(problems, []);
  await page.close();
});

test("bad values, or more than 200, leave the page as it was and say why in the program's words", async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#step=4');
  assert.equal(await hasModule(page), true);
  const before = await shown(page);
  for (const text of ['5 1 x3', '2147483648', '1,2,-', '<b>bold</b>', '1 '.repeat(201)]) {
    await typeValues(page, text);
    const ran = spawnSync(program, [], { input: text, encoding: 'utf8' });
    const message =
      ran.status === 2 && !text.startsWith('1 1')
        ? ran.stderr
            .replace(/^bubble_trace: /, '')
            .replace(' of standard input', '')
            .trimEnd()
        : 'the page shows every pass of at most 200 values, and the input has 201';
    assert.equal(await page.textContent('#values-error'), message, text);
    assert.equal(await page.getAttribute('#values-input', 'aria-invalid'), 'true');
    const now = await shown(page);
    assert.equal(now.announced, said('page.notSorted', message));
    const { announced, ...rest } = now;
    const { announced: was, ...wanted } = before;
    assert.deepEqual(rest, wanted, `${text}: the page changed`);
  }
  // Shown as text, never as markup; a character beyond ASCII as itself.
  assert.equal(await page.locator('#values-error b').count(), 0);
  await typeValues(page, '1 \u0663');
  assert.equal(
    await page.textContent('#values-error'),
    "line 1, column 3: '\u0663' is not a value (a value is an optional sign and digits)",
  );
  await typeValues(page, '3 1 2');
  assert.equal(await page.textContent('#values-error'), '');
  assert.equal(await page.getAttribute('#values-input', 'aria-invalid'), null);
  assert.equal((await shown(page)).address, '#values=3,1,2&step=0');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the presets make the inputs they name, of the count set, and the page sorts them', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1]);
  assert.equal(await hasModule(page), true);
  await page.fill('#random-count', '12');
  const inOrder = (list, before) => list.every((v, i) => i === 0 || before(list[i - 1], v));
  const presets = {
    'preset-random': (list) => list.length === 12,
    'preset-sorted': (list) => inOrder(list, (a, b) => a <= b),
    'preset-reversed': (list) => inOrder(list, (a, b) => a > b),
    'preset-few': (list) => new Set(list).size <= 3,
    'preset-smallest-last': (list) =>
      inOrder(list.slice(0, -1), (a, b) => a <= b) &&
      list.slice(0, -1).every((v) => v > list[list.length - 1]),
  };
  // A count the page cannot use is said, and what it made instead.
  for (const [count, made, note] of [
    ['201', 200, said('page.count.more', '201')],
    ['2.7', 2, said('page.count.notWhole', '2.7')],
    ['-3', 0, said('page.count.less', '-3')],
    ['', 20, said('page.count.none')],
  ]) {
    await page.fill('#random-count', count);
    await page.click('#preset-sorted');
    assert.equal(
      (await page.inputValue('#values-input')).split(' ').filter((v) => v !== '').length,
      made,
      count,
    );
    assert.equal(await page.textContent('#count-note'), saidCount('page.count.made', made, note));
  }
  await page.fill('#random-count', '12');
  for (const [id, holds] of Object.entries(presets)) {
    await page.click(`#${id}`);
    assert.equal(await page.textContent('#count-note'), '');
    const values = (await page.inputValue('#values-input')).split(' ').map(Number);
    assert.equal(values.length, 12, id);
    assert.ok(holds(values), `${id}: ${values}`);
    const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
    check(await shown(page), report, 0, valuesPrefix(values));
    await page.keyboard.press('End');
    check(await shown(page), report, report.comparisons.length, valuesPrefix(values));
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('a link with values and a step opens that state, and a reload keeps it', async () => {
  const values = [5, 1, 4, 2, 8];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], `#${valuesPrefix(values)}step=3`);
  assert.equal(await hasModule(page), true);
  await page.waitForFunction(
    (title) => document.getElementById('title').textContent === title,
    saidCount('page.title', 5),
  );
  check(await shown(page), report, 3, valuesPrefix(values));
  await page.keyboard.press('ArrowRight');
  await page.reload();
  await page.waitForFunction(
    (title) => document.getElementById('title').textContent === title,
    saidCount('page.title', 5),
  );
  check(await shown(page), report, 4, valuesPrefix(values));
  // A bad link is the reader's message, and the page's own values.
  await page.evaluate(() => {
    location.hash = '#values=1,x&step=2';
  });
  await page.waitForFunction(() => document.getElementById('values-error').textContent !== '');
  assert.equal(
    await page.textContent('#values-error'),
    "line 1, column 3: 'x' is not a value (a value is an optional sign and digits)",
  );
  check(await shown(page), report, 2, valuesPrefix(values));
  assert.deepEqual(problems, []);
  await page.close();
});

// Links are cut short and mangled: the page reads what it can of one, says what it could
// not, and works on, whether it opens with the link or is given it while open.
test('no link breaks the page', async () => {
  const values = [7, 2, 3, 8, 9, 1];
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  for (const [fragment, k] of [
    ['#values=5,1,%E0%A4%A&step=0', 0],
    ['#values=5%,1&step=2', 2],
    ['#step=2&x=<img src=x onerror=alert(1)>', 2],
    [`#${'%'.repeat(100000)}`, 0],
  ]) {
    const { page, problems } = await open(values, fragment);
    await page.waitForSelector('body[data-ready]', { state: 'attached' });
    assert.match(
      await page.textContent('#link-problem'),
      /^Part of this page's link could not be read/,
      fragment.slice(0, 40),
    );
    assert.equal(await page.isVisible('#link-problem'), true);
    check(await shown(page), report, k, '');
    await page.keyboard.press('ArrowRight');
    check(await shown(page), report, k + 1, '');
    assert.equal(await page.locator('img').count(), 0, 'markup in a link stays text');
    await page.evaluate(() => {
      location.hash = '#values=9,%E0%A4%A&step=1';
    });
    await page.waitForFunction(() => document.getElementById('step').value === '1');
    check(await shown(page), report, 1, '');
    await page.evaluate(() => {
      location.hash = '#step=3';
    });
    await page.waitForFunction(() => document.getElementById('link-problem').textContent === '');
    assert.deepEqual(problems, [], fragment.slice(0, 40));
    await page.close();
  }
  // #predict alone turns Predict on.
  const { page } = await open(values, '#predict');
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  assert.equal(await page.getAttribute('#predict-mode', 'aria-pressed'), 'true');
  await page.close();
});

test('a page made without the module replays its own values and says why it has no field', async () => {
  const values = [7, 2, 3, 8, 9, 1];
  const { page, file } = await open(values, '', true);
  assert.equal(await hasModule(page), false);
  assert.equal(await page.isVisible('#no-field'), true);
  assert.match(
    await page.textContent('#no-field'),
    /^Changing the values here needs a bubble_trace\s+built with the in-browser sort/,
  );
  assert.equal(await page.isVisible('#values-form'), false);
  const html = readFileSync(file, 'utf8');
  assert.doesNotMatch(html, /wasm-unsafe-eval/);
  assert.match(html, /<script type="application\/wasm" id="module"><\/script>/);
  await page.close();
  await walk(values, true);
});

// Compare the forms: C shows four lanes stepped with this sort, a comparison each a step,
// past its end until the last has ended; each lane's line, marked pair and table row are
// those of the program's records at every step, and the address keeps the view.
test("the four forms step in lockstep, each as the program's records say", async () => {
  const random = randomFrom(2626);
  const inputs = [
    [7, 2, 3, 8, 9, 1],
    [1, 2, 3, 4, 5],
    [5, 4, 3, 2, 1],
    Array.from({ length: 9 }, () => Math.floor(random() * 4)),
  ];
  for (const values of inputs) {
    const record = JSON.parse(embeddedRecord(program, work, values));
    const lanes = record.forms.map((form) => makeLane(record, form));
    const end = Math.max(...record.forms.map((form) => form.totals.comparisons));
    const { page, problems } = await open(values);
    await page.keyboard.press('c');
    assert.equal(await page.getAttribute('#compare-mode', 'aria-pressed'), 'true');
    for (let k = 0; k <= end; k += 1) {
      const now = await page.evaluate(() => ({
        step: Number(document.getElementById('step').value),
        lines: [...document.querySelectorAll('.lane')].map(
          (lane) => lane.querySelector('p').textContent,
        ),
        // The pair each lane marks, drawn over its bars: its positions, and s where saved.
        marked: [...document.querySelectorAll('.lane')].map((lane) => {
          const pair = lane.querySelector('.lane-compared');
          const drawn = (pair.getAttribute('d') || '').split('M').length - 1;
          return pair.dataset.pair
            .split(',')
            .filter((i) => i !== '')
            .slice(0, drawn)
            .map((i) => `${i}${pair.classList.contains('saved') ? 's' : ''}`);
        }),
        table: [...document.querySelectorAll('#forms-table tbody tr')].map(
          (row) => row.cells[1].textContent,
        ),
        address: location.hash,
      }));
      const want = lanes.map((lane) => {
        const at = laneAt(lane, k);
        const made = at.last !== null && k <= lane.form.totals.comparisons;
        const saved = made && (at.last.settled || at.last.afterSorted) ? 's' : '';
        return {
          line: laneWords(lane, k),
          marked: made ? [`${at.last.position}${saved}`, `${at.last.position + 1}${saved}`] : [],
          table: `${at.comparisons} of ${lane.form.totals.comparisons}`,
        };
      });
      const where = `${values}, step ${k}`;
      assert.equal(now.step, k, where);
      assert.deepEqual(
        now.lines,
        want.map((w) => w.line),
        where,
      );
      assert.deepEqual(
        now.marked,
        want.map((w) => w.marked),
        where,
      );
      assert.deepEqual(
        now.table,
        want.map((w) => w.table),
        where,
      );
      assert.equal(now.address, `#compare&step=${k}`, where);
      await page.keyboard.press('ArrowRight');
    }
    assert.equal(Number(await page.inputValue('#step')), end, "no step past the last form's end");
    // Leaving the view steps back to this sort's last step.
    await page.keyboard.press('c');
    assert.equal(await page.isVisible('#forms'), false);
    assert.equal(Number(await page.inputValue('#step')), record.totals.comparisons);
    assert.deepEqual(problems, []);
    await page.close();
  }
  // A link opens the view.
  const { page } = await open([7, 2, 3, 8, 9, 1], '#compare&step=20');
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  assert.equal(await page.isVisible('#forms'), true);
  assert.equal(Number(await page.inputValue('#step')), 20);
  // Play leaves the table for a screen reader to the step it stops at, and fills it there.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.keyboard.press('Home');
  await page.keyboard.press('Space');
  await page.clock.runFor(1600);
  await page.keyboard.press('Space');
  const table = await page.evaluate(() =>
    [...document.querySelectorAll('#forms-table tbody tr')].map((row) => row.cells[1].textContent),
  );
  assert.equal(Number(await page.inputValue('#step')), 3);
  assert.deepEqual(table, ['3 of 25', '3 of 30', '3 of 15', '3 of 15']);
  await page.close();
});
