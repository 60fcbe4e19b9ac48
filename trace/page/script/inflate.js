// The page's inflater: the bytes that the build gzipped into the page (its catalogs and
// its module), given back at once. The browser's own DecompressionStream answers only
// later, and the page must speak its reader's language from its first paint, so it reads
// the DEFLATE format (RFC 1951) itself. It keeps nothing at the top level: the script calls
// it for the catalogs before any module's declarations have run.

// inflatedText is the bytes that text holds, base64 of gzipped bytes, as the page carries
// them.
export function inflatedText(text) {
  return gunzipped(Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
}

// gunzipped is the bytes that gzip's bytes hold: the gzip header (RFC 1952) skipped, the
// DEFLATE blocks inflated; the trailer is not checked.
export function gunzipped(bytes) {
  const flags = bytes[3];
  let at = 10;
  if (flags & 4) {
    at += 2 + bytes[at] + bytes[at + 1] * 256;
  }
  for (const flag of [8, 16]) {
    if (flags & flag) {
      while (bytes[at++] !== 0);
    }
  }
  return inflated(bytes, at + (flags & 2 ? 2 : 0));
}

// huffman is the canonical Huffman code of the code lengths given, symbol by symbol, as
// decodeSymbol reads it: how many codes each length has, and the symbols in code order.
function huffman(lengths) {
  const counts = new Array(16).fill(0);
  lengths.forEach((length) => counts[length]++);
  counts[0] = 0;
  const offsets = [0];
  for (let length = 1; length < 16; length++) {
    offsets[length] = offsets[length - 1] + counts[length - 1];
  }
  const symbols = [];
  lengths.forEach((length, symbol) => {
    if (length > 0) {
      symbols[offsets[length]++] = symbol;
    }
  });
  return { counts, symbols };
}

// inflated is the bytes that the DEFLATE blocks of bytes from position start hold.
function inflated(bytes, start) {
  let at = start;
  let bit = 0; // the bits of bytes[at] already read, the lowest first
  const bits = (count) => {
    if (at >= bytes.length) {
      throw new Error('DEFLATE data cut short');
    }
    let value = 0;
    for (let i = 0; i < count; i++) {
      value |= ((bytes[at] >> bit) & 1) << i;
      bit = (bit + 1) & 7;
      at += bit === 0 ? 1 : 0;
    }
    return value;
  };
  // The code's next symbol: the code read a bit at a time, the first bit highest, until
  // it falls among the codes of its length.
  const symbolOf = ({ counts, symbols }) => {
    let code = 0; // the bits read so far
    let first = 0; // the first code of this length
    let index = 0; // the first symbol of this length
    for (let length = 1; length < 16; length++) {
      code = code * 2 + bits(1);
      if (code - first < counts[length]) {
        return symbols[index + code - first];
      }
      index += counts[length];
      first = (first + counts[length]) * 2;
    }
    throw new Error('not DEFLATE data');
  };
  // Each length's and distance's base and extra bits, by the symbol less 257, or the code.
  const lengthBase = [];
  const distanceBase = [];
  for (let i = 0, length = 3, distance = 1; i < 30; i++) {
    lengthBase.push([length, i < 8 ? 0 : (i - 4) >> 2]);
    distanceBase.push([distance, i < 4 ? 0 : (i - 2) >> 1]);
    length += 1 << lengthBase[i][1];
    distance += 1 << distanceBase[i][1];
  }
  lengthBase[28] = [258, 0];
  const out = [];
  for (let last = 0; !last;) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      at += bit === 0 ? 0 : 1;
      bit = 0;
      const size = bytes[at] + bytes[at + 1] * 256;
      const end = Math.min(at + 4 + size, bytes.length);
      for (at += 4; at < end; at++) {
        out.push(bytes[at]);
      }
      continue;
    }
    const [literals, distances] = type === 1 ? fixedCodes() : dynamicCodes(bits, symbolOf);
    for (let symbol = symbolOf(literals); symbol !== 256; symbol = symbolOf(literals)) {
      if (symbol < 256) {
        out.push(symbol);
        continue;
      }
      const [length, lengthBits] = lengthBase[symbol - 257];
      const count = length + bits(lengthBits);
      const [distance, distanceBits] = distanceBase[symbolOf(distances)];
      const from = out.length - distance - bits(distanceBits);
      for (let i = 0; i < count; i++) {
        out.push(out[from + i]);
      }
    }
  }
  return Uint8Array.from(out);
}

// fixedCodes is the codes of a block of type 1: lengths 8, 9, 7 and 8 for the literals and
// lengths, 5 for the distances.
function fixedCodes() {
  const lengths = new Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280);
  return [huffman(lengths.fill(8, 280)), huffman(new Array(30).fill(5))];
}

// dynamicCodes reads the codes of a block of type 2 with bits and symbolOf, inflated's: the
// code of the code lengths, then the lengths of the literals' and the distances' codes.
function dynamicCodes(bits, symbolOf) {
  const literalCount = bits(5) + 257;
  const distanceCount = bits(5) + 1;
  const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  const lengthLengths = new Array(19).fill(0);
  for (let i = 0, count = bits(4) + 4; i < count; i++) {
    lengthLengths[order[i]] = bits(3);
  }
  const lengthCode = huffman(lengthLengths);
  const lengths = [];
  while (lengths.length < literalCount + distanceCount) {
    const symbol = symbolOf(lengthCode);
    if (symbol < 16) {
      lengths.push(symbol);
    } else {
      // 16 repeats the last length 3 to 6 times; 17 and 18 write 3 to 10, or 11 to 138, zeros.
      const [extra, least, value] =
        symbol === 16
          ? [2, 3, lengths[lengths.length - 1]]
          : symbol === 17
            ? [3, 3, 0]
            : [7, 11, 0];
      lengths.push(...new Array(least + bits(extra)).fill(value));
    }
  }
  return [huffman(lengths.slice(0, literalCount)), huffman(lengths.slice(literalCount))];
}
