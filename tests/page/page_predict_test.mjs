// The page's Predict mode in a real browser, by keyboard alone, against bubble_trace
// --steps for the same values: each kind of question (the passes, a pass's exchanges, a
// comparison) answered right is graded right and answered wrong is graded wrong, on the
// worked example and on random inputs with duplicates; the score after a scripted run;
// stepping back, Home, the address, and questions skipped.
// Usage: node tests/page/page_predict_test.mjs path/to/bubble_trace [--part=K/N]
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';

import {
  openPage,
  parseSteps,
  randomFrom,
  runTrace,
  startBrowserTest,
} from '../support/trace_tools.mjs';
import {
  counted,
  cut,
  said,
  saidCount,
  scoreSentence,
  sentencePattern,
  startingWith,
  verdictSentence,
} from '../support/page_sentences.mjs';
import { test } from '../support/parts.mjs';

const program = process.argv[2];
const { browser, work } = await startBrowserTest(
  'node tests/page/page_predict_test.mjs path/to/bubble_trace',
  program,
);

// Predict's questions and the start of its verdicts, as the table of sentences says them.
const passesAsked = said('page.question.passes');
const exchangesAsked = sentencePattern('page.question.exchanges');
const exchangesAskedOf = (pass) => startingWith(said('page.question.exchanges', pass, cut));
const comparedAsked = (...pair) => startingWith(said('page.question.compare', ...pair));
const passesWhy = (passes) => saidCount('page.why.passes', passes, passes - 1, cut);
const [rightStart, wrongStart] = [true, false].map((right) =>
  startingWith(verdictSentence(right, '')),
);
// ofTotal is "of N", as the page says a count of so many: what a question must not show.
const ofTotal = (total) => said('page.of', cut, total).split(cut)[1].trim();
const rightLate = (why) => startingWith(`${said('page.rightLate')}: ${why}`);

async function open(values, fragment = '', options = {}) {
  const opened = await openPage(browser, program, work, values, fragment, options);
  await opened.page.waitForSelector('body[data-ready]', { state: 'attached' });
  return opened;
}

function shown(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      step: Number(document.getElementById('step').value),
      words: text('step-text'),
      question: text('question'),
      verdict: text('verdict'),
      mark: document.getElementById('verdict').className,
      score: text('score'),
      said: text('announce'),
      asked: [...document.querySelectorAll('.bar.asked')].map((bar) =>
        [...bar.parentElement.children].indexOf(bar),
      ),
      address: location.hash,
    };
  });
}

// The answers that the report says are right.
function rightAnswers(report) {
  return {
    passes: report.totals.passes,
    exchanges: (pass) => report.rows[pass - 1].exchanges,
    compare: (k) => (report.comparisons[k - 1].exchanged ? 'x' : 'k'),
  };
}

// Walks the whole sort in Predict mode by keyboard, answering each question with
// answerOf(kind, number); returns what each question and verdict was.
async function answerAll(page, report, answerOf) {
  const met = [];
  await page.keyboard.press('p');
  for (let guard = 0; guard < 10000; guard += 1) {
    const now = await shown(page);
    if (now.question === '') {
      if (now.step === report.comparisons.length) {
        break;
      }
      await page.keyboard.press('ArrowRight');
      continue;
    }
    let kind;
    let number;
    if (now.question === passesAsked) {
      [kind, number] = ['passes', 0];
    } else if (exchangesAsked.test(now.question)) {
      [kind, number] = ['exchanges', Number(exchangesAsked.exec(now.question)[1])];
    } else {
      [kind, number] = ['compare', now.step + 1];
      const c = report.comparisons[number - 1];
      assert.deepEqual(now.asked, c.positions, `the pair asked about before step ${number}`);
      assert.equal(now.said, now.question, 'the question is said');
    }
    const given = answerOf(kind, number);
    if (kind === 'compare') {
      await page.keyboard.press(given.toUpperCase());
    } else {
      await page.keyboard.type(String(given));
      await page.keyboard.press('Enter');
      await page.keyboard.press('Escape');
    }
    const answered = await shown(page);
    met.push({ kind, number, given, ...answered });
    if (kind === 'compare') {
      // The step is shown as without Predict: that of the comparison answered.
      assert.equal(answered.step, number);
      assert.equal(answered.words, report.comparisons[number - 1].text);
    }
    assert.ok(answered.said.startsWith(answered.verdict.split(':')[0]), 'the verdict is said');
    if (kind !== 'compare' && wrongStart.test(answered.verdict)) {
      await page.keyboard.press('ArrowRight'); // no second try: on to the next question
    }
  }
  return met;
}

// How many of each kind of question a walk meets: the passes; a pass's exchanges from the
// second pass on, for each pass that compares something; each comparison.
function questionsIn(report) {
  const exchanges = report.rows.filter((row) => row.pass > 1 && row.bound > 0).length;
  return { passes: 1, exchanges, comparisons: report.comparisons.length };
}

const scoreOf = (counts, rights) =>
  scoreSentence({
    passes: [rights.passes, counts.passes],
    exchanges: [rights.exchanges, counts.exchanges],
    comparisons: [rights.comparisons, counts.comparisons],
  });

for (const [name, values] of [
  ['the worked example', [7, 2, 3, 8, 9, 1]],
  [
    'random values with duplicates',
    (() => {
      const random = randomFrom(18);
      return Array.from({ length: 9 }, () => Math.floor(random() * 4));
    })(),
  ],
]) {
  test(`${name}: every right answer is graded right, by keyboard alone`, async () => {
    const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
    const truth = rightAnswers(report);
    const { page, problems } = await open(values);
    const met = await answerAll(page, report, (kind, number) =>
      kind === 'passes' ? truth.passes : truth[kind](number),
    );
    const counts = questionsIn(report);
    assert.equal(met.length, counts.passes + counts.exchanges + counts.comparisons);
    for (const m of met) {
      assert.match(m.verdict, rightStart, `${m.kind} ${m.number}`);
      assert.equal(m.mark, 'verdict right');
    }
    assert.equal(
      met[0].verdict.split(';')[0],
      verdictSentence(true, passesWhy(report.totals.passes)).split(';')[0],
    );
    assert.equal((await shown(page)).score, scoreOf(counts, counts));
    assert.deepEqual(problems, []);
    await page.close();
  });

  test(`${name}: every wrong answer is graded wrong, and says what is right`, async () => {
    const report = parseSteps(runTrace(program, ['--steps', '--', ...values.map(String)]));
    const truth = rightAnswers(report);
    const { page, problems } = await open(values);
    const met = await answerAll(page, report, (kind, number) =>
      kind === 'passes'
        ? truth.passes + 1
        : kind === 'exchanges'
          ? truth.exchanges(number) + 1
          : truth.compare(number) === 'x'
            ? 'k'
            : 'x',
    );
    for (const m of met) {
      assert.match(m.verdict, wrongStart, `${m.kind} ${m.number}`);
      assert.equal(m.mark, 'verdict wrong');
      if (m.kind === 'exchanges') {
        assert.match(
          m.verdict,
          startingWith(
            verdictSentence(
              false,
              saidCount(
                'page.why.exchanges',
                truth.exchanges(m.number),
                m.number,
                said('page.why.carries', cut),
              ),
            ),
          ),
        );
      }
      if (m.kind === 'compare') {
        const c = report.comparisons[m.number - 1];
        const relation =
          c.values[0] > c.values[1] ? 'greater' : c.values[0] < c.values[1] ? 'less' : 'equal';
        assert.equal(m.verdict, verdictSentence(false, said(`page.why.${relation}`, ...c.values)));
      }
    }
    const counts = questionsIn(report);
    assert.equal(
      (await shown(page)).score,
      scoreOf(counts, { passes: 0, exchanges: 0, comparisons: 0 }),
    );
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test('a scripted run: a second try, stepping back, skipping, Home, and the address', async () => {
  const values = [7, 2, 3, 8, 9, 1];
  const { page, problems } = await open(values, '#predict&step=0');
  let now = await shown(page);
  assert.equal(now.question, passesAsked);
  assert.equal(now.address, '#predict&step=0');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  assert.match((await shown(page)).verdict, startingWith(verdictSentence(false, passesWhy(6))));
  // A second try is graded but counts as the first did, and its verdict says so.
  await page.fill('#answer-number', '6');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.match(now.verdict, rightLate(passesWhy(6)));
  assert.match(now.said, rightLate(passesWhy(6)));
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual((await shown(page)).asked, [0, 1]);
  await page.keyboard.press('x');
  now = await shown(page);
  assert.equal(now.verdict, verdictSentence(true, said('page.why.greater', 7, 2)));
  // Back, the answer is shown and not asked again; on, the step is taken.
  await page.keyboard.press('ArrowLeft');
  now = await shown(page);
  assert.equal(now.question, '');
  assert.match(now.verdict, startingWith(verdictSentence(false, passesWhy(6))));
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.equal(now.step, 1);
  assert.equal(now.question, '');
  assert.equal(now.verdict, verdictSentence(true, said('page.why.greater', 7, 2)));
  // Page Down to the end of the pass skips its four questions, unscored.
  await page.keyboard.press('PageDown');
  now = await shown(page);
  assert.equal(now.step, 5);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 1], exchanges: [0, 0], comparisons: [1, 1] }, 4),
  );
  await page.keyboard.press('ArrowRight');
  assert.equal((await shown(page)).question, said('page.question.exchanges', 2));
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.equal(
    now.verdict,
    verdictSentence(
      true,
      saidCount(
        'page.why.exchanges',
        1,
        2,
        said('page.why.carries', said('page.why.carried', 8, 3, 4)),
      ),
    ),
  );
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 1], exchanges: [1, 1], comparisons: [1, 1] }, 4),
  );
  await page.keyboard.press('Escape');
  assert.equal((await shown(page)).address, '#predict&step=5');
  // Home starts the questions afresh, with the first; P turns Predict off, and the address
  // says so.
  await page.keyboard.press('Home');
  now = await shown(page);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  assert.equal(now.question, passesAsked);
  await page.keyboard.press('Escape');
  await page.keyboard.press('p');
  now = await shown(page);
  assert.equal(now.address, '#step=0');
  assert.equal(await page.isVisible('#predict-box'), false);
  // A pair asked about loses its marks when Predict is left.
  await page.keyboard.press('p');
  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual((await shown(page)).asked, [1, 2]);
  await page.keyboard.press('p');
  assert.deepEqual((await shown(page)).asked, [], 'marks left behind by Predict');
  assert.deepEqual(problems, []);
  await page.close();
});

// Peeking: steps shown with Predict off are not asked for credit once it is on again, and
// the score counts every question asked so far, skipped ones too. An input of one value
// still asks how many passes.
test('nothing already shown is scored, and every question is counted', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1]);
  for (const key of [
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'ArrowLeft',
    'ArrowLeft',
    'ArrowLeft',
    'p',
  ]) {
    await page.keyboard.press(key);
  }
  let now = await shown(page);
  assert.equal(now.step, 0);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 4),
  );
  for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight']) {
    await page.keyboard.press(key);
  }
  now = await shown(page);
  assert.equal(now.step, 3);
  assert.match(now.question, comparedAsked(3, 8, 4, 9));
  await page.keyboard.press('k');
  assert.equal(
    (await shown(page)).score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [1, 1] }, 4),
  );
  // The verdict holds the focus, where the arrows step on.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'verdict');
  // End skips the rest: right, wrong and skipped add up to every question, 20 here.
  await page.keyboard.press('End');
  now = await shown(page);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [1, 1] }, 19),
  );
  assert.deepEqual(problems, []);
  await page.close();

  const one = await open([5], '#predict&step=0');
  assert.equal((await shown(one.page)).question, passesAsked);
  // Enter in an empty field is no answer: the page says what one is.
  await one.page.keyboard.press('Enter');
  assert.equal((await shown(one.page)).verdict, said('page.answer.refused'));
  await one.page.keyboard.type('1');
  await one.page.keyboard.press('Enter');
  assert.match((await shown(one.page)).verdict, startingWith(verdictSentence(true, passesWhy(1))));
  await one.page.close();
});

// A wrong number is selected, so that a new one replaces it; the arrows and Home step from
// the number field.
test('a wrong number, a retry, the arrows and Home, by keyboard alone', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&step=0');
  await page.keyboard.type('99');
  await page.keyboard.press('Enter');
  assert.match((await shown(page)).verdict, startingWith(verdictSentence(false, passesWhy(6))));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  await page.keyboard.type('6');
  await page.keyboard.press('Enter');
  let now = await shown(page);
  assert.match(now.verdict, rightLate(passesWhy(6)), 'the retry is 6, not 996');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'verdict');
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.match(now.question, comparedAsked(0, 7, 1, 2));
  await page.keyboard.press('x');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal((await shown(page)).step, 2);
  // From the number field of a question of exchanges, Home starts afresh.
  await page.keyboard.press('PageDown');
  await page.keyboard.press('ArrowRight');
  assert.match((await shown(page)).question, exchangesAskedOf(2));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  // Space, + and - are the field's there: nothing plays, nor changes speed.
  for (const key of [' ', '+', '-']) {
    await page.keyboard.press(key);
  }
  assert.deepEqual(
    await page.evaluate(() => [
      document.getElementById('speed').textContent,
      document.getElementById('play-word').textContent,
    ]),
    ['2 steps/s', 'Play'],
  );
  await page.keyboard.press('Home');
  now = await shown(page);
  assert.equal(now.step, 0);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  assert.equal(now.question, passesAsked);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a link with Predict and values opens on the first question about those values', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&values=5,1,4,2,8&step=0');
  await page.waitForFunction(
    (title) => document.getElementById('title').textContent === title,
    saidCount('page.title', 5),
  );
  let now = await shown(page);
  assert.equal(now.question, passesAsked);
  assert.equal(now.address, '#predict&values=5,1,4,2,8&step=0');
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.match(now.verdict, startingWith(verdictSentence(true, passesWhy(3))));
  assert.deepEqual(problems, []);
  await page.close();
});

// A question waiting goes, with its marks, when the page steps elsewhere; a step shows its
// own verdict, not a neighbour's.
test('stepping away from a question, ahead or back by more than one step', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&step=0');
  await page.keyboard.type('6');
  await page.keyboard.press('Enter');
  for (const key of ['ArrowRight', 'x', 'ArrowRight', 'k', 'ArrowRight']) {
    await page.keyboard.press(key);
  }
  let now = await shown(page);
  assert.deepEqual([now.step, now.asked], [2, [2, 3]]);
  await page.keyboard.press('PageUp');
  now = await shown(page);
  assert.deepEqual([now.step, now.question, now.asked], [0, '', []]);
  assert.match(
    now.verdict,
    startingWith(verdictSentence(true, passesWhy(6))),
    'step 0 shows its own verdict',
  );
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.deepEqual([now.step, now.asked], [2, [2, 3]]);
  await page.keyboard.press('End');
  now = await shown(page);
  assert.deepEqual([now.step, now.question, now.verdict, now.asked], [15, '', '', []]);
  assert.deepEqual(problems, []);
  await page.close();
});

// On a phone the question stands above the bars and the controls stick under them: each
// pair asked about is in view above the controls, outlined, before it is answered.
test('on a phone, the pair asked about is in view and outlined', async () => {
  for (const [width, height] of [
    [375, 667],
    [320, 568],
    [360, 740],
  ]) {
    const { page, problems } = await open([7, 2, 3, 8, 9, 1, 6, 4], '#predict&step=0', {
      viewport: { width, height },
    });
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    for (let k = 1; k <= 7; k += 1) {
      // the comparisons of pass 1
      await page.keyboard.press('ArrowRight');
      await page
        .waitForFunction(
          () => {
            const floor = document.querySelector('.controls').getBoundingClientRect().top;
            const asked = [...document.querySelectorAll('.bar.asked')];
            return (
              asked.length === 2 &&
              asked.every((bar) => {
                const box = bar.getBoundingClientRect();
                return box.top >= 0 && box.bottom <= floor + 0.5;
              })
            );
          },
          null,
          { timeout: 2000 },
        )
        .catch(() =>
          assert.fail(`${width}x${height}, question ${k}: the pair asked about is hidden`),
        );
      const outline = await page.evaluate(() =>
        [...document.querySelectorAll('.bar.asked .fill')].map(
          (fill) =>
            `${getComputedStyle(fill).outlineStyle} ${parseFloat(getComputedStyle(fill).outlineWidth) >= 2}`,
        ),
      );
      assert.deepEqual(
        outline,
        ['dotted true', 'dotted true'],
        `${width}x${height}, question ${k}`,
      );
      await page.keyboard.press(k % 2 === 0 ? 'x' : 'k');
    }
    assert.deepEqual(problems, []);
    await page.close();
  }
});

// Comparing the forms, Predict asks before the first step what each refinement saves on
// these values, and the lanes step on after.
test('comparing the forms, Predict asks what each refinement saves', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&compare&step=0');
  let now = await shown(page);
  assert.equal(now.question, said('page.question.earlyEndSaves'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  // The question and its field in view above the controls, the lanes below them or not.
  await page
    .waitForFunction(
      () =>
        ['question', 'answer-number'].every((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return (
            box.top >= 0 &&
            box.bottom <= document.querySelector('.controls').getBoundingClientRect().top
          );
        }),
      null,
      { timeout: 2000 },
    )
    .catch(() => assert.fail('the question asked is scrolled away for the lanes'));
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  assert.match(
    (await shown(page)).verdict,
    startingWith(
      verdictSentence(false, saidCount('page.why.earlyEndSaves', 0, said('page.why.noneToSkip'))),
    ),
  );
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  assert.match((await shown(page)).verdict, rightLate(saidCount('page.why.earlyEndSaves', 0, cut)));
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.equal(now.question, said('page.question.shorterPassesSave'));
  await page.keyboard.type('15');
  await page.keyboard.press('Enter');
  now = await shown(page);
  assert.match(
    now.verdict,
    startingWith(verdictSentence(true, saidCount('page.why.shorterPassesSave', 15))),
  );
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0], savings: [1, 2] }),
  );
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  now = await shown(page);
  assert.deepEqual([now.step, now.question], [2, ''], 'the lanes step on, unasked');
  assert.equal(
    await page.textContent('.lane p'),
    'textbook: comparisons 2 of 25, pass 1 of 5, exchanges 2 of 7',
  );
  assert.deepEqual(problems, []);
  await page.close();
});

// What the eye, a screen reader and find-in-page find on the page: its text as laid out
// (none of what is hidden), its accessibility tree, and window.find, the browser's own
// search.
function findable(page, texts) {
  return page.evaluate(async (wanted) => {
    const main = document.querySelector('main').innerText;
    const found = wanted.filter(
      (text) => main.includes(text) || window.find(text, true, false, true),
    );
    getSelection().removeAllRanges();
    return found;
  }, texts);
}

// The slider's own total, its maximum, is read out as its value's range.
async function inTree(page, texts) {
  const tree = await page.locator('body').ariaSnapshot();
  const [valueText, max] = await page.evaluate(() => [
    document.getElementById('step').getAttribute('aria-valuetext'),
    document.getElementById('step').max,
  ]);
  return texts.filter(
    (text) => tree.includes(text) || valueText.includes(text) || text === `of ${max}`,
  );
}

// Predict's leaks, one row for each kind of question in the view that asks it: what would
// give its answer (here, as the page words it) is nowhere to be found while it is open,
// and is back once it is answered.
const leaks = [
  {
    name: 'the passes',
    values: [7, 2, 3, 8, 9, 1],
    fragment: '#predict&step=0',
    keys: [],
    hidden: [said('pass.before', 6), counted(6, 'passes'), said('page.of', 0, 15), ofTotal(15)],
    answer: '6',
  },
  {
    name: 'the passes of values from the address',
    values: [7, 2, 3, 8, 9, 1],
    fragment: '#predict&values=5,1,4,2,8&step=0',
    keys: [],
    hidden: [said('pass.before', 3), counted(3, 'passes'), said('page.of', 0, 9), ofTotal(9)],
    answer: '3',
  },
  {
    name: 'the passes of one value',
    values: [5],
    fragment: '#predict&step=0',
    keys: [],
    hidden: [
      said('pass.of', 1, 1),
      said('end.comparesNothing', cut).split(cut)[0].trim(),
      `${counted(1, 'passes')},`,
    ],
    answer: '1',
  },
  // Pass 5 is the last that exchanges: its answer, 1, is every out-of-order pair left.
  {
    name: "the last pass's exchanges",
    values: [7, 2, 3, 8, 9, 1],
    fragment: '#predict&step=14',
    keys: ['ArrowRight'],
    hidden: ['out-of-order pairs left', said('page.of', 6, 7), 'most greater values'],
    answer: '1',
  },
  // A comparison's question names its pair; the step it asks about is not shown before.
  {
    name: 'a comparison',
    values: [7, 2, 3, 8, 9, 1],
    fragment: '#predict&step=0',
    keys: ['Digit6', 'Enter', 'ArrowRight'],
    hidden: [said('step.exchanged', 0, 7, 1, 2), 'comparisons 1 of'],
    answer: 'x',
  },
  {
    name: 'what the early end saves',
    values: [7, 2, 3, 8, 9, 1],
    fragment: '#predict&compare&step=0',
    keys: [],
    hidden: [ofTotal(25), ofTotal(30), ofTotal(15), said('pass.of', 1, 6), 'textbook: comparisons'],
    answer: '0',
  },
  {
    name: 'what the shorter passes save',
    values: [5, 1, 4, 2, 8],
    fragment: '#predict&compare&step=0',
    keys: ['Digit0', 'Enter', 'ArrowRight'],
    hidden: [
      ...[16, 12, 10, 9].map(ofTotal),
      said('pass.of', 1, 3),
      'both (this sort): comparisons',
    ],
    answer: '3',
  },
];

for (const leak of leaks) {
  test(`while Predict asks ${leak.name}, nothing on the page gives the answer`, async () => {
    for (const viewport of [
      { width: 360, height: 740 },
      { width: 1920, height: 1080 },
    ]) {
      const { page, problems } = await open(leak.values, leak.fragment, { viewport });
      for (const key of leak.keys) {
        await page.keyboard.press(key);
      }
      await page.waitForFunction(
        () =>
          document.getElementById('question').checkVisibility() &&
          document.getElementById('question').textContent !== '' &&
          document.getElementById('verdict').textContent === '',
      );
      const size = `${viewport.width}x${viewport.height}`;
      assert.notEqual((await shown(page)).question, '', size);
      assert.deepEqual(await findable(page, leak.hidden), [], `${size}: found while asked`);
      assert.deepEqual(await inTree(page, leak.hidden), [], `${size}: read while asked`);
      if (leak.answer === 'x') {
        await page.keyboard.press('x');
      } else {
        await page.keyboard.type(leak.answer);
        await page.keyboard.press('Enter');
      }
      assert.match((await shown(page)).verdict, rightStart, size);
      assert.deepEqual(
        await findable(page, leak.hidden),
        leak.hidden,
        `${size}: back once answered`,
      );
      assert.deepEqual(problems, []);
      await page.close();
    }
  });
}

// The accounting after a walk: right, wrong and skipped add up to the questions passed, in
// either view; a step seen in one view is not asked in the other; Home and a new address
// ask afresh, as a load does.
test('every question passed is counted once, in either view, and Home and the address start afresh', async () => {
  const values = [5, 1, 4, 2, 8]; // 12 questions of the sort's own, and 2 of what the refinements save
  const keys = async (page, list) => {
    for (const key of list) {
      await page.keyboard.press(key);
    }
  };
  let { page, problems } = await open(values, '#predict&step=0');
  // The passes answered; in the forms, their first question left and five steps taken: the
  // savings, comparisons 1 to 5 and pass 2's exchanges passed, unanswered.
  await keys(page, [
    'Digit3',
    'Enter',
    'c',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'ArrowRight',
    'c',
  ]);
  let now = await shown(page);
  assert.equal(now.step, 5);
  assert.equal(
    now.score,
    scoreSentence({ passes: [1, 1], exchanges: [0, 0], comparisons: [0, 0] }, 8),
  );
  await keys(page, ['ArrowLeft', 'ArrowLeft', 'ArrowRight', 'ArrowRight']);
  assert.deepEqual(
    [(await shown(page)).step, (await shown(page)).question],
    [5, ''],
    'steps seen in the forms are not asked',
  );
  await page.keyboard.press('ArrowRight');
  assert.match(
    (await shown(page)).question,
    comparedAsked(1, 4, 2, 2),
    'the first step not seen is',
  );
  assert.deepEqual(problems, []);
  await page.close();

  // The forms' end is past the sort's: what is skipped is at most every question there is.
  ({ page, problems } = await open(values, '#compare&step=0'));
  await keys(page, ['End', 'p']);
  now = await shown(page);
  assert.equal(now.step, 16);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 14),
  );
  assert.deepEqual(problems, []);
  await page.close();

  // The forms seen past step 0 with Predict off: their savings are not asked after, and the
  // forms shown again at step 0 stay there.
  ({ page, problems } = await open(values, '#compare&step=0'));
  await keys(page, ['ArrowRight', 'c', 'ArrowLeft', 'p', 'c']);
  now = await shown(page);
  assert.deepEqual(
    [now.step, now.question, now.score],
    [0, '', scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 4)],
  );
  // Home asks afresh, the savings first, with the lanes' totals withheld.
  await page.keyboard.press('Home');
  now = await shown(page);
  assert.equal(now.step, 0);
  assert.equal(now.question, said('page.question.earlyEndSaves'));
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  assert.deepEqual(await findable(page, ['of 16', 'of 9']), []);
  // Answered, the lanes say this sort's passes: back in the sort's own view they are not
  // asked, but the first comparison is.
  await keys(page, ['Digit1', 'Enter', 'ArrowRight', 'Digit3', 'Enter', 'c']);
  now = await shown(page);
  assert.equal(
    now.score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0], savings: [2, 2] }, 1),
  );
  assert.match((await shown(page)).question, comparedAsked(0, 5, 1, 1));

  await page.keyboard.press('x');
  // A new address asks as a load does: afresh, what is before its step skipped.
  await page.evaluate(() => {
    location.hash = '#predict&step=0';
  });
  await page.waitForFunction(
    (asked) => document.getElementById('question').textContent === asked,
    passesAsked,
  );
  assert.equal(
    (await shown(page)).score,
    scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }),
  );
  await page.evaluate(() => {
    location.hash = '#predict&step=3';
  });
  await page.waitForFunction(() => document.getElementById('step').value === '3');
  now = await shown(page);
  assert.deepEqual(
    [now.question, now.score],
    ['', scoreSentence({ passes: [0, 0], exchanges: [0, 0], comparisons: [0, 0] }, 4)],
  );
  await keys(page, ['ArrowLeft', 'ArrowRight']);
  assert.equal((await shown(page)).question, '', 'a step the address showed is not asked');
  assert.deepEqual(problems, []);
  await page.close();
});

// In the number field the keys that step keep their meaning: Page Up and Page Down move a
// pass, leaving the question unanswered.
test('Page Up and Page Down move a pass from the number field', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&step=5');
  await page.keyboard.press('ArrowRight');
  assert.match((await shown(page)).question, exchangesAskedOf(2));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  await page.keyboard.press('PageDown');
  assert.deepEqual([(await shown(page)).step, (await shown(page)).question], [9, '']);
  await page.keyboard.press('ArrowRight');
  assert.match((await shown(page)).question, exchangesAskedOf(3));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  await page.keyboard.press('PageUp');
  assert.equal((await shown(page)).step, 5);
  assert.deepEqual(problems, []);
  await page.close();
});

// A step that passes the question hides the field under the focus; a key pressed at once,
// before the browser renders again, is the page's, not the hidden field's.
test('a key pressed as the number field hides is the page’s', async () => {
  const { page, problems } = await open([7, 2, 3, 8, 9, 1], '#predict&step=5');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer-number');
  const pressedAtOnce = await page.evaluate(() => {
    const press = (key) =>
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    press('ArrowRight');
    press('c');
    return [document.activeElement.id, document.body.classList.contains('comparing')];
  });
  assert.deepEqual(pressedAtOnce, ['question', true]);
  assert.deepEqual(problems, []);
  await page.close();
});
