// The page's speech under node:test: the module, started as the page starts it, says the
// program's sentences by name in the language asked for, from the catalogs it carries, as
// the tables of sentences have them (tests/core/catalog_LL.json), plurals included; and it
// refuses a language it does not carry, and what it cannot say.
// Usage: node tests/page/speech_test.mjs path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';

import { startModule } from '../../trace/page/script/loader.js';
import { sayAgain, speak, speechLanguage, startSpeech } from '../../trace/page/script/speech.js';

const [modulePath] = process.argv.slice(2);

// titles is the cases of the page's title in the table of language's sentences.
const titles = (language) =>
  JSON.parse(readFileSync(new URL(`../core/catalog_${language}.json`, import.meta.url)))
    .cases.filter((c) => c.sentence === 'Bubble sort of %1$s value')
    .map((c) => [c.count, c.says]);

test('before the module has started, speak says nothing and a language waits for it', async () => {
  assert.equal(speak('title', 6), null);
  assert.equal(sayAgain('words'), 'words');
  assert.equal(speechLanguage('es'), null);
  startSpeech(await startModule(readFileSync(modulePath)));
  const [[count, spanish]] = titles('es');
  assert.equal(speak('title', count), spanish);
});

test('the module says a sentence by its name, its arguments as text', () => {
  assert.equal(speechLanguage('en'), 0);
  const cases = [
    [['title', 1], 'Bubble sort of 1 value'],
    [['title', 6], 'Bubble sort of 6 values'],
    [['title', '0'], 'Bubble sort of 0 values'],
  ];
  for (const [[name, ...args], words] of cases) {
    assert.equal(speak(name, ...args), words, `${name} ${args}`);
  }
});

test('a name it has no sentence of, or arguments it cannot take, it refuses in one line', async () => {
  const module = await startModule(readFileSync(modulePath));
  const cases = [
    ['no such', 'no sentence is named "no such"'],
    ['', 'no sentence is named ""'],
    ['title', 'title takes one argument, the count of values'],
    ['title\n', 'title takes one argument, the count of values'],
    ['title\n6\n7', 'title takes one argument, the count of values'],
    ['title\n6 values', 'title takes one argument, the count of values'],
    ['title\n-1', 'title takes one argument, the count of values'],
    ['title\n99999999999999999999', 'title takes one argument, the count of values'],
  ];
  for (const [asked, message] of cases) {
    const { status, output } = module.speakWords(asked);
    assert.equal(status, 2, asked);
    assert.equal(output, message, asked);
    assert.doesNotMatch(output, /\n/);
  }
  assert.throws(() => speak('no such'), /no sentence is named "no such"/);
  // A refusal is forgotten by the next sentence asked for.
  assert.equal(module.speakWords('title\n2').output, 'Bubble sort of 2 values');
});

test('it speaks each language it carries, with its plurals, and English again', () => {
  for (const language of ['es', 'pl', 'en']) {
    assert.equal(speechLanguage(language), 0, language);
    const cases = titles(language);
    assert.ok(cases.length >= 6, language);
    for (const [count, words] of cases) {
      assert.equal(speak('title', count), words, `${language} ${count}`);
    }
  }
});

test('a language it does not carry it refuses, and speaks the one it spoke', () => {
  const [[count, polish]] = titles('pl');
  for (const code of ['xx', '', 'EN', 'es\n', 'pl_PL', 'english']) {
    assert.equal(speechLanguage('pl'), 0);
    assert.equal(speechLanguage(code), 2, code);
    assert.equal(speak('title', count), polish, code);
  }
  assert.equal(speechLanguage('en'), 0);
});

test('sayAgain says what speak made again in the language now spoken, any other text as it is', () => {
  const [[count, spanish]] = titles('es');
  const english = speak('title', count);
  assert.equal(speechLanguage('es'), 0);
  assert.equal(sayAgain(english), spanish);
  assert.equal(speechLanguage('en'), 0);
  assert.equal(sayAgain(sayAgain(english)), english);
  assert.equal(sayAgain('words of its own'), 'words of its own');
});
