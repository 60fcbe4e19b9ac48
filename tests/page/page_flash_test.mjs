// Play flashes at most three times a second (WCAG 2.3.1), at every speed it offers, in the
// light and the dark scheme, in forced colours, at a phone's and a projector's size: the
// page is stepped by its own clock (the browser's timers, faked), and each frame it shows
// is read from a screenshot by the counter of tests/support/flashes.mjs, which counts the
// general and the red flashes in every window of 341 by 256 pixels (every third pixel of
// every third row read). The bars' easing is left out (reduced motion): it moves no colour,
// and a pixel it passes over changes once a step with it as without it, while the frames
// it makes would be taken at whatever moment the screenshot came. Each speed is watched
// over the sort's last second and a fifth, where its passes are shortest and a bar comes
// back soonest; each size, scheme and input is a test of its own, in a page of its own. The
// same counter finds the flashing of a page whose pair changes colour at every step of the
// fastest play, as the page's did before it kept the bars' colour there.
// Usage: node tests/page/page_flash_test.mjs path/to/bubble_trace [--part=K/N]
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodePng, makeFlashCounter } from '../support/flashes.mjs';
import { test } from '../support/parts.mjs';
import { runTrace, startBrowserTest } from '../support/trace_tools.mjs';

const program = process.argv[2];
const { browser, work } = await startBrowserTest(
  'node tests/page/page_flash_test.mjs path/to/bubble_trace',
  program,
);

const speeds = [1, 2, 5, 10, 30]; // page_state.js's, which + and - move between
// The inputs that flash most: tall bars compared at the same place pass after pass, kept
// (compared alone) and exchanged (red), as each pass ends a place sooner.
const kept = [50, 50, 50, 50, 50, 50, 50, 1];
const exchanged = [108, 107, 106, 105, 104, 103, 102, 101];

// open opens the page of values at fragment with the browser's clock faked, in a window of
// size and the colours of media (playwright's emulateMedia options).
let pages = 0; // the pages written, each to a file of its own: several are open at once
async function open(values, fragment, [width, height], media, style = '') {
  pages += 1;
  const file = join(work, `page-${pages}.html`);
  runTrace(program, ['--html', file, '--', ...values.map(String)]);
  const page = await browser.newPage({ viewport: { width, height } });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.clock.install({ time: 0 });
  await page.emulateMedia({ ...media, reducedMotion: 'reduce' });
  await page.goto(`${pathToFileURL(file).href}${fragment}`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  await page.clock.pauseAt(100000); // from here on the clock moves only when it is told to
  if (style !== '') {
    await page.evaluate((text) => {
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(text);
      document.adoptedStyleSheets = [sheet];
    }, style);
  }
  return { page, problems };
}

// flashesAt plays the page at the speed of index from step, a tick of its clock at a time,
// to the sort's end, and counts the flashes in what it shows.
async function flashesAt(page, index, from) {
  await page.evaluate((step) => {
    location.hash = `#${location.hash.slice(1).replace(/step=\d+/, `step=${step}`)}`;
  }, from);
  await page.waitForFunction(
    (step) => document.getElementById('step').value === String(step),
    from,
  );
  for (let i = 0; i < speeds.length; i += 1) {
    await page.keyboard.press('-');
  }
  for (let i = 0; i < index; i += 1) {
    await page.keyboard.press('+');
  }
  const speed = await page.evaluate(() => document.getElementById('speed').textContent);
  assert.ok(speed.startsWith(`${speeds[index]} `), `the speed: ${speed}`);
  const tick = 1000 / speeds[index];
  await page.keyboard.press(' ');
  // Chromium's own screenshot, made for speed: a frame of what the window shows.
  const cdp = await page.context().newCDPSession(page);
  let counter = null;
  let time = 0;
  for (let frames = 0; frames < 400; frames += 1) {
    const { data } = await cdp.send('Page.captureScreenshot', { optimizeForSpeed: true });
    const shot = decodePng(Buffer.from(data, 'base64'));
    counter = counter ?? makeFlashCounter(shot.width, shot.height, { step: 3 });
    counter.add(time, shot);
    const glyph = await page.evaluate(() => document.getElementById('play-glyph').textContent);
    if (glyph.startsWith('▶')) {
      break;
    }
    await page.clock.runFor(tick);
    time += tick;
  }
  await cdp.detach();
  return counter.result();
}

// watch plays the page at every speed (or those of indices) over the sort's last seconds,
// and says what it found.
async function watch(values, fragment, size, media, style = '', indices = speeds.keys()) {
  const { page, problems } = await open(values, `#${fragment}step=0`, size, media, style);
  const last = await page.evaluate(() => Number(document.getElementById('step').max));
  const found = [];
  for (const index of indices) {
    const from = Math.max(0, last - Math.ceil(1.2 * speeds[index]));
    const seen = await flashesAt(page, index, from);
    found.push({ speed: speeds[index], ...seen });
  }
  assert.deepEqual(problems, []);
  await page.close();
  return found;
}

// within is whether every speed found flashes three times a second or less, of each kind.
const within = (found) => found.every(({ general, red }) => general <= 3 && red <= 3);

// Each way the page is seen, with each of the inputs that flash most, is a test of its own.
const ways = [];
for (const size of [
  [360, 740],
  [1920, 1080],
]) {
  for (const colorScheme of ['light', 'dark']) {
    ways.push([size, { colorScheme }]);
  }
}
ways.push([[1280, 800], { forcedColors: 'active' }]);
for (const [size, media] of ways) {
  for (const [values, fragment] of [
    [kept, ''],
    [exchanged, ''],
    [kept, 'compare&'],
  ]) {
    const where = `${size.join('x')}, ${JSON.stringify(media)}, ${values.join(' ')} ${fragment}`;
    test(`Play flashes at most three times a second at every speed: ${where}`, async () => {
      const found = await watch(values, fragment, size, media);
      assert.ok(within(found), `${where}: ${JSON.stringify(found)}`);
    });
  }
}

test('the counter finds the flashing of a pair that changes colour at every step of fast play', async () => {
  // The page as it was: the pair filled orange, or red where exchanged, at every speed.
  const planted = '.playing-fast .bars { --compared: #e08a00; --exchanged: #c4122f; }';
  const cases = [
    [kept, 'general'],
    [exchanged, 'red'],
  ];
  const seen = await Promise.all(
    cases.map(([values]) =>
      watch(values, '', [1920, 1080], { colorScheme: 'light' }, planted, [speeds.length - 1]),
    ),
  );
  cases.forEach(([, kind], i) => {
    assert.ok(seen[i][0][kind] > 3, `${kind}: ${JSON.stringify(seen[i])}`);
  });
});
