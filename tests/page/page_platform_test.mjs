// The page of bubble_trace --scorm in a learning platform, in chromium: a window of the
// platform runs a real run-time of SCORM 1.2 (scorm-again, pinned by package-lock.json,
// which refuses what the standard does not allow, as a platform does) and frames the
// package's page, each file served from the package read back here. The run-time records
// each call the page makes, with its answer and its error code: the session opened as the
// page starts, and finished when it is left; at the lesson's end (driven through a small page
// that imports platform.js, until the lesson's own end calls it) the score, the status and
// the results code, in that order, each accepted. Alone, or framed by a window of another
// origin, the page is the plain page. No request leaves the platform's own files.
// Usage: node tests/page/page_platform_test.mjs path/to/bubble_trace
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { runTrace, startBrowserTest } from '../support/trace_tools.mjs';

const program = process.argv[2];
const { browser, work } = await startBrowserTest(
  'node tests/page/page_platform_test.mjs path/to/bubble_trace',
  program,
);
const root = fileURLToPath(new URL('../..', import.meta.url));

// storedEntries reads a zip archive of stored entries, as bubble_trace writes it, through its
// central directory: each file's name and bytes.
function storedEntries(zip) {
  const end = zip.lastIndexOf(Buffer.from('PK\x05\x06', 'latin1'));
  const entries = new Map();
  let at = zip.readUInt32LE(end + 16);
  for (let i = 0; i < zip.readUInt16LE(end + 10); i += 1) {
    assert.equal(zip.readUInt32LE(at), 0x02014b50);
    assert.equal(zip.readUInt16LE(at + 10), 0, 'stored');
    const size = zip.readUInt32LE(at + 24);
    const nameLength = zip.readUInt16LE(at + 28);
    const name = zip.toString('latin1', at + 46, at + 46 + nameLength);
    const local = zip.readUInt32LE(at + 42);
    const data = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    entries.set(name, zip.subarray(data, data + size));
    at += 46 + nameLength + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
  }
  return entries;
}

const packageFile = join(work, 'lesson.zip');
runTrace(program, ['--scorm', packageFile, '--', '5', '1', '4', '2', '8']);
const packed = storedEntries(readFileSync(packageFile));
assert.deepEqual([...packed.keys()], ['imsmanifest.xml', 'index.html']);
assert.match(packed.get('imsmanifest.xml').toString(), /adlcp:scormtype="sco" href="index.html"/);

const platform = 'http://platform.test';
const elsewhere = 'http://elsewhere.test';
// The platform's window: the run-time as the page's API, each of its calls recorded with its
// answer and the error code after it, and the SCO named by the address framed.
const platformWindow = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Platform</title>
<script src="/scorm-again/scorm12.js"></script></head>
<body><script>
const api = new Scorm12API({ autocommit: false, logLevel: 5 });
window.calls = [];
for (const name of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish']) {
  const call = api[name].bind(api);
  api[name] = (...values) => {
    const answer = call(...values);
    calls.push({ name, values, answer: String(answer), error: String(api.LMSGetLastError()) });
    return answer;
  };
}
window.API = api;
const frame = document.createElement('iframe');
frame.title = 'lesson';
frame.style.width = '1000px';
frame.style.height = '700px';
frame.src = new URLSearchParams(location.search).get('sco');
document.body.append(frame);
</script></body></html>`;
// The lesson's end, until the page's lesson calls reportResults itself: a page of the
// platform's package that imports platform.js as the page's script does.
const lessonEnd = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Lesson</title>
<script type="module">
import { reportResults, startPlatform } from './platform.js';
startPlatform();
window.endLesson = reportResults;
document.body.dataset.ready = 'true';
</script></head><body><p>Lesson</p></body></html>`;
const runTime = readFileSync(join(root, 'node_modules/scorm-again/dist/scorm12.js'));
const served = {
  [`${platform}/platform.html`]: ['text/html', platformWindow],
  [`${elsewhere}/platform.html`]: ['text/html', platformWindow],
  [`${platform}/scorm-again/scorm12.js`]: ['text/javascript', runTime],
  [`${elsewhere}/scorm-again/scorm12.js`]: ['text/javascript', runTime],
  [`${platform}/sco/index.html`]: ['text/html', packed.get('index.html')],
  [`${platform}/sco/lesson_end.html`]: ['text/html', lessonEnd],
  [`${platform}/sco/platform.js`]: [
    'text/javascript',
    readFileSync(join(root, 'trace/page/script/platform.js')),
  ],
};

// open loads url in a page of its own whose every request is answered from served and
// nothing else; problems collects an error or warning said, an error thrown, and any
// request for anything else, which is refused.
async function open(url) {
  const page = await browser.newPage({ viewport: { width: 1100, height: 800 } });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  await page.route('**/*', (route) => {
    const address = route.request().url().split(/[?#]/)[0];
    const file = served[address];
    if (file === undefined) {
      problems.push(`request: ${route.request().url()}`);
      return route.abort();
    }
    return route.fulfill({ contentType: file[0], body: file[1] });
  });
  await page.goto(url);
  return { page, problems };
}

// framed opens the platform's window at origin framing the SCO sco of the platform's
// package, and waits for the SCO to be ready.
async function framed(origin, sco) {
  const opened = await open(`${origin}/platform.html?sco=${platform}/sco/${sco}`);
  const frame = await (await opened.page.waitForSelector('iframe')).contentFrame();
  await frame.waitForSelector('body[data-ready]', { state: 'attached' });
  return { ...opened, frame };
}

const callsOf = (page) => page.evaluate(() => window.calls);
const named = (calls) => calls.map(({ name, values }) => [name, ...values].join(' '));
// Each call accepted: answered "true" (or, for LMSGetValue, a value) with no error.
function assertAccepted(calls) {
  for (const call of calls) {
    assert.equal(call.error, '0', `${call.name} ${call.values}: error ${call.error}`);
    if (call.name !== 'LMSGetValue') {
      assert.equal(call.answer, 'true', `${call.name} ${call.values}`);
    }
  }
}

test('the package page opens the session as it starts, works, and finishes it when left', async () => {
  const { page, problems, frame } = await framed(platform, 'index.html');
  assert.deepEqual(named(await callsOf(page)), [
    'LMSInitialize ',
    'LMSGetValue cmi.core.lesson_status',
    'LMSSetValue cmi.core.lesson_status incomplete',
  ]);
  // The page is the plain page: a step on, by its key, once a click has put the focus in it.
  await frame.click('h1');
  await page.keyboard.press('ArrowRight');
  await frame.waitForFunction(() => document.getElementById('step').value === '1');
  await page.$eval('iframe', (element) => element.remove());
  const calls = await callsOf(page);
  assert.deepEqual(named(calls).slice(3), ['LMSFinish ']);
  assertAccepted(calls);
  assert.equal(await page.evaluate(() => window.API.cmi.core.lesson_status), 'incomplete');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the lesson reported: initialize, score, status, code and finish, each accepted, in order', async () => {
  const code = 'Bq3x-_9kL0'.repeat(30);
  for (const [passed, status] of [
    [true, 'passed'],
    [false, 'failed'],
    [undefined, 'completed'],
  ]) {
    const { page, problems, frame } = await framed(platform, 'lesson_end.html');
    await frame.evaluate((results) => window.endLesson(results), { score: 83, code, passed });
    const calls = await callsOf(page);
    assert.deepEqual(named(calls), [
      'LMSInitialize ',
      'LMSGetValue cmi.core.lesson_status',
      'LMSSetValue cmi.core.lesson_status incomplete',
      'LMSSetValue cmi.core.score.raw 83',
      'LMSSetValue cmi.core.score.min 0',
      'LMSSetValue cmi.core.score.max 100',
      `LMSSetValue cmi.core.lesson_status ${status}`,
      `LMSSetValue cmi.suspend_data ${code}`,
      'LMSCommit ',
      'LMSFinish ',
    ]);
    assertAccepted(calls);
    const kept = await page.evaluate(() => ({
      raw: window.API.cmi.core.score.raw,
      status: window.API.cmi.core.lesson_status,
      data: window.API.cmi.suspend_data,
    }));
    assert.deepEqual(kept, { raw: '83', status, data: code });
    // Left after the end: nothing more is said.
    await page.$eval('iframe', (element) => element.remove());
    assert.equal((await callsOf(page)).length, calls.length);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test('the run-time refuses what SCORM 1.2 does not allow, as a platform does', async () => {
  const { page, frame } = await framed(platform, 'lesson_end.html');
  const refused = await page.evaluate(() => [
    window.API.LMSSetValue('cmi.core.score.raw', '101'),
    window.API.LMSSetValue('cmi.core.lesson_status', 'done'),
    window.API.LMSSetValue('cmi.suspend_data', 'x'.repeat(4097)),
  ]);
  assert.deepEqual(refused.map(String), ['false', 'false', 'false']);
  const errors = (await callsOf(page)).slice(-3).map(({ error }) => error);
  assert.ok(
    errors.every((error) => error !== '0'),
    `the run-time took them: ${errors}`,
  );
  await frame.evaluate(() => window.endLesson({ score: 0, code: 'x', passed: false }));
  await page.close();
});

test('alone, or framed by a window of another origin, the page is the plain page', async () => {
  const alone = await open(`${platform}/sco/index.html`);
  await alone.page.waitForSelector('body[data-ready]', { state: 'attached' });
  await alone.page.keyboard.press('ArrowRight');
  assert.equal(await alone.page.$eval('#step', (step) => step.value), '1');
  assert.deepEqual(alone.problems, []);
  await alone.page.close();

  const { page, problems, frame } = await framed(elsewhere, 'index.html');
  await frame.click('h1');
  await page.keyboard.press('ArrowRight');
  await frame.waitForFunction(() => document.getElementById('step').value === '1');
  await page.$eval('iframe', (element) => element.remove());
  assert.deepEqual(await callsOf(page), []);
  assert.deepEqual(problems, []);
  await page.close();
});
