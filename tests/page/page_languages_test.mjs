// The page's words in Spanish and Polish in a real browser, each made by the program's core
// through the page's module: after the reader picks another language, every message on
// screen is said again in it (a link's problem, a value's, a count's, the step), and every
// text the live region announces over a sort, in each language, ends with its stop.
// Usage: node tests/page/page_languages_test.mjs path/to/bubble_trace
// Exits with 77 (skipped) without playwright-core or chromium, except in CI.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, startBrowserTest } from '../support/trace_tools.mjs';

const program = process.argv[2];
const { browser, work } = await startBrowserTest(
  'node tests/page/page_languages_test.mjs path/to/bubble_trace',
  program,
);

// What each message on screen says in each language: its element, then Spanish and Polish.
const messages = [
  [
    'link-problem',
    "Parte del enlace de esta página no se ha podido leer ('x=1'); la página muestra lo que ha podido leer.",
    "Części odnośnika do tej strony nie udało się odczytać ('x=1'); strona pokazuje to, co udało się odczytać.",
  ],
  [
    'count-note',
    'La cantidad 300 es mayor que 200, así que se han creado 200 valores.',
    'Liczba 300 jest większa niż 200, więc utworzono 200 wartości.',
  ],
  [
    'values-error',
    "línea 1, columna 3: 'x' no es un valor (un valor es un signo opcional y dígitos)",
    "wiersz 1, kolumna 3: 'x' nie jest wartością (wartość to opcjonalny znak i cyfry)",
  ],
  [
    'step-text',
    'la entrada, antes de ninguna comparación',
    'dane wejściowe, przed pierwszym porównaniem',
  ],
];

const shownMessages = (page) =>
  page.evaluate(
    (ids) => ids.map((id) => document.getElementById(id).textContent),
    messages.map(([id]) => id),
  );

test('after the language changes, every message on screen is in the new one', async () => {
  for (const [first, then] of [
    ['es', 'pl'],
    ['pl', 'es'],
  ]) {
    const column = (language) => (language === 'es' ? 1 : 2);
    const { page, problems } = await openPage(
      browser,
      program,
      work,
      [3, 1, 2],
      `#lang=${first}&x=1`,
    );
    await page.waitForSelector('body[data-ready]', { state: 'attached' });
    // A count the presets cannot use, then values that cannot be sorted: three messages.
    await page.fill('#random-count', '300');
    await page.click('#preset-sorted');
    await page.fill('#values-input', '3 x');
    await page.press('#values-input', 'Enter');
    await page.waitForFunction(() => document.getElementById('values-error').textContent !== '');
    assert.deepEqual(
      await shownMessages(page),
      messages.map((row) => row[column(first)]),
      first,
    );
    await page.selectOption('#language', then);
    assert.deepEqual(
      await shownMessages(page),
      messages.map((row) => row[column(then)]),
      `${first}, then ${then}`,
    );
    assert.deepEqual(problems, []);
    await page.close();
  }
});

// Texts the live region announced, each once, in the order announced.
async function announced(page, keys) {
  const texts = [];
  for (const key of keys) {
    await page.keyboard.press(key);
    const text = await page.textContent('#announce');
    if (text !== '' && texts.at(-1) !== text) {
      texts.push(text);
    }
  }
  return texts;
}

test('every text the live region announces over a sort ends with its stop', async () => {
  for (const language of ['en', 'es', 'pl']) {
    const { page, problems } = await openPage(
      browser,
      program,
      work,
      [3, 1, 2],
      `#lang=${language}`,
    );
    await page.waitForSelector('body[data-ready]', { state: 'attached' });
    const texts = await announced(page, [
      'ArrowRight',
      'ArrowRight',
      'ArrowRight',
      'Home',
      'PageDown',
      'End',
      'c',
      'ArrowLeft',
      'c',
      'Home',
      'p',
      'p',
    ]);
    assert.ok(texts.length >= 6, `${language}: ${texts.join(' | ')}`);
    for (const text of texts) {
      assert.match(text, /[.!?]$/, `${language}: ${text}`);
      // Two sentences are never run together, a word then a capital with no stop between
      // (a key's name aside: Enter, Intro).
      assert.doesNotMatch(text, /\p{Ll} (?!Enter|Intro)\p{Lu}\p{Ll}/u, `${language}: ${text}`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  }
});
