// The three browser engines that the page is tested in, behind one small interface, so that
// one test runs in each: Chromium (Debian's chromium) by playwright-core, Firefox (Debian's
// firefox-esr) by puppeteer-core over WebDriver BiDi, and WebKit (WebKitGTK's MiniBrowser)
// by Debian's WebKitWebDriver over WebDriver, under xvfb-run. None of them downloads a
// browser: each drives the one installed.
//
// startEngine(name) starts one and gives { openTab(url, [width, height]), close() }, or
// { missing } naming what brings what it lacks. A tab gives:
//   tab.run(fn, arg)       the value of fn(arg) run in the page; fn must stand alone, arg be JSON
//   tab.until(fn, arg)     waits until fn(arg) is true in the page, for at most ten seconds
//   tab.press(key)         a key pressed and let go: 'ArrowRight', 'Enter', 'Home', 'x'
//   tab.type(text)         the characters of text typed, one key each
//   tab.screenshot(path)   a PNG of the window, to look at
//   tab.problems           the errors and warnings the page logged, where the driver hears them
//   tab.size               the size of the page's window: the one asked, or where the browser
//                          cannot make a window so small, the smallest it can
//   tab.close()
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

import { launchBrowser } from './trace_tools.mjs';

function onPath(name) {
  return (
    (process.env.PATH || '')
      .split(delimiter)
      .map((dir) => join(dir, name))
      .find(existsSync) ?? null
  );
}

async function importOrNull(name) {
  try {
    return await import(name);
  } catch {
    return null;
  }
}

const pause = (ms) =>
  new Promise((done) => {
    setTimeout(done, ms);
  });

// The waiting every driver shares: fn polled in the page.
async function until(tab, fn, arg) {
  for (let tries = 0; tries < 200; tries += 1) {
    if (await tab.run(fn, arg)) {
      return;
    }
    await pause(50);
  }
  throw new Error(`still not true after 10 s: ${fn}`);
}

// Playwright's and puppeteer's pages share the calls that a tab needs.
function pageTab(page, problems, size) {
  const tab = {
    problems,
    size,
    run: (fn, arg) => page.evaluate(fn, arg),
    until: (fn, arg) => until(tab, fn, arg),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    screenshot: (path) => page.screenshot({ path }),
    close: () => page.close(),
  };
  return tab;
}

async function startChromium() {
  const browser = await launchBrowser();
  if (browser === null) {
    return { missing: 'chromium (apt-get install chromium) and playwright-core (npm ci)' };
  }
  return {
    async openTab(url, [width, height]) {
      const page = await browser.newPage({ viewport: { width, height } });
      const problems = [];
      page.on(
        'console',
        (m) => ['error', 'warning'].includes(m.type()) && problems.push(`${m.type()}: ${m.text()}`),
      );
      page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
      await page.goto(url);
      return pageTab(page, problems, [width, height]);
    },
    close: () => browser.close(),
  };
}

async function startFirefox() {
  const puppeteer = await importOrNull('puppeteer-core');
  const executablePath = process.env.FIREFOX || onPath('firefox-esr') || onPath('firefox');
  if (puppeteer === null || executablePath === null) {
    return { missing: 'firefox-esr (apt-get install firefox-esr) and puppeteer-core (npm ci)' };
  }
  const profile = mkdtempSync(join(tmpdir(), 'bubble-trace-firefox-'));
  const browser = await puppeteer.default.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath,
    headless: true,
    userDataDir: profile,
  });
  return {
    async openTab(url, [width, height]) {
      const page = await browser.newPage();
      const problems = [];
      page.on(
        'console',
        (m) => ['error', 'warn'].includes(m.type()) && problems.push(`${m.type()}: ${m.text()}`),
      );
      page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
      await page.setViewport({ width, height });
      await page.goto(url);
      return pageTab(page, problems, [width, height]);
    },
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// WebDriver's codes for the keys that are not characters.
const webDriverKeys = {
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Home: '\uE011',
  End: '\uE010',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  Enter: '\uE007',
  Tab: '\uE004',
  Escape: '\uE00C',
  Backspace: '\uE003',
};

function miniBrowser() {
  const candidates = [
    process.env.MINIBROWSER,
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
  ];
  return candidates.find((path) => path && existsSync(path)) ?? null;
}

// A loaded machine can take a minute to start WebKitWebDriver under its X server, or a
// MiniBrowser for a session, and the driver itself gives up on a browser slow to connect:
// patiently(what, attempt) tries attempt(msLeft) again until it succeeds or the time is
// up, and then fails saying that WebKit waited, how long, for what, and the last error.
export const webKitPatience = 180000;
// A session asked for whose browser never connects is given up after this long and asked
// for again, with a browser of its own, rather than waited on for all of the patience.
const webKitSessionWait = 45000;
async function patiently(what, attempt) {
  const deadline = Date.now() + webKitPatience;
  for (;;) {
    try {
      return await attempt(deadline - Date.now());
    } catch (error) {
      if (Date.now() + 1000 >= deadline) {
        throw new Error(
          `WebKit: waited ${webKitPatience / 1000} s for ${what}, in vain: ${error.message}`,
        );
      }
      await pause(500);
    }
  }
}

async function startWebKit() {
  const binary = miniBrowser();
  if (onPath('WebKitWebDriver') === null || onPath('xvfb-run') === null || binary === null) {
    return {
      missing:
        'webkit2gtk-driver, xvfb and the MiniBrowser of libwebkit2gtk-4.1-0 (apt-get install webkit2gtk-driver xvfb)',
    };
  }
  const port = 20000 + Math.floor(Math.random() * 20000);
  const driver = spawn('xvfb-run', ['-a', 'WebKitWebDriver', `--port=${port}`], {
    stdio: 'ignore',
    detached: true,
  });
  const call = async (method, path, body, waitMs = 30000) => {
    // A driver that stops answering fails the call that waited on it, not the whole run.
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(waitMs),
    }).catch((error) => {
      throw new Error(`WebDriver ${method} ${path}: ${error.message}`);
    });
    const answer = await response.json();
    if (!response.ok) {
      throw new Error(`WebDriver ${path}: ${answer.value.error}: ${answer.value.message}`);
    }
    return answer.value;
  };
  await patiently('its driver to answer', () => call('GET', '/status', undefined, 5000));
  return {
    async openTab(url, [width, height]) {
      const { sessionId } = await patiently('a session', (waitMs) =>
        call(
          'POST',
          '/session',
          {
            capabilities: {
              alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } },
            },
          },
          Math.min(waitMs, webKitSessionWait),
        ),
      );
      const session = `/session/${sessionId}`;
      const keys = (actions) =>
        call('POST', `${session}/actions`, { actions: [{ type: 'key', id: 'keys', actions }] });
      const tab = {
        problems: [],
        run: (fn, arg) =>
          call('POST', `${session}/execute/sync`, {
            script: `return (${fn})(arguments[0]);`,
            args: [arg ?? null],
          }),
        until: (fn, arg) => until(tab, fn, arg),
        press: (key) => {
          const value = webDriverKeys[key] ?? key;
          return keys([
            { type: 'keyDown', value },
            { type: 'keyUp', value },
          ]);
        },
        type: (text) =>
          keys(
            [...text].flatMap((value) => [
              { type: 'keyDown', value },
              { type: 'keyUp', value },
            ]),
          ),
        screenshot: async (path) =>
          writeFileSync(path, Buffer.from(await call('GET', `${session}/screenshot`), 'base64')),
        close: () => call('DELETE', session),
      };
      // The window is set so that the page, inside the browser's own bars, gets the size
      // asked; the window manager may take its time to make it so.
      const sized = async (outer) => {
        await call('POST', `${session}/window/rect`, { width: outer[0], height: outer[1] });
        const rect = await call('GET', `${session}/window/rect`);
        await until(tab, ([w, h]) => outerWidth === w && outerHeight === h, [
          rect.width,
          rect.height,
        ]);
        return tab.run(() => [innerWidth, innerHeight]);
      };
      const inside = await sized([width, height]);
      await sized([2 * width - inside[0], 2 * height - inside[1]]);
      await call('POST', `${session}/url`, { url });
      // MiniBrowser's own toolbar keeps its window from narrowing as far as a phone's: the
      // tab says the size it got.
      tab.size = await tab.run(() => [innerWidth, innerHeight]);
      return tab;
    },
    // The driver, its X server and its browser go as one group; one that lingers is
    // killed outright, so that nothing is left to keep the test's process alive.
    async close() {
      driver.unref();
      process.kill(-driver.pid, 'SIGTERM');
      await pause(1000);
      try {
        process.kill(-driver.pid, 'SIGKILL');
      } catch {
        // the group has already gone
      }
    },
  };
}

export const engineNames = ['chromium', 'firefox', 'webkit'];

export function startEngine(name) {
  return { chromium: startChromium, firefox: startFirefox, webkit: startWebKit }[name]();
}
