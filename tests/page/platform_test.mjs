// The page's side of a learning platform (trace/page/script/platform.js) under node:test,
// in a tree of fake windows: where it finds the run-time's API (in a parent, up to its
// bound; in the opener; past a window of another origin, whose every property throws), and
// what it tells the API, in order, from the session's start to its end.
// Usage: node --test tests/page/platform_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { findPlatformApi, reportResults, startPlatform } from '../../trace/page/script/platform.js';

// fakeApi is a run-time of SCORM 1.2 that takes every call and writes each into calls, as
// [name, ...values]; answers says what LMSInitialize and LMSGetValue answer.
function fakeApi(calls, answers = {}) {
  const record =
    (name, answer = 'true') =>
    (...values) => {
      calls.push([name, ...values]);
      return answer;
    };
  return {
    LMSInitialize: record('LMSInitialize', answers.initialize),
    LMSGetValue: record('LMSGetValue', answers.status ?? 'not attempted'),
    LMSSetValue: record('LMSSetValue'),
    LMSCommit: record('LMSCommit'),
    LMSFinish: record('LMSFinish'),
  };
}

// fakeWindow is a window whose parent is parent (itself at the top), holding api as API
// where one is given; its listeners are kept, for leave() to call.
function fakeWindow({ parent = null, api, opener = null } = {}) {
  const listeners = {};
  const win = {
    opener,
    addEventListener: (name, listener) => {
      (listeners[name] ??= []).push(listener);
    },
    leave: () => (listeners.pagehide ?? []).forEach((listener) => listener()),
  };
  win.parent = parent ?? win;
  if (api) {
    win.API = api;
  }
  return win;
}

// crossOrigin is a window of another origin: reading any of its properties throws, as a
// browser's SecurityError does; its parent too, where throwsParent says so.
function crossOrigin(parent, throwsParent = false) {
  const win = {};
  Object.defineProperty(win, 'API', {
    get() {
      throw new Error('SecurityError: a frame of another origin');
    },
  });
  Object.defineProperty(win, 'parent', {
    get() {
      if (throwsParent) {
        throw new Error('SecurityError');
      }
      return parent ?? win;
    },
  });
  return win;
}

// chain is a window `depth` parents below a top window that holds api.
function chain(depth, api) {
  let win = fakeWindow({ api });
  for (let i = 0; i < depth; i += 1) {
    win = fakeWindow({ parent: win });
  }
  return win;
}

test('the API is found in the window itself, a parent, or an opener, up to seven windows above', () => {
  const api = fakeApi([]);
  const other = fakeApi([]);
  const cases = [
    ['the window itself', fakeWindow({ api }), api],
    ['its parent', chain(1, api), api],
    ['seven above', chain(7, api), api],
    ['eight above: too deep', chain(8, api), null],
    ['the nearest of two', fakeWindow({ parent: fakeWindow({ api: other }), api }), api],
    ['alone', fakeWindow(), null],
    ['the opener', fakeWindow({ opener: fakeWindow({ api }) }), api],
    ['above the opener', fakeWindow({ opener: chain(3, api) }), api],
    [
      'a parent before the opener',
      fakeWindow({ parent: fakeWindow({ api }), opener: fakeWindow({ api: other }) }),
      api,
    ],
    [
      'past a parent of another origin',
      fakeWindow({ parent: crossOrigin(fakeWindow({ api })) }),
      api,
    ],
    [
      'not past a parent that cannot be climbed',
      fakeWindow({ parent: crossOrigin(fakeWindow({ api }), true) }),
      null,
    ],
    ['not in a window of another origin', fakeWindow({ parent: crossOrigin(null) }), null],
    ['not an API without LMSInitialize', fakeWindow({ api: { LMSFinish() {} } }), null],
  ];
  for (const [name, win, expected] of cases) {
    assert.equal(findPlatformApi(win), expected, name);
  }
  const unreadableOpener = fakeWindow();
  Object.defineProperty(unreadableOpener, 'opener', {
    get() {
      throw new Error('SecurityError');
    },
  });
  assert.equal(findPlatformApi(unreadableOpener), null, 'an opener that cannot be read');
});

test('a lesson reported: initialize, the score, the status, the code, commit and finish, in order', () => {
  const cases = [
    [{ score: 90, code: 'AbC-_1', passed: true }, '90', 'passed'],
    [{ score: 40, code: 'x', passed: false }, '40', 'failed'],
    [{ score: 0, code: 'x' }, '0', 'completed'],
    [{ score: 100, code: 'x', passed: true }, '100', 'passed'],
  ];
  for (const [results, raw, status] of cases) {
    const calls = [];
    const win = chain(2, fakeApi(calls));
    startPlatform(win);
    reportResults(results);
    assert.deepEqual(
      calls,
      [
        ['LMSInitialize', ''],
        ['LMSGetValue', 'cmi.core.lesson_status'],
        ['LMSSetValue', 'cmi.core.lesson_status', 'incomplete'],
        ['LMSSetValue', 'cmi.core.score.raw', raw],
        ['LMSSetValue', 'cmi.core.score.min', '0'],
        ['LMSSetValue', 'cmi.core.score.max', '100'],
        ['LMSSetValue', 'cmi.core.lesson_status', status],
        ['LMSSetValue', 'cmi.suspend_data', results.code],
        ['LMSCommit', ''],
        ['LMSFinish', ''],
      ],
      JSON.stringify(results),
    );
    // Finished once: leaving the page, or a second report, tells nothing more.
    win.leave();
    reportResults(results);
    assert.equal(calls.length, 10);
  }
});

test('a session resumed keeps its status; a code longer than suspend_data holds is left out', () => {
  const calls = [];
  startPlatform(fakeWindow({ api: fakeApi(calls, { status: 'incomplete' }) }));
  reportResults({ score: 50, code: 'c'.repeat(4097), passed: true });
  assert.deepEqual(
    calls.map((call) => call.slice(0, 2).join(' ')),
    [
      'LMSInitialize ',
      'LMSGetValue cmi.core.lesson_status',
      'LMSSetValue cmi.core.score.raw',
      'LMSSetValue cmi.core.score.min',
      'LMSSetValue cmi.core.score.max',
      'LMSSetValue cmi.core.lesson_status',
      'LMSCommit ',
      'LMSFinish ',
    ],
  );
  const full = [];
  startPlatform(fakeWindow({ api: fakeApi(full) }));
  reportResults({ score: 50, code: 'c'.repeat(4096), passed: true });
  assert.deepEqual(full[7], ['LMSSetValue', 'cmi.suspend_data', 'c'.repeat(4096)]);
});

test('leaving the page before the lesson ends finishes the session, once', () => {
  const calls = [];
  const win = fakeWindow({ api: fakeApi(calls) });
  startPlatform(win);
  win.leave();
  win.leave();
  reportResults({ score: 10, code: 'x', passed: false });
  assert.deepEqual(calls.at(-1), ['LMSFinish', '']);
  assert.equal(calls.filter(([name]) => name === 'LMSFinish').length, 1);
  assert.equal(calls.filter(([name]) => name === 'LMSSetValue').length, 1);
});

test('alone, or where the platform refuses the session or throws, the page tells it nothing more', () => {
  const alone = fakeWindow();
  startPlatform(alone);
  reportResults({ score: 90, code: 'x', passed: true });
  alone.leave();

  const calls = [];
  const refusing = fakeWindow({ api: fakeApi(calls, { initialize: 'false' }) });
  startPlatform(refusing);
  reportResults({ score: 90, code: 'x', passed: true });
  refusing.leave();
  assert.deepEqual(calls, [['LMSInitialize', '']]);

  // A run-time whose calls throw: the page goes on, each call still made.
  const thrown = [];
  const throwing = {};
  for (const name of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish']) {
    throwing[name] = (...values) => {
      thrown.push(name);
      if (name === 'LMSInitialize') {
        return true;
      }
      throw new Error(`${name} ${values}`);
    };
  }
  startPlatform(fakeWindow({ api: throwing }));
  reportResults({ score: 90, code: 'x', passed: true });
  assert.deepEqual(thrown, [
    'LMSInitialize',
    'LMSGetValue',
    'LMSSetValue',
    'LMSSetValue',
    'LMSSetValue',
    'LMSSetValue',
    'LMSSetValue',
    'LMSCommit',
    'LMSFinish',
  ]);
});
