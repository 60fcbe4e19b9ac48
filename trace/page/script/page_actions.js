import { nextFormsPassEnd, previousFormsPassEnd } from './forms.js';
import { lastStep, nextPassEnd, previousPassEnd } from './replay.js';
import { goTo, newOutcome, stepsEnd } from './page_state.js';
import { askAfresh, answerWith, predictNext, setComparing, setPredicting } from './page_predict.js';
import { setSpeed, startPlay, stopPlay } from './page_play.js';
import { startYourself, stopYourself, yourselfActions } from './yourself_state.js';

// The actions of the page's buttons, keys and slider, each by its name, as transitions of
// the page's state (page_state.js, page_predict.js, page_play.js, yourself_state.js).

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
