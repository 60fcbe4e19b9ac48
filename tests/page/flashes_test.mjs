// The counter of flashes that the page's flashing test reads its frames with, held to the
// guideline's definitions on frames made here: fields that flash faster and slower than
// three times a second, too small or too faint to count, a slow change, a saturated red.
// Usage: node --test tests/page/flashes_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';

import { colourOf, decodePng, makeFlashCounter } from '../support/flashes.mjs';

const [width, height] = [640, 480];

// frame is a frame of the screen: paper of background, and a field of colour from (left,
// top), of w by h pixels.
function frame(background, colour = background, [left, top, w, h] = [0, 0, 0, 0]) {
  const data = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const inside = x >= left && x < left + w && y >= top && y < top + h;
      data.set(inside ? colour : background, (y * width + x) * 3);
    }
  }
  return { width, height, channels: 3, data };
}

// count is what the counter makes of the colours shown, each for every ms milliseconds, in
// a field of the given place and size on white.
function count(colours, every, field = [100, 100, 400, 300], step = 2) {
  const counter = makeFlashCounter(width, height, { step });
  const frames = new Map();
  colours.forEach((colour, i) => {
    const key = colour.join(',');
    frames.set(key, frames.get(key) ?? frame([255, 255, 255], colour, field));
    counter.add(i * every, frames.get(key));
  });
  return counter.result();
}

const black = [0, 0, 0];
const white = [255, 255, 255];
const alternating = (a, b, n) => Array.from({ length: n }, (_, i) => (i % 2 === 0 ? a : b));

test('a field that flashes faster than three times a second fails, at three it passes', () => {
  const cases = [
    // colours, each shown for ms, the general and red flashes in the worst second
    ['black and white, 8 transitions a second', alternating(black, white, 17), 140, 4, 0],
    ['black and white, 6 transitions a second', alternating(black, white, 13), 170, 3, 0],
    ['black and white, 2 transitions a second', alternating(black, white, 5), 500, 1, 0],
    [
      'grey 0.5 and 0.58: less than a tenth',
      alternating([188, 188, 188], [201, 201, 201], 21),
      50,
      0,
      0,
    ],
    [
      'white and a grey of 0.85: the darker above 0.80',
      alternating(white, [237, 237, 237], 21),
      50,
      0,
      0,
    ],
    [
      'a saturated red and a blue as dark',
      alternating([196, 18, 47], [59, 82, 139], 21),
      100,
      0,
      5,
    ],
    [
      'a light red, not saturated: a general flash alone',
      alternating([255, 115, 115], [59, 82, 139], 21),
      100,
      5,
      0,
    ],
  ];
  for (const [what, colours, every, general, red] of cases) {
    const seen = count(colours, every);
    assert.deepEqual([seen.general, seen.red], [general, red], what);
  }
  const worst = count(alternating(black, white, 17), 140);
  assert.deepEqual(worst.worst, { kind: 'general', x: 100, y: 100, from: 140 });
});

test('a flash counts where it covers a quarter of a window of 341 by 256 pixels', () => {
  const fast = alternating(black, white, 11);
  const cases = [
    [[0, 0, 150, 145], 0], // 21,750 pixels, a little under a quarter of 87,296
    [[0, 0, 150, 147], 5], // 22,050, a little over
    [[300, 0, 40, 480], 0], // tall and thin: no window holds a quarter of its area
    [[0, 0, 640, 480], 5],
  ];
  for (const [field, general] of cases) {
    // Every pixel read, so that the areas are exact.
    assert.equal(count(fast, 100, field, 1).general, general, JSON.stringify(field));
  }
});

test('a change made in small steps counts once it adds up to a tenth', () => {
  // From 0 up to about 0.2 over four frames and back, twice a second.
  const ramp = [0, 60, 90, 110, 125].map((c) => [c, c, c]);
  const colours = [...ramp, ...ramp.slice(1, -1).reverse()];
  const seen = count(
    Array.from({ length: 40 }, (_, i) => colours[i % 8]),
    1000 / 16,
  );
  assert.ok(colourOf(125, 125, 125).luminance > 0.2);
  assert.equal(seen.general, 2);
});

test('a PNG is read through each of its row filters', () => {
  const [w, h, channels] = [3, 5, 4];
  const pixels = Uint8Array.from({ length: w * h * channels }, (_, i) => (i * 37 + 11) & 0xff);
  const stride = w * channels;
  const rows = [];
  for (let y = 0; y < h; y += 1) {
    const filter = y; // 0 none, 1 left, 2 up, 3 average, 4 Paeth
    const row = [filter];
    for (let x = 0; x < stride; x += 1) {
      const at = y * stride + x;
      const left = x >= channels ? pixels[at - channels] : 0;
      const up = y > 0 ? pixels[at - stride] : 0;
      const corner = y > 0 && x >= channels ? pixels[at - stride - channels] : 0;
      const p = left + up - corner;
      const paeth =
        Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - corner)
          ? left
          : Math.abs(p - up) <= Math.abs(p - corner)
            ? up
            : corner;
      const guess = [0, left, up, (left + up) >> 1, paeth][filter];
      row.push((pixels[at] - guess) & 0xff);
    }
    rows.push(...row);
  }
  const chunk = (type, body) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    return Buffer.concat([length, Buffer.from(type, 'latin1'), body, Buffer.alloc(4)]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.from(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
  assert.deepEqual(decodePng(png), { width: w, height: h, channels, data: pixels });
});
