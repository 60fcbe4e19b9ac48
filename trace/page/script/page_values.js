import { formatAddress, parseAddress } from './address.js';
import { arrive, goTo, newOutcome, newPageState, shownFrame, stepsEnd } from './page_state.js';
import { askAfresh, predictNext, setComparing, setPredicting } from './page_predict.js';
import { stopPlay } from './page_play.js';
import { newPredictState, openQuestion } from './predict.js';
import { makeReplay } from './replay.js';
import { startYourself, takeYourselfAddress } from './yourself_state.js';
import {
  countNoteWords,
  linkNoteWords,
  notSortedWords,
  readableMessage,
  sentencesWords,
  valuesProblem,
  valuesSortedWords,
} from './words.js';

// Where the page's records come from, as transitions of its state (page_state.js): its own
// at its start, values typed or made by a preset and sorted by the page's own sort, and the
// address, read and written.

// load shows record from step k: values given on the page when typed.
function load(state, out, record, typed, k) {
  stopPlay(state, out);
  state.predict = newPredictState();
  state.furthest = 0;
  state.comparedFurthest = 0;
  state.typed = typed;
  state.record = record;
  state.replay = makeReplay(record);
  state.lanes = null;
  state.step = -1;
  out.loaded = true;
  arrive(state, out, Math.max(0, Math.min(k, stepsEnd(state))));
  out.field = record.input.join(' ');
  if (state.yourself !== null) {
    startYourself(state, out, state.yourself, []); // afresh on them
  }
  // New values in Predict begin with their first question.
  if (state.predicting && state.step === 0) {
    predictNext(state, out);
  }
}

// sortTyped sorts text with the page's sort and shows its sort from step k; a bad value
// leaves the page as it was and says why, beside the field and in the live region.
function sortTyped(state, out, text, k) {
  const result = state.sortValues(text);
  if (result.message !== undefined) {
    // The module's message, as made for messageAgain.
    state.valuesError = valuesProblem(text) || result.message;
    out.said = notSortedWords(readableMessage(state.valuesError));
    return false;
  }
  state.valuesError = '';
  load(state, out, result.record, true, k);
  if (openQuestion(state.predict) === null && state.yourself === null) {
    out.said = valuesSortedWords(state.record, shownFrame(state)); // it says the passes
  }
  return true;
}

// noteLinkProblem says what in the address could not be read, and what the page made of it
// where it could not show it as it is (values still waiting for the module have no last
// step yet: that is said once they are sorted).
function noteLinkProblem(state, out, address) {
  state.linkProblem = linkNoteWords(address.unread, {
    repeated: address.repeated,
    emptyValues: address.values !== null && address.values.trim() === '',
    asked: address.step,
    last: state.holdAddress ? Infinity : stepsEnd(state),
  });
  state.linkProblem ??= ''; // before the module has started
  if (state.linkProblem !== '') {
    out.said = state.linkProblem;
    out.lead = true; // over the step, until the reader acts: it is said first
  }
}

// openPage is the page's state at its start, showing record, its own, at the address hash,
// whose values wait for the page's own sort (moduleStarted, or withoutSort).
export function openPage(record, hash) {
  const state = newPageState();
  const out = newOutcome();
  const opened = parseAddress(hash);
  state.holdAddress = opened.values !== null;
  state.predicting = opened.predict;
  state.comparing = opened.compare;
  load(state, out, record, false, opened.step);
  noteLinkProblem(state, out, opened);
  return { state, out, opened };
}

// withoutSort is the page made without its own sort: it shows its own values alone.
export function withoutSort(state) {
  state.holdAddress = false;
}

// moduleStarted is the page once its sort has started: the values of the address it
// opened at (opened) are sorted now.
export function moduleStarted(state, opened, sortValues) {
  const out = newOutcome();
  out.draw = true; // in the module's words now
  state.sortValues = sortValues;
  state.holdAddress = false;
  if (opened.values === null || !sortTyped(state, out, opened.values, opened.step)) {
    arrive(state, out, state.step);
    out.lead = opened.values !== null; // the link's values refused: the header's words first
  }
  noteLinkProblem(state, out, opened); // now that it speaks, and the values have their steps
  return out;
}

// sortValuesTyped is the values' field sent: its text sorted and shown from the first step.
export function sortValuesTyped(state, text) {
  const out = newOutcome();
  sortTyped(state, out, text, 0);
  return out;
}

// The inputs a teacher reaches for, made here without sorting anything: their order is
// known from how they are made; random gives a number in [0, 1).
const presets = {
  'preset-random': (n, random) => Array.from({ length: n }, () => 1 + Math.floor(random() * 99)),
  'preset-sorted': (n) => Array.from({ length: n }, (_, i) => i + 1),
  'preset-reversed': (n) => Array.from({ length: n }, (_, i) => n - i),
  'preset-few': (n, random) => Array.from({ length: n }, () => 1 + Math.floor(random() * 3)),
  'preset-smallest-last': (n) => Array.from({ length: n }, (_, i) => (i + 1 < n ? i + 2 : 1)),
};
export const presetNames = Object.keys(presets);

// presetCount is the count that the presets make of the count given as text, and a note of
// what was done with a count that could not be used as it is, or null.
export function presetCount(given) {
  const text = given.trim();
  const n = Number(text);
  if (text === '' || !Number.isFinite(n)) {
    return { count: 20, note: countNoteWords(text, 20) };
  }
  const count = Math.max(0, Math.min(200, Math.floor(n)));
  return { count, note: count === n ? null : countNoteWords(text, count) };
}

// sortPreset makes the values of the preset of that name, of the count given as text, and
// sorts them.
export function sortPreset(state, name, given, random = Math.random) {
  const out = newOutcome();
  const { count, note } = presetCount(given);
  out.field = presets[name](count, random).join(' '); // the field shows them, sorted or not
  sortTyped(state, out, out.field, 0);
  state.countNote = note ?? '';
  if (note !== null) {
    out.said = out.said === null ? note : sentencesWords(note, out.said);
  }
  return out;
}

// takeAddress is the page taking the address hash, given in the address bar.
export function takeAddress(state, hash) {
  const out = newOutcome();
  const address = parseAddress(hash);
  const { predict: asked, compare, values, step: k, problem } = address;
  // An address that names what is shown (one the page wrote) changes nothing.
  const moved = k !== state.step || asked !== state.predicting || compare !== state.comparing;
  if (compare !== state.comparing) {
    setComparing(state, out, compare);
  }
  if (asked !== state.predicting) {
    setPredicting(state, out, asked);
  }
  // Values that cannot be sorted leave the values shown, at the step the link names.
  const typed =
    values !== null &&
    state.sortValues !== null &&
    (!state.typed || values !== state.record.input.join(','));
  const loaded = typed && sortTyped(state, out, values, k); // a load asks afresh
  if (!loaded && moved && state.predicting) {
    askAfresh(state, out, k); // and so does an address that moves the page in Predict
  } else if (!loaded) {
    goTo(state, out, k);
  }
  noteLinkProblem(state, out, address);
  takeYourselfAddress(state, out, address);
  // What could not be read leaves the address: it says what the page shows.
  out.address = problem !== null;
  return out;
}

// addressOf is the address, without its '#', that names what the page shows, in lang (null: the
// language the browser asks for) and in the colours of scheme (null: the system's).
export function addressOf(state, lang = null, scheme = null) {
  return formatAddress({
    lang,
    scheme,
    predict: state.predicting,
    compare: state.comparing,
    values: state.typed ? state.record.input : null,
    step: state.step,
    yourself: state.yourself,
    lesson: state.lesson,
  });
}
