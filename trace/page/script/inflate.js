// The page's inflater: the bytes that the build gzipped into the page (its catalogs and
// its module), given back at once. The browser's own DecompressionStream answers only
// later, and the page must speak its reader's language from its first paint, so it reads
// the DEFLATE format (RFC 1951) itself. It keeps nothing at the top level: the script calls
// it for the catalogs before any module's declarations have run.

// inflatedText is the bytes that text holds, base64 of gzipped bytes, as the page carries
// them.
export function inflatedText(text) {
  // A loop, not Uint8Array.from with a function, which takes four times as long before the
  // browser has compiled it, as it has not at the page's start.
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) {
    bytes[i] = binary.charCodeAt(i);
  }
  return gunzipped(bytes);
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
// symbolOf reads it: a table of every run of its longest code's length in bits, as they come
// (the first bit lowest), to the symbol of the code it starts with and that code's length,
// symbol * 16 + length (0 where no code starts so), and that longest length.
function huffman(lengths) {
  const longest = Math.max(0, ...lengths);
  const table = new Int32Array(1 << longest);
  let code = 0; // the next code of this length, its first bit highest
  for (let length = 1; length <= longest; length++) {
    lengths.forEach((own, symbol) => {
      if (own !== length) {
        return;
      }
      let reversed = 0;
      for (let i = 0; i < length; i++) {
        reversed |= ((code >> i) & 1) << (length - 1 - i);
      }
      for (let run = reversed; run < table.length; run += 1 << length) {
        table[run] = symbol * 16 + length;
      }
      code++;
    });
    code *= 2;
  }
  return { table, longest };
}

// inflated is the bytes that the DEFLATE blocks of bytes from position start hold. It runs
// before the page's first paint (the script itself is carried gzipped), so it reads the
// bits from a word it keeps, not a bit at a time, and writes into bytes that it grows.
function inflated(bytes, start) {
  let at = start; // the next byte not yet in held's bits
  let held = 0; // the bits read from bytes but not yet used, the lowest first
  let heldCount = 0; // how many; fewer than 8 between two reads
  const bits = (count) => {
    while (heldCount < count) {
      if (at >= bytes.length) {
        throw new Error('DEFLATE data cut short');
      }
      held |= bytes[at++] << heldCount;
      heldCount += 8;
    }
    const value = held & ((1 << count) - 1);
    held >>>= count;
    heldCount -= count;
    return value;
  };
  // The code's next symbol: the next bits, as many as its longest code has (fewer at the
  // data's end), looked up in its table.
  const symbolOf = (code) => {
    const { table, longest } = code;
    while (heldCount < longest && at < bytes.length) {
      held |= bytes[at++] << heldCount;
      heldCount += 8;
    }
    const entry = table[held & ((1 << longest) - 1)];
    const length = entry & 15;
    if (length === 0) {
      throw new Error('not DEFLATE data');
    }
    if (length > heldCount) {
      throw new Error('DEFLATE data cut short');
    }
    held >>>= length;
    heldCount -= length;
    return entry >> 4;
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
  let out = new Uint8Array(Math.max(1024, bytes.length * 4));
  let size = 0;
  // room makes out hold count more bytes.
  const room = (count) => {
    if (size + count > out.length) {
      const larger = new Uint8Array(Math.max(out.length * 2, size + count));
      larger.set(out.subarray(0, size));
      out = larger;
    }
  };
  for (let last = 0; !last;) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      held = 0;
      heldCount = 0;
      const stored = bytes[at] + bytes[at + 1] * 256;
      const end = Math.min(at + 4 + stored, bytes.length);
      room(end - at - 4);
      out.set(bytes.subarray(at + 4, end), size);
      size += Math.max(0, end - at - 4);
      at = Math.max(at + 4, end);
      continue;
    }
    const [literals, distances] = type === 1 ? fixedCodes() : dynamicCodes(bits, symbolOf);
    for (let symbol = symbolOf(literals); symbol !== 256; symbol = symbolOf(literals)) {
      if (symbol < 256) {
        room(1);
        out[size++] = symbol;
        continue;
      }
      const lengthCode = lengthBase[symbol - 257];
      const count = lengthCode[0] + bits(lengthCode[1]);
      const distanceCode = distanceBase[symbolOf(distances)];
      const from = size - distanceCode[0] - bits(distanceCode[1]);
      room(count);
      for (let i = 0; i < count; i++) {
        out[size + i] = out[from + i];
      }
      size += count;
    }
  }
  return out.slice(0, size);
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
