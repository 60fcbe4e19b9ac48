// Takes the README's picture of the page: the demonstration's six values at step 9, the
// first exchange of pass 2, in headless chromium, in a laptop's or a projector's window,
// where the code stands beside the bars.
// Usage: node trace/page/screenshot.mjs path/to/bubble_trace out.png
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, runTrace } from '../../tests/trace_tools.mjs';

const [program, output] = process.argv.slice(2);
const browser = await launchBrowser();
if (browser === null) {
  console.error('screenshot: playwright-core or chromium is missing: npm ci, and apt-get install chromium');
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
await browser.close();
rmSync(work, { recursive: true, force: true });
console.log(`wrote ${output}`);
