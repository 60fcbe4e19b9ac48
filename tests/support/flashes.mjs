// Counting flashes in frames of a screen, as WCAG 2.3.1 (Three Flashes or Below Threshold)
// defines them, for the page's test of its flashing and the counter's own test.
//
// A general flash is a pair of opposing changes in relative luminance of 10 % or more of the
// largest (1.0), where the darker of the two is below 0.80. A red flash is a pair of opposing
// transitions involving a saturated red: to or from a colour whose R / (R + G + B) is 0.8 or
// more (of the linear channels, as relative luminance takes them, and (R - G - B) x 320 over
// 20), where the two colours are more than 0.2 apart in the CIE 1976 u'v' diagram. A flash
// counts where it covers a quarter or more of a window of 341 by 256 pixels (the guideline's
// ten degrees of the visual field on a screen of 1024 by 768); the page passes where no such
// window holds more than three of either kind in any one second. Two opposing transitions
// make a flash: seven transitions in a second are three and a half flashes, and too many.
import { inflateSync } from 'node:zlib';

// decodePng reads a PNG of 8-bit RGB or RGBA, not interlaced (what a browser's screenshot
// is): { width, height, channels, data }, its pixels row by row without the filters.
export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) {
    throw new Error('not a PNG');
  }
  let offset = 8;
  let header = null;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const { width, height, depth, colour, interlace } = header;
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
    throw new Error(`a PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
  }
  const channels = colour === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = new Uint8Array(stride * height);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; x += 1) {
      const left = x >= channels ? data[at + x - channels] : 0;
      const up = y > 0 ? data[at - stride + x] : 0;
      const corner = y > 0 && x >= channels ? data[at - stride + x - channels] : 0;
      let guess = 0;
      if (filter === 1) {
        guess = left;
      } else if (filter === 2) {
        guess = up;
      } else if (filter === 3) {
        guess = (left + up) >> 1;
      } else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        guess = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      data[at + x] = (row[x] + guess) & 0xff;
    }
  }
  return { width, height, channels, data };
}

// The linear value of each 8-bit sRGB channel, as relative luminance takes it.
const linear = Float64Array.from({ length: 256 }, (_, c) => {
  const v = c / 255;
  return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
});

// colourOf is what the counter reads of an 8-bit sRGB colour: its relative luminance,
// whether it is a saturated red, and where it stands in the u'v' diagram.
export function colourOf(r8, g8, b8) {
  const [r, g, b] = [linear[r8], linear[g8], linear[b8]];
  const luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
  const z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
  const d = x + 15 * luminance + 3 * z || 1;
  return {
    luminance,
    red: r + g + b > 0 && r / (r + g + b) >= 0.8 && (r - g - b) * 320 > 20,
    u: (4 * x) / d,
    v: (9 * luminance) / d,
  };
}

// makeFlashCounter counts the flashes in frames of width by height pixels, every step-th
// pixel of every step-th row read (a window's area is measured on those alone). add(time,
// frame) takes the next frame, shown from time (in milliseconds) on, as decodePng gives it;
// result() is the most general and red flashes that any window holds in any one second, and
// where and when: { general, red, worst: { kind, x, y, from } }.
export function makeFlashCounter(width, height, { step = 1, window = [341, 256] } = {}) {
  const columns = Math.ceil(width / step);
  const rows = Math.ceil(height / step);
  const pixels = columns * rows;
  // The highest and the lowest luminance since the last transition (or the first frame).
  const peak = new Float64Array(pixels);
  const low = new Float64Array(pixels);
  const trend = new Int8Array(pixels); // the last transition's direction, 0 before the first
  const red = new Uint8Array(pixels);
  const u = new Float64Array(pixels);
  const v = new Float64Array(pixels);
  const times = [];
  const general = []; // for each frame, the pixels that made a transition into it
  const redTransitions = [];
  const seenBefore = new Map(); // what the counter reads of each colour met, by its 24 bits

  // add takes frame, shown from time on: each pixel read makes a general transition where
  // its luminance has come back by a tenth from its extreme since the last one (the darker
  // below 0.80), and a red one where it turns to or from a saturated red, far enough in u'v'.
  function add(time, frame) {
    if (frame.width !== width || frame.height !== height) {
      throw new Error(`a frame of ${frame.width}x${frame.height}, not ${width}x${height}`);
    }
    const first = times.length === 0;
    const moved = [];
    const reddened = [];
    for (let y = 0, p = 0; y < height; y += step) {
      for (let x = 0; x < width; x += step, p += 1) {
        const at = (y * width + x) * frame.channels;
        const key = (frame.data[at] << 16) | (frame.data[at + 1] << 8) | frame.data[at + 2];
        let seen = seenBefore.get(key);
        if (seen === undefined) {
          seen = colourOf(frame.data[at], frame.data[at + 1], frame.data[at + 2]);
          seenBefore.set(key, seen);
        }
        const l = seen.luminance;
        if (first) {
          peak[p] = l;
          low[p] = l;
        } else {
          // Up from the lowest since the last fall, or down from the highest since the last rise.
          const from = trend[p] >= 0 ? peak[p] : low[p];
          const to = trend[p] <= 0 ? low[p] : peak[p];
          if (trend[p] <= 0 && l - to >= 0.1 && to < 0.8) {
            trend[p] = 1;
            peak[p] = l;
            moved.push(p);
          } else if (trend[p] >= 0 && from - l >= 0.1 && l < 0.8) {
            trend[p] = -1;
            low[p] = l;
            moved.push(p);
          } else {
            peak[p] = Math.max(peak[p], l);
            low[p] = Math.min(low[p], l);
          }
          if (
            (red[p] === 1 || seen.red) &&
            red[p] !== Number(seen.red) &&
            Math.hypot(seen.u - u[p], seen.v - v[p]) > 0.2
          ) {
            reddened.push(p);
          }
        }
        red[p] = Number(seen.red);
        u[p] = seen.u;
        v[p] = seen.v;
      }
    }
    times.push(time);
    general.push(Uint32Array.from(moved));
    redTransitions.push(Uint32Array.from(reddened));
  }

  const [windowColumns, windowRows] = window.map((size) => Math.ceil(size / step));
  const [spanX, spanY] = [Math.min(windowColumns, columns), Math.min(windowRows, rows)];
  const enough = (windowColumns * windowRows) / 4;

  // widest is the most pixels of mask that any window holds, and where: { area, x, y }.
  function widest(mask) {
    const sums = new Float64Array((columns + 1) * (rows + 1));
    for (let y = 0; y < rows; y += 1) {
      let line = 0;
      for (let x = 0; x < columns; x += 1) {
        line += mask[y * columns + x];
        sums[(y + 1) * (columns + 1) + x + 1] = sums[y * (columns + 1) + x + 1] + line;
      }
    }
    let best = { area: 0, x: 0, y: 0 };
    for (let y = 0; y + spanY <= rows; y += 1) {
      for (let x = 0; x + spanX <= columns; x += 1) {
        const s = (r, c) => sums[r * (columns + 1) + c];
        const area = s(y + spanY, x + spanX) - s(y, x + spanX) - s(y + spanY, x) + s(y, x);
        if (area > best.area) {
          best = { area, x: x * step, y: y * step };
        }
      }
    }
    return best;
  }

  // most is the most transitions that a quarter of some window makes within one second, of
  // those listed frame by frame in events, and where and when.
  function most(events) {
    const counts = new Uint16Array(pixels);
    let best = { transitions: 0, x: 0, y: 0, from: 0 };
    let end = 0;
    for (let start = 1; start < times.length; start += 1) {
      // The transitions into frames start to end, all within a second of frame start.
      while (end + 1 < times.length && times[end + 1] < times[start] + 1000) {
        end += 1;
        events[end].forEach((p) => {
          counts[p] += 1;
        });
      }
      const touched = new Set();
      for (let f = start; f <= end; f += 1) {
        events[f].forEach((p) => touched.add(p));
      }
      const levels = [...new Set([...touched].map((p) => counts[p]))].sort((a, b) => b - a);
      for (const level of levels) {
        if (level <= best.transitions) {
          break;
        }
        const over = [...touched].filter((p) => counts[p] >= level);
        if (over.length >= enough) {
          const mask = new Uint8Array(pixels);
          over.forEach((p) => {
            mask[p] = 1;
          });
          const found = widest(mask);
          if (found.area >= enough) {
            best = { transitions: level, x: found.x, y: found.y, from: times[start] };
            break;
          }
        }
      }
      events[start].forEach((p) => {
        counts[p] -= 1;
      });
    }
    return best;
  }

  // result is the most flashes of each kind in a second in any window, and the worst's place.
  function result() {
    const found = { general: most(general), red: most(redTransitions) };
    const kind = found.red.transitions > found.general.transitions ? 'red' : 'general';
    const { x, y, from } = found[kind];
    return {
      general: found.general.transitions / 2,
      red: found.red.transitions / 2,
      worst: { kind, x, y, from },
    };
  }

  return { add, result };
}
