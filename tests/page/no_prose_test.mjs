// The page's script composes no sentence, under node:test: every sentence it shows or says
// is made by the program's core, through the page's module (words.js asks for each by
// name), so that the page says what the report and the player say, from one catalog. Read
// as the parser reads them, its modules hold no string of prose, join no values into a
// clause, and choose no plural; and the catalogs hold no entry of the page's own that the
// C++ says already.
// Usage: node --test tests/page/no_prose_test.mjs
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';

import * as espree from 'espree';

const scripts = new URL('../../trace/page/script/', import.meta.url);
const catalogs = new URL('../../po/', import.meta.url);

// The modules that still say words of the catalog themselves, and by which calls: the
// markup's words and Play's (labels, not sentences), and the sort-it-yourself
// mode's, whose sentences have not yet moved to the core.
const sayers = {
  'catalog.js': ['say', 'sayIn', 'sayCount'],
  'language.js': ['say', 'sayIn'],
  'controls.js': ['sayIn'],
  'yourself_view.js': ['sayIn'],
  'yourself_words.js': ['say', 'sayIn', 'sayCount'],
};

// Strings that read as words but are none of the page's prose, each with its module: class
// names, the sort's lines that the code pane finds by their text, and the names and values
// of the learning platform's data (SCORM 1.2's).
const notProse = {
  'platform.js': [
    'cmi.core.lesson_status',
    'core.lesson_status',
    'core.score.raw',
    'core.score.min',
    'core.score.max',
    'not attempted',
  ],
  'code_pane.js': ['line comment', 'if (less(next, larger))'],
  'lanes.js': ['lane lane-'],
};

// Texts that join values with a blank or a stop but are no clause, each with its module: the
// lanes' picture (a path, the view box), a question's key, the module's request of the moves;
// and the sort-it-yourself mode's sentences, which have not yet moved to the core.
const notJoins = {
  'lanes.js': ['M| |h|V|h|z', '0 -100 | |'],
  // The module's request for a lesson's results, a line a part.
  'lesson_state.js': ['|--\n|\n|'],
  'predict.js': ['|:|'],
  'yourself_state.js': ['| |\n|\n|', '|. |.'],
  'yourself_words.js': ['| |'],
  // A page without its module says the sort's end after the last step, as the core does.
  'written.js': ['| |'],
};

// A text is prose where two words stand apart by a blank or a stop; a selector (#id ...,
// .class ...) is none.
const prose = (text) =>
  /\p{L}{2,}[ ,;:.]+\p{L}{2,}/u.test(text) && !/^[#.][\w-]+[\w\s#.:()[\]="-]*$/.test(text);

const sayerNames = new Set(['say', 'sayIn', 'sayCount']);

// findings is what in source, the module named file, composes a sentence: each a line.
function findings(file, source) {
  const found = [];
  const allowed = new Set(sayers[file] ?? []);
  const walk = (node, inSaying) => {
    if (node === null || typeof node !== 'object' || typeof node.type !== 'string') {
      return;
    }
    if (
      node.type === 'ImportDeclaration' ||
      (node.type === 'NewExpression' && node.callee.name === 'Error') ||
      (node.type === 'CallExpression' && node.callee.object?.name === 'console')
    ) {
      return; // a module's name, or a message for the page's developer
    }
    let saying = inSaying;
    if (node.type === 'CallExpression' && sayerNames.has(node.callee.name)) {
      if (!allowed.has(node.callee.name)) {
        found.push(`${file}:${node.loc.start.line}: ${node.callee.name} says a sentence`);
      }
      saying = true;
    }
    const text =
      node.type === 'Literal' && typeof node.value === 'string'
        ? node.value
        : node.type === 'TemplateElement'
          ? node.value.cooked
          : null;
    if (text !== null && !saying && prose(text) && !(notProse[file] ?? []).includes(text)) {
      found.push(`${file}:${node.loc.start.line}: prose ${JSON.stringify(text)}`);
    }
    if (node.type === 'TemplateLiteral' && node.expressions.length > 1) {
      const between = node.quasis.slice(1, -1).map((q) => q.value.cooked);
      const joined = node.quasis.map((q) => q.value.cooked).join('|');
      if (
        between.some((t) => /^[\s.,;:!?]+$/.test(t)) &&
        !(notJoins[file] ?? []).includes(joined)
      ) {
        found.push(`${file}:${node.loc.start.line}: joins ${JSON.stringify(joined)}`);
      }
    }
    for (const value of Object.values(node)) {
      for (const child of Array.isArray(value) ? value : [value]) {
        if (child !== node.loc) {
          walk(child, saying);
        }
      }
    }
  };
  walk(espree.parse(source, { ecmaVersion: 2022, sourceType: 'module', loc: true }), false);
  return found;
}

test('no module of the page composes a sentence, joins clauses or chooses a plural', () => {
  const files = readdirSync(scripts).filter((file) => file.endsWith('.js'));
  assert.ok(files.includes('words.js') && files.length > 20, files.join(' '));
  const found = files.flatMap((file) =>
    findings(file, readFileSync(new URL(file, scripts), 'utf8')),
  );
  assert.deepEqual(found, []);
});

test('a sentence planted in a module is found, however it is composed', () => {
  const planted = [
    ['export const w = (n) => `${n} values were sorted`;', 'prose'],
    ['export const w = (a, b) => `${a}; ${b}`;', 'joins'],
    ['export const w = (a, b) => `${a} ${b}`;', 'joins'],
    ["export const w = () => 'Sorted: nothing';", 'prose'],
    [
      "import { sayIn } from './catalog.js';\nexport const w = () => sayIn('page', 'x');",
      'sayIn says',
    ],
    [
      "import { sayCount } from './catalog.js';\nexport const w = (n) => sayCount('a', 'b', n);",
      'sayCount says',
    ],
  ];
  for (const [source, what] of planted) {
    const found = findings('words.js', source);
    assert.equal(found.length, 1, source);
    assert.match(found[0], new RegExp(`^words\\.js:\\d+: ${what}`), source);
  }
  // What is no sentence passes: a selector, a module's name, a developer's message.
  const clean = [
    "document.querySelector('#forms-table th:nth-child(1)');",
    "import { speak } from './speech.js';",
    "throw new Error('the page cannot start: no module');",
    'export const f = (a, b) => `${a}${b}`;',
  ];
  for (const source of clean) {
    assert.deepEqual(findings('words.js', source), [], source);
  }
});

// entries is each entry of the catalog text as its context and sentence.
function entries(text) {
  const found = [];
  for (const block of text.split(/\n\n+/)) {
    const field = (name) => {
      const m = new RegExp(`^${name} ((?:"(?:[^"\\\\]|\\\\.)*"\\n?)+)`, 'm').exec(`${block}\n`);
      return m === null
        ? null
        : [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((part) => part[1]).join('');
    };
    const sentence = field('msgid');
    if (sentence !== null && sentence !== '' && !block.startsWith('#~')) {
      found.push({ context: field('msgctxt') ?? '', sentence });
    }
  }
  return found;
}

// twice is each sentence that catalog text holds for the page alone (msgctxt "page") and
// for the C++ too: one of them should go.
function twice(text) {
  const all = entries(text);
  const plain = new Set(all.filter((e) => e.context === '').map((e) => e.sentence));
  return all.filter((e) => e.context === 'page' && plain.has(e.sentence)).map((e) => e.sentence);
}

test('no catalog holds a sentence of the page alone that the C++ says too', () => {
  const languages = readFileSync(new URL('LINGUAS', catalogs), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'));
  assert.ok(languages.length >= 2, languages.join(' '));
  for (const language of languages) {
    const text = readFileSync(new URL(`${language}.po`, catalogs), 'utf8');
    assert.ok(entries(text).length > 200, language);
    assert.deepEqual(twice(text), [], language);
  }
  // A planted twin is found.
  const planted =
    'msgid "pass %1$s of %2$s"\nmsgstr "a"\n\nmsgctxt "page"\nmsgid "pass %1$s of %2$s"\nmsgstr "b"\n\n' +
    'msgctxt "page"\nmsgid "only the page"\nmsgstr "c"\n';
  assert.deepEqual(twice(planted), ['pass %1$s of %2$s']);
});
