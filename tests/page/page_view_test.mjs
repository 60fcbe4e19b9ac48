// How the page of bubble_trace --html looks and reads, in a real browser, at a phone's, a
// tablet's, a laptop's and a projector's size: no number cut, every bar seen and standing
// on the zero line, the lit code line in the window beside the bars on a wide screen and
// as large as the step's words, a strip of the lit lines under the bars on a narrow one,
// a page that changes size fitted again, the marks the legend names above the bars, and
// marks that hold their contrast, in forced colours and in print too; and for a screen
// reader, names in words, one live region, and no violation that axe-core finds of WCAG
// 2.1 A and AA. The policy is compared whole.
// Usage: node tests/page/page_view_test.mjs path/to/bubble_trace [--part=K/N]
// Exits with 77 (skipped) without playwright-core, axe-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { gunzipSync } from 'node:zlib';

import { englishLeft, pageSays } from '../support/page_words.mjs';
import { counted, said } from '../support/page_sentences.mjs';
import { openPage, randomFrom, startBrowserTest } from '../support/trace_tools.mjs';
import { test } from '../support/parts.mjs';

const program = process.argv[2];
let axeSource = null;
try {
  axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
} catch {
  axeSource = null;
}
const { browser, work } = await startBrowserTest(
  'node tests/page/page_view_test.mjs path/to/bubble_trace',
  program,
  axeSource === null ? 'axe-core' : null,
);

const sizes = [
  [360, 740],
  [768, 1024],
  [1280, 800],
  [1920, 1080],
];
const wide = (width) => width >= 1280;
const random = randomFrom(16);
const inputs = {
  'the worked example': [7, 2, 3, 8, 9, 1],
  '40 values of five digits': Array.from(
    { length: 40 },
    () => 10000 + Math.floor(random() * 90000),
  ),
  '200 values': Array.from({ length: 200 }, () => Math.floor(random() * 2 ** 32) - 2 ** 31),
  'the int32_t extremes': [2147483647, -2147483648, 0, 5, 5, -1, 1],
  // Counts of greater values before each one with more digits than the values.
  '40 one-digit values, the larger first': Array.from(
    { length: 40 },
    (_, i) => 9 - Math.floor(i / 4),
  ),
};

function open(values, fragment, [width, height], options = {}) {
  return openPage(browser, program, work, values, fragment, {
    viewport: { width, height },
    ...options,
  });
}

// The page's last step: the slider's end.
const lastStep = (page) => page.evaluate(() => Number(document.getElementById('step').max));

async function goTo(page, k) {
  await page.evaluate((step) => {
    location.hash = `#step=${step}`;
  }, k);
  await page.waitForFunction((step) => document.getElementById('step').value === String(step), k);
}

// The relative luminance of a CSS rgb() or rgba() colour, and the contrast of two. A colour
// that is not opaque is seen over the other: a transparent mark is no mark.
const channels = (colour) => {
  const [r, g, b, a = 1] = colour.match(/[\d.]+/g).map(Number);
  return { rgb: [r, g, b], alpha: a };
};
function luminance(rgb) {
  const [r, g, b] = rgb.map((c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(a, b) {
  const over = channels(b);
  const top = channels(a);
  const seen = top.rgb.map((c, i) => top.alpha * c + (1 - top.alpha) * over.rgb[i]);
  const [dark, light] = [luminance(seen), luminance(over.rgb)].sort((x, y) => x - y);
  return (light + 0.05) / (dark + 0.05);
}

// The geometry of what the page shows now, in pixels of the window.
function geometry(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {
        left: r.left,
        right: r.right,
        top: r.top,
        bottom: r.bottom,
        width: r.width,
        height: r.height,
      };
    };
    const shown = (element) =>
      getComputedStyle(element).display !== 'none' && element.getClientRects().length > 0;
    const textBox = (element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return box(range);
    };
    const cells = [...document.querySelectorAll('#values span, #greater span')].filter(shown);
    return {
      window: { width: innerWidth, height: innerHeight },
      chart: box(document.getElementById('chart')),
      zero: box(document.getElementById('zero')),
      fills: [...document.querySelectorAll('.fill')].map((fill) => ({
        ...box(fill),
        value: Number(fill.title.split(' ')[1]),
      })),
      bars: [...document.querySelectorAll('.bar')].map(box),
      cells: cells.map((cell) => ({
        cell: box(cell),
        text: textBox(cell),
        scroll: cell.scrollWidth,
        client: cell.clientWidth,
        content: cell.textContent,
      })),
      numbersShown: shown(document.getElementById('values')),
      pairShown: shown(document.getElementById('pair')),
      pair: document.getElementById('pair').textContent,
      stepText: box(document.getElementById('step-text')),
      lit: [...document.querySelectorAll('#code .line.current')].map(box),
      pre: box(document.getElementById('code')),
      code: box(document.getElementById('code-pane')),
      stage: box(document.querySelector('.stage')),
      controls: box(document.querySelector('.controls')),
      buttons: [...document.querySelectorAll('.controls button, .controls input')].map(box),
      band: shown(document.getElementById('settled-band'))
        ? box(document.getElementById('settled-band'))
        : null,
      settled: [...document.querySelectorAll('.bar')].map((bar) =>
        bar.classList.contains('settled'),
      ),
      step: Number(document.getElementById('step').value),
      scrolled: scrollY,
      litFont: Math.min(
        ...[...document.querySelectorAll('#code .line.current')].map((line) =>
          parseFloat(
            getComputedStyle(line.lastChild.nodeType === 1 ? line.lastChild : line).fontSize,
          ),
        ),
      ),
      stepFont: parseFloat(getComputedStyle(document.getElementById('step-text')).fontSize),
      litText: [...document.querySelectorAll('#code .line.current')].map(
        (line) => line.textContent,
      ),
      strip: shown(document.getElementById('code-strip'))
        ? document.getElementById('code-strip').textContent
        : null,
    };
  });
}

const inside = (inner, outer, slack = 0.5) =>
  inner.left >= outer.left - slack &&
  inner.right <= outer.right + slack &&
  inner.top >= outer.top - slack &&
  inner.bottom <= outer.bottom + slack;

// Everything the test holds a step's picture to.
function checkGeometry(g, values, where) {
  // Numbers are whole or not shown at all, and the pair is spelled out when they are not.
  for (const { cell, text, scroll, client, content } of g.cells) {
    assert.ok(
      scroll <= client && text.left >= cell.left - 0.5 && text.right <= cell.right + 0.5,
      `${where}: the number ${content} does not fit its cell`,
    );
  }
  if (!g.numbersShown && g.step > 0) {
    assert.ok(
      g.pairShown &&
        /^\[\d+\] -?\d+: \d+ greater before it; \[\d+\] -?\d+: \d+ greater before it$/.test(g.pair),
      `${where}: no numbers under the bars, and no pair spelled out: '${g.pair}'`,
    );
  }
  // Every bar shows, a pixel wide at least, and stands on the zero line or hangs from it.
  const low = Math.min(0, ...values);
  const span = Math.max(0, ...values) - low || 1;
  const zero = g.zero.top;
  assert.ok(
    Math.abs(zero - (g.chart.bottom + (low / span) * g.chart.height)) <= 1,
    `${where}: the zero line`,
  );
  g.fills.forEach((fill, i) => {
    assert.ok(
      fill.width >= 1 && fill.height >= 2,
      `${where}: bar ${i} (${fill.value}) is ${fill.width} by ${fill.height}`,
    );
    assert.ok(
      fill.left >= g.chart.left - 0.5 && fill.right <= g.chart.right + 0.5,
      `${where}: bar ${i} leaves the chart`,
    );
    const [edge, name] = fill.value < 0 ? [fill.top, 'top'] : [fill.bottom, 'bottom'];
    assert.ok(
      Math.abs(edge - zero) <= 1,
      `${where}: bar ${i} (${fill.value}) has its ${name} at ${edge}, the zero line at ${zero}`,
    );
    const height = (Math.abs(fill.value) / span) * g.chart.height;
    assert.ok(
      Math.abs(fill.height - Math.max(height, 3)) <= 1,
      `${where}: bar ${i} (${fill.value}) is ${fill.height} high, not ${height}`,
    );
    if (i > 0) {
      assert.ok(
        fill.left >= g.fills[i - 1].right - 0.5,
        `${where}: bars ${i - 1} and ${i} overlap`,
      );
    }
  });
  // The band under the settled bars spans exactly them.
  const from = g.settled.indexOf(true);
  if (from < 0) {
    assert.equal(g.band, null, `${where}: a band with nothing settled`);
  } else {
    assert.ok(g.settled.slice(from).every(Boolean), `${where}: the settled bars are a tail`);
    assert.ok(g.band !== null && g.band.height >= 3, `${where}: no band under the settled bars`);
    assert.ok(
      Math.abs(g.band.left - g.bars[from].left) <= 2 &&
        Math.abs(g.band.right - g.bars[g.bars.length - 1].right) <= 2,
      `${where}: the band runs from ${g.band.left} to ${g.band.right}, the settled bars from ${g.bars[from].left} to ${g.bars[g.bars.length - 1].right}`,
    );
  }
  const window = { left: 0, top: 0, right: g.window.width, bottom: g.window.height };
  if (wide(g.window.width)) {
    // The code beside the bars, and the bars, the step and the lit line in the window.
    assert.ok(g.code.left >= g.stage.right, `${where}: the code is not beside the bars`);
    assert.ok(
      inside(g.chart, window) && inside(g.stepText, window),
      `${where}: the bars or the step out of the window`,
    );
    assert.ok(g.lit.length > 0, `${where}: no lit line`);
    for (const line of g.lit) {
      assert.ok(
        inside(line, window) && inside(line, g.pre),
        `${where}: the lit line at ${line.top}..${line.bottom} is out of view`,
      );
    }
    // Read from the back of a room: the lit line as large as the step's words.
    assert.ok(
      g.litFont >= g.stepFont,
      `${where}: the lit line's type is ${g.litFont} px, the step's ${g.stepFont} px`,
    );
    assert.equal(g.strip, null, `${where}: the strip of lit lines beside the code itself`);
  } else {
    assert.ok(g.code.top >= g.stage.bottom, `${where}: the narrow page is not one column`);
    // The code is far below: the lit lines stand under the bars too.
    const indent = Math.min(...g.litText.map((text) => /^ */.exec(text)[0].length));
    assert.equal(
      g.strip,
      g.litText.map((text) => text.slice(indent)).join('\n'),
      `${where}: the strip of lit lines`,
    );
  }
  // The controls are in the window, whatever the scroll.
  for (const control of g.buttons) {
    assert.ok(
      inside(control, window),
      `${where}: a control at ${control.left},${control.top} is out of the window`,
    );
  }
}

for (const [name, values] of Object.entries(inputs)) {
  test(`${name}: no number cut, every bar seen, the lit line in view, at four sizes`, async () => {
    for (const size of sizes) {
      const { page, problems } = await open(values, '', size);
      await page.emulateMedia({ reducedMotion: 'reduce' });
      const last = await lastStep(page);
      const every = name === 'the worked example' && wide(size[0]);
      const chosen = every
        ? Array.from({ length: last + 1 }, (_, k) => k)
        : [...new Set([0, 1, Math.floor(last / 2), last - 1, last])].filter((k) => k >= 0);
      for (const k of chosen) {
        await goTo(page, k);
        checkGeometry(await geometry(page), values, `${size.join('x')}, step ${k}`);
      }
      if (name === 'the worked example' || (name.startsWith('40 one-digit') && size[0] >= 768)) {
        assert.equal(
          (await geometry(page)).numbersShown,
          true,
          `${size.join('x')}: the numbers fit, in smaller type if need be`,
        );
      }
      assert.deepEqual(problems, []);
      await page.close();
    }
  });
}

// The window changes width under an open page (a phone turned, a laptop put on a projector):
// the chart is fitted again, the step brought back into the window and the lit line kept
// in the code pane's view, as on a page opened at that size. Each size is left scrolled to
// the page's foot, as a reader of the code leaves it; step 0's line lies low in the code,
// so a pane scrolled as for another size has it out of view.
test('a page whose window changes size is fitted again, its step and lit line in view', async () => {
  const values = inputs['the worked example'];
  const { page, problems } = await open(values, '', [1280, 800]);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  // Two frames: the one that looks at the new size, and the one that shows it.
  const frames = () =>
    page.evaluate(
      () =>
        new Promise((done) => {
          requestAnimationFrame(() => requestAnimationFrame(done));
        }),
    );
  for (const [width, height] of [
    [360, 740],
    [1920, 1080],
    [768, 1024],
    [1280, 800],
    [360, 740],
    [1280, 800],
  ]) {
    await page.evaluate(() => {
      window.scrollTo(0, document.documentElement.scrollHeight);
    });
    await page.setViewportSize({ width, height });
    await frames();
    const g = await geometry(page);
    checkGeometry(g, values, `resized to ${width}x${height}`);
    assert.equal(g.numbersShown, true, `resized to ${width}x${height}: the numbers fit`);
  }
  // A new height alone (a phone's toolbar folding away as its reader scrolls) leaves the
  // page where the reader has it: down in the code, the bars far above the window. (The
  // page's own height may change with the window's, and the scroll a little with it.)
  await page.setViewportSize({ width: 360, height: 740 });
  await frames();
  await page.evaluate(() => {
    window.scrollTo(0, document.documentElement.scrollHeight);
  });
  await page.setViewportSize({ width: 360, height: 680 });
  await frames();
  const chartBottom = await page.evaluate(
    () => document.getElementById('chart').getBoundingClientRect().bottom,
  );
  assert.ok(chartBottom < 0, `a new height alone brought the bars back, to ${chartBottom} px`);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the controls stay in reach at 200 % zoom, and nothing jumps when "sorted" appears', async () => {
  // 1280 by 800 at 200 %: a window of 640 by 400 CSS pixels, each two device pixels.
  const { page } = await open(inputs['the worked example'], '#step=14', [640, 400], {
    deviceScaleFactor: 2,
  });
  const before = await geometry(page);
  checkGeometry(before, inputs['the worked example'], '200 %');
  await page.keyboard.press('ArrowRight');
  const after = await geometry(page);
  assert.equal(await page.isVisible('#done'), true);
  // The chart keeps its place on the page (the window may scroll to keep it in view), and
  // the controls theirs in the window.
  assert.deepEqual(
    [after.chart.top + after.scrolled, after.controls.top],
    [before.chart.top + before.scrolled, before.controls.top],
  );
  await page.close();
  // The type grows with the window, a projector's past 1920 too.
  const sizesOfType = [];
  for (const size of [
    [360, 740],
    [1920, 1080],
    [3840, 2160],
  ]) {
    const opened = await open([1, 2], '', size);
    sizesOfType.push(
      await opened.page.evaluate(() =>
        parseFloat(getComputedStyle(document.documentElement).fontSize),
      ),
    );
    await opened.page.close();
  }
  assert.ok(
    sizesOfType[0] >= 14 && sizesOfType[1] > sizesOfType[0] && sizesOfType[2] > sizesOfType[1],
    `${sizesOfType}`,
  );
});

// axe-core's checks of WCAG 2.1 A and AA, run in the page.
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

test("sorting it yourself: axe-core finds no violation at a phone's and a projector's size", async () => {
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    // Under way with a wrong move answered, at its end with the diagnosis and the line, and
    // a test's end with every move listed, the wrong ones marked.
    for (const choices of [
      'moves=x0,x1,k3',
      'moves=x0,x1,k2,k3,x4,e,k0,k1,k2,x3,e,k0,k1,x2,e,k0,x1,e,x0,e,s',
      'test&moves=3xu2Kkxs',
    ]) {
      const { page } = await open(inputs['the worked example'], `#yourself=both&${choices}`, size);
      await page.waitForSelector('body[data-ready]', { state: 'attached' });
      assert.equal(await page.isVisible('#yourself'), true);
      assert.equal(await page.isVisible('#yourself-end'), choices.endsWith('s'));
      assert.deepEqual(await violations(page), [], `${size.join('x')}, ${choices}`);
      await page.close();
    }
  }
});

test("axe-core finds no violation of WCAG 2.1 A or AA, at a phone's and a projector's size", async () => {
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    for (const [values, steps] of [
      [inputs['the worked example'], [0, 9, 15]],
      [inputs['200 values'], [300]],
    ]) {
      for (const k of steps) {
        const { page } = await open(values, `#step=${k}`, size);
        assert.deepEqual(
          await violations(page),
          [],
          `${size.join('x')}, ${values.length} values, step ${k}`,
        );
        await page.close();
      }
    }
  }
  const { page } = await open(inputs['the worked example'], '#step=9', [1280, 800]);
  await page.emulateMedia({ forcedColors: 'active' });
  assert.deepEqual(await violations(page), [], 'forced colours');
  await page.close();
  // The four forms compared, this sort still under way and past its end.
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    for (const k of [9, 20]) {
      const compared = await open(inputs['the worked example'], `#compare&step=${k}`, size);
      await compared.page.waitForSelector('body[data-ready]', { state: 'attached' });
      assert.deepEqual(
        await violations(compared.page),
        [],
        `${size.join('x')}: the four forms at step ${k}`,
      );
      // A screen reader meets one short table of the four, the lanes' pictures hidden.
      const tree = await compared.page.locator('#forms').ariaSnapshot();
      assert.match(tree, /- table "The four forms at this step":/);
      assert.equal((tree.match(/\brow "/g) || []).length, 5, tree);
      assert.match(
        tree,
        k === 20
          ? /rowheader "both \(this sort\)"[\s\S]*ended after 15 comparisons/
          : /cell "9 of 25"/,
        tree,
      );
      await compared.page.close();
    }
  }
  // Predict, with a question waiting and a verdict given.
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    const asked = await open(inputs['the worked example'], '#predict&step=5', size);
    await asked.page.waitForSelector('body[data-ready]', { state: 'attached' });
    await asked.page.keyboard.press('ArrowRight');
    assert.deepEqual(await violations(asked.page), [], `${size.join('x')}: Predict, a question`);
    await asked.page.keyboard.type('2');
    await asked.page.keyboard.press('Enter');
    assert.deepEqual(await violations(asked.page), [], `${size.join('x')}: Predict, a verdict`);
    await asked.page.close();
  }
});

test("axe-core finds no violation in Spanish and Polish, at a phone's and a projector's size", async () => {
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    for (const fragment of [
      '#lang=es&step=9',
      '#lang=pl&step=9',
      '#lang=pl&compare&step=9',
      '#lang=es&predict&step=5',
    ]) {
      const { page } = await open(inputs['the worked example'], fragment, size);
      await page.waitForSelector('body[data-ready]', { state: 'attached' });
      assert.equal(await page.evaluate(() => document.documentElement.lang), fragment.slice(6, 8));
      assert.deepEqual(await violations(page), [], `${size.join('x')}, ${fragment}`);
      await page.close();
    }
  }
});

// What a Spanish or a Polish reader meets, mode by mode: each a step of what a teacher does
// on the page, after which nothing it shows or names is English, and, at the marked ones,
// axe-core finds no violation. Only the sort's code stays as the source has it.
const visits = [
  ['the first step', '', async () => {}, true],
  ['a step further on', '', (page) => page.keyboard.press('End'), false],
  [
    'Play, then a pause',
    '',
    async (page) => {
      await page.keyboard.press(' ');
      await page.waitForTimeout(1200);
      await page.keyboard.press(' ');
    },
    false,
  ],
  ['Predict, a question', 'predict&', (page) => page.keyboard.press('ArrowRight'), true],
  [
    'Predict, a wrong count',
    'predict&',
    async (page) => {
      await page.fill('#answer-number', '9');
      await page.press('#answer-number', 'Enter');
    },
    true,
  ],
  [
    'Predict, a pair answered, then left',
    'predict&step=4&',
    async (page) => {
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('x');
      await page.keyboard.press('p');
    },
    false,
  ],
  ['the four forms, past this sort', 'compare&step=20&', async () => {}, true],
  ['the four forms, hidden again', 'compare&step=3&', (page) => page.keyboard.press('c'), false],
  [
    'values typed',
    '',
    async (page) => {
      await page.fill('#values-input', '5 1 4 2 8');
      await page.press('#values-input', 'Enter');
    },
    false,
  ],
  [
    'a bad value typed',
    '',
    async (page) => {
      await page.fill('#values-input', '5 1 x3');
      await page.press('#values-input', 'Enter');
    },
    true,
  ],
  [
    'a preset of a bad count',
    '',
    async (page) => {
      await page.fill('#random-count', '300');
      await page.click('#preset-reversed');
    },
    false,
  ],
  [
    'more values than the page shows',
    '',
    async (page) => {
      await page.fill('#values-input', '1 '.repeat(201));
      await page.press('#values-input', 'Enter');
    },
    false,
  ],
  ['a link it cannot read whole', 'values=&step=99&step=2&qq=1&', async () => {}, true],
  ["a test's end, every move listed", 'yourself=both&test&moves=3xu2Kkxs&', async () => {}, true],
  [
    'sorting it yourself, given up',
    'yourself=both&undo&moves=kx&',
    (page) => page.keyboard.press('g'),
    false,
  ],
];

// Each language a test of its own.
for (const [language, named] of [
  ['es', 'Spanish'],
  ['pl', 'Polish'],
]) {
  test(`in ${named} nothing the page shows or names is English, in any mode`, async () => {
    // A phone's size, where the controls' words are hidden and their names are what is read;
    // the axe-core test above tries the projector's too.
    for (const size of [[360, 740]]) {
      for (const [what, fragment, act, checked] of visits) {
        const { page, problems } = await open(
          inputs['the worked example'],
          `#lang=${language}&${fragment}`,
          size,
        );
        await page.waitForSelector('body[data-ready]', { state: 'attached' });
        await act(page);
        const where = `${size.join('x')}, ${language}, ${what}`;
        const says = await page.evaluate(pageSays);
        assert.deepEqual(englishLeft(says, language), [], `${where}:\n${says}`);
        if (checked) {
          assert.deepEqual(await violations(page), [], where);
        }
        assert.deepEqual(problems, [], where);
        await page.close();
      }
    }
  });
}

// A label beside its field in the longer words of Spanish and Polish: clear of the field
// and of the focus ring drawn around it, by a few pixels, on a phone and a projector.
test('in Spanish and Polish each label stands clear of its field and its focus ring', async () => {
  const fields = ['answer-number', 'values-input', 'random-count'];
  for (const size of [
    [360, 740],
    [1920, 1080],
  ]) {
    for (const language of ['es', 'pl']) {
      const { page } = await open(inputs['the worked example'], `#lang=${language}&predict`, size);
      await page.waitForSelector('body[data-ready]', { state: 'attached' });
      for (const id of fields) {
        await page.focus(`#${id}`);
        const [label, field, ring] = await page.evaluate((fieldId) => {
          const box = (element) => {
            const r = element.getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
          };
          const field = document.getElementById(fieldId);
          const style = getComputedStyle(field);
          const ringWidth = parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset);
          return [box(document.querySelector(`label[for="${fieldId}"]`)), box(field), ringWidth];
        }, id);
        const where = `${size.join('x')}, ${language}, ${id}`;
        assert.ok(ring >= 3, `${where}: a focus ring of ${ring}px`);
        // A few pixels of paper between the label and the ring, as between words.
        const clear = ring + 4;
        const apart =
          label.right + clear <= field.left ||
          label.bottom + clear <= field.top ||
          field.right + clear <= label.left;
        assert.ok(
          apart,
          `${where}: the label ${JSON.stringify(label)} meets ${JSON.stringify(field)}`,
        );
        assert.ok(label.left >= 0 && label.right <= size[0], `${where}: the label is cut`);
      }
      await page.close();
    }
  }
});

// What axe-core does not check: the names a screen reader reads, and that one live region
// speaks.
test("a screen reader hears names in words, each bar's state, and one live region", async () => {
  const { page, problems } = await open(inputs['the worked example'], '#step=9', [1280, 800]);
  const slider = page.getByRole('slider', { name: 'Step', exact: true });
  assert.equal(await slider.getAttribute('aria-valuetext'), 'step 9 of 15');
  for (const name of [
    'First step',
    'Previous pass',
    'Previous step',
    'Play',
    'Next step',
    'Next pass',
    'Last step',
    'Slower',
    'Faster',
  ]) {
    assert.equal(
      await page.getByRole('button', { name, exact: true }).count(),
      1,
      `a button named ${name}`,
    );
  }
  const live = await page.evaluate(() =>
    [
      ...document.querySelectorAll('[aria-live], [role=status], [role=log], [role=alert], output'),
    ].map((element) => element.id),
  );
  assert.deepEqual(live, ['announce'], 'one live region');
  const tree = await page.locator('main').ariaSnapshot();
  const items = await page
    .getByRole('list', { name: 'The values, position by position' })
    .ariaSnapshot();
  assert.deepEqual(
    items
      .split('\n')
      .slice(1)
      .map((line) => line.trim()),
    [
      '- listitem: "[0] 2: 0 greater before it"',
      '- listitem: "[1] 3: 0 greater before it"',
      '- listitem: "[2] 7: 0 greater before it"',
      '- listitem: "[3] 1: 3 greater before it; compared and exchanged"',
      '- listitem: "[4] 8: 0 greater before it; compared and exchanged; settled"',
      '- listitem: "[5] 9: 0 greater before it; settled"',
    ],
  );
  assert.ok(
    !tree.includes('Greater values before each one'),
    "the hidden row's label is left behind",
  );
  await page.keyboard.press('ArrowRight');
  assert.equal(
    await page.textContent('#announce'),
    `${said('pass.of', 3, 6)}: ${said('step.less', 0, 2, 1, 3)}.`,
  );
  await page.keyboard.press('End');
  assert.equal(
    await page.textContent('#announce'),
    `${said('pass.of', 5, 6)}: ${said('step.exchanged', 0, 2, 1, 1)}. ${said(
      'end.comparesNothing',
      counted(6, 'passes'),
      counted(15, 'comparisons'),
      counted(7, 'exchanges'),
      6,
    )}`,
  );
  assert.deepEqual(problems, []);
  await page.close();
});

test('marks hold 3:1 beside what is next to them, with a focus ring, in forced colours too', async () => {
  const { page } = await open(inputs['the worked example'], '#step=9', [1280, 800]);
  const colours = () =>
    page.evaluate(() => {
      const style = (selector, pseudo) =>
        getComputedStyle(document.querySelector(selector), pseudo);
      return {
        paper:
          getComputedStyle(document.body).backgroundColor === 'rgba(0, 0, 0, 0)'
            ? getComputedStyle(document.documentElement).backgroundColor
            : getComputedStyle(document.body).backgroundColor,
        fill: style('.bar:not(.compared) .fill').backgroundColor,
        compared: style('.bar.compared .fill').outlineColor,
        pair: style('.bar.compared .fill').backgroundColor,
        comparedWidth: style('.bar.compared .fill').outlineWidth,
        band: style('#settled-band').backgroundColor,
        code: style('#code').backgroundColor,
        lit: style('#code .line.current').backgroundColor,
        litEdge: style('#code .line.current').boxShadow,
        litText: style('#code .line.current').color,
        line: style('#code .line:not(.current)').backgroundColor,
      };
    });
  const plain = await colours();
  assert.ok(contrast(plain.fill, plain.paper) >= 3, `a bar ${plain.fill} on ${plain.paper}`);
  assert.ok(
    contrast(plain.compared, plain.paper) >= 3 && parseFloat(plain.comparedWidth) >= 2,
    'the compared outline',
  );
  assert.ok(contrast(plain.band, plain.paper) >= 3, `the settled band ${plain.band}`);
  const edge = plain.litEdge.match(/rgba?\([^)]*\)/)[0];
  assert.ok(
    contrast(edge, plain.lit) >= 3 && contrast(edge, plain.code) >= 3,
    `the lit line's edge ${edge}`,
  );
  for (
    let i = 0;
    i < 20 && (await page.evaluate(() => document.activeElement.id)) !== 'first';
    i += 1
  ) {
    await page.keyboard.press('Tab');
  }
  const ringOf = () =>
    page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return {
        id: document.activeElement.id,
        style: style.outlineStyle,
        width: style.outlineWidth,
        colour: style.outlineColor,
      };
    });
  // The page's ring on a button, and on the fields and the slider reached by Tab.
  assert.equal((await ringOf()).id, 'first');
  const rings = [await ringOf()];
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  for (const id of ['values-input', 'random-count', 'step']) {
    await page.focus('#first');
    await page.evaluate((target) => {
      // Back from the element after, so that the browser shows its ring as for a keyboard.
      const all = [...document.querySelectorAll('button, input, [tabindex="0"]')].filter(
        (e) => e.getClientRects().length > 0,
      );
      all[all.findIndex((e) => e.id === target) + 1].focus();
    }, id);
    await page.keyboard.press('Shift+Tab');
    rings.push(await ringOf());
  }
  assert.deepEqual(
    rings.map((ring) => ring.id),
    ['first', 'values-input', 'random-count', 'step'],
  );
  for (const ring of rings) {
    assert.ok(
      ring.style !== 'none' &&
        parseFloat(ring.width) >= 2 &&
        contrast(ring.colour, plain.paper) >= 3,
      `the focus ring: ${JSON.stringify(ring)}`,
    );
  }

  await page.emulateMedia({ forcedColors: 'active' });
  const forced = await colours();
  for (const mark of ['fill', 'band']) {
    assert.ok(
      contrast(forced[mark], forced.paper) >= 3,
      `forced colours: ${mark} ${forced[mark]} on ${forced.paper}`,
    );
  }
  // The pair compared stands out of the bars beside it, hollow, whatever the system's colours.
  assert.ok(
    contrast(forced.pair, forced.fill) >= 3 && contrast(forced.compared, forced.paper) >= 3,
    `forced colours: the pair ${forced.pair} beside ${forced.fill}`,
  );
  assert.ok(
    contrast(forced.lit, forced.line === 'rgba(0, 0, 0, 0)' ? forced.code : forced.line) >= 3 &&
      contrast(forced.litText, forced.lit) >= 4.5,
    `forced colours: the lit line ${forced.lit}`,
  );
  await page.close();
});

// The lanes' bars are drawn, not laid out: their colours are the page's, and in forced
// colours the system's, so that they never vanish into the paper.
test("comparing the forms, the lanes' bars and their pair hold 3:1 on the paper, in forced colours too", async () => {
  const { page } = await open(inputs['the worked example'], '#compare&step=9', [1280, 800]);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  const colours = () =>
    page.evaluate(() => {
      const lane = document.querySelector('.lane');
      const paint = (selector) => getComputedStyle(lane.querySelector(selector));
      return {
        paper: getComputedStyle(document.documentElement).backgroundColor,
        bars: paint('.lane-bars').fill,
        pair: paint('.lane-compared').fill,
        edge: paint('.lane-compared').stroke,
        drawn: [...document.querySelectorAll('.lane-bars')].map(
          (bars) => (bars.getAttribute('d').match(/M/g) || []).length,
        ),
        marked: [...document.querySelectorAll('.lane-compared')].map(
          (pair) => (pair.getAttribute('d').match(/M/g) || []).length,
        ),
        // The mark of a pair exchanged, a band over it: not its colour alone.
        band: paint('.lane-mark').fill,
        banded: [...document.querySelectorAll('.lane-mark')].map((mark) => mark.getAttribute('d')),
      };
    });
  for (const forced of [false, true]) {
    await page.emulateMedia({ forcedColors: forced ? 'active' : 'none' });
    const seen = await colours();
    const where = `${forced ? 'forced colours' : "the page's colours"}: ${JSON.stringify(seen)}`;
    assert.ok(contrast(seen.bars, seen.paper) >= 3, where);
    assert.ok(contrast(seen.edge, seen.paper) >= 3, where);
    assert.notEqual(seen.pair, seen.bars, where);
    assert.deepEqual(seen.drawn, [7, 7, 7, 7], where); // six bars and the zero line
    assert.deepEqual(seen.marked, [2, 2, 2, 2], where);
    // In forced colours the pair is hollow: the system's paper in its ink.
    assert.ok(!forced || contrast(seen.pair, seen.bars) >= 3, where);
    assert.ok(contrast(seen.band, seen.paper) >= 3, where);
    assert.ok(
      seen.banded.every((d) => /^M3 /.test(d)),
      where,
    );
  }
  // A pair kept has no band.
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual((await colours()).banded, ['', '', '', '']);
  await page.close();
});

// The mark above each bar, as the legend names them: ▼ on a pair compared and kept, ⇄ on a
// pair exchanged, ? on the pair Predict asks about, and none on any other bar. The marks
// tell the kinds of step apart without their colours.
test("the marks above the bars are the legend's: ▼ kept, ⇄ exchanged, ? asked", async () => {
  const { page } = await open(inputs['the worked example'], '#step=8', [1280, 800]);
  const marks = () =>
    page.evaluate(() =>
      [...document.querySelectorAll('.bar')].map((bar) => {
        const content = getComputedStyle(bar, '::before').content;
        return content === 'none' ? '' : JSON.parse(content.split(' / ')[0]);
      }),
    );
  const legend = await page.textContent('.legend');
  assert.match(legend, /compared ▼/);
  assert.match(legend, /exchanged ⇄/);
  // Step 8 keeps [2] 7 and [3] 8; in Predict, stepping on asks about step 9's pair, over
  // those marks; and step 9 exchanges [3] 8 and [4] 1.
  assert.deepEqual(await marks(), ['', '', '▼', '▼', '', '']);
  await page.keyboard.press('p');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await marks(), ['', '', '▼', '?', '?', '']);
  await page.keyboard.press('p');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await marks(), ['', '', '', '⇄', '⇄', '']);
  await page.close();
});

test('motion only where it is wanted; print keeps the bars and marks, drops every control, starts the code on a page', async () => {
  const { page } = await open(inputs['the worked example'], '#step=9', [1280, 800]);
  const motion = () =>
    page.evaluate(() => getComputedStyle(document.querySelector('.fill')).transitionDuration);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  assert.match(await motion(), /^0s(, 0s)*$/);
  await page.emulateMedia({ reducedMotion: 'no-preference' });
  assert.doesNotMatch(await motion(), /^0s(, 0s)*$/);

  await page.emulateMedia({ media: 'print', reducedMotion: 'reduce' });
  const printed = await page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    return {
      controls: style('.controls').display,
      keys: style('.keys').display,
      fills: [...document.querySelectorAll('.fill')].map(
        (fill) => getComputedStyle(fill).printColorAdjust,
      ),
      band: style('#settled-band').printColorAdjust,
      lit: style('#code .line.current').printColorAdjust,
      // Every control, field and button there is, printed or not.
      printedControls: [
        ...document.querySelectorAll('button, input, select, textarea, .code-strip'),
      ]
        .filter((element) => element.getClientRects().length > 0)
        .map((element) => element.id),
      codeStarts: style('.code').breakBefore,
      heading: style('.code h2').breakAfter,
      codeHeight:
        document.getElementById('code').scrollHeight - document.getElementById('code').clientHeight,
    };
  });
  assert.deepEqual(printed, {
    controls: 'none',
    keys: 'none',
    fills: Array(6).fill('exact'),
    band: 'exact',
    lit: 'exact',
    printedControls: [],
    codeStarts: 'page',
    heading: 'avoid',
    codeHeight: 0,
  });
  await page.close();
});

test("the policy allows the page's own style and scripts, by their digests, and nothing else", async () => {
  const { page, file } = await open([3, 1, 2], '', [1280, 800]);
  const html = readFileSync(file, 'utf8');
  const digest = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
  const style = /<style>([\s\S]*?)<\/style>/.exec(html)[1];
  const script = /<script>([\s\S]*?)<\/script>/.exec(html)[1];
  // The script that the page carries gzipped, which its start inflates and runs.
  const carried = /<script type="application\/gzip" id="script">([^<]*)<\/script>/.exec(html)[1];
  const bundle = gunzipSync(Buffer.from(carried, 'base64'));
  // Compiling the page's own module, where it has one, is all that is added.
  const module = /<script type="application\/wasm" id="module">([^<]*)<\/script>/.exec(html)[1];
  const wasm = module === '' ? '' : " 'wasm-unsafe-eval'";
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  assert.equal(
    policy,
    `default-src 'none'; style-src ${digest(style)}; ` +
      `script-src ${digest(script)} ${digest(bundle)}${wasm}; ` +
      "base-uri 'none'; form-action 'none'",
  );
  assert.equal(
    (html.match(/<script[ >]/g) || []).length,
    8,
    "the start, the script it runs, the record, the tables of keys of each mode, the module, the catalogs and the opening step's words",
  );
  await page.close();
});
