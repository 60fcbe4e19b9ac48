import { compareModeWords } from './forms.js';
import { formsLeft, grade, newPredictState, passUpTo, stepOn, verdictAt } from './predict.js';
import { comparisonAt } from './replay.js';
import { arrive, goTo, newOutcome, scoreText, stepsEnd } from './page_state.js';
import { answeredWords, notAnAnswerWords, predictModeWords, questionWords } from './words.js';

// Predict and Compare, as transitions of the page's state (page_state.js): a question
// asked, an answer graded, the questions started afresh, and either mode turned on or off.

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
export function answerWith(state, out, given) {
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

// setPredicting turns Predict on or off at the step shown, and asks the first question
// where it starts at the first step.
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
  out.said = compareModeWords(on);
  if (state.predicting && state.step === 0) {
    predictNext(state, out, true); // the questions of the view now shown
  }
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
    out.said = notAnAnswerWords();
    predict.refused = { question: predict.pending, text: out.said };
    out.focus = 'retry';
    out.draw = true;
  }
  return out;
}
