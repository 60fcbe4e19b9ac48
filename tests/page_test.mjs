// The page of bubble_trace --html in a real browser, walked by keyboard: at every step its
// words, its pass and its counters are those of bubble_trace --steps for the same values;
// a step back restores what was shown exactly; the pass keys land on the ends of passes;
// #step=N opens step N; and the page logs no error and asks for nothing from anywhere.
// Usage: node tests/page_test.mjs path/to/bubble_trace
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchBrowser, parseSteps, randomFrom, runTrace } from './trace_tools.mjs';

const program = process.argv[2];
if (!program) {
  console.error('usage: node tests/page_test.mjs path/to/bubble_trace');
  process.exit(2);
}
const browser = await launchBrowser();
if (browser === null) {
  console.log('playwright-core or chromium is missing: npm ci, and apt-get install chromium');
  process.exit(process.env.CI ? 1 : 77);
}
const work = mkdtempSync(join(tmpdir(), 'bubble-trace-page-'));
after(async () => {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
});

// The page of values, opened at fragment; the problems it reports are collected.
async function open(values, fragment = '') {
  const file = join(work, `page-${values.length}.html`);
  runTrace(program, ['--html', file, '--', ...values.map(String)]);
  const url = pathToFileURL(file).href;
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  page.on('request', (request) => {
    if (request.url().split('#')[0] !== url) {
      problems.push(`request: ${request.url()}`);
    }
  });
  await page.goto(url + fragment);
  return { page, problems, url };
}

// What the page shows now.
function shown(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      step: Number(document.getElementById('step').value),
      pass: text('pass'),
      words: text('step-text'),
      comparisons: text('comparisons'),
      exchanges: text('exchanges'),
      inversions: text('inversions'),
      done: document.getElementById('done').hidden ? '' : text('done'),
      values: [...document.querySelectorAll('#values span')].map((cell) => cell.textContent),
      greater: [...document.querySelectorAll('#greater span')].map((cell) => cell.textContent),
      bars: [...document.querySelectorAll('.bar')].map((bar) => `${bar.className}|${bar.firstChild.style.height}`),
      code: [...document.querySelectorAll('#code .line.current')].map((line) => line.textContent.trim()),
      pair: getComputedStyle(document.getElementById('pair')).display === 'none' ? '' : text('pair'),
      address: location.hash,
    };
  });
}

// What the page must show at step k, from the report.
function expected(report, k) {
  const { comparisons, totals } = report;
  const exchangesSoFar = comparisons.slice(0, k).filter((c) => c.exchanged).length;
  return {
    step: k,
    pass: k === 0 ? `before pass 1 of ${totals.passes}` : `pass ${comparisons[k - 1].pass} of ${totals.passes}`,
    words: k === 0 ? null : comparisons[k - 1].text,
    comparisons: `${k} of ${totals.comparisons}`,
    exchanges: `${exchangesSoFar} of ${totals.exchanges}`,
    inversions: String(totals.exchanges - exchangesSoFar),
    done: k === comparisons.length
      ? `Sorted: ${totals.passes} passes, ${totals.comparisons} comparisons, ${totals.exchanges} exchanges.`
      : '',
    address: `#step=${k}`,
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

function check(now, report, k) {
  const want = expected(report, k);
  for (const [name, value] of Object.entries(want)) {
    if (value !== null) {
      assert.equal(now[name], value, `step ${k}: ${name}`);
    }
  }
  if (report.rows[0].settledFrom !== null) {
    const marks = now.bars.map((bar) => {
      const classes = bar.split('|')[0].split(' ');
      return Object.fromEntries(['compared', 'exchanged', 'settled', 'bound'].map((name) => [name, classes.includes(name)]));
    });
    assert.deepEqual(marks, expectedMarks(report, k, now.bars.length), `step ${k}: the marked bars`);
  }
  assert.ok(now.code.length > 0, `step ${k}: a line of the code is marked`);
  // The inversion table's counts add up to the out-of-order pairs left.
  assert.equal(now.greater.map(Number).reduce((a, b) => a + b, 0), Number(want.inversions), `step ${k}`);
}

// Walks every step with the right arrow and back with the left, checking each step against
// the report and each step back against what the step showed on the way there.
async function walk(values) {
  const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
  const { page, problems } = await open(values);
  const last = report.comparisons.length;
  const seen = [];
  let now = await shown(page);
  assert.equal(now.words, values.length === 0 ? 'the input: no values' : 'the input, before any comparison');
  for (let k = 0; k <= last; k += 1) {
    check(now, report, k);
    seen.push(now);
    await page.keyboard.press('ArrowRight');
    now = await shown(page);
  }
  assert.deepEqual(now, seen[last], 'the right arrow stops at the last step');
  for (let k = last - 1; k >= 0; k -= 1) {
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await shown(page), seen[k], `a step back to ${k}`);
  }
  assert.deepEqual(problems, []);
  await page.close();
  return { report, seen };
}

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
  // Past 40 values the numbers under the bars give way to the pair spelled out.
  const many = Array.from({ length: 41 }, (_, i) => 41 - i);
  many.reverse();
  many.splice(5, 0, many.pop());
  const { seen } = await walk(many);
  assert.equal(seen[1].pair, '[0] 1: 0 greater before it; [1] 2: 0 greater before it');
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
  await page.evaluate(() => { location.hash = '#step=3'; });
  await page.waitForFunction(() => document.getElementById('step').value === '3');
  check(await shown(page), report, 3);
  await page.goto('about:blank');
  const late = await open(values, '#step=999');
  check(await shown(late.page), report, 15);
  assert.deepEqual([...problems, ...late.problems], []);
  await page.close();
  await late.page.close();
});

test('Space plays and pauses; the controls work as buttons too', async () => {
  const values = [9, 8, 7, 6, 5, 4, 3, 2, 1];
  const { page, problems } = await open(values);
  await page.selectOption('#speed', '30');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => Number(document.getElementById('step').value) >= 3);
  await page.keyboard.press('Space');
  const paused = (await shown(page)).step;
  await page.waitForTimeout(200);
  assert.equal((await shown(page)).step, paused, 'no step after the pause');
  await page.click('#first');
  assert.equal((await shown(page)).step, 0);
  await page.click('#next-pass');
  assert.equal((await shown(page)).step, 8);
  await page.click('#next');
  assert.equal((await shown(page)).step, 9);
  await page.click('#last');
  assert.equal((await shown(page)).step, 36);
  await page.fill('#step', '20');
  assert.equal((await shown(page)).step, 20);
  assert.deepEqual(problems, []);
  await page.close();
});

