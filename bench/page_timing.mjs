// Times the page of bubble_trace --html for 200 values in a random order, in headless
// chromium: the file's size (and that of the largest page, 200 values of ten digits), the
// time to its first render beside that of a plain page of its size with its bars and that
// of the page as drawn, saved with no script; one step, a jump to the last step, and,
// where the page has its own sort, Enter on 200 typed values to the first step of their
// sort shown. Then the same on a slow laptop, the CPU slowed four times, in the page's own
// view and with the four forms compared: one step, and Play at the fastest speed, the
// steps it made of those it should have, and how many of them were drawn (Play goes on to
// the step due when a frame comes late). Each time is the median of several tries.
// Usage: node bench/page_timing.mjs path/to/bubble_trace
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, randomFrom, runTrace } from '../tests/support/trace_tools.mjs';

const program = process.argv[2];
const browser = await launchBrowser();
if (browser === null) {
  console.error(
    'page_timing: playwright-core or chromium is missing: npm ci, and apt-get install chromium',
  );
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

// A plain page of the same size in bytes, with the same 200 bars and no script (the rest
// of its bytes inert data, as the page's record and module are to the parser): what a first
// paint of such a page costs at the least.
const plain = join(work, 'plain.html');
const plainBars = values.map((v) => `<li style="height:${v / 2}%"></li>`).join('');
const plainPage = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>200 bars</title>
<style>ol{display:flex;align-items:flex-end;height:50vh;margin:0;padding:0;list-style:none}
li{flex:1;margin:0 1px;background:#345}</style></head><body><h1>200 bars</h1><ol>${plainBars}</ol>
<script type="text/plain">{{data}}</script></body></html>`;
writeFileSync(
  plain,
  plainPage.replace('{{data}}', 'x'.repeat(Math.max(0, size - plainPage.length))),
);

// The page as its script has drawn it, saved with the script made inert and no policy (which
// would refuse the bars' heights written into the markup): what the first paint of this
// page's content costs with no script at all, the least that any way of drawing it could
// take.
const drawn = join(work, 'drawn.html');
{
  const page = await browser.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  writeFileSync(
    drawn,
    await page.evaluate(() => {
      const copy = document.documentElement.cloneNode(true);
      copy.querySelector('meta[http-equiv]').remove();
      copy.querySelectorAll('script:not([type])').forEach((script) => {
        script.type = 'text/plain';
      });
      return `<!DOCTYPE html>${copy.outerHTML}`;
    }),
  );
  await page.close();
}

// firstPaint opens url in a new page and gives the time to its first contentful paint.
async function firstPaint(url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(
    () => performance.getEntriesByName('first-contentful-paint').length > 0,
  );
  const time = await page.evaluate(
    () => performance.getEntriesByName('first-contentful-paint')[0].startTime,
  );
  await page.close();
  return time;
}

const renders = [];
const plainRenders = [];
const drawnRenders = [];
const steps = [];
const jumps = [];
const sorts = [];
// A key press handled and laid out again, the page's whole work for a step.
const time = (page, key) =>
  page.evaluate((name) => {
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true }));
    void document.body.offsetHeight;
    return performance.now() - start;
  }, key);
async function stepTime(page) {
  const stepTimes = [];
  for (let i = 0; i < 50; i += 1) {
    stepTimes.push(await time(page, 'ArrowRight'));
  }
  return median(stepTimes);
}

for (let run = 0; run < 7; run += 1) {
  // The pages one after the other, so that all meet the machine as it is.
  plainRenders.push(await firstPaint(pathToFileURL(plain).href));
  renders.push(await firstPaint(pathToFileURL(file).href));
  drawnRenders.push(await firstPaint(pathToFileURL(drawn).href));
  const page = await browser.newPage();
  await page.goto(pathToFileURL(file).href);
  steps.push(await stepTime(page));
  await time(page, 'Home');
  jumps.push(await time(page, 'End'));
  // Enter in the field with 200 values in it, to the first step of their sort laid out.
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  if (await page.isVisible('#values-form')) {
    await page.fill('#values-input', [...values].reverse().join(' '));
    sorts.push(
      await page.evaluate(() => {
        const start = performance.now();
        document
          .getElementById('values-input')
          .dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        document.getElementById('values-form').requestSubmit();
        void document.body.offsetHeight;
        return performance.now() - start;
      }),
    );
  }
  await page.close();
}
// A school laptop: the CPU four times slower. Play at the fastest speed for a few seconds
// from the first step, counting the steps shown against those its speed asks for, and
// the frames that took longer than two at 60 a second; in the page's own view and with
// the four forms compared (fragment).
async function slowPlay(fragment) {
  const page = await browser.newPage();
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(pathToFileURL(file).href + fragment);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  const step = await stepTime(page);
  await time(page, 'Home');
  const played = await page.evaluate(async () => {
    const seconds = 5;
    const faster = document.getElementById('faster');
    for (let i = 0; i < 5; i += 1) {
      faster.click();
    }
    const rate = parseFloat(document.getElementById('speed').textContent);
    const frames = [];
    const drawn = new Set();
    let last = performance.now();
    let running = true;
    const frame = (now) => {
      frames.push(now - last);
      drawn.add(document.getElementById('step').value);
      last = now;
      if (running) {
        requestAnimationFrame(frame);
      }
    };
    requestAnimationFrame(frame);
    const start = performance.now();
    document.getElementById('play').click();
    await new Promise((done) => {
      setTimeout(done, seconds * 1000);
    });
    const made = Number(document.getElementById('step').value);
    const elapsed = (performance.now() - start) / 1000;
    running = false;
    document.getElementById('play').click();
    return {
      made,
      due: Math.floor(elapsed * rate),
      drawn: drawn.size - 1,
      long: frames.filter((f) => f > 34).length,
      frames: frames.length,
    };
  });
  await page.close();
  return { step, played };
}
const views = { 'the page': '', 'the four forms compared': '#compare&step=0' };
const slow = Object.fromEntries(Object.keys(views).map((view) => [view, []]));
for (let run = 0; run < 3; run += 1) {
  for (const [view, fragment] of Object.entries(views)) {
    slow[view].push(await slowPlay(fragment));
  }
}

await browser.close();
rmSync(work, { recursive: true, force: true });

const comparisons = JSON.parse(runTrace(program, ['--json', '--summary', ...values.map(String)]))
  .totals.comparisons;
console.log(`page for 200 values (${comparisons} comparisons): ${(size / 1024).toFixed(0)} KiB`);
console.log(`page for 200 ten-digit values: ${(largeSize / 1024).toFixed(0)} KiB`);
const paint = median(renders);
const plainPaint = median(plainRenders);
console.log(
  `first render: ${paint.toFixed(0)} ms; a plain page of its size and bars: ${plainPaint.toFixed(0)} ms ` +
    `(${(paint / plainPaint).toFixed(2)} times)`,
);
const drawnPaint = median(drawnRenders);
console.log(
  `the page as drawn, saved with no script: ${drawnPaint.toFixed(0)} ms (${(drawnPaint / plainPaint).toFixed(2)} times)`,
);
console.log(`one step:     ${median(steps).toFixed(2)} ms`);
console.log(`to the last:  ${median(jumps).toFixed(2)} ms`);
console.log(
  sorts.length > 0
    ? `Enter on 200 typed values to their first step: ${median(sorts).toFixed(1)} ms`
    : 'no in-browser sort in this build: nothing typed',
);
// The median run by the share of the steps it passed that it drew.
for (const [view, runs] of Object.entries(slow)) {
  const { played: play } = runs.sort(
    (a, b) => a.played.drawn / a.played.made - b.played.drawn / b.played.made,
  )[1];
  console.log(
    `CPU slowed 4 times, ${view}: one step ${median(runs.map((r) => r.step)).toFixed(2)} ms; Play at the ` +
      `fastest speed made ${play.made} of ${play.due} steps (${((100 * play.made) / play.due).toFixed(0)} %) and drew ` +
      `${play.drawn} of them (${((100 * play.drawn) / play.made).toFixed(0)} %), ${play.long} of ${play.frames} frames over 34 ms`,
  );
}
