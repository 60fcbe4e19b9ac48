// Shared by the page's test, its timing and its screenshot: running bubble_trace, reading
// its --steps report, and starting Debian's chromium through playwright-core.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { after } from 'node:test';
import { pathToFileURL } from 'node:url';

// runTrace runs bubble_trace with the arguments and returns its standard output; a run
// that fails throws.
export function runTrace(program, args, input = '') {
  const result = spawnSync(program, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (result.status !== 0) {
    throw new Error(`${program} ${args.join(' ')}: status ${result.status}: ${result.stderr}`);
  }
  return result.stdout;
}

// embeddedRecord is the text of the record the program embeds in its page of values, read
// from the page it writes into folder.
export function embeddedRecord(program, folder, values) {
  const file = join(folder, `record-${values.length}.html`);
  runTrace(program, ['--html', file, '--', ...values.map(String)]);
  const html = readFileSync(file, 'utf8');
  return /<script type="application\/json" id="trace">([^<]*)<\/script>/.exec(html)[1];
}

// parseSteps reads a --steps report: each comparison's words and pass, each pass's row,
// and the last three lines' totals.
export function parseSteps(report) {
  const comparisons = [];
  const rows = [];
  let waiting = [];
  for (const line of report.split('\n')) {
    const step = /^ +(compares \[(\d+)\] (-?\d+) [<>=] \[(\d+)\] (-?\d+): (exchanged|kept))$/.exec(
      line,
    );
    const row = /^ *(\d+) +(-?\d+) +(\d+)(?: {2}(.*))?$/.exec(line);
    if (step) {
      waiting.push({
        text: step[1],
        positions: [Number(step[2]), Number(step[4])],
        values: [Number(step[3]), Number(step[5])],
        exchanged: step[6] === 'exchanged',
      });
    } else if (row && rows.length + 1 === Number(row[1])) {
      const pass = Number(row[1]);
      waiting.forEach((c) => comparisons.push({ ...c, pass }));
      waiting = [];
      const tokens = row[4] === undefined ? null : row[4].trim().split(/ +/);
      rows.push({
        pass,
        bound: Number(row[2]),
        exchanges: Number(row[3]),
        array: tokens && tokens.filter((token) => token !== '|').map(Number),
        settledFrom: tokens && tokens.indexOf('|'),
      });
    }
  }
  const total = (name) => Number(new RegExp(`^${name}: (\\d+)$`, 'm').exec(report)[1]);
  return {
    comparisons,
    rows,
    totals: {
      passes: total('passes'),
      comparisons: total('comparisons'),
      exchanges: total('exchanges'),
    },
  };
}

// A random generator with a seed, so that every run tries the same inputs.
export function randomFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

// findChromium gives the browser to drive: CHROMIUM if set, else the first of Debian's and
// the usual names on the PATH; null when there is none.
export function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const directory of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      if (existsSync(join(directory, name))) {
        return join(directory, name);
      }
    }
  }
  return null;
}

// launchBrowser starts the browser headless, with nothing that reaches for the network
// on its own; null when playwright-core or the browser is missing.
export async function launchBrowser() {
  const executablePath = findChromium();
  let playwright = null;
  try {
    playwright = await import('playwright-core');
  } catch {
    return null;
  }
  if (executablePath === null) {
    return null;
  }
  // Chromium makes its singleton's socket in a folder of TMPDIR, and stops where that
  // path is longer than a socket's may be (107 bytes); under a long TMPDIR it is given a
  // folder of /tmp of its own, removed when it closes.
  const env = { ...process.env };
  let socketFolder = null;
  if (join(tmpdir(), 'org.chromium.Chromium.XXXXXX', 'SingletonSocket').length > 100) {
    socketFolder = mkdtempSync('/tmp/bubble-trace-chromium-');
    env.TMPDIR = socketFolder;
  }
  const browser = await playwright.chromium.launch({
    executablePath,
    env,
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  if (socketFolder !== null) {
    browser.on('disconnected', () => rmSync(socketFolder, { recursive: true, force: true }));
  }
  return browser;
}

// openPage writes the page of values into the folder work, opens it at fragment in a new
// page of the browser (options are playwright's newPage options: the viewport, say), and
// collects the problems it reports: errors and warnings, and any request for anything but
// the file itself.
// withoutModule is the page as a build without the WebAssembly toolchain writes it: no
// module, and a policy that allows none (the page's unit test holds the two equal).
export function withoutModule(html) {
  return html
    .replace(/(<script type="application\/wasm" id="module">)[^<]*/, '$1')
    .replace(" 'wasm-unsafe-eval'", '');
}

// openPage opens the page that program writes for values at fragment; options.moduleless
// takes its module away first.
export async function openPage(browser, program, work, values, fragment = '', options = {}) {
  const { moduleless = false, ...pageOptions } = options;
  const file = join(work, `page-${values.length}${moduleless ? '-moduleless' : ''}.html`);
  runTrace(program, ['--html', file, '--', ...values.map(String)]);
  if (moduleless) {
    writeFileSync(file, withoutModule(readFileSync(file, 'utf8')));
  }
  const url = pathToFileURL(file).href;
  const page = await browser.newPage(pageOptions);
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
  return { page, problems, url, file };
}

// startBrowserTest begins a browser test script of the usage given: the browser, and a
// scratch folder, both gone when the script's tests end. Without a program to test it
// ends the script with its usage and 2; without playwright-core or chromium, or with
// something else missing (named by missing), with 77, skipped, or in CI with 1, since CI
// must not pass by skipping.
export async function startBrowserTest(usage, program, missing = null) {
  if (!program) {
    console.error(`usage: ${usage}`);
    process.exit(2);
  }
  const browser = missing === null ? await launchBrowser() : null;
  if (browser === null) {
    console.log(
      `${missing ?? 'playwright-core or chromium'} is missing: npm ci, and apt-get install chromium`,
    );
    process.exit(process.env.CI ? 1 : 77);
  }
  const work = mkdtempSync(join(tmpdir(), 'bubble-trace-'));
  after(async () => {
    await browser.close();
    rmSync(work, { recursive: true, force: true });
  });
  return { browser, work };
}
