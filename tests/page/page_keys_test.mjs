// The page's keys under node:test, through its own key handling and state with no
// document: each key that the page takes is one of the program's table of keys, as the
// page holds it, and does what the table says; every other key is left to the browser.
// Then where the focus changes that.
// Usage: node tests/page/page_keys_test.mjs path/to/bubble_trace
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { keyAction, readKeys } from '../../trace/page/script/page_keys.js';
import { press } from '../../trace/page/script/page_actions.js';
import { openedOn, recordOfValues } from '../support/page_state_tools.mjs';
import { runTrace } from '../support/trace_tools.mjs';

const program = process.argv[2];
const work = mkdtempSync(join(tmpdir(), 'page-keys-'));
after(() => rmSync(work, { recursive: true, force: true }));

// The page's table of keys, as the program writes it into the page, and its keys line.
const file = join(work, 'page.html');
runTrace(program, ['--html', file, '7', '2', '3', '8', '9', '1']);
const html = readFileSync(file, 'utf8');
const keyActions = readKeys(
  /<script type="application\/json" id="key-actions">([^<]*)<\/script>/.exec(html)[1],
);
const keysLine = /<p class="keys">(.*?)<\/p>/s.exec(html)[1];
const yourselfKeyActions = readKeys(
  /<script type="application\/json" id="yourself-key-actions">([^<]*)<\/script>/.exec(html)[1],
);
const record = recordOfValues(program, work, [7, 2, 3, 8, 9, 1]);

// Every key a keyboard may send: each printable character, and the keys of names.
const candidates = [];
for (let code = 0x20; code < 0x7f; ++code) {
  candidates.push(String.fromCharCode(code));
}
candidates.push(
  'ArrowUp',
  'ArrowDown',
  'ArrowLeft',
  'ArrowRight',
  'PageUp',
  'PageDown',
  'Home',
  'End',
  'Enter',
  'Escape',
  'Backspace',
  'Tab',
  'Delete',
  'Insert',
  'ContextMenu',
  'Dead',
  'Unidentified',
);
for (let n = 1; n <= 12; ++n) {
  candidates.push(`F${n}`);
}

// pressed is what the page does on a key pressed where target has the focus: the action
// it takes (null for none) and whether it keeps the key from the browser, on the page at
// hash (where a comparison is asked, so that X and K answer it).
function pressed(
  key,
  target = { tagName: 'BODY', id: '' },
  modifiers = {},
  hash = '#predict&step=7',
) {
  const state = openedOn(record, hash, () => ({ message: 'no sort here' }));
  press(state, 'next');
  const modified = Boolean(modifiers.altKey || modifiers.ctrlKey || modifiers.metaKey);
  const action = keyAction(
    key,
    { tag: target.tagName, type: target.type, id: target.id },
    modified,
    keyActions,
  );
  const out = action === null ? null : press(state, action, 0);
  return { action: out === null ? null : action, prevented: out !== null };
}

const tableName = (key) => (key === ' ' ? 'Space' : key);

test('each key that the page takes is in the table of keys, and does what the table says', () => {
  for (const key of candidates) {
    const action = Object.hasOwn(keyActions, tableName(key)) ? keyActions[tableName(key)] : null;
    assert.deepEqual(
      pressed(key),
      { action, prevented: action !== null },
      `the key ${JSON.stringify(key)}`,
    );
  }
  for (const name of Object.keys(keyActions)) {
    assert.ok(
      candidates.includes(name === 'Space' ? ' ' : name),
      `${name} is a key a keyboard sends`,
    );
  }
});

test('the arrows up and down move a pass, as in the player', () => {
  assert.deepEqual(pressed('ArrowUp'), { action: 'previous-pass', prevented: true });
  assert.deepEqual(pressed('ArrowDown'), { action: 'next-pass', prevented: true });
  assert.match(
    keysLine,
    /<kbd>↓<\/kbd> <kbd>PgDn<\/kbd> the end of the next pass; <kbd>↑<\/kbd> <kbd>PgUp<\/kbd> the end/,
  );
});

test("where the focus is decides which keys are the page's", () => {
  const answer = { tagName: 'INPUT', type: 'number', id: 'answer-number' };
  const slider = { tagName: 'INPUT', type: 'range', id: 'step' };
  const values = { tagName: 'INPUT', type: 'text', id: 'values' };
  const button = { tagName: 'BUTTON', id: 'next' };
  const list = { tagName: 'SELECT', id: 'language' };
  const cases = [
    // The answer's number field: the keys that step and P still do, the arrows up and down
    // count in it, and the rest are typed.
    [answer, 'ArrowLeft', 'previous'],
    [answer, 'PageDown', 'next-pass'],
    [answer, 'End', 'last'],
    [answer, 'P', 'predict'],
    [answer, 'n', 'next-exercise'],
    [answer, 'ArrowUp', null],
    [answer, 'ArrowDown', null],
    [answer, 'x', null],
    [answer, '+', null],
    [answer, '7', null],
    [answer, 'Enter', null],
    // The slider takes the page's keys, as its own would move it.
    [slider, 'ArrowRight', 'next'],
    [slider, 'ArrowUp', 'previous-pass'],
    [slider, ' ', 'play'],
    // A field of text keeps every key; a button its Space and Enter.
    [values, 'ArrowLeft', null],
    [values, 'p', null],
    [values, ' ', null],
    [button, ' ', null],
    [button, 'Enter', null],
    [button, 'ArrowRight', 'next'],
    [button, 'c', 'compare'],
    // A list keeps every key: its arrows and letters choose in it.
    [list, 'ArrowRight', null],
    [list, 'ArrowDown', null],
    [list, 'p', null],
    [list, 'End', null],
  ];
  for (const [target, key, action] of cases) {
    assert.deepEqual(
      pressed(key, target),
      { action, prevented: action !== null },
      `${key} on ${target.id}`,
    );
  }
  for (const modifier of ['altKey', 'ctrlKey', 'metaKey']) {
    assert.deepEqual(pressed('ArrowRight', undefined, { [modifier]: true }), {
      action: null,
      prevented: false,
    });
  }
});

test('each button names as its shortcuts the keys that the table gives to what it does', () => {
  const buttons = [...html.matchAll(/<button [^>]*id="([^"]*)" aria-keyshortcuts="([^"]*)"/g)];
  assert.equal(buttons.length, 23);
  // The moves of sorting it yourself are that mode's keys; its pair before and after, the
  // cursor's.
  const moving = (id) => id.startsWith('yourself-') && id !== 'yourself-mode';
  const actionOf = (id) =>
    moving(id)
      ? ({ 'yourself-before': 'cursor-before', 'yourself-after': 'cursor-after' }[id] ??
        id.replace(/^yourself-/, ''))
      : id.replace(/-mode$/, '').replace(/^answer-/, '');
  for (const [, id, shortcuts] of buttons) {
    const table = moving(id) ? yourselfKeyActions : keyActions;
    const keys = Object.keys(table).filter((key) => table[key] === actionOf(id));
    // A letter is named once, in capitals, as ARIA names it.
    const named = keys.filter(
      (key) => !(key.length === 1 && key !== key.toUpperCase() && keys.includes(key.toUpperCase())),
    );
    assert.deepEqual(shortcuts.split(' ').sort(), named.sort(), id);
  }
});
