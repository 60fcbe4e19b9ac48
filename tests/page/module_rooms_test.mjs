// The page's script modules keep to their rooms: main.js, which only wires the page's
// events to the modules, at most 150 lines, and every other module at most 250, so that
// each holds one job that a reader takes in whole.
// Usage: node --test tests/page/module_rooms_test.mjs
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const scripts = fileURLToPath(new URL('../../trace/page/script/', import.meta.url));
const rooms = { 'main.js': 150 };
const room = 250;
// The modules whose sentences are being made over into calls of the module's speech, and
// which are bigger until then: each is listed until it fits, and fails here once it does,
// so that the list cannot outlive its reason.
const waiting = new Set(['words.js']);

// linesOf is the number of lines of the module of that name, as wc -l counts them.
const linesOf = (name) => readFileSync(join(scripts, name), 'utf8').split('\n').length - 1;

const modules = readdirSync(scripts).filter((name) => name.endsWith('.js'));

test('main.js and every other module of the page keep to their rooms', () => {
  assert.ok(modules.includes('main.js'), `no main.js in ${scripts}`);
  const over = modules
    .filter((name) => !waiting.has(name) && linesOf(name) > (rooms[name] ?? room))
    .map((name) => `${name}: ${linesOf(name)} lines, over ${rooms[name] ?? room}`);
  assert.deepEqual(over, []);
});

test('a module waiting to be made smaller is still over its room', () => {
  const fits = [...waiting].filter((name) => !modules.includes(name) || linesOf(name) <= room);
  assert.deepEqual(fits, [], 'these fit now: take them off the list of those waiting');
});
