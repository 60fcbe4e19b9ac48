// The page's main flows in one browser engine, the same test for Chromium, Firefox and
// WebKit (an iPad's and an iPhone's engine): stepping by the keys against --steps, the pass
// keys, values typed and sorted by the module, a bad value in the program's words, Predict
// answered by keyboard alone, a broken link, and in small windows (a phone's, and zoomed to
// 200 % and 400 %) the compared pair, the lit code lines and the focus above the controls.
// The rest of the page's tests run in Chromium alone.
// Usage: node tests/page/page_engines_test.mjs chromium|firefox|webkit path/to/bubble_trace
//        [--part=K/N]
// Exits with 77 (skipped) when the engine is missing, naming what brings it, except in CI.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after } from 'node:test';
import { pathToFileURL } from 'node:url';

import { engineNames, startEngine, webKitPatience } from '../support/engines.mjs';
import { englishLeft, pageSays } from '../support/page_words.mjs';
import { counted, said, saidCount } from '../support/page_sentences.mjs';
import { parseSteps, runTrace } from '../support/trace_tools.mjs';
import { test } from '../support/parts.mjs';

const [name, program] = process.argv.slice(2);
// A test that waits on a browser gone quiet fails on its own, naming itself, well before
// the whole run's time is up; in WebKit, after the time a session may take to start.
const limit = { timeout: 100000 + (name === 'webkit' ? webKitPatience : 0) };
if (!engineNames.includes(name) || !program) {
  console.error(
    `usage: node tests/page/page_engines_test.mjs ${engineNames.join('|')} path/to/bubble_trace`,
  );
  process.exit(2);
}
const engine = await startEngine(name);
if (engine.missing) {
  console.log(`${name} is missing: it needs ${engine.missing}`);
  process.exit(process.env.CI ? 1 : 77);
}
const work = mkdtempSync(join(tmpdir(), `bubble-trace-${name}-`));
after(async () => {
  await engine.close();
  rmSync(work, { recursive: true, force: true });
});

const example = [7, 2, 3, 8, 9, 1];
const file = join(work, 'page.html');
runTrace(program, ['--html', file, '--', ...example.map(String)]);
const report = (values) => parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));

async function open(fragment = '', size = [1280, 800]) {
  const tab = await engine.openTab(pathToFileURL(file).href + fragment, size);
  await tab.until(() => document.body.dataset.ready === 'true');
  return tab;
}

// What the page shows now.
const shown = (tab) =>
  tab.run(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      step: Number(document.getElementById('step').value),
      words: text('step-text'),
      pass: text('pass'),
      comparisons: text('comparisons'),
      exchanges: text('exchanges'),
      title: text('title'),
      values: [...document.querySelectorAll('#values span')].map((cell) =>
        Number(cell.textContent),
      ),
      question: text('question'),
      verdict: text('verdict'),
      focused: document.activeElement.id,
      address: location.hash,
    };
  });

// Step k of values as the report has it.
function wanted(steps, k) {
  const exchanges = steps.comparisons.slice(0, k).filter((c) => c.exchanged).length;
  return {
    step: k,
    comparisons: said('page.of', k, steps.totals.comparisons),
    exchanges: said('page.of', exchanges, steps.totals.exchanges),
    ...(k > 0
      ? {
          words: steps.comparisons[k - 1].text,
          pass: said('pass.of', steps.comparisons[k - 1].pass, steps.totals.passes),
        }
      : {}),
  };
}

function check(now, steps, k, where) {
  for (const [key, value] of Object.entries(wanted(steps, k))) {
    assert.deepEqual(now[key], value, `${name}, ${where}, step ${k}: ${key}`);
  }
}

test(
  `${name}: the arrows walk every step and back, the pass keys and Home and End land where they say`,
  limit,
  async () => {
    const tab = await open();
    const steps = report(example);
    const last = steps.comparisons.length;
    for (let k = 1; k <= last; k += 1) {
      await tab.press('ArrowRight');
      check(await shown(tab), steps, k, 'forward');
    }
    assert.equal((await shown(tab)).values.join(' '), '1 2 3 7 8 9');
    for (let k = last - 1; k >= 0; k -= 1) {
      await tab.press('ArrowLeft');
      check(await shown(tab), steps, k, 'back');
    }
    await tab.press('PageDown');
    check(await shown(tab), steps, 5, 'the end of pass 1');
    await tab.press('End');
    check(await shown(tab), steps, last, 'End');
    await tab.press('Home');
    check(await shown(tab), steps, 0, 'Home');
    assert.deepEqual(tab.problems, []);
    await tab.close();
  },
);

test(
  `${name}: typed values are sorted by the module; a bad one is refused in the program's words`,
  limit,
  async () => {
    const tab = await open();
    await tab.run(() => {
      const field = document.getElementById('values-input');
      field.value = '';
      field.focus();
    });
    await tab.type('5 1 4 2 8');
    await tab.press('Enter');
    await tab.until(
      (title) => document.getElementById('title').textContent === title,
      saidCount('page.title', 5),
    );
    let now = await shown(tab);
    assert.equal(now.address, '#values=5,1,4,2,8&step=0');
    await tab.run(() => document.activeElement.blur());
    await tab.press('ArrowRight');
    check(await shown(tab), report([5, 1, 4, 2, 8]), 1, 'typed');

    await tab.run(() => {
      const field = document.getElementById('values-input');
      field.value = '';
      field.focus();
    });
    await tab.type('5 x');
    await tab.press('Enter');
    const message = spawnSync(program, [], { input: '5 x', encoding: 'utf8' })
      .stderr.replace(/^bubble_trace: /, '')
      .replace(' of standard input', '')
      .trimEnd();
    await tab.until(
      (words) => document.getElementById('values-error').textContent === words,
      message,
    );
    now = await shown(tab);
    assert.equal(now.title, saidCount('page.title', 5), 'a bad value leaves the page as it was');
    assert.deepEqual(tab.problems, []);
    await tab.close();
  },
);

test(
  `${name}: Predict by keyboard alone: a wrong number, a retry, then a comparison`,
  limit,
  async () => {
    const tab = await open('#predict&step=0');
    await tab.until(() => document.activeElement.id === 'answer-number');
    // While it is asked, the page as laid out says nothing of the passes.
    assert.deepEqual(
      await tab.run(
        (answers) =>
          answers.filter((text) => document.querySelector('main').innerText.includes(text)),
        [said('pass.of', 1, 6), counted(6, 'passes'), said('page.of', 0, 15)],
      ),
      [],
    );
    await tab.type('99');
    await tab.press('Enter');
    let now = await shown(tab);
    assert.match(now.verdict, /^Wrong: 6 passes/);
    assert.equal(now.focused, 'answer-number');
    await tab.type('6');
    await tab.press('Enter');
    now = await shown(tab);
    assert.match(
      now.verdict,
      /^Right, but only the first try is scored, and it was wrong: 6 passes/,
      'the retry replaces the wrong number',
    );
    assert.equal(now.focused, 'verdict');
    await tab.press('ArrowRight');
    assert.match((await shown(tab)).question, /^\[0\] 7 and \[1\] 2 are compared next/);
    await tab.press('x');
    now = await shown(tab);
    assert.equal(now.step, 1);
    assert.match(now.verdict, /^Right/);
    assert.deepEqual(tab.problems, []);
    await tab.close();
  },
);

test(`${name}: a broken link leaves the page working, and says so`, limit, async () => {
  const tab = await open('#values=5%,1&step=2');
  assert.match(
    await tab.run(() => document.getElementById('link-problem').textContent),
    /^Part of this page's link could not be read/,
  );
  const steps = report(example);
  check(await shown(tab), steps, 2, 'the broken link');
  await tab.press('ArrowRight');
  check(await shown(tab), steps, 3, 'after the broken link');
  await tab.run(() => {
    location.hash = '#step=5';
  });
  await tab.until(() => document.getElementById('step').value === '5');
  assert.equal(await tab.run(() => document.getElementById('link-problem').textContent), '');
  await tab.close();
});

// The dark scheme, chosen in the address and then from the menu: the engine takes both of
// each colour (light-dark()) and the root's color-scheme.
test(`${name}: the colours chosen in the address and from the menu`, limit, async () => {
  const tab = await open('#scheme=dark&step=2');
  const seen = () =>
    tab.run(() => ({
      paper: getComputedStyle(document.documentElement).backgroundColor,
      bar: getComputedStyle(document.querySelector('.fill')).backgroundColor,
      chosen: document.getElementById('scheme').value,
      address: location.hash,
    }));
  assert.deepEqual(await seen(), {
    paper: 'rgb(22, 22, 22)',
    bar: 'rgb(115, 147, 217)',
    chosen: 'dark',
    address: '#scheme=dark&step=2',
  });
  await tab.run(() => {
    const menu = document.getElementById('scheme');
    menu.value = 'light';
    menu.dispatchEvent(new Event('change'));
  });
  assert.deepEqual(await seen(), {
    paper: 'rgb(255, 255, 255)',
    bar: 'rgb(59, 82, 139)',
    chosen: 'light',
    address: '#scheme=light&step=2',
  });
  assert.deepEqual(tab.problems, []);
  await tab.close();
});

// The sizes in CSS pixels of a phone, a small phone, and a laptop's window at 200 % and at
// 400 % zoom.
const smallWindows = [
  [360, 740],
  [320, 640],
  [640, 400],
  [320, 200],
];

test(
  `${name}: in a small window, the compared pair and the focus stay above the controls`,
  limit,
  async () => {
    const last = report(example).comparisons.length;
    for (const asked of smallWindows) {
      const tab = await open('', asked);
      const { size } = tab;
      for (let k = 1; k <= last; k += 1) {
        await tab.press('ArrowRight');
        // The window scrolls once the browser has seen the pair out of view.
        await tab
          .until(() => {
            const controls = document.querySelector('.controls');
            const floor =
              getComputedStyle(controls).position === 'sticky'
                ? controls.getBoundingClientRect().top
                : innerHeight;
            // The strip of lit lines too, where there is room for it with the bars.
            const strip = innerHeight >= 300 && document.getElementById('code-strip');
            const seen = [
              ...document.querySelectorAll('.bar.compared'),
              ...(strip && strip.getClientRects().length > 0 ? [strip] : []),
            ];
            return seen.every((bar) => {
              const box = bar.getBoundingClientRect();
              return box.top >= 0 && box.bottom <= floor + 0.5;
            });
          })
          .catch(() =>
            assert.fail(`${name}, ${size.join('x')}, step ${k}: the compared pair is hidden`),
          );
        assert.ok(
          await tab.run(
            () => document.documentElement.scrollWidth <= document.documentElement.clientWidth,
          ),
          `${name}, ${size.join('x')}, step ${k}: the page scrolls sideways`,
        );
      }
      // Tab reaches each control and field in turn, and none is ever under the controls.
      // The last step's scrolling is let happen first, so that it cannot scroll the field
      // away again after the first Tab.
      await tab.run(
        () =>
          new Promise((done) => {
            requestAnimationFrame(() => requestAnimationFrame(done));
          }),
      );
      await tab.run(() => {
        scrollTo(0, 0);
        document.activeElement.blur();
      });
      const stops = await tab.run(
        () =>
          [...document.querySelectorAll('button, input, [tabindex="0"]')].filter(
            (element) => element.getClientRects().length > 0,
          ).length,
      );
      for (let i = 0; i < stops; i += 1) {
        await tab.press('Tab');
        await tab
          .until(() => {
            const focused = document.activeElement;
            const controls = document.querySelector('.controls');
            const box = focused.getBoundingClientRect();
            // The controls cover the foot of the window while they stick to it.
            const stuck = controls.getBoundingClientRect();
            const floor =
              stuck.bottom >= innerHeight - 0.5 && !controls.contains(focused)
                ? stuck.top
                : innerHeight;
            // Wholly in view, or for what is taller than the room left (the code), in part.
            return box.height <= floor
              ? box.top >= -0.5 && box.bottom <= floor + 0.5
              : box.bottom > 0 && box.top < floor;
          })
          .catch(async () =>
            assert.fail(
              `${name}, ${size.join('x')}: #${await tab.run(() => document.activeElement.id)} is hidden`,
            ),
          );
      }
      // The controls take at most a third of the window where they stay in it.
      const [share, sticky] = await tab.run(() => [
        document.querySelector('.controls').offsetHeight / innerHeight,
        getComputedStyle(document.querySelector('.controls')).position === 'sticky',
      ]);
      assert.ok(
        !sticky || share <= 0.34,
        `${name}, ${size.join('x')}: the controls take ${share} of the window`,
      );
      await tab.close();
    }
  },
);

// Where the step's words, the pair it compared and the lanes stand in the window, comparing
// the forms: the room is the window above the controls where they stick to its foot.
const compareView = (tab) =>
  tab.run(() => {
    const box = (element) => element.getBoundingClientRect();
    const shown = (element) =>
      element.getClientRects().length > 0 && getComputedStyle(element).display !== 'none';
    const controls = document.querySelector('.controls');
    const stuck =
      getComputedStyle(controls).position === 'sticky' && box(controls).bottom >= innerHeight - 0.5;
    const band = document.getElementById('step-view');
    const chart = document.getElementById('chart');
    // The pair as the chart marks it, or where the chart gives way, in words.
    const pair = shown(chart)
      ? [...document.querySelectorAll('.bar.compared')]
      : [document.getElementById('pair')];
    return {
      floor: stuck ? box(controls).top : innerHeight,
      bandBottom: getComputedStyle(band).position === 'sticky' ? box(band).bottom : 0,
      words: {
        top: box(document.getElementById('step-text')).top,
        bottom: box(document.getElementById('step-text')).bottom,
      },
      pair: pair
        .filter(shown)
        .map((element) => ({ top: box(element).top, bottom: box(element).bottom })),
      lanes: {
        top: box(document.getElementById('lanes')).top,
        bottom: box(document.getElementById('lanes')).bottom,
      },
      overflow: document.scrollingElement.scrollWidth - innerWidth,
    };
  });

// A phone, a small phone, a laptop, a projector, and a laptop's window at 200 % and 400 %.
const compareWindows = [
  [360, 740],
  [320, 568],
  [1280, 800],
  [1920, 1080],
  [640, 400],
  [320, 200],
];

// Six windows, each a new session of the browser, which a loaded machine may be slow to start.
test(
  `${name}: comparing the forms, the step's words and pair stay in view with the lanes' top at every size`,
  { timeout: 300000 },
  async () => {
    const end = 30; // the last form's end for the worked example: the early end alone
    for (const asked of compareWindows) {
      const tab = await open('#compare&step=0', asked);
      const where = (k) => `${name}, ${tab.size.join('x')}, step ${k}`;
      for (let k = 1; k <= end; k += 1) {
        await tab.press('ArrowRight');
        await tab.until((step) => document.getElementById('step').value === String(step), k);
        // The window scrolls in the frame after the step.
        await tab.run(
          () =>
            new Promise((done) => {
              requestAnimationFrame(() => requestAnimationFrame(done));
            }),
        );
        const now = await compareView(tab);
        const inRoom = (b) => b.top >= -0.5 && b.bottom <= now.floor + 0.5;
        assert.ok(
          inRoom(now.words),
          `${where(k)}: the step's words at ${JSON.stringify(now.words)}, the room to ${now.floor}`,
        );
        assert.ok(
          now.pair.length > 0 && now.pair.every(inRoom),
          `${where(k)}: the pair at ${JSON.stringify(now.pair)}`,
        );
        // The lanes below the step's words, their top in view however tall they are.
        assert.ok(
          now.lanes.top >= now.bandBottom - 0.5 && now.lanes.top < now.floor - 20,
          `${where(k)}: the lanes' top at ${now.lanes.top}, between ${now.bandBottom} and ${now.floor}`,
        );
        assert.ok(
          now.overflow <= 0,
          `${where(k)}: the page is ${now.overflow} px wider than the window`,
        );
      }
      await tab.close();
    }
  },
);

test(
  `${name}: past this sort's end, Page Down and Page Up go by the ends of the passes of the forms still going`,
  limit,
  async () => {
    const tab = await open('#compare&step=15');
    const stepNow = () => tab.run(() => Number(document.getElementById('step').value));
    const landed = [];
    for (const key of [
      'PageDown',
      'PageDown',
      'PageDown',
      'PageDown',
      'PageUp',
      'PageUp',
      'PageUp',
    ]) {
      await tab.press(key);
      landed.push(await stepNow());
    }
    assert.deepEqual(landed, [20, 25, 30, 30, 25, 20, 15]);
    await tab.close();
  },
);

test(
  `${name}: on a phone, a link's message is in view, the controls' marks differ, and the browser knows what they cover`,
  limit,
  async () => {
    const tab = await open('#step=99', [360, 740]);
    await tab.run(
      () =>
        new Promise((done) => {
          requestAnimationFrame(() => requestAnimationFrame(done));
        }),
    );
    const seen = await tab.run(() => {
      const message = document.getElementById('link-problem');
      const box = message.getBoundingClientRect();
      const controls = document.querySelector('.controls');
      // What each control shows once shrunk to its mark: its text but its name in words.
      const marks = [...controls.querySelectorAll('button')].map((button) =>
        [...button.childNodes]
          .filter(
            (node) =>
              node.nodeType === Node.TEXT_NODE ||
              !node.classList.contains('word') ||
              getComputedStyle(node).position !== 'absolute',
          )
          .map((node) => node.textContent)
          .join('')
          .trim(),
      );
      return {
        text: message.textContent,
        top: box.top,
        bottom: box.bottom,
        floor: controls.getBoundingClientRect().top,
        marks,
        padding: parseFloat(getComputedStyle(document.documentElement).scrollPaddingBottom),
        covered: controls.offsetHeight,
        step: document.getElementById('step').value,
      };
    });
    assert.equal(seen.step, '15');
    assert.match(seen.text, /asks for step 99, past the last; the page shows step 15, the last/);
    assert.ok(
      seen.top >= 0 && seen.bottom <= seen.floor,
      `the link's message at ${seen.top}..${seen.bottom}, the controls at ${seen.floor}`,
    );
    assert.equal(
      new Set(seen.marks).size,
      seen.marks.length,
      `the marks: ${seen.marks.join(' | ')}`,
    );
    assert.ok(
      seen.marks.every((mark) => mark !== ''),
      `the marks: ${seen.marks.join(' | ')}`,
    );
    // Tab and find in page never leave the focus or a match under the controls.
    assert.equal(
      Math.round(seen.padding),
      seen.covered,
      "the scroll padding at the foot is the controls' height",
    );
    await tab.close();
  },
);

// The page in Spanish and Polish: lang= in the address chooses the catalog, the document's
// lang, the words of the controls and the step's sentences, and the menu changes them.
const tableOf = (language) =>
  JSON.parse(readFileSync(new URL(`../core/catalog_${language}.json`, import.meta.url)));
const tableSays = (language, sentence, parameters, context = undefined) =>
  tableOf(language).cases.find(
    (c) =>
      c.context === context && c.sentence === sentence && c.parameters.join() === parameters.join(),
  ).says;

test(
  `${name}: lang=pl and lang=es say the page in Polish and Spanish, and the menu changes it`,
  limit,
  async () => {
    for (const language of ['pl', 'es']) {
      const tab = await open(`#lang=${language}&step=6`);
      const seen = await tab.run(() => ({
        lang: document.documentElement.lang,
        menu: document.getElementById('language').value,
        pass: document.getElementById('pass').textContent,
        first: document.querySelector('#first .word').textContent,
        words: document.getElementById('step-text').textContent,
        problem: document.getElementById('link-problem').textContent,
      }));
      assert.deepEqual([seen.lang, seen.menu, seen.problem], [language, language, '']);
      assert.equal(seen.pass, tableSays(language, 'pass %1$s of %2$s', ['2', '6']));
      assert.notEqual(
        seen.words,
        report(example).comparisons[5].text,
        "the step in the page's language",
      );
      assert.notEqual(seen.first, 'First step');
      await tab.close();
    }
    // Nothing English in what the page shows or names, the forms compared and a question
    // asked (the sort's code aside, which stays as the source has it).
    for (const [fragment, key] of [
      ['#lang=pl&compare&step=20', null],
      ['#lang=es&predict&step=4', 'ArrowRight'],
    ]) {
      const tab = await open(fragment);
      if (key !== null) {
        await tab.press(key);
      }
      const says = await tab.run(pageSays);
      assert.deepEqual(englishLeft(says, fragment.slice(6, 8)), [], `${fragment}:\n${says}`);
      await tab.close();
    }
    const tab = await open('#lang=xx&step=6');
    const unknown = await tab.run(() => [
      document.documentElement.lang,
      document.getElementById('link-problem').textContent,
    ]);
    assert.equal(unknown[0], 'en');
    assert.match(unknown[1], /'lang=xx'/);
    await tab.run(() => {
      const menu = document.getElementById('language');
      menu.value = 'es';
      menu.dispatchEvent(new Event('change'));
    });
    const chosen = await tab.run(() => [
      document.documentElement.lang,
      location.hash,
      document.getElementById('pass').textContent,
    ]);
    assert.deepEqual(chosen, [
      'es',
      '#lang=es&step=6',
      tableSays('es', 'pass %1$s of %2$s', ['2', '6']),
    ]);
    await tab.close();
    // Everything said again from the menu, the keys line and the markup's words too.
    const english = await open('#step=6');
    await english.run(() => {
      const menu = document.getElementById('language');
      menu.value = 'pl';
      menu.dispatchEvent(new Event('change'));
    });
    const says = await english.run(pageSays);
    assert.deepEqual(englishLeft(says, 'pl'), [], `chosen from the menu:\n${says}`);
    await english.close();
  },
);

// The holes a class once fell into, a row each: an address, the keys pressed there (a
// space between them; 'type:' text typed into the field focused), a window or a list of
// them (a phone's, a laptop's at 200 % and 400 % zoom), and what must then hold, read in
// the page.
const negatives = '#values=-3,0,-3,12,5,5,1';
const refused = (language) =>
  language === 'en'
    ? said('page.answer.refused')
    : tableSays(language, said('page.answer.refused'), [], 'page');
const verdictIs = (words) => (tab) =>
  tab.run((wanted) => document.getElementById('verdict').textContent === wanted, words);
const holes = [
  // Firefox took the focus off the field at #predict, the address naming the section's id.
  [
    '#predict',
    'type:5 Enter',
    [1280, 800],
    (tab) => tab.run(() => /\S/.test(document.getElementById('verdict').textContent)),
  ],
  // P twice in Compare with Predict once its questions are answered.
  [
    `${negatives}&compare&predict&step=0`,
    'type:6 Enter ArrowRight type:6 Enter',
    [1280, 800],
    async (tab) => {
      const before = await tab.run(() => document.getElementById('score').textContent);
      await tab.press('p');
      await tab.press('p');
      return tab.run(
        (score) =>
          document.getElementById('step').value === '0' &&
          document.getElementById('score').textContent === score,
        before,
      );
    },
  ],
  // While the passes are asked, the greater values are not shown nor named; with the verdict
  // they are.
  [
    '#predict&step=0',
    '',
    [
      [360, 740],
      [320, 568],
      [1920, 1080],
      [320, 200],
    ],
    async (tab) => {
      const hidden = () =>
        tab.run(() => [
          getComputedStyle(document.getElementById('greater')).visibility,
          [...document.querySelectorAll('.bar .visually-hidden')].some((name) =>
            /greater/.test(name.textContent),
          ),
        ]);
      const asked = await hidden();
      await tab.type('6');
      await tab.press('Enter');
      return JSON.stringify([asked, await hidden()]) === '[["hidden",false],["visible",true]]';
    },
  ],
  // No scroll of the page's own on load, at a laptop's and a projector's size.
  ['#step=0', '', [1280, 800], (tab) => tab.run(() => scrollY === 0)],
  ['#step=0', '', [1920, 1080], (tab) => tab.run(() => scrollY === 0)],
  // On a phone asked the passes, the page opens at its top, the pass line, the step and the
  // question in the window; on one too small to hold the header and them both, the step's
  // words and the answer field stay in the window, above the controls.
  [
    '#predict&step=0',
    '',
    [360, 740],
    (tab) =>
      tab.run(
        () => scrollY === 0 && document.querySelector('.pass').getBoundingClientRect().top >= 0,
      ),
  ],
  [
    '#predict&step=0',
    '',
    [320, 568],
    (tab) =>
      tab.run(
        () =>
          document.getElementById('step-text').getBoundingClientRect().top >= 0 &&
          document.getElementById('answer-number').getBoundingClientRect().bottom <=
            document.querySelector('.controls').getBoundingClientRect().top,
      ),
  ],
  // Sorting it yourself: the score above the controls, the code lit at the learner's last
  // move, the cursor's outline clear of its numbers, and the tallest bar's number whole.
  [
    '#step=0',
    'y x k x',
    [
      [1280, 800],
      [360, 740],
      [640, 400],
      [320, 200],
    ],
    (tab) =>
      tab.run(() => {
        const box = (element) => element.getBoundingClientRect();
        const bars = [...document.querySelectorAll('.yourself-bar')];
        const cursor = bars.filter((bar) => bar.classList.contains('cursor'));
        const outline = (bar) => parseFloat(getComputedStyle(bar.firstChild).outlineWidth);
        const lit = [...document.querySelectorAll('#code .current')].map(
          (line) => line.textContent,
        );
        return (
          box(document.getElementById('yourself-score')).bottom <=
            box(document.querySelector('.controls')).top + 1 &&
          lit.some((line) => line.includes('first[i] = next;')) &&
          cursor.length === 2 &&
          cursor.every(
            (bar) => box(bar.firstChild).bottom + outline(bar) <= box(bar.lastChild).top,
          ) &&
          bars.every(
            (bar) =>
              box(bar.lastChild).bottom <= box(bar).bottom + 0.5 &&
              box(bar.firstChild).top - outline(bar) >= box(bar).top - 0.5,
          )
        );
      }),
  ],
  // Sorting it yourself on a zero line: 0 has no height, a negative hangs below the line.
  [
    `${negatives}&step=0`,
    'y',
    [1280, 800],
    (tab) =>
      tab.run(() => {
        const [low, zero, , high] = [...document.querySelectorAll('.yourself-bar span')].map(
          (bar) => bar.getBoundingClientRect(),
        );
        return zero.height === 0 && Math.abs(low.top - high.bottom) < 1 && low.height > 0;
      }),
  ],
  // On a phone the code strip cut at the window's edge shows that it scrolls.
  [
    '#step=0',
    '',
    [360, 740],
    (tab) =>
      tab.run(() => {
        const strip = document.getElementById('code-strip');
        return (
          strip.scrollWidth <= strip.clientWidth ||
          /gradient/.test(getComputedStyle(strip).backgroundImage)
        );
      }),
  ],
  // The lanes on the zero line: 0 no height, -3 below it.
  [
    `${negatives}&compare&step=0`,
    '',
    [1280, 800],
    (tab) =>
      tab.run(() => {
        const bars = [
          ...document
            .querySelector('.lane-bars')
            .getAttribute('d')
            .matchAll(/M\S+ (-?\d+)h\S+V(-?\d+)/g),
        ].map((bar) => [Number(bar[1]), Number(bar[2])]);
        const [low, zero, , high] = bars;
        return zero[0] === zero[1] && low[0] === high[1] && low[1] > low[0];
      }),
  ],
  // A link's message in the window on a phone, its values' too.
  [
    '#predict&values=5,x',
    '',
    [360, 740],
    (tab) =>
      tab.run(() => document.getElementById('values-error').getBoundingClientRect().top >= 0),
  ],
  // Answers the field cannot take, in the page's words and language.
  ['#predict&step=0', 'Enter', [1280, 800], verdictIs(refused('en'))],
  ['#predict&step=0', 'type:1e1 Enter', [1280, 800], verdictIs(refused('en'))],
  ['#lang=es&predict&step=0', 'type:-1 Enter', [1280, 800], verdictIs(refused('es'))],
  ['#lang=pl&predict&step=0', 'type:2.5 Enter', [1280, 800], verdictIs(refused('pl'))],
  // A bad count, then a preset, leaves the values' form working.
  [
    '#step=0',
    '',
    [1280, 800],
    async (tab) => {
      await tab.run(() => {
        for (const count of ['999', '2.5']) {
          document.getElementById('random-count').value = count;
          document.getElementById('preset-sorted').click();
        }
      });
      await tab.until(() => document.getElementById('values-input').value !== '7 2 3 8 9 1');
      await tab.run(() => {
        document.getElementById('values-input').value = '3 1 2';
        document.getElementById('values-form').requestSubmit();
      });
      await tab.until(() => document.getElementById('values-input').value === '3 1 2');
      return tab.run(() => location.hash === '#values=3,1,2&step=0');
    },
  ],
  // Every control's focus ring, the menus' too (the form's, sorting it yourself), 2 px: once
  // round the page by Tab.
  [
    '#step=0',
    'y',
    [1280, 800],
    async (tab) => {
      const rings = new Map();
      for (let n = 0; n < 60; n += 1) {
        await tab.press('Tab');
        const [id, ring] = await tab.run(() => {
          const focused = document.activeElement;
          const { outlineStyle, outlineWidth } = getComputedStyle(focused);
          return [
            ['BUTTON', 'INPUT', 'SELECT'].includes(focused.tagName) ? focused.id : '',
            outlineStyle !== 'none' && parseFloat(outlineWidth) >= 2,
          ];
        });
        if (rings.has(id) && id !== '') {
          break;
        }
        rings.set(id, ring);
      }
      rings.delete('');
      return rings.has('yourself-form') && [...rings.values()].every((ring) => ring);
    },
  ],
  // One value, Compare with Predict: no totals while the savings are asked.
  [
    '#values=4&compare&predict&step=0',
    '',
    [1280, 800],
    (tab) =>
      tab.run(() => getComputedStyle(document.getElementById('done')).visibility === 'hidden'),
  ],
];

test(`${name}: none of the holes a class once fell into is open`, limit, async () => {
  const open_ = [];
  const each = holes.flatMap(([address, keys, size, holds], row) =>
    (Array.isArray(size[0]) ? size : [size]).map((one) => [row, address, keys, one, holds]),
  );
  for (const [row, address, keys, size, holds] of each) {
    const tab = await open(address, size);
    for (const key of keys.split(' ').filter((k) => k !== '')) {
      if (key.startsWith('type:')) {
        await tab.type(key.slice(5));
      } else {
        await tab.press(key);
      }
    }
    const held = await holds(tab).catch((error) => error.message);
    if (held !== true) {
      const why = held ? `: ${held.split('\n')[0]}` : '';
      open_.push(`row ${row}, ${address} ${keys} at ${tab.size.join('x')}${why}`);
    }
    open_.push(...tab.problems.map((problem) => `row ${row}: ${problem}`));
    await tab.close();
  }
  assert.deepEqual(open_, []);
});
