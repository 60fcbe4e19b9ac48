// The page's own sort, the WebAssembly module built from bubble_trace's sources, run in
// Node: for the same values its record is the one bubble_trace embeds in its page, byte for
// byte, and holds the --json of the same values, and for bad
// values its message is the program's (whose position names standard input). It imports
// nothing and exports only what the page calls.
// Usage: node tests/wasm/trace_module_check.mjs path/to/bubble_trace path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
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
    ['_initialize', 'memory', 'traceInput', 'traceOutput', 'traceOutputLength', 'traceValues'],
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
