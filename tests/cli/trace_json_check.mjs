// bubble_trace --json read by a real JSON parser and held against the --steps report of
// the same values: every comparison, every pass, the predictions, the totals, and the four
// forms of the sort against the report's lines of what each refinement saves.
// Usage: node tests/cli/trace_json_check.mjs path/to/bubble_trace
import assert from 'node:assert/strict';
import test from 'node:test';

import { parseSteps, randomFrom, runTrace } from '../support/trace_tools.mjs';

const program = process.argv[2];

function inputs() {
  const random = randomFrom(7);
  const list = [
    [7, 2, 3, 8, 9, 1],
    [],
    [5],
    [2, 1],
    [3, 3, 3],
    [1, 2, 3],
    [-2147483648, 2147483647, 0, -1],
  ];
  for (const length of [10, 40, 65, 200]) {
    list.push(Array.from({ length }, () => Math.floor(random() * 41) - 20));
  }
  return list;
}

for (const values of inputs()) {
  test(`the JSON of ${values.length} values says what the report says`, () => {
    const args = ['--', ...values.map(String)];
    const trace = JSON.parse(runTrace(program, ['--json', ...args]));
    const report = parseSteps(runTrace(program, ['--steps', ...args]));

    assert.equal(trace.format, 2);
    assert.equal(trace.count, values.length);
    assert.deepEqual(trace.input, values);
    assert.deepEqual(trace.totals, report.totals);
    assert.equal(trace.passes.length, report.rows.length);
    const comparisons = trace.passes.flatMap((pass) =>
      pass.comparisons.map((c) => ({ pass: pass.pass, c })),
    );
    assert.equal(comparisons.length, report.comparisons.length);
    comparisons.forEach(({ pass, c }, k) => {
      const expected = report.comparisons[k];
      assert.deepEqual(
        { pass, positions: [c[0], c[1]], values: [c[2], c[3]], exchanged: c[4] },
        {
          pass: expected.pass,
          positions: expected.positions,
          values: expected.values,
          exchanged: expected.exchanged,
        },
      );
    });
    trace.passes.forEach((pass, p) => {
      const row = report.rows[p];
      assert.equal(pass.pass, row.pass);
      assert.equal(pass.bound, row.bound);
      assert.equal(pass.exchanges, row.exchanges);
      assert.equal(pass.comparisons.length, Math.max(pass.bound, 0));
      if (row.array !== null) {
        assert.deepEqual(pass.after, row.array);
        // Where the settled tail starts after the pass, the report's bar.
        assert.equal(pass.settledFrom, row.settledFrom);
      }
    });
    const greater = values.map((v, j) => values.slice(0, j).filter((u) => u > v).length);
    assert.deepEqual(trace.predicted.greaterBefore, greater);
    assert.equal(trace.predicted.mostGreaterBefore, Math.max(0, ...greater));
    // The first position of such a value; sorted input has it at 0, which is not null.
    assert.strictEqual(
      trace.predicted.mostGreaterBeforeAt,
      values.length === 0 ? null : greater.indexOf(Math.max(...greater)),
    );
    assert.equal(
      trace.predicted.outOfOrderPairs,
      greater.reduce((a, b) => a + b, 0),
    );
    assert.deepEqual(
      {
        passes: trace.predicted.passes,
        comparisons: trace.predicted.comparisons,
        exchanges: trace.predicted.exchanges,
      },
      trace.totals,
    );

    // The four forms: the program's own is the trace itself, and the report's two lines of
    // what each refinement saves are the other forms' comparisons.
    const form = Object.fromEntries(trace.forms.map((f) => [f.form, f]));
    assert.deepEqual(
      trace.forms.map((f) => [f.form, f.endsEarly, f.shortensPasses]),
      [
        ['textbook', false, false],
        ['earlyEnd', true, false],
        ['shorterPasses', false, true],
        ['both', true, true],
      ],
    );
    assert.deepEqual(form.both.totals, trace.totals);
    assert.deepEqual(
      form.both.passes.map((p) => [p.bound, p.exchanged]),
      trace.passes.map((p) => [p.bound, p.comparisons.map((c) => (c[4] ? '1' : '0')).join('')]),
    );
    // Before pass k of any form, the k - 1 largest values stand settled at the end.
    for (const f of trace.forms) {
      assert.deepEqual(
        f.passes.map((pass) => pass.settledBefore),
        f.passes.map((_, k) => values.length - k),
        f.form,
      );
    }
    const text = runTrace(program, args);
    const without = (what) =>
      Number(new RegExp(`^without the ${what}: +(\\d+) comparisons?`, 'm').exec(text)[1]);
    assert.equal(form.shorterPasses.totals.comparisons, without('early end'));
    assert.equal(form.earlyEnd.totals.comparisons, without('shorter passes'));

    const summary = JSON.parse(runTrace(program, ['--json', '--summary', ...args]));
    const { input, passes, ...rest } = trace;
    const { greaterBefore, ...predicted } = rest.predicted;
    const forms = rest.forms.map((form) => {
      const counts = { ...form };
      delete counts.passes;
      return counts;
    });
    assert.deepEqual(summary, { ...rest, predicted, forms });
  });
}
