// A lesson's page in Chromium, by the keyboard alone: a lesson of three exercises walked
// from the name asked to the results code, no exercise reached before the one before it is
// done, the switches that would leave an exercise not offered, a reload that loses nothing,
// and axe-core's checks at a phone's and a projector's size. When each exercise is done
// and the work kept is held to its cases under node:test (lesson_state_test.mjs); this
// checks the wiring.
// Usage: node tests/page/page_lesson_test.mjs path/to/bubble_trace
// Exits with 77 (skipped) without playwright-core, axe-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { writeLessonPage } from '../support/lesson_page.mjs';
import { runTrace, startBrowserTest } from '../support/trace_tools.mjs';

const program = process.argv[2];
let axeSource = null;
try {
  axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
} catch {
  axeSource = null;
}
const { browser, work } = await startBrowserTest(
  'node tests/page/page_lesson_test.mjs path/to/bubble_trace',
  program,
  axeSource === null ? 'axe-core' : null,
);
const { file, lessonFile } = writeLessonPage(
  program,
  work,
  'title Bubbles\nwatch 3 1 2\npredict 2 1\ntest both 2 1 3\n',
);
const url = pathToFileURL(file).href;

// open is the lesson's page at fragment, in a window of size, once its module has started.
async function open(fragment = '', [width, height] = [360, 740]) {
  const page = await browser.newPage({ viewport: { width, height } });
  const problems = [];
  page.on('console', (m) => ['error', 'warning'].includes(m.type()) && problems.push(m.text()));
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  page.on('request', (r) => r.url().split('#')[0] !== url && problems.push(`request: ${r.url()}`));
  await page.goto(url + fragment);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return { page, problems };
}

// shown is what the lesson shows: its part of the page, what has the focus, and which of
// the page's switches are offered.
const shown = (page) =>
  page.evaluate(() => {
    const seen = (id) => document.getElementById(id).getClientRects().length > 0;
    return {
      walking: document.body.dataset.lesson,
      heading: document.getElementById('lesson-heading').textContent,
      next: seen('next-exercise'),
      focus: document.activeElement.id,
      offered: ['predict-mode', 'compare-mode', 'yourself-mode', 'values-form']
        .filter(seen)
        .concat(
          [...document.querySelectorAll('.keys kbd')]
            .map((key) => key.textContent)
            .filter((key) => ['P', 'C', 'Y'].includes(key)),
        ),
      predicting: seen('predict-box'),
      yourself: seen('yourself'),
      code: document.getElementById('lesson-code').value,
      status: document.getElementById('lesson-status').textContent,
    };
  });

test('a lesson of three exercises walked by the keyboard, from the name to the code', async () => {
  const { page, problems } = await open();
  let now = await shown(page);
  assert.equal(now.walking, 'asking');
  assert.equal(now.focus, 'lesson-name'); // the name is asked first
  assert.match(now.heading, /^This lesson has 3 exercises/);
  await page.keyboard.type('Ana Nowak');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.deepEqual(
    [now.walking, now.heading, now.next, now.offered],
    ['walking', 'Exercise 1 of 3: watch the sort of 3 1 2.', false, []],
  );
  // N before the watch is done, and P, which would leave it, do nothing.
  for (const key of ['n', 'p', 'y', 'c']) {
    await page.keyboard.press(key);
  }
  now = await shown(page);
  assert.deepEqual(
    [now.heading, now.predicting, now.yourself],
    ['Exercise 1 of 3: watch the sort of 3 1 2.', false, false],
  );
  await page.keyboard.press('End');
  assert.equal((await shown(page)).next, true);
  await page.keyboard.press('n');
  now = await shown(page);
  assert.deepEqual(
    [now.heading, now.predicting, now.focus, now.offered],
    [
      'Exercise 2 of 3: predict each step of the sort of 2 1 before it is shown.',
      true,
      'answer-number',
      [],
    ],
  );
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('p'); // Predict stays on
  await page.keyboard.press('x');
  now = await shown(page);
  assert.deepEqual([now.predicting, now.next], [true, true]);
  // A reload loses nothing: the exercise, the name, the answers.
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  now = await shown(page);
  assert.deepEqual(
    [now.heading, now.predicting, now.next],
    ['Exercise 2 of 3: predict each step of the sort of 2 1 before it is shown.', true, true],
  );
  assert.match(await page.evaluate(() => location.hash), /name=Ana%20Nowak&work=seen~1,x&/);
  // The button, reached by Tab, goes on as N does.
  await page.focus('#next-exercise');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.match(now.heading, /^Exercise 3 of 3, a test: sort 2 1 3 yourself/);
  assert.deepEqual([now.yourself, now.offered], [true, []]);
  for (const key of ['x', 'k', 'e', 'k', 'e', 's']) {
    await page.keyboard.press(key);
  }
  await page.keyboard.press('n');
  now = await shown(page);
  assert.deepEqual(
    [now.walking, now.heading, now.focus],
    ['over', 'The lesson is over', 'lesson-code'],
  );
  const selected = await page.evaluate(() => {
    const field = document.getElementById('lesson-code');
    return [field.readOnly, field.selectionStart, field.selectionEnd, field.value.length];
  });
  assert.deepEqual(selected.slice(0, 2), [true, 0]);
  assert.equal(selected[2], selected[3], 'the code is selected, ready to copy');
  // The code and the summary are the module's, of the work done on the page.
  assert.match(now.code, /^[A-Za-z0-9_-]{20,}$/);
  assert.match(
    now.status,
    /^right 5 of 6 moves; Predict: 1 of 2 answers right; watched 1 of 1 sort/,
  );
  // The program's own copy judges the code again: the counts the page showed.
  const table = JSON.parse(
    runTrace(program, ['--results', '--json', '--lesson', lessonFile], `${now.code}\n`),
  );
  assert.deepEqual(table.refused, []);
  const counts = (pairs) => pairs.map((pair) => pair.join(' of ')).sort();
  assert.deepEqual(
    counts(table.learners[0].exercises.map((e) => [e.right, e.of])),
    counts([...now.status.matchAll(/(\d+) of (\d+)/g)].map((m) => [m[1], m[2]])),
  );
  assert.deepEqual(
    table.learners.map(({ name, exercises }) => [name, exercises.map((e) => [e.right, e.of])]),
    [
      [
        'Ana Nowak',
        [
          [1, 1],
          [1, 2],
          [5, 6],
        ],
      ],
    ],
  );
  // In another language the lesson says its words again, and the code stays the same.
  await page.selectOption('#language', 'pl');
  const polish = await shown(page);
  assert.deepEqual([polish.heading, polish.code], ['Lekcja się skończyła', now.code]);
  assert.match(polish.status, /^dobrze 5 z 6/);
  assert.deepEqual(problems, []);
  await page.close();
});

// axe-core's checks of WCAG 2.1 and 2.2 A and AA, run in the page.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'],
    });
    return result.violations.map(
      (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    );
  });
}

test("axe-core finds no violation in the lesson at a phone's and a projector's size", async () => {
  const states = [
    '',
    '#exercise=1&name=A&work=seen&step=3',
    '#exercise=3&name=A&work=seen~1,x~xk&values=2,1,3&yourself=both&test&moves=xk&step=0',
    '#exercise=4&name=A&work=seen~1,x~xkeke',
  ];
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    for (const fragment of states) {
      const { page } = await open(fragment, size);
      assert.deepEqual(await violations(page), [], `${fragment} at ${size}`);
      // Nothing of the lesson runs past the window's width.
      const wider = await page.evaluate(() =>
        [...document.querySelectorAll('#lesson-box *')]
          .filter((e) => e.getBoundingClientRect().right > innerWidth + 0.5)
          .map((e) => e.id || e.tagName),
      );
      assert.deepEqual(wider, [], `${fragment} at ${size}`);
      await page.close();
    }
  }
});
