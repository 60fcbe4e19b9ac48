import { goTo, newOutcome, shownFrame, speeds, stepsEnd } from './page_state.js';
import { stoppedWords } from './words.js';

// Play, as transitions of the page's state (page_state.js): started, stopped, its speed
// changed, and each tick of its clock, which main.js keeps (play_clock.js).

// stopPlay stops Play, where it plays, and says where it stopped.
export function stopPlay(state, out) {
  if (state.playing !== null) {
    state.playing = null;
    out.stopped = true;
    out.said = stoppedWords(state.replay, shownFrame(state)); // past this sort's end, its end
  }
}

// startPlay starts Play at time now from the step shown, or from the first where the last
// is shown.
export function startPlay(state, out, now) {
  if (state.step >= stepsEnd(state)) {
    goTo(state, out, 0);
  }
  state.playing = { from: state.step, startedAt: now };
}

// setSpeed takes the speed of that index into speeds, kept within them; Play, where it
// plays, goes on from the step shown at the new speed.
export function setSpeed(state, out, index, now) {
  state.speed = Math.max(0, Math.min(speeds.length - 1, index));
  if (state.playing !== null) {
    state.playing = null;
    startPlay(state, out, now); // from here, at the new speed
  }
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
