// The page's own sort: the program's C++ built to WebAssembly, which reads values as
// bubble_trace reads its standard input. It needs nothing from the page, so Node loads it
// as the page does.

import { inflatedText } from './inflate.js';

// moduleBytes is the module from the base64 text that the page holds it in, gzipped: the
// bytes, inflated.
export const moduleBytes = inflatedText;

// startModule instantiates the module's bytes and returns its sort: given the values as
// text (or as bytes, as they would come on standard input), it gives { status, output },
// 0 and the record as bubble_trace embeds it in its page, or 2 and the reader's message.
// The sort's judge, given a request for the learner's moves ("both fix", a newline, the
// moves, a newline, the values), gives 0 and the moves judged, or 2 and what is wrong.
// Its speech (speech.js): speakWords, given a sentence's name and arguments a line each,
// gives 0 and the words, or 2 and what is wrong; useLanguage, given a language's code,
// gives 0 where it now speaks it, or 2 where it carries no such language. A lesson's
// results (lessonResults), given the lesson's text and the learner's work, give 0 and the
// results code, the score and the summary, a line each, or 2 and what is wrong.
export async function startModule(bytes) {
  const { instance } = await WebAssembly.instantiate(bytes, {});
  const { exports } = instance;
  exports._initialize();
  const call = (name) => (text) => {
    const input = typeof text === 'string' ? new TextEncoder().encode(text) : text;
    const at = exports.traceInput(input.length);
    new Uint8Array(exports.memory.buffer, at, input.length).set(input);
    const status = exports[name]();
    const output = new TextDecoder().decode(
      new Uint8Array(exports.memory.buffer, exports.traceOutput(), exports.traceOutputLength()),
    );
    return { status, output };
  };
  const sort = call('traceValues');
  sort.judge = call('judgeMoves');
  sort.speakWords = call('speakWords');
  sort.useLanguage = call('useLanguage');
  sort.lessonResults = call('lessonResults');
  return sort;
}

// sortedBy is the page's sort of values with the module's sort: { record }, the page's
// record, or { message } for values it does not take.
export function sortedBy(sort, values) {
  const { status, output } = sort(values);
  return status === 0 ? { record: JSON.parse(output) } : { message: output };
}
