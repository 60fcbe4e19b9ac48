import { speak } from './speech.js';
import {
  openingWord,
  writtenBar,
  writtenBound,
  writtenOf,
  writtenPass,
  writtenSlider,
  writtenSorted,
  writtenSpoken,
  writtenStep,
} from './written.js';

// Every sentence the page says of watching the sort, of Predict and of comparing the forms,
// by the name the page's module knows it by: the module's core makes each (core/page_words.h,
// the very functions the report and the player say the same with), in the language it
// speaks. Here the page only reads off its record what each sentence is made of. Before the
// module has started, and in a page without its module, a sentence of the page's own
// values at their opening step is the one the program wrote into the page (#words), in the
// language it wrote it in (written.js); any other is ''.

// sayOrNot is the sentence name of args, or '' where the page cannot say it yet.
const sayOrNot = (name, ...args) => speak(name, ...args) ?? '';

// speaking is whether the page's module says the page's words now.
export const speaking = () => speak('speed', 1) !== null;

// asBit is a truth as the module reads it, 1 or 0.
const asBit = (b) => (b ? 1 : 0);

// stepOf is what the sentences of frame are made of (wasm/page_speech.cpp's pageStep): the
// step, its last, its pass and bound, the count of values, the comparison made, and, with
// replay, the sort's totals and whether its last pass compared nothing.
function stepOf(frame, replay = null) {
  const c = frame.compared ?? { position: 0, left: 0, right: 0, exchanged: false };
  const totals =
    replay === null ? { passes: 0, comparisons: 0, exchanges: 0 } : replay.record.totals;
  return [
    frame.step,
    frame.lastStep,
    frame.passNumber ?? 1,
    frame.bound ?? -1,
    frame.values?.length ?? 0,
    c.position,
    c.left,
    c.right,
    asBit(c.exchanged),
    totals.passes,
    totals.comparisons,
    totals.exchanges,
    asBit(replay?.lastPassIsEmpty),
  ];
}

// stepWords is the step, "compares [3] 8 > [4] 1: exchanged", or at step 0 what the input is.
export const stepWords = (frame) => speak('step', ...stepOf(frame)) ?? writtenStep(frame);

// passWords is the pass of the step's comparison, "pass 2 of 6", or at step 0 "before pass
// 1 of 6"; without counted, the count of passes is left out, while Predict asks it.
export const passWords = (replay, frame, counted = true) =>
  speak('pass', asBit(counted), ...stepOf(frame, replay)) ??
  (counted ? writtenPass(replay, frame) : openingWord('passUncounted', frame));

// boundWords is what a pass of bound 2 or more compares; '' at step 0, at the last step and
// for a bound of 1.
export const boundWords = (frame) => speak('bound', ...stepOf(frame)) ?? writtenBound(frame);

// passesWords is a count of passes, "1 pass", "6 passes"; comparisonsWords of comparisons.
export const passesWords = (count) => sayOrNot('passes', count);
export const comparisonsWords = (count) => sayOrNot('comparisons', count);

// sortedWords is the totals and how the sort ended, after its last pass.
export const sortedWords = (replay) =>
  speak('sorted', ...stepOf({ step: 0, lastStep: 0 }, replay)) ?? writtenSorted();

export const titleWords = (count) => speak('title', count) ?? openingWord('title', { step: 0 });

// laneCellWords is a cell of the table of the four forms: 'before' the first pass of count,
// 'ended' after count comparisons, or what the form 'compares' (count unread).
export const laneCellWords = (cell, count) => sayOrNot('laneCell', cell, count);

export const ofWords = (made, total) => speak('of', made, total) ?? writtenOf(made, total);

// sliderWords names the slider's step of frame ({ step, lastStep }); without counted, the
// last step is left out, while Predict asks what it would give away.
export const sliderWords = (frame, counted = true) =>
  speak('slider', asBit(counted), ...stepOf(frame)) ??
  (counted ? writtenSlider(frame) : openingWord('sliderUncounted', frame));

// pairWords is what the pair compared holds, under the bars; '' at step 0.
export function pairWords(frame) {
  if (frame.compared === null) {
    return '';
  }
  const i = frame.compared.position;
  return sayOrNot(
    'pair',
    i,
    frame.values[i],
    frame.greater[i],
    frame.values[i + 1],
    frame.greater[i + 1],
  );
}

// whyWords is why the sort makes the passes it does, at this step.
export const whyWords = (frame, record) =>
  speak(
    'why',
    record.totals.passes,
    Math.max(...frame.greater, 0),
    record.predicted.mostGreaterBefore,
  ) ?? openingWord('why', frame);

// barWords names a bar for a screen reader: its position, value, marks and, withGreater,
// greater values.
export function barWords(i, frame, withGreater = true) {
  const c = frame.compared;
  const compared = c !== null && (i === c.position || i === c.position + 1);
  return (
    speak(
      'bar',
      i,
      frame.values[i],
      withGreater ? frame.greater[i] : -1,
      asBit(compared),
      asBit(compared && c.exchanged),
      asBit(i >= frame.settledFrom),
    ) ?? writtenBar(i, frame)
  );
}

// spokenWords is what the live region says of a step: its pass when it enters one, the
// step, and at the last step the totals and how the sort ended.
export const spokenWords = (replay, frame, entersPass) =>
  speak('spoken', asBit(entersPass), ...stepOf(frame, replay)) ??
  writtenSpoken(replay, frame, entersPass);

export function passEndWords(replay, frame) {
  const { exchanges } = replay.passes[frame.passIndex];
  return sayOrNot('passEnd', exchanges, frame.passNumber, replay.passes.length);
}

export const stoppedWords = (replay, frame) => sayOrNot('stopped', ...stepOf(frame, replay));

export const speedWords = (stepsPerSecond) => sayOrNot('speed', stepsPerSecond);

export const valuesSortedWords = (record, frame) =>
  sayOrNot('valuesSorted', ...stepOf(frame, { record, lastPassIsEmpty: false }));

// A part of the link as the module takes it: a line, as the address could hold more.
const partOf = (part) => part.replace(/\n/g, ' ');

// The messages the page keeps on show (a link's, the values', a count's), each by what it
// was made of, so that messageAgain can say it again in the language the module speaks now
// (the last few only: the page shows one of each).
const messages = new Map();

// message is the sentence name of args, kept for messageAgain.
function message(name, ...args) {
  const text = speak(name, ...args);
  if (text !== null && text !== '') {
    messages.delete(text);
    messages.set(text, [name, ...args]);
    if (messages.size > 16) {
      messages.delete(messages.keys().next().value);
    }
  }
  return text;
}

// messageAgain is text, a message that this module made, said again in the language the
// module speaks now; any other text as it is.
export function messageAgain(text) {
  const made = messages.get(text);
  return made === undefined ? text : (speak(...made) ?? text);
}

// linkProblemWords says which parts of the page's link could not be read: "the values" or
// "the step", or another part, quoted, its first 40 characters only.
export const linkProblemWords = (parts) => speak('linkProblem', ...parts.map(partOf));

// linkNoteWords says which parts of the page's link could not be read (unread), and what
// the page made of a link that it could read but not show as it is: parts given more than
// once (repeated, their names), values= with no values, or a step past the last (asked, and
// the last shown); '' when it shows the link as it is.
export const linkNoteWords = (unread, { repeated, emptyValues, asked, last }) =>
  message(
    'linkNote',
    unread.length,
    ...unread.map(partOf),
    asBit(emptyValues),
    asked,
    Number.isFinite(last) ? last : asked,
    ...repeated.map(partOf),
  );

// linkChangedWords is linkNoteWords of a link whose every part was read.
export const linkChangedWords = (change) => linkNoteWords([], change);

// countNoteWords says what the presets made of a count they could not use as it was given.
export function countNoteWords(given, made) {
  const n = Number(given);
  const problem =
    given === '' || !Number.isFinite(n) ? 'none' : n > 200 ? 'over' : n < 0 ? 'under' : 'fraction';
  return message('countNote', problem, partOf(given), made);
}

// readableMessage is the reader's message as the page shows it. The program quotes each
// byte of a token that is not printable ASCII as \xNN, so that nothing can upset a
// terminal; a page has no such fear, so a quoted token that is whole UTF-8 of printable
// characters is shown as those characters, and only control characters stay quoted.
export function readableMessage(message) {
  return message.replace(/'((?:[^'\\]|\\x[0-9a-f]{2})*)'/g, (quoted, token) => {
    const bytes = [];
    for (let i = 0; i < token.length;) {
      if (token.startsWith('\\x', i)) {
        bytes.push(parseInt(token.slice(i + 2, i + 4), 16));
        i += 4;
      } else {
        bytes.push(token.charCodeAt(i));
        i += 1;
      }
    }
    let text;
    try {
      text = new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(bytes));
    } catch (error) {
      return quoted;
    }
    // A control character is shown by its code, as the program quotes it.
    // eslint-disable-next-line no-control-regex
    return /[\u0000-\u001f\u007f-\u009f]/.test(text) ? quoted : `'${text}'`;
  });
}

// sentencesWords is whole sentences said one after another.
export const sentencesWords = (...sentences) => sayOrNot('sentences', ...sentences);

// valuesProblem is what is wrong with the values text, said by the module in the language
// it speaks, its lines each an argument; '' where it can sort them.
export const valuesProblem = (text) => message('valuesProblem', ...text.split('\n'));

export const notSortedWords = (message) => sayOrNot('notSorted', message);

// Predict's words: the questions, why an answer is right, the verdict and the score.

export function questionWords(question, compared) {
  const c = compared ?? { position: 0, left: 0, right: 0 };
  return sayOrNot(
    'question',
    question.kind,
    (question.number ?? 0) + 1,
    c.position,
    c.left,
    c.right,
  );
}

export function passesWhyWords(record) {
  const most = record.predicted.mostGreaterBefore;
  const at = record.predicted.mostGreaterBeforeAt;
  return sayOrNot(
    'passesWhy',
    record.totals.passes,
    most,
    at ?? -1,
    at === null ? 0 : record.input[at],
  );
}

// exchangesWhyWords says what pass p (from 0) carried: each run of exchanges carries one
// value, moves[i] from [from] to [to].
export const exchangesWhyWords = (p, made, moves) =>
  sayOrNot('exchangesWhy', p + 1, made, ...moves.flatMap((m) => [m.value, m.from, m.to]));

// savesWhyWords says what a refinement saves and why, from the record's forms: the early
// end, the passes the shorter passes alone make after one that exchanged nothing; the
// shorter passes, the comparisons of settled pairs that the early end alone makes.
export function savesWhyWords(kind, forms) {
  const form = (name) => forms.find((f) => f.form === name);
  if (kind === 'earlyEndSaves') {
    const without = form('shorterPasses');
    return sayOrNot('earlyEndSaves', without.comparisonsAfterSorted, without.passesAfterSorted);
  }
  return sayOrNot('shorterPassesSaves', form('earlyEnd').settledComparisons);
}

// notAnAnswerWords is what Predict says of an answer that is not a whole number.
export const notAnAnswerWords = () => sayOrNot('notAnAnswer');

export const compareWhyWords = (c) => sayOrNot('compareWhy', c.left, c.right);

// verdictWords is the verdict of a try: after a wrong first one, a right one says that the
// first try is the one scored.
export const verdictWords = (right, why, firstRight = right) =>
  sayOrNot('verdict', asBit(right), asBit(firstRight), why);

export const answeredWords = (verdict, retry, score) =>
  sayOrNot('answered', verdict, asBit(retry), score);

// scoreWords is the score of scoreOf (predict.js); what the refinements save is named only
// once asked.
export const scoreWords = (score) =>
  sayOrNot(
    'score',
    score.right,
    score.answered,
    score.skipped,
    ...score.byKind
      .filter(({ kind, answered }) => kind !== 'saves' || answered > 0)
      .flatMap(({ kind, right, answered }) => [kind, right, answered]),
  );

export const predictModeWords = (on, score) => sayOrNot('predictMode', asBit(on), score ?? '');
