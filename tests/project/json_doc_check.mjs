// docs/json.md held to the program: each example is what the command above it writes,
// character for character; every key that --json writes, over inputs that reach every
// part of the document, is named in the table, and every key the table names is written;
// and the count from which a reader of doubles misreads a figure is the one it names.
// And bubble_trace(1)'s entry of --json says what --json and --json --summary hold.
// Usage: node tests/project/json_doc_check.mjs path/to/bubble_trace SOURCE_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { randomFrom, runTrace } from '../support/trace_tools.mjs';

const [program, source] = process.argv.slice(2);
const doc = readFileSync(join(source, 'docs', 'json.md'), 'utf8');

// The examples: an sh block of one command of the program, then a json block of its output.
function examples() {
  const found = [...doc.matchAll(/```sh\n([^\n]*)\n```\n```json\n(.*?)```/gs)];
  return found.map(([, command, output]) => ({ command, output }));
}

// The two documents' parts of docs/json.md: the trace's, and from its heading on, the moves'.
const movesHeading = '\n## The moves as JSON\n';
const parts = { trace: doc.split(movesHeading)[0], moves: doc.split(movesHeading)[1] ?? '' };

// The keys that the first column of the table of a part names, as paths without their []:
// a name that starts with a dot is a sibling of the name before it (`passes[].pass`, `.bound`).
function tableKeys(part) {
  const keys = new Set();
  for (const line of parts[part].split('\n')) {
    const cells = line.match(/^\| ([^|]*) \|/);
    if (cells === null) {
      continue;
    }
    let previous = null;
    for (const [, name] of cells[1].matchAll(/`([^`]+)`/g)) {
      const path = name.startsWith('.')
        ? `${previous.slice(0, previous.lastIndexOf('.'))}${name}`
        : name;
      keys.add(path.replaceAll('[]', ''));
      previous = path;
    }
  }
  return keys;
}

// addKeys adds to paths the path of every key of value, the elements of an array at the
// array's own path; parents, the paths that hold an object somewhere.
function addKeys(value, path, paths, parents) {
  if (Array.isArray(value)) {
    value.forEach((element) => addKeys(element, path, paths, parents));
  } else if (value !== null && typeof value === 'object') {
    if (path !== '') {
      parents.add(path);
    }
    for (const [key, inner] of Object.entries(value)) {
      const inside = path === '' ? key : `${path}.${key}`;
      paths.add(inside);
      addKeys(inner, inside, paths, parents);
    }
  }
}

test('each example of docs/json.md is what its command writes', () => {
  const found = examples();
  assert.ok(
    found.length >= 2,
    `docs/json.md shows ${found.length} examples, not the --json and --json --summary ones`,
  );
  for (const { command, output } of found) {
    const args = command.match(/^build\/default\/bubble_trace (.*)$/);
    assert.notEqual(
      args,
      null,
      `the example's command is not one of build/default/bubble_trace: ${command}`,
    );
    assert.equal(output, runTrace(program, args[1].split(/ +/)), `the output of ${command}`);
  }
});

test('the table of docs/json.md names every key the program writes, and no other', () => {
  const random = randomFrom(32);
  const inputs = [
    [],
    [5],
    [5, 1, 4, 2, 8],
    Array.from({ length: 200 }, () => Math.floor(random() * 1e9) - 5e8),
  ];
  const paths = new Set();
  const parents = new Set();
  for (const values of inputs) {
    for (const options of [['--json'], ['--json', '--summary']]) {
      addKeys(
        JSON.parse(runTrace(program, [...options, '--', ...values.map(String)])),
        '',
        paths,
        parents,
      );
    }
  }
  // Beyond the record's 200 values the forms are worked out rather than sorted.
  const many = Array.from({ length: 201 }, (_, i) => String(201 - i)).join(' ');
  addKeys(JSON.parse(runTrace(program, ['--json', '--summary'], many)), '', paths, parents);

  const named = tableKeys('trace');
  // A key that holds an object is named by the rows of the keys inside it.
  const unnamed = [...paths].filter(
    (path) =>
      !named.has(path) &&
      !(parents.has(path) && [...named].some((key) => key.startsWith(`${path}.`))),
  );
  assert.deepEqual(unnamed, [], 'keys the program writes that the table does not name');
  assert.deepEqual(
    [...named].filter((key) => !paths.has(key)),
    [],
    'keys the table names that the program never writes',
  );
  assert.ok(
    named.has('forms.form') && named.has('forms.passes.exchanged'),
    'the table read is the right one',
  );
});

test('the table of the moves names every key that --moves --json writes, and no other', () => {
  const paths = new Set();
  const runs = [
    ['s'],
    ['x0,k0,x1,k2,k3,x4,s', '7', '2', '3', '8', '9', '1'],
    ['x0 u', '2', '1'],
    ['--form', 'textbook', '--fix', 'k0 e', '3', '1'],
  ];
  for (const run of runs) {
    const options =
      run[0] === '--form' ? [...run.slice(0, 3), '--moves', ...run.slice(3)] : ['--moves', ...run];
    addKeys(JSON.parse(runTrace(program, ['--json', ...options])), '', paths, new Set());
  }
  const named = tableKeys('moves');
  assert.deepEqual(
    [...paths].filter((path) => !named.has(path)),
    [],
    'keys --moves writes that its table does not name',
  );
  assert.deepEqual(
    [...named].filter((key) => !paths.has(key)),
    [],
    'keys its table names that --moves never writes',
  );
  assert.ok(named.has('moves.expected'), 'the table read is the right one');
});

test('docs/json.md names the first count of which a reader of doubles misreads a figure', () => {
  // The figures that grow fastest are the comparisons of the textbook form, (count - 1)^2 on
  // any input, and of the early end alone, at most count (count - 1), which is always even.
  for (const count of [2, 7, 201, 5000]) {
    const sorted = Array.from({ length: count }, (_, i) => String(i)).join(' ');
    const summary = runTrace(program, ['--json', '--summary'], sorted);
    const textbook = summary.match(/"form": "textbook".*?"comparisons": (\d+)/)[1];
    assert.equal(
      BigInt(textbook),
      BigInt(count - 1) ** 2n,
      `the textbook form's comparisons of ${count} values`,
    );
  }
  // Above 2^53 a double holds only some integers: the first count whose (count - 1)^2 it
  // does not hold, searched from a count whose figure it holds, below the square root of 2^53.
  const held = (n) => BigInt(Number((n - 1n) ** 2n)) === (n - 1n) ** 2n;
  let count = 94906000n;
  assert.ok(held(count));
  while (held(count)) {
    count += 1n;
  }
  const prose = doc.replace(/\s+/g, ' ');
  const figure = count.toLocaleString('en-US');
  assert.match(
    prose,
    new RegExp(`from ${figure} values`),
    `docs/json.md does not name ${figure} values`,
  );
  const square = ((count - 1n) ** 2n).toLocaleString('en-US');
  assert.ok(
    prose.includes(`(${(count - 1n).toLocaleString('en-US')}² = ${square})`),
    `nor ${square}`,
  );
});

test("bubble_trace(1)'s --json says what each of the two documents holds", () => {
  const page = readFileSync(join(source, 'man', 'bubble_trace.1'), 'utf8');
  const entry = page
    .match(/^\.B \\-\\-json\n(.*?)\n\.TP/ms)[1]
    .replace(/\\-/g, '-')
    .replace(/\s+/g, ' ');
  const [whole, summary] = entry.split('--summary');
  assert.notEqual(summary, undefined, 'the entry of --json has no part on --summary');
  // The words that say each key the documents begin with; format, the reader's version, is
  // the one a user of the manual need not be told.
  const words = {
    count: 'the count',
    input: 'the input',
    passes: 'every pass',
    predicted: 'the predictions',
    forms: 'the four forms',
    totals: 'the totals',
  };
  for (const [part, options] of [
    [whole, ['--json', '5', '1', '4']],
    [summary, ['--json', '--summary', '5', '1', '4']],
  ]) {
    const keys = Object.keys(JSON.parse(runTrace(program, options))).filter(
      (key) => key !== 'format',
    );
    for (const key of keys) {
      assert.ok(
        key in words,
        `${options.join(' ')} writes ${key}, which this test has no words for`,
      );
      assert.ok(
        part.includes(words[key]),
        `bubble_trace(1) does not say ${options.join(' ')} holds ${words[key]}`,
      );
    }
    for (const key of Object.keys(words).filter((k) => !keys.includes(k))) {
      assert.ok(
        !part.includes(words[key]),
        `bubble_trace(1) says ${options.join(' ')} holds ${words[key]}`,
      );
    }
  }
});
