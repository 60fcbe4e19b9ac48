import { fillIn } from './catalog.js';

// The sentences that the program wrote into the page at --html time (#words), in the
// language it wrote the page in: those of the page's own values at their opening step, which
// the page shows before its module has started, and those that a page without its module
// steps through its own record with, their parameters filled in with the record's numbers.
// Each is '' where the page has none written; the module says every other sentence.

let wordsWritten = null; // #words, once read

// writtenWord is the sentence written by name, or ''.
function writtenWord(name) {
  if (globalThis.document === undefined) {
    return '';
  }
  wordsWritten ??= JSON.parse(document.getElementById('words')?.textContent || '{}');
  return wordsWritten[name] ?? '';
}

// openingWord is the sentence name of the opening step, at step 0 of frame, else ''.
export const openingWord = (name, frame) => (frame.step === 0 ? writtenWord(name) : '');

// filled is the written sentence name with its parameters.
const filled = (name, ...parameters) => fillIn(writtenWord(name), parameters);

// writtenStep is the step of frame: its comparison, or at step 0 what the input is.
export function writtenStep(frame) {
  const c = frame.compared;
  if (c === null) {
    return openingWord('step', frame);
  }
  const kind = c.exchanged ? 'exchanged' : c.left < c.right ? 'less' : 'equal';
  return filled(kind, c.position, c.left, c.position + 1, c.right);
}

// writtenPass is the pass of the step of frame, of those of replay.
export const writtenPass = (replay, frame) =>
  frame.step === 0
    ? openingWord('pass', frame)
    : filled('passOf', frame.passNumber, replay.passes.length);

// writtenBound is what the pass of the step of frame compares, as the program says it: not
// at step 0, at the last step or for a bound of 1.
export const writtenBound = (frame) =>
  frame.step === 0 || frame.step === frame.lastStep || frame.bound <= 1
    ? ''
    : filled('boundOf', frame.bound, frame.bound - 1, frame.bound);

export const writtenSlider = (frame) => filled('sliderOf', frame.step, frame.lastStep);

export const writtenSorted = () => writtenWord('sorted');

export const writtenOf = (made, total) => filled('of', made, total);

// writtenSpoken is what the live region says of the step of frame: its pass where it enters
// one, and at the last step how the sort ended, a sentence after it.
export function writtenSpoken(replay, frame, entersPass) {
  const step = writtenStep(frame);
  const spoken = entersPass
    ? filled('spokenPass', filled('passOf', frame.passNumber, replay.passes.length), step)
    : filled('spoken', step);
  return frame.step === frame.lastStep ? `${spoken} ${writtenWord('sorted')}` : spoken;
}

// writtenBar names bar i of frame: its position and value, and its marks.
export function writtenBar(i, frame) {
  const c = frame.compared;
  const compared = c !== null && (i === c.position || i === c.position + 1);
  let name = filled('value', i, frame.values[i]);
  if (compared) {
    name = filled('marks', name, writtenWord(c.exchanged ? 'comparedExchanged' : 'compared'));
  }
  return i >= frame.settledFrom ? filled('marks', name, writtenWord('settled')) : name;
}
