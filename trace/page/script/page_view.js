import { makeChart } from './chart.js';
import { makeCodePane } from './code_pane.js';
import { drawControls } from './controls.js';
import { makeViewKeeper } from './in_view.js';
import { makeLanesView } from './lanes.js';
import { hiddenParts, scoreText, shownFrame, stepsEnd } from './page_state.js';
import { sameQuestion, verdictAt } from './predict.js';
import { comparisonAt } from './replay.js';
import {
  boundWords,
  messageAgain,
  ofWords,
  pairWords,
  passWords,
  questionWords,
  readableMessage,
  sliderWords,
  sortedWords,
  stepWords,
  whyWords,
} from './words.js';

// The page drawn from its state (page_state.js): the step (the chart, the code, the lanes,
// the step's words and counts), Predict's question and verdict, the controls and the
// modes. It keeps nothing of the page's own: the views remember only what they last drew,
// so that a step rewrites only what changed.
export function makePageView($) {
  const chart = makeChart($);
  const codePane = makeCodePane($);
  const lanesView = makeLanesView($);
  // What a step changes, to keep in view: the step's words first, so that where not all
  // fits the chart and the lanes win.
  const keeper = makeViewKeeper(
    document.querySelector('.controls'),
    [$('step-text'), $('code-strip'), $('greater'), chart.element, $('lanes')],
    $('step-view'),
    chart.element,
  );
  let builtFor = null; // the record the chart was last built for

  // setText writes text into the element of id if it says something else: a text written
  // anew, even the same, costs the browser a layout of what holds it, and a step writes a
  // dozen.
  function setText(id, text) {
    const element = $(id);
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  // drawPrediction is what Predict shows at frame: the question waiting, or the verdict of
  // the step's own question, and the score.
  function drawPrediction(state, frame) {
    $('predict-box').hidden = !state.predicting;
    document.body.classList.toggle('predicting', state.predicting);
    if (!state.predicting) {
      chart.markAsked(null); // nothing is asked once Predict is off
      return;
    }
    const { pending } = state.predict;
    const kind = pending === null ? null : pending.kind;
    const asked = kind === 'compare' ? comparisonAt(state.replay, pending.number) : null;
    setText('question', pending === null ? '' : questionWords(pending, asked));
    $('answer-form').hidden = kind === null || kind === 'compare'; // every other question is a number
    $('answer-pair').hidden = kind !== 'compare';
    const { refused } = state.predict;
    const verdict = sameQuestion(refused?.question ?? null, pending)
      ? { text: refused.text, right: false }
      : verdictAt(state.predict, state.replay, frame.step);
    setText('verdict', verdict ? verdict.text : '');
    $('verdict').className = `verdict${verdict ? (verdict.right ? ' right' : ' wrong') : ''}`;
    setText('score', scoreText(state));
    chart.markAsked(asked);
  }

  // withhold hides the parts of the page that give away the answer of the question open
  // (withheld.js), from the eye, the reader and find-in-page, until it is answered or
  // skipped; drawStep leaves the totals out of its words itself.
  function withhold(state, hidden) {
    $('why').classList.toggle('withheld', hidden.has('why'));
    for (const row of [$('greater'), $('greater').previousElementSibling]) {
      row.classList.toggle('withheld', hidden.has('greater'));
    }
    $('inversions').parentElement.classList.toggle('withheld', hidden.has('outOfOrderLeft'));
    $('lanes').classList.toggle('lines-withheld', hidden.has('lanes'));
    $('forms-table').classList.toggle('withheld', hidden.has('lanes'));
    const most = String(hidden.has('stepTotal') ? state.step : stepsEnd(state)); // the slider's own total
    if ($('step').max !== most) {
      $('step').max = most;
    }
  }

  // setAttribute sets the attribute name of the element of id to value, or removes it for
  // null, where it is not so already: drawn at every step, it costs nothing unchanged.
  function setAttribute(id, name, value) {
    const element = $(id);
    if (element.getAttribute(name) !== value) {
      if (value === null) {
        element.removeAttribute(name);
      } else {
        element.setAttribute(name, value);
      }
    }
  }

  // drawModes marks whether Predict is on and the four forms are shown.
  function drawModes(state) {
    setAttribute('predict-mode', 'aria-pressed', String(state.predicting));
    setAttribute('compare-mode', 'aria-pressed', String(state.comparing));
    setAttribute('forms', 'hidden', state.comparing ? null : '');
    document.body.classList.toggle('comparing', state.comparing);
  }

  // drawStep draws the step of state.
  function drawStep(state) {
    const k = state.step;
    if (builtFor !== state.record) {
      builtFor = state.record;
      chart.build(state.record);
    }
    const playing = state.playing !== null;
    const hidden = hiddenParts(state);
    const frame = shownFrame(state);
    chart.draw(frame, !hidden.has('greater'));
    if (state.comparing) {
      lanesView.draw(state.record, k, playing);
    }
    setText('pass', passWords(state.replay, frame, !hidden.has('passTotal')));
    setText('bound', boundWords(frame));
    setText('step-text', stepWords(frame));
    setText('pair', pairWords(frame));
    const { totals } = state.record;
    const counted = (made, total, part) => (hidden.has(part) ? String(made) : ofWords(made, total));
    setText('comparisons', counted(frame.step, totals.comparisons, 'comparisonsTotal'));
    setText('exchanges', counted(frame.exchanges, totals.exchanges, 'exchangesTotal'));
    setText('inversions', String(frame.outOfOrderLeft));
    setText('why', whyWords(frame, state.record));
    $('done').hidden = frame.step !== frame.lastStep || hidden.has('done');
    setText('done', sortedWords(state.replay));
    if (state.yourself === null) {
      codePane.light(frame);
    } else {
      codePane.lightMove(state.yourself.moves.at(-1) ?? ''); // the learner's last, if any
    }
    withhold(state, hidden); // the slider's total first, which its value may not pass
    $('step').value = String(k);
    $('step').setAttribute(
      'aria-valuetext',
      sliderWords({ step: k, lastStep: stepsEnd(state) }, !hidden.has('stepTotal')),
    );
    setText('step-number', counted(k, stepsEnd(state), 'stepTotal'));
    drawPrediction(state, frame);
    keeper.keepInView();
  }

  // drawStopped draws what Play left undrawn, for a screen reader: the lanes' table.
  function drawStopped(state) {
    if (state.comparing) {
      lanesView.draw(state.record, state.step);
    }
  }

  // drawPage draws what is always cheap to draw: the modes, the controls, and what the
  // page says of its address and of the values typed.
  function drawPage(state) {
    drawModes(state);
    drawControls($, state);
    setText('link-problem', messageAgain(state.linkProblem));
    setText('values-error', readableMessage(messageAgain(state.valuesError)));
    setAttribute('values-input', 'aria-invalid', state.valuesError === '' ? null : 'true');
    setText('count-note', messageAgain(state.countNote));
  }

  return { drawStep, drawStopped, drawPage, chart, keepInView: keeper.keepInView };
}
