// The page in the dark: from the system's prefers-color-scheme, or chosen on the page (by
// keyboard, with its focus ring) and kept in the address, a colour the page does not have
// named and left; axe-core finds no violation of WCAG 2.1 A or AA in it, in every mode, at
// a phone's and a projector's size; its marks hold 3:1 on its paper; and forced colours
// still come first.
// Usage: node tests/page/page_scheme_test.mjs path/to/bubble_trace [--part=K/N]
// Exits with 77 (skipped) without playwright-core, axe-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { colourOf } from '../support/flashes.mjs';
import { said } from '../support/page_sentences.mjs';
import { openPage, startBrowserTest } from '../support/trace_tools.mjs';
import { test } from '../support/parts.mjs';

const program = process.argv[2];
let axeSource = null;
try {
  axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
} catch {
  axeSource = null;
}
const { browser, work } = await startBrowserTest(
  'node tests/page/page_scheme_test.mjs path/to/bubble_trace',
  program,
  axeSource === null ? 'axe-core' : null,
);

const worked = [7, 2, 3, 8, 9, 1];
const sizes = [
  [360, 740],
  [1920, 1080],
];

// open opens the page of values at fragment in a window of size, the system's scheme that
// of colorScheme.
async function open(values, fragment, [width, height], colorScheme = 'dark') {
  const opened = await openPage(browser, program, work, values, fragment, {
    viewport: { width, height },
    colorScheme,
  });
  await opened.page.waitForSelector('body[data-ready]', { state: 'attached' });
  return opened;
}

// contrast is the contrast of two CSS rgb() colours, the first seen over the second where
// it is not opaque.
function contrast(top, under) {
  const [a, b] = [top, under].map((colour) => colour.match(/[\d.]+/g).map(Number));
  const alpha = a[3] ?? 1;
  const seen = a.slice(0, 3).map((c, i) => Math.round(alpha * c + (1 - alpha) * b[i]));
  const [dark, light] = [colourOf(...seen), colourOf(...b.slice(0, 3))]
    .map((colour) => colour.luminance)
    .sort((x, y) => x - y);
  return (light + 0.05) / (dark + 0.05);
}

// violations is what axe-core finds against WCAG 2.1 A and AA on page.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'],
    });
    return result.violations.map(
      (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    );
  });
}

// paperOf is the paper the page shows now; isDark, whether a paper is a dark one.
const paperOf = (page) =>
  page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
const isDark = (paper) => colourOf(...paper.match(/\d+/g).map(Number)).luminance < 0.05;

// Each mode as a class meets it: a step, Play paused, Predict asking and answered, the
// four forms, sorting it yourself under way and ended; by the system's dark, or chosen.
const visits = [
  ['a step', '#step=9', async () => {}],
  ['the last step, chosen dark on a light system', '#scheme=dark&step=15', async () => {}, 'light'],
  [
    'Play, then a pause',
    '#step=3',
    async (page) => {
      await page.keyboard.press(' ');
      await page.waitForTimeout(700);
      await page.keyboard.press(' ');
    },
  ],
  ['Predict, a question', '#predict&step=5', (page) => page.keyboard.press('ArrowRight')],
  [
    'Predict, a wrong count',
    '#predict&step=0',
    async (page) => {
      await page.fill('#answer-number', '9');
      await page.press('#answer-number', 'Enter');
    },
  ],
  ['the four forms', '#compare&step=9', async () => {}],
  ['the four forms past this sort, in Polish', '#lang=pl&compare&step=20', async () => {}],
  ['sorting it yourself, a wrong move', '#lang=es&yourself=both&moves=x0,x1,k3', async () => {}],
  [
    'sorting it yourself, ended',
    '#yourself=both&moves=x0,x1,k2,k3,x4,e,k0,k1,k2,x3,e,k0,k1,x2,e,k0,x1,e,x0,e,s',
    async () => {},
  ],
  [
    'a bad value typed',
    '#step=2',
    async (page) => {
      await page.fill('#values-input', '5 1 x3');
      await page.press('#values-input', 'Enter');
    },
  ],
];

// Each size a test of its own: a phone's and a projector's.
for (const size of sizes) {
  test(`in the dark, axe-core finds no violation in any mode, at ${size.join('x')}`, async () => {
    for (const [what, fragment, act, system = 'dark'] of visits) {
      const { page, problems } = await open(worked, fragment, size, system);
      await act(page);
      const where = `${size.join('x')}, ${what}`;
      assert.ok(isDark(await paperOf(page)), `${where}: the paper is ${await paperOf(page)}`);
      assert.deepEqual(await violations(page), [], where);
      assert.deepEqual(problems, [], where);
      await page.close();
    }
  });
}

test("in the dark the marks hold 3:1 on the paper, the lanes' too, and forced colours come first", async () => {
  const colours = (page) =>
    page.evaluate(() => {
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      return {
        paper: getComputedStyle(document.documentElement).backgroundColor,
        fill: style('.bar:not(.compared) .fill').backgroundColor,
        compared: style('.bar.compared .fill').outlineColor,
        band: style('#settled-band').backgroundColor,
        code: style('#code').backgroundColor,
        lit: style('#code .line.current').backgroundColor,
        litEdge: style('#code .line.current').boxShadow.match(/rgba?\([^)]*\)/)?.[0] ?? null,
        litText: style('#code .line.current').color,
        bound: getComputedStyle(document.querySelector('.bar.bound'), '::after').borderRightColor,
        laneBars: style('.lane-bars').fill,
        laneEdge: style('.lane-compared').stroke,
      };
    });
  const { page } = await open(worked, '#compare&step=9', [1920, 1080]);
  await page.keyboard.press('c'); // the chart again, the lanes still drawn
  const dark = await colours(page);
  for (const mark of ['fill', 'compared', 'band', 'bound', 'laneBars', 'laneEdge']) {
    assert.ok(contrast(dark[mark], dark.paper) >= 3, `${mark}: ${JSON.stringify(dark)}`);
  }
  assert.ok(
    contrast(dark.litEdge, dark.lit) >= 3 && contrast(dark.litEdge, dark.code) >= 3,
    `the lit line's edge: ${JSON.stringify(dark)}`,
  );
  assert.ok(contrast(dark.litText, dark.lit) >= 4.5, `the lit line: ${JSON.stringify(dark)}`);
  // Forced colours over the dark chosen: the system's colours, as in the light.
  await page.evaluate(() => {
    location.hash = '#scheme=dark&step=9';
  });
  await page.emulateMedia({ forcedColors: 'active' });
  const forced = await page.evaluate(() => {
    const probe = document.createElement('span');
    document.body.append(probe);
    const system = (colour) => {
      probe.style.color = colour;
      return getComputedStyle(probe).color;
    };
    return {
      canvasText: system('CanvasText'),
      canvas: system('Canvas'),
      fill: getComputedStyle(document.querySelector('.bar:not(.compared) .fill')).backgroundColor,
      compared: getComputedStyle(document.querySelector('.bar.compared .fill')).backgroundColor,
      scheme: document.documentElement.style.colorScheme,
    };
  });
  assert.deepEqual(
    [forced.scheme, forced.fill, forced.compared],
    // The pair compared hollow: the paper's colour inside the ink's outline.
    ['dark', forced.canvasText, forced.canvas],
  );
  assert.deepEqual(await violations(page), [], 'forced colours over the dark');
  await page.close();
});

// An engine that does not know light-dark() (Safari before 17.5) takes the light colours
// alone, each as the light scheme has it.
test('without light-dark(), the page keeps the light colours', () => {
  const style = readFileSync(new URL('../../trace/page/page.css', import.meta.url), 'utf8');
  const both = [...style.matchAll(/(--[a-z]+): light-dark\((#[0-9a-f]+), #[0-9a-f]+\);/g)];
  const fallback = /@supports not \(color: light-dark\([^)]*\)\) \{\s*:root \{([^}]*)\}/.exec(
    style,
  );
  assert.ok(both.length >= 8 && fallback !== null, 'the colours and the fallback');
  assert.deepEqual(
    [...fallback[1].matchAll(/(--[a-z]+): (#[0-9a-f]+);/g)].map(([, name, light]) => [name, light]),
    both.map(([, name, light]) => [name, light]),
  );
  assert.match(fallback[1], /color-scheme: light;/);
});

test('printed, the page is in the light scheme, whichever the window shows', async () => {
  const { page } = await open(worked, '#scheme=dark&step=9', [1280, 800]);
  const ink = () => page.evaluate(() => getComputedStyle(document.body).color);
  const dark = await ink();
  await page.emulateMedia({ media: 'print' });
  const printed = await ink();
  assert.ok(contrast(printed, 'rgb(255, 255, 255)') >= 4.5, `${dark}, then ${printed}`);
  await page.close();
});

test('the colours are chosen by keyboard, with a ring of 2 px, and kept in the address', async () => {
  for (const [language, label, words] of [
    ['en', 'Colours', ['System', 'Light', 'Dark']],
    ['es', 'Colores', ['Según el sistema', 'Claros', 'Oscuros']],
    ['pl', 'Kolory', ['Jak w systemie', 'Jasne', 'Ciemne']],
  ]) {
    const { page, problems } = await open(worked, `#lang=${language}&step=4`, [360, 740]);
    const where = language;
    const menu = page.getByRole('combobox', { name: label, exact: true });
    assert.equal(await menu.count(), 1, where);
    assert.deepEqual(await page.locator('#scheme option').allTextContents(), words, where);
    assert.ok(isDark(await paperOf(page)), `${where}: the system's dark`);
    // Tab from the language menu's place backwards: the ring is the keyboard's.
    await page.focus('#language');
    await page.keyboard.press('Shift+Tab');
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return {
        id: document.activeElement.id,
        style: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        colour: style.outlineColor,
        paper: getComputedStyle(document.documentElement).backgroundColor,
      };
    });
    assert.ok(
      ring.id === 'scheme' &&
        ring.style !== 'none' &&
        ring.width >= 2 &&
        contrast(ring.colour, ring.paper) >= 3,
      `${where}: ${JSON.stringify(ring)}`,
    );
    // Down to Light: the page is light on a dark system, and says so in its address.
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.inputValue('#scheme'), 'light', where);
    assert.ok(!isDark(await paperOf(page)), `${where}: light chosen`);
    assert.match(await page.evaluate(() => location.hash), /&scheme=light&.*step=4$/, where);
    await page.keyboard.press('ArrowDown');
    assert.ok(isDark(await paperOf(page)), `${where}: dark chosen`);
    const address = await page.evaluate(() => location.hash);
    assert.match(address, /&scheme=dark&/, where);
    // The address opens the page so on a light system; back to the system's, it leaves it.
    const again = await open(worked, address, [360, 740], 'light');
    assert.equal(await again.page.inputValue('#scheme'), 'dark', where);
    assert.ok(isDark(await paperOf(again.page)), `${where}: the address's dark`);
    await again.page.selectOption('#scheme', '');
    assert.ok(!isDark(await paperOf(again.page)), `${where}: the system's light again`);
    assert.doesNotMatch(await again.page.evaluate(() => location.hash), /scheme/, where);
    await again.page.close();
    assert.deepEqual(problems, [], where);
    await page.close();
  }
});

test('a colour the page does not have is named, and the page shows the system’s', async () => {
  const { page, problems } = await open(worked, '#scheme=purple&step=3', [1920, 1080], 'light');
  assert.equal(
    await page.textContent('#link-problem'),
    said('page.link.unread', "'scheme=purple'"),
  );
  assert.equal(await page.inputValue('#scheme'), '');
  assert.ok(!isDark(await paperOf(page)));
  assert.equal(await page.evaluate(() => location.hash), '#step=3');
  // Given in the address bar to an open page, the same.
  await page.evaluate(() => {
    location.hash = '#scheme=dark&step=3';
  });
  await page.waitForFunction(() => document.documentElement.style.colorScheme === 'dark');
  await page.evaluate(() => {
    location.hash = '#scheme=%3Cb%3E&step=3';
  });
  await page.waitForFunction(() => document.documentElement.style.colorScheme === '');
  assert.match(await page.textContent('#link-problem'), /scheme=%3Cb%3E/);
  assert.deepEqual(problems, []);
  await page.close();
});
