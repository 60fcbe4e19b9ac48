import { formsSpokenWords, makeLane } from './forms.js';
import { newPredictState, passUpTo, scoreOf, skipSaves, skipUpTo } from './predict.js';
import { entersPass, frameAt, isPassEnd, lastStep, nextPassEnd } from './replay.js';
import { withheld } from './withheld.js';
import { passEndWords, scoreWords, sortedWords, spokenWords } from './words.js';

// The page's state and every change the page makes to it, as plain functions of plain
// data: no element, no timer, no address bar. Each transition changes the state it is
// given and returns what the page is to do beyond drawing that state, an outcome:
//   draw     whether the step is to be drawn anew (false: the step stands as it was)
//   said     what the live region says, or null to leave it as it is
//   focus    'answer' (the number field, emptied), 'retry' (its number selected),
//            'verdict', or 'question' (where the focus was in the hidden number field), or null
//   field    the values to write into the values' field, or null
//   loaded   whether a new record is shown (the chart is built and fitted anew)
//   stopped  whether Play stopped (the address and the lanes' table are brought up to date)
//   lead     whether the link's problem (or else its values' error) is to be brought into
//            view over the step
//   address  whether the address is to be written even while it waits for the module
// This module holds the state, the outcome and the step's moves; the transitions of Predict
// and Compare are in page_predict.js, Play's in page_play.js, the actions by their names
// (press, slide) in page_actions.js, and those that take values and addresses in
// page_values.js. The views draw the state; main.js wires the page's events to the
// transitions.

// The speeds that the Slower and Faster buttons and - and + move between, in steps a second.
export const speeds = [1, 2, 5, 10, 30];

// newPageState is the page before any record is shown. sortValues, once the page's own
// sort has started, sorts values given as text: { record } or { message }.
export function newPageState() {
  return {
    record: null,
    replay: null,
    step: -1,
    typed: false, // whether the values were given on the page rather than made with it
    predicting: false,
    comparing: false, // the four forms of the sort shown, stepped with this one
    predict: newPredictState(),
    // The furthest step shown since the questions last started afresh: what was seen there
    // is not asked again, should Predict be turned on after it.
    furthest: 0,
    comparedFurthest: 0, // and the furthest with the forms shown, whose totals give the savings
    // Values in the address wait there for the module, which sorts them once it is ready.
    holdAddress: false,
    sortValues: null,
    speed: 1, // an index into speeds
    playing: null, // while Play plays: { from, startedAt }, the step it started at and when
    linkProblem: '', // what the page could not read or show of its address
    valuesError: '', // why the values typed were not sorted
    countNote: '', // what the presets made of a count they could not use as it is
    lanes: null, // the forms' lanes of the record, made when first needed
    judge: null, // once the page's own sort has started, its judge of a learner's moves
    yourself: null, // sorting it yourself (yourself_state.js), or null while watching
    lesson: null, // the lesson the page walks (lesson_state.js), or null
  };
}

// newOutcome is the outcome of a transition that has done nothing yet.
export function newOutcome() {
  return {
    draw: false,
    said: null,
    focus: null,
    field: null,
    loaded: false,
    stopped: false,
    lead: false,
    address: false,
  };
}

// outcomeOf is the outcome of change, a transition (of sorting it yourself, say) made on an
// outcome it is given.
export const outcomeOf = (change) => {
  const out = newOutcome();
  change(out);
  return out;
};

// formsSteps is the steps of the four forms in lockstep: until the last form has ended.
const formsSteps = (record) => Math.max(0, ...record.forms.map((form) => form.totals.comparisons));

// stepsEnd is the last step: the program's last comparison, or, comparing the forms, the
// last form's.
export function stepsEnd(state) {
  return state.comparing
    ? Math.max(lastStep(state.replay), formsSteps(state.record))
    : lastStep(state.replay);
}

// shownFrame is the frame of the program's sort at the step shown: past its last comparison
// (comparing the forms) it stays at its end.
export function shownFrame(state) {
  return frameAt(state.replay, Math.min(state.step, lastStep(state.replay)));
}

// hiddenParts is the parts of the page withheld while a question is open (withheld.js).
export function hiddenParts(state) {
  return state.predicting ? withheld(state.predict) : new Set();
}

export const scoreText = (state) => scoreWords(scoreOf(state.predict));

// formsSpoken is what the live region says of the four forms at step k.
function formsSpoken(state, k) {
  state.lanes = state.lanes ?? state.record.forms.map((form) => makeLane(state.record, form));
  return formsSpokenWords(state.lanes, k);
}

// arrive puts the page at step k, to be drawn, and notes that it has shown it: with
// Predict on, no question before it is asked after.
export function arrive(state, out, k) {
  state.step = k;
  out.draw = true;
  state.furthest = Math.max(state.furthest, k);
  if (state.comparing) {
    state.comparedFurthest = Math.max(state.comparedFurthest, k);
  }
  if (state.predicting) {
    passUpTo(state.predict, state.replay, k, state.comparing && k > 0);
  }
}

// goTo moves to step k, kept within the steps there are, and says so.
export function goTo(state, out, k) {
  const { replay } = state;
  const target = Math.max(0, Math.min(stepsEnd(state), k));
  if (target === state.step) {
    return;
  }
  if (state.predicting && state.comparing) {
    skipSaves(state.predict); // what the refinements save is asked before the first step only
  } else if (state.predicting) {
    skipUpTo(state.predict, replay, state.step, target);
  }
  // Play may go on by more than one step: the end of a pass it passes is still said.
  const passEnd = nextPassEnd(replay, state.step);
  arrive(state, out, target);
  const frame = shownFrame(state);
  if (target > lastStep(replay)) {
    out.said = formsSpoken(state, target); // this sort has ended; the other forms go on
  } else if (state.playing === null) {
    out.said = spokenWords(replay, frame, entersPass(replay, target));
  } else if (target === frame.lastStep) {
    out.said = sortedWords(replay);
  } else if (passEnd <= target && isPassEnd(replay, passEnd)) {
    out.said = passEndWords(replay, frameAt(replay, passEnd));
  }
}
