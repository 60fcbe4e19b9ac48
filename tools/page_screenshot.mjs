// Takes the README's pictures of the page, in headless chromium, in a laptop's or a
// projector's window, where the code stands beside the bars: the demonstration's six
// values at step 9, the first exchange of pass 2; and in Predict, a question and a verdict.
// Usage: node tools/page_screenshot.mjs path/to/bubble_trace out.png [question.png verdict.png]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, runTrace } from '../tests/support/trace_tools.mjs';

const [program, output, question, verdict] = process.argv.slice(2);
const browser = await launchBrowser();
if (browser === null) {
  console.error(
    'screenshot: playwright-core or chromium is missing: npm ci, and apt-get install chromium',
  );
  process.exit(1);
}
const work = mkdtempSync(join(tmpdir(), 'bubble-trace-shot-'));
const file = join(work, 'worked_example.html');
runTrace(program, ['--html', file, '7', '2', '3', '8', '9', '1']);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await page.emulateMedia({ reducedMotion: 'reduce' });
await page.goto(`${pathToFileURL(file).href}#step=9`);
// Once the page's own sort has started, the field of values shows.
await page.waitForSelector('body[data-ready]', { state: 'attached' });
await page.screenshot({ path: output });
if (question && verdict) {
  // Predict at the end of pass 1: the first question of pass 2, then a wrong answer to it.
  await page.goto('about:blank');
  await page.goto(`${pathToFileURL(file).href}#predict&step=5`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  await page.keyboard.press('ArrowRight');
  await page.screenshot({ path: question });
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await page.screenshot({ path: verdict });
}
await browser.close();
rmSync(work, { recursive: true, force: true });
console.log(`wrote ${[output, question, verdict].filter(Boolean).join(', ')}`);
