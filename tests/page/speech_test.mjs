// The page's speech under node:test: the module, started as the page starts it, says the
// program's sentences by name in the language asked for, and refuses what it cannot say.
// Usage: node tests/page/speech_test.mjs path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';

import { startModule } from '../../trace/page/script/loader.js';
import { sayAgain, speak, speechLanguage, startSpeech } from '../../trace/page/script/speech.js';

const [modulePath] = process.argv.slice(2);

test('before the module has started, speak says nothing and a language waits for it', async () => {
  assert.equal(speak('title', 6), null);
  assert.equal(speechLanguage('en'), null);
  startSpeech(await startModule(readFileSync(modulePath)));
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

test('a language it does not carry it refuses, and speaks as before', () => {
  for (const code of ['xx', '', 'EN', 'en\n', 'english']) {
    assert.equal(speechLanguage(code), 2, code);
    assert.equal(speak('title', 2), 'Bubble sort of 2 values', code);
  }
  assert.equal(speechLanguage('en'), 0);
});

test('sayAgain says again what speak made, and leaves any other text as it is', () => {
  const said = speak('title', 3);
  assert.equal(sayAgain(said), 'Bubble sort of 3 values');
  assert.equal(sayAgain('words of its own'), 'words of its own');
});
