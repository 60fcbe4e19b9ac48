// The page's own sort, the WebAssembly module built from bubble_trace's sources, run in
// Node: for the same values its record is the one bubble_trace embeds in its page, byte for
// byte, and holds the --json of the same values, and for bad
// values its message is the program's (whose position names standard input). A learner's
// moves it judges as bubble_trace --moves --json does, and says where the sort stands; a
// bad request it refuses with the program's message. A lesson's work it gives as a results
// code, a score and a summary. It imports nothing and exports only what the page calls.
// Usage: node tests/wasm/trace_module_check.mjs path/to/bubble_trace path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test, { after } from 'node:test';

import { startModule } from '../../trace/page/script/loader.js';
import { formPasses, unpackPasses } from '../../trace/page/script/replay.js';
import { embeddedRecord, randomFrom, runTrace } from '../support/trace_tools.mjs';

const [program, modulePath] = process.argv.slice(2);
const bytes = readFileSync(modulePath);
const compiled = new WebAssembly.Module(bytes);
// The page's own loader: the module's answer for text, its status and the trace or the
// message. The text goes in as the bytes that standard input would carry.
const sort = await startModule(bytes);
const sortInModule = (text) => sort(Buffer.from(text, 'latin1'));
const work = mkdtempSync(join(tmpdir(), 'trace-module-'));
after(() => rmSync(work, { recursive: true, force: true }));

test('it imports nothing and exports only what the page calls', () => {
  assert.deepEqual(WebAssembly.Module.imports(compiled), []);
  assert.deepEqual(
    WebAssembly.Module.exports(compiled)
      .map((e) => e.name)
      .sort(),
    [
      '_initialize',
      'judgeMoves',
      'lessonResults',
      'memory',
      'speakWords',
      'traceInput',
      'traceOutput',
      'traceOutputLength',
      'traceValues',
      'useLanguage',
    ],
  );
});

test("its record is the page's, byte for byte, and says what bubble_trace --json says", () => {
  const random = randomFrom(17);
  const inputs = [
    [7, 2, 3, 8, 9, 1],
    [],
    [5],
    [2, 1],
    [3, 3, 1, 3, 3],
    [-2147483648, 2147483647, 0, -1, 1, -2147483648, 2147483647],
  ];
  for (const length of [10, 64, 65, 199, 200]) {
    inputs.push(Array.from({ length }, () => Math.floor(random() * 2 ** 32) - 2 ** 31));
    inputs.push(Array.from({ length }, () => Math.floor(random() * 5)));
  }
  for (const values of inputs) {
    const expected = embeddedRecord(program, work, values);
    const json = JSON.parse(runTrace(program, ['--json', '--', ...values.map(String)]));
    // As a user types them: commas, signs and blanks of every kind.
    const typed = values
      .map((v, i) => (v >= 0 && i % 3 === 0 ? `+${v}` : String(v)))
      .join([' ', ',', '\t', '\n', ' , ', '\r\n'][values.length % 6]);
    const { status, output } = sortInModule(typed);
    assert.equal(status, 0, `${values.length} values: ${output.slice(0, 200)}`);
    assert.equal(output, expected, `${values.length} values`);
    const record = JSON.parse(output);
    assert.deepEqual(
      unpackPasses(record.packedPasses).map((pass) => pass.exchanged),
      json.passes.map((pass) => pass.comparisons.map((c) => c[4])),
      `${values.length} values`,
    );
    assert.deepEqual(
      record.forms.map((form) => formPasses(record, form).map((pass) => pass.exchanged)),
      json.forms.map((form) =>
        form.passes.map((pass) => [...pass.exchanged].map((flag) => flag === '1')),
      ),
    );
  }
});

test("its message for bad values is the program's", () => {
  const bad = [
    'x',
    '5 1,2,3x',
    '2147483648',
    '-2147483649',
    '1 \0 2',
    '\xff\xfe',
    '1\n2 3 four',
    '1\r\n99999999999',
    '--',
    '+',
    '7 -',
    `7 ${'1'.repeat(100000)}`,
    '\x1b[2J',
  ];
  for (const text of bad) {
    const ran = spawnSync(program, [], { input: Buffer.from(text, 'latin1'), encoding: 'utf8' });
    assert.equal(ran.status, 2, JSON.stringify(text));
    const said = ran.stderr
      .replace(/^bubble_trace: /, '')
      .replace(' of standard input', '')
      .trimEnd();
    const { status, output } = sortInModule(text);
    assert.equal(status, 2, JSON.stringify(text));
    assert.equal(output, said, JSON.stringify(text));
  }
  const { status, output } = sortInModule('1 '.repeat(201));
  assert.equal(status, 2);
  assert.equal(output, 'the page shows every pass of at most 200 values, and the input has 201');
  assert.equal(sortInModule('1 '.repeat(200)).status, 0);
});

// judged is the module's answer to a request for moves on values, against form, fixed or
// as made.
const judged = (form, fix, moves, values) =>
  sort.judge(`${form} ${fix ? 'fix' : 'made'}\n${moves}\n${values.join(' ')}`);

test('it judges moves as bubble_trace --moves --json does, and says where the sort stands', () => {
  const worked = [7, 2, 3, 8, 9, 1];
  const cases = [
    ['both', true, 'x0 k1 k2 x3 x4 e', worked],
    ['both', false, 'x0 k1 k2 x3 x4 e', worked],
    ['textbook', true, 'x0 x1 k2 k3 x4 e k0 k1', worked],
    ['earlyEnd', false, 'x0,x0 x0', worked],
    ['shorterPasses', true, 'x0 k1', [3, -2147483648, 2147483647]],
    ['both', true, 'k0 s', [1, 2]],
    // Moves taken back with u, and a wrong s under fix that ends nothing.
    ['both', true, 'k0 u x0 x1 u x1 e u e k0 s', [3, 1, 2]],
    ['earlyEnd', false, 'x0 e u e u e x0 e s', [2, 1]],
    ['both', true, 'x0 s s', [2, 1]],
  ];
  for (const [form, fix, moves, values] of cases) {
    const { status, output } = judged(form, fix, moves, values);
    assert.equal(status, 0, output);
    const page = JSON.parse(output);
    const options = ['--moves', moves, '--form', form, '--json', ...(fix ? ['--fix'] : [])];
    const program_ = JSON.parse(runTrace(program, [...options, '--', ...values.map(String)]));
    for (const [field, value] of Object.entries(program_)) {
      assert.deepEqual(page[field], value, `${form} ${moves}: ${field}`);
    }
    assert.equal(page.before.length, page.made, `${form} ${moves}`);
  }
  // The worked example with two wrong moves, fixed: the form's moves made for them.
  const page = JSON.parse(judged('both', true, 'x0 k1 k2 x3 x4 e', worked).output);
  assert.deepEqual(page.state, {
    values: [2, 3, 7, 8, 1, 9],
    pass: 2,
    lastPair: null,
    passExchanged: false,
    lastExchanged: false,
  });
  assert.equal(page.next, 'k0');
  assert.equal(
    page.replay,
    "bubble_trace --fix --form both --moves 'x0 k1 k2 x3 x4 e' 7 2 3 8 9 1",
  );
  assert.deepEqual(page.before[1], { pass: 1, pair: [7, 3] });
  // As made, the wrong moves stand, and the diagnosis names the move that tells.
  const made = JSON.parse(judged('both', false, 'x0 x1', [1, 2, 3]).output);
  assert.equal(made.diagnosis, 'descending');
  assert.deepEqual(
    [made.telling.index, made.telling.rule, made.telling.form, made.telling.clause],
    [0, 'x0', 'k0', 'exchangedInOrder'],
  );
  assert.deepEqual(made.state.values, [2, 3, 1]);
  // A u takes its move back: judged still, marked, counted, and kept in the teacher's line.
  const undone = JSON.parse(judged('both', false, 'x0 x1 u', [3, 1, 2]).output);
  assert.deepEqual(
    undone.moves.map((move) => move.takenBack),
    [false, true],
  );
  assert.equal(undone.takenBack, 1);
  assert.deepEqual(undone.state.values, [1, 3, 2]);
  assert.equal(undone.replay, "bubble_trace --form both --moves 'x0 x1 u' 3 1 2");
  // Before any move, and on no values at all.
  for (const request of ['textbook made\n\n4 3', 'both fix', 'both fix\n']) {
    const start = JSON.parse(sort.judge(request).output);
    assert.equal(start.made, 0, request);
    assert.equal(start.replay, null, request);
  }
});

test("it refuses a bad request with the program's message, whatever the request holds", () => {
  const refused = [
    ['both', true, 'q', [1, 2]],
    ['both', true, 'x1', [1, 2]],
    ['both', false, 's x0', [1, 2]],
    ['both', true, 'x0 k1 e x0 k1 e x0 e s', [3, 2, 1]],
    ['both', true, `x0 ${'9'.repeat(30)}`, [1, 2]],
    ['both', false, 'x0 u u', [2, 1]],
    ['both', true, 'x0 e s u', [2, 1]],
  ];
  for (const [form, fix, moves, values] of refused) {
    const options = ['--moves', moves, '--form', form, ...(fix ? ['--fix'] : [])];
    const ran = spawnSync(program, [...options, '--', ...values.map(String)], { encoding: 'utf8' });
    assert.equal(ran.status, 2, moves);
    const { status, output } = judged(form, fix, moves, values);
    assert.equal(status, 2, moves);
    assert.equal(output, ran.stderr.replace(/^bubble_trace: /, '').trimEnd(), moves);
  }
  const hostile = [
    '',
    '\n\n',
    'both',
    'Both fix\n\n1',
    'both fixed\n\n1',
    'both fix\n\n1 two',
    `both fix\n\n${'1 '.repeat(201)}`,
    'both fix\n\0x0\n1 2',
    '\xff\xfe\n\xff\n\xff',
  ];
  for (const request of hostile) {
    const { status, output } = sort.judge(Buffer.from(request, 'latin1'));
    assert.equal(status, 2, JSON.stringify(request));
    assert.match(output, /^[\x20-\x7e]+$/, JSON.stringify(request));
  }
  // The module is left as it was: it sorts and judges after them as before.
  assert.equal(judged('both', true, 'x0', [2, 1]).status, 0);
  assert.equal(sortInModule('2 1').status, 0);
});

// lessonResults is the module's answer to a request for a lesson's results: its status and
// its lines.
const lessonResults = (() => {
  const { exports } = new WebAssembly.Instance(compiled, {});
  exports._initialize();
  return (request) => {
    const input = Buffer.from(request, 'latin1');
    const at = exports.traceInput(input.length);
    new Uint8Array(exports.memory.buffer, at, input.length).set(input);
    const status = exports.lessonResults();
    const output = Buffer.from(
      new Uint8Array(exports.memory.buffer, exports.traceOutput(), exports.traceOutputLength()),
    ).toString('utf8');
    return { status, lines: output.split('\n') };
  };
})();

test("it gives a lesson's results code, score and summary, or says what is wrong", () => {
  const lesson = 'title Lesson one\nwatch 5 1 4 2 8\npredict 3 1 2\nsort both 3 1 2\n';
  const { status, lines } = lessonResults(`${lesson}--\nAna\nseen\n2 x k -\nk0 x1 e k0 s\n`);
  assert.equal(status, 0, lines.join('\n'));
  assert.match(lines[0], /^[A-Za-z0-9_-]+$/);
  assert.deepEqual(lines.slice(1), [
    '63',
    'right 4 of 5 moves; Predict: 2 of 5 answers right; watched 1 of 1 sort',
    '',
  ]);
  // bubble_trace --results reads the code as the module wrote it, and counts as it does.
  const file = join(work, 'lesson.txt');
  writeFileSync(file, lesson);
  const read = spawnSync(program, ['--results', '--json', '--lesson', file], {
    input: `${lines[0]}\n`,
    encoding: 'utf8',
  });
  assert.equal(read.status, 0, read.stderr);
  const learner = JSON.parse(read.stdout).learners[0];
  assert.deepEqual([learner.name, learner.score, learner.right, learner.of], ['Ana', 63, 7, 11]);
  for (const request of [
    '',
    lesson,
    'watch 1\n--\n',
    `${lesson}--\n\xff\n`,
    `${lesson}--\n\n\nq\n`,
  ]) {
    const refused = lessonResults(request);
    assert.equal(refused.status, 2, JSON.stringify(request));
    assert.equal(refused.lines.length, 1, JSON.stringify(request));
  }
});
