import { sayIn } from './catalog.js';
import { laneWords, makeLane, nextFormsPassEnd, previousFormsPassEnd } from './forms.js';
import {
  formsLeft,
  grade,
  newPredictState,
  passUpTo,
  scoreOf,
  skipSaves,
  skipUpTo,
  stepOn,
  verdictAt,
} from './predict.js';
import {
  comparisonAt,
  entersPass,
  frameAt,
  isPassEnd,
  lastStep,
  nextPassEnd,
  previousPassEnd,
} from './replay.js';
import { withheld } from './withheld.js';
import { startYourself, stopYourself, yourselfActions } from './yourself_state.js';
import {
  answeredWords,
  passEndWords,
  predictModeWords,
  questionWords,
  scoreWords,
  sortedWords,
  spokenWords,
  stoppedWords,
} from './words.js';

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
// The transitions that take values and addresses are in page_values.js. The views draw the
// state; main.js wires the page's events to the transitions.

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
  return sayIn(
    'page',
    'Step %1$s: %2$s.',
    k,
    state.lanes.map((lane) => laneWords(lane, k)).join('; '),
  );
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

// predictNext is the right arrow in Predict: the next question before the next step, if
// one waits; or, askOnly, the question alone, the step kept where none waits.
export function predictNext(state, out, askOnly = false) {
  const next = stepOn(state.predict, state.replay, state.step, state.comparing);
  if (next === null) {
    return;
  }
  if (next.go !== undefined) {
    if (!askOnly) {
      goTo(state, out, next.go);
    }
    return;
  }
  arrive(state, out, state.step);
  const compared = next.ask.kind === 'compare';
  out.said = questionWords(next.ask, compared ? comparisonAt(state.replay, next.ask.number) : null);
  out.focus = compared ? 'question' : 'answer'; // the number field is hidden for a pair; X and K answer
}

// answerWith takes an answer to the question waiting; a comparison answered shows its step.
function answerWith(state, out, given) {
  const graded = grade(state.predict, state.replay, given);
  if (graded === null) {
    return;
  }
  if (graded.go !== null) {
    goTo(state, out, graded.go);
  }
  state.predict.verdictAt = { step: state.step, question: graded.question, right: graded.right };
  arrive(state, out, state.step);
  const retry = graded.question.kind !== 'compare' && !graded.right;
  // A new number replaces a wrong one; else the arrows go on from the verdict.
  out.focus = retry ? 'retry' : 'verdict';
  out.said = answeredWords(
    verdictAt(state.predict, state.replay, state.step).text,
    retry,
    scoreText(state),
  );
}

// askAfresh shows step k with the questions started afresh, as a load does: those before
// k count as skipped, and at step 0 the first of the view is asked.
export function askAfresh(state, out, k) {
  goTo(state, out, k);
  state.predict = newPredictState();
  state.furthest = 0;
  state.comparedFurthest = 0;
  arrive(state, out, state.step);
  if (state.predicting && state.step === 0) {
    predictNext(state, out);
  }
}

export function setPredicting(state, out, on) {
  state.predicting = on;
  state.predict.pending = null;
  if (on) {
    // What was shown while Predict was off counts as skipped: none of it is asked for credit.
    passUpTo(state.predict, state.replay, state.furthest, state.comparedFurthest > 0);
  }
  arrive(state, out, state.step);
  if (on && state.step === 0 && state.furthest === 0) {
    predictNext(state, out, true); // a question, where one waits; never a step on
  } else {
    out.said = predictModeWords(on, scoreText(state));
  }
}

// setComparing shows or hides the four forms' lanes, which step on past this sort's end.
export function setComparing(state, out, on) {
  if (state.predicting && !on) {
    formsLeft(state.predict);
  }
  state.comparing = on;
  state.predict.pending = null;
  arrive(state, out, Math.min(state.step, stepsEnd(state)));
  out.said = on
    ? sayIn('page', 'Comparing the four forms of the sort, a comparison each a step.')
    : sayIn('page', 'The four forms are hidden.');
  if (state.predicting && state.step === 0) {
    predictNext(state, out, true); // the questions of the view now shown
  }
}

export function stopPlay(state, out) {
  if (state.playing !== null) {
    state.playing = null;
    out.stopped = true;
    out.said = stoppedWords(state.replay, shownFrame(state)); // past this sort's end, its end
  }
}

function startPlay(state, out, now) {
  if (state.step >= stepsEnd(state)) {
    goTo(state, out, 0);
  }
  state.playing = { from: state.step, startedAt: now };
}

function setSpeed(state, out, index, now) {
  state.speed = Math.max(0, Math.min(speeds.length - 1, index));
  if (state.playing !== null) {
    state.playing = null;
    startPlay(state, out, now); // from here, at the new speed
  }
}

// Play first, as do P and C; Predict's and Compare's own buttons do not.
const stepActions = {
  first: (state, out) => askAfresh(state, out, 0),
  last: (state, out) => goTo(state, out, stepsEnd(state)),
  previous: (state, out) => goTo(state, out, state.step - 1),
  next: (state, out) =>
    state.predicting ? predictNext(state, out) : goTo(state, out, state.step + 1),
  'previous-pass': (state, out) =>
    goTo(
      state,
      out,
      state.step > lastStep(state.replay)
        ? previousFormsPassEnd(state.record, state.step)
        : previousPassEnd(state.replay, state.step),
    ),
  // Past this sort's end (comparing the forms) a pass is one of the forms still going.
  'next-pass': (state, out) =>
    goTo(
      state,
      out,
      state.step >= lastStep(state.replay)
        ? nextFormsPassEnd(state.record, state.step)
        : nextPassEnd(state.replay, state.step),
    ),
};

// answersPair is whether a comparison is asked, which X and K answer.
const answersPair = (state) =>
  state.predicting && state.predict.pending !== null && state.predict.pending.kind === 'compare';

const actions = {
  ...Object.fromEntries(
    Object.entries(stepActions).map(([name, act]) => [
      name,
      (state, out) => {
        stopPlay(state, out);
        act(state, out);
      },
    ]),
  ),
  play: (state, out, now) =>
    state.playing === null ? startPlay(state, out, now) : stopPlay(state, out),
  faster: (state, out, now) => setSpeed(state, out, state.speed + 1, now),
  slower: (state, out, now) => setSpeed(state, out, state.speed - 1, now),
  predict: (state, out) => {
    stopPlay(state, out);
    setPredicting(state, out, !state.predicting);
  },
  compare: (state, out) => {
    stopPlay(state, out);
    setComparing(state, out, !state.comparing);
  },
  'predict-mode': (state, out) => setPredicting(state, out, !state.predicting),
  'compare-mode': (state, out) => setComparing(state, out, !state.comparing),
  exchanged: (state, out) => answerWith(state, out, 'x'),
  kept: (state, out) => answerWith(state, out, 'k'),
  // Y: sorting it yourself, once the page's own sort can judge a move, or back to watching.
  yourself: (state, out) => {
    stopPlay(state, out);
    if (state.yourself === null) {
      startYourself(state, out);
    } else {
      stopYourself(state, out);
    }
  },
  ...yourselfActions,
  // N, a lesson's next exercise, is the lesson's (lesson_view.js): the page alone does nothing.
  'next-exercise': () => {},
};

// press does the action of that name (a button's id, or a key's action) at time now, in
// milliseconds; null where it does not apply (X and K with no comparison asked).
export function press(state, name, now = 0) {
  if ((name === 'exchanged' || name === 'kept') && !answersPair(state)) {
    return null;
  }
  if (Object.hasOwn(yourselfActions, name) && state.yourself === null) {
    return null; // the moves of sorting it yourself, while watching
  }
  const out = newOutcome();
  actions[name](state, out, now);
  return out;
}

// slide is the slider moved to step k: Play stops.
export function slide(state, k) {
  const out = newOutcome();
  stopPlay(state, out);
  goTo(state, out, k);
  return out;
}

// answerTyped takes the text of the answer's number field: a whole number; anything else
// (nothing, 1e1, -1, 2.5) is refused, in words shown where the verdict goes, until answered.
export function answerTyped(state, text) {
  const out = newOutcome();
  const value = text.trim();
  const { predict } = state;
  predict.refused = null;
  if (/^\d+$/.test(value)) {
    answerWith(state, out, Number(value));
  } else if (predict.pending !== null) {
    out.said = sayIn('page', 'An answer is a whole number, 0 or more, in digits.');
    predict.refused = { question: predict.pending, text: out.said };
    out.focus = 'retry';
    out.draw = true;
  }
  return out;
}

// playOn is a tick of Play at time now. Play keeps to its speed by the clock, not by counting
// ticks: a tick that comes late (a slow machine, a busy one) goes on to the step that is due
// by then, so that 30 steps a second are 30 steps a second on a school laptop too.
export function playOn(state, now) {
  const out = newOutcome();
  const { from, startedAt } = state.playing;
  // A little over the whole, so that a tick on time is not taken for one just early.
  const due = from + Math.floor(((now - startedAt) * speeds[state.speed]) / 1000 + 0.001);
  if (state.step >= stepsEnd(state)) {
    stopPlay(state, out);
  } else if (due > state.step) {
    goTo(state, out, Math.min(due, stepsEnd(state)));
  }
  return out;
}
