// Times the page of bubble_trace --html for 200 values in a random order, in headless
// chromium: the file's size (and that of the largest page, 200 values of ten digits), the
// time to its first render, one step, a jump to the last step, and, where the page has its
// own sort, Enter on 200 typed values to the first step of their sort shown. Each time is
// the median of several tries.
// Usage: node bench/page_timing.mjs path/to/bubble_trace
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, randomFrom, runTrace } from '../tests/support/trace_tools.mjs';

const program = process.argv[2];
const browser = await launchBrowser();
if (browser === null) {
  console.error('page_timing: playwright-core or chromium is missing: npm ci, and apt-get install chromium');
  process.exit(1);
}
const work = mkdtempSync(join(tmpdir(), 'bubble-trace-timing-'));
const random = randomFrom(200);
const values = Array.from({ length: 200 }, (_, i) => i + 1);
for (let i = values.length - 1; i > 0; i -= 1) {
  const j = Math.floor(random() * (i + 1));
  [values[i], values[j]] = [values[j], values[i]];
}
const file = join(work, 'page.html');
runTrace(program, ['--html', file, ...values.map(String)]);
const size = statSync(file).size;

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
// The largest page: 200 values of ten digits and a sign.
const large = join(work, 'large.html');
runTrace(program, ['--html', large, '--', ...values.map((v) => String(-1000000000 - v * 5000000))]);
const largeSize = statSync(large).size;

const renders = [];
const steps = [];
const jumps = [];
const sorts = [];
for (let run = 0; run < 7; run += 1) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  renders.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
  // A key press handled and laid out again, the page's whole work for a step.
  const time = (key) => page.evaluate((name) => {
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true }));
    void document.body.offsetHeight;
    return performance.now() - start;
  }, key);
  const stepTimes = [];
  for (let i = 0; i < 50; i += 1) {
    stepTimes.push(await time('ArrowRight'));
  }
  steps.push(median(stepTimes));
  await time('Home');
  jumps.push(await time('End'));
  // Enter in the field with 200 values in it, to the first step of their sort laid out.
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  if (await page.isVisible('#values-form')) {
    await page.fill('#values-input', [...values].reverse().join(' '));
    sorts.push(await page.evaluate(() => {
      const start = performance.now();
      document.getElementById('values-input').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      document.getElementById('values-form').requestSubmit();
      void document.body.offsetHeight;
      return performance.now() - start;
    }));
  }
  await page.close();
}
await browser.close();
rmSync(work, { recursive: true, force: true });

const comparisons = JSON.parse(runTrace(program, ['--json', '--summary', ...values.map(String)])).totals.comparisons;
console.log(`page for 200 values (${comparisons} comparisons): ${(size / 1024).toFixed(0)} KiB`);
console.log(`page for 200 ten-digit values: ${(largeSize / 1024).toFixed(0)} KiB`);
console.log(`first render: ${median(renders).toFixed(0)} ms`);
console.log(`one step:     ${median(steps).toFixed(2)} ms`);
console.log(`to the last:  ${median(jumps).toFixed(2)} ms`);
console.log(sorts.length > 0 ? `Enter on 200 typed values to their first step: ${median(sorts).toFixed(1)} ms`
  : 'no in-browser sort in this build: nothing typed');
