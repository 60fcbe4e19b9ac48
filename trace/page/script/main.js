import { formatAddress, parseAddress } from './address.js';
import { askedLanguage, speakLanguage, startLanguageMenu } from './language.js';
import { makeChart } from './chart.js';
import { makeCodePane } from './code_pane.js';
import { makeControls } from './controls.js';
import { makeViewKeeper } from './in_view.js';
import { makeLanesView } from './lanes.js';
import { moduleBytes, sortedBy, startModule } from './loader.js';
import { formsLeft, grade, newPredictState, openQuestion, passUpTo, scoreOf, skipSaves, skipUpTo, stepOn, verdictAt } from './predict.js';
import { comparisonAt, entersPass, frameAt, isPassEnd, lastStep, makeReplay, nextPassEnd, previousPassEnd } from './replay.js';
import { withheld } from './withheld.js';
import { nextFormsPassEnd, previousFormsPassEnd } from './forms.js';
import { linkChangedWords } from './words.js';
import { answeredWords, countNoteWords, boundWords, notSortedWords, ofWords, pairWords, passEndWords, passWords, predictModeWords, questionWords, readableMessage, scoreWords, sliderWords, sortedWords, spokenWords, stepWords, stoppedWords, titleWords, valuesSortedWords, whyWords } from './words.js';

// The page: it shows one step of one record at a time, and everything it shows is drawn
// from the record (the program's own sort), here or in the modules it uses.
const $ = (id) => document.getElementById(id);
// The language first, so that every word drawn is in it.
startLanguageMenu((language) => {
  speakLanguage(language);
  sayTitle();
  writeAddress(state.step);
  show(state.step);
});
speakLanguage(parseAddress(location.hash).lang);

// The page's one state.
const state = {
  record: null,   // the sort shown, as the page's record
  replay: null,
  step: -1,
  typed: false,   // whether the values were given on the page rather than made with it
  predicting: false,
  comparing: false,  // the four forms of the sort shown, stepped with this one
  predict: newPredictState(),
  // The furthest step shown since the questions last started afresh: what was seen there
  // is not asked again, should Predict be turned on after it.
  furthest: 0,
  comparedFurthest: 0,  // and the furthest with the forms shown, whose totals give the savings
  // Values in the address wait there for the module, which sorts them once it is ready.
  holdAddress: false,
  sort: null,     // the module's sort, once it has started
  waiting: null,  // what was asked of the field before the module started
  laidOut: false, // whether the chart has been laid out, and so can be fitted
  addressWritten: -Infinity,  // when the address was last written
};

const chart = makeChart($);
const codePane = makeCodePane($);
const lanesView = makeLanesView($);

// The last step: the program's last comparison, or, comparing the forms, the last form's.
const stepsEnd = () => (state.comparing ? Math.max(lastStep(state.replay), lanesView.steps()) : lastStep(state.replay));
// What a step changes, to keep in view: the step's words first, so that where not all fits
// the chart and the lanes win.
const view = makeViewKeeper(document.querySelector('.controls'),
  [$('step-text'), $('code-strip'), $('greater'), chart.element, $('lanes')], $('step-view'));

// setText writes text into the element of id if it says something else: a text written
// anew, even the same, costs the browser a layout of what holds it, and a step writes a
// dozen.
function setText(id, text) {
  const element = $(id);
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

function announce(text) {
  $('announce').textContent = text;
}

const scoreText = () => scoreWords(scoreOf(state.predict));

// What Predict shows at frame: the question waiting, or the verdict of the step's own
// question, and the score.
function showPrediction(frame) {
  $('predict').hidden = !state.predicting;
  document.body.classList.toggle('predicting', state.predicting);
  if (!state.predicting) {
    chart.markAsked(null);  // nothing is asked once Predict is off
    return;
  }
  const { pending } = state.predict;
  const kind = pending === null ? null : pending.kind;
  const asked = kind === 'compare' ? comparisonAt(state.replay, pending.number) : null;
  setText('question', pending === null ? '' : questionWords(pending, asked));
  $('answer-form').hidden = kind === null || kind === 'compare';  // every other question is a number
  $('answer-pair').hidden = kind !== 'compare';
  const verdict = verdictAt(state.predict, state.replay, frame.step);
  setText('verdict', verdict ? verdict.text : '');
  $('verdict').className = `verdict${verdict ? (verdict.right ? ' right' : ' wrong') : ''}`;
  setText('score', scoreText());
  chart.markAsked(asked);
}

// While playing, the address is written at most this often, in milliseconds: each write
// costs the browser a step's worth of work on a slow machine. Play's last step is written
// when it stops.
const addressEvery = 250;

function writeAddress(k) {
  state.addressWritten = performance.now();
  const fragment = formatAddress({
    lang: askedLanguage(), predict: state.predicting, compare: state.comparing, values: state.typed ? state.record.input : null, step: k,
  });
  try {
    history.replaceState(null, '', `#${fragment}`);
  } catch (error) {
    location.hash = fragment;
  }
}

// passTo notes, with Predict on, that the page has shown step k: no question before it is
// asked after.
function passTo(k) {
  state.furthest = Math.max(state.furthest, k);
  if (state.comparing) {
    state.comparedFurthest = Math.max(state.comparedFurthest, k);
  }
  if (state.predicting) {
    passUpTo(state.predict, state.replay, k, state.comparing && k > 0);
  }
}

// withhold hides the parts of the page that give away the answer of the question open
// (withheld.js), from the eye, the reader and find-in-page, until it is answered or
// skipped; show leaves the totals out of its words itself.
function withhold(hidden, k) {
  $('why').classList.toggle('withheld', hidden.has('why'));
  $('inversions').parentElement.classList.toggle('withheld', hidden.has('outOfOrderLeft'));
  $('lanes').classList.toggle('lines-withheld', hidden.has('lanes'));
  $('forms-table').classList.toggle('withheld', hidden.has('lanes'));
  const most = String(hidden.has('stepTotal') ? k : stepsEnd());  // the slider's own total
  if ($('step').max !== most) {
    $('step').max = most;
  }
}

// show draws step k and returns its frame.
function show(k) {
  state.step = k;
  passTo(k);
  const hidden = state.predicting ? withheld(state.predict) : new Set();
  // Past the program's last comparison (comparing the forms) its sort stays at its end.
  const frame = frameAt(state.replay, Math.min(k, lastStep(state.replay)));
  chart.draw(frame);
  if (state.comparing) {
    lanesView.draw(k, controls.isPlaying());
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
  codePane.light(frame);
  $('step').value = String(k);
  $('step').setAttribute('aria-valuetext', sliderWords({ step: k, lastStep: stepsEnd() }, !hidden.has('stepTotal')));
  setText('step-number', counted(k, stepsEnd(), 'stepTotal'));
  withhold(hidden, k);
  showPrediction(frame);
  view.keepInView();
  const tooSoon = controls.isPlaying() && performance.now() - state.addressWritten < addressEvery;
  if (!state.holdAddress && !tooSoon) {
    writeAddress(k);
  }
  return frame;
}

// go shows step k (kept within the steps there are) and says so in the live region.
function go(k) {
  const target = Math.max(0, Math.min(stepsEnd(), k));
  if (target === state.step) {
    return;
  }
  if (state.predicting && state.comparing) {
    skipSaves(state.predict);  // what the refinements save is asked before the first step only
  } else if (state.predicting) {
    skipUpTo(state.predict, state.replay, state.step, target);
  }
  // Play may go on by more than one step: the end of a pass it passes is still said.
  const passEnd = nextPassEnd(state.replay, state.step);
  const frame = show(target);
  if (target > lastStep(state.replay)) {
    announce(lanesView.spoken(target));  // this sort has ended; the other forms go on
  } else if (!controls.isPlaying()) {
    announce(spokenWords(state.replay, frame, entersPass(state.replay, target)));
  } else if (target === frame.lastStep) {
    announce(sortedWords(state.replay));
  } else if (passEnd <= target && isPassEnd(state.replay, passEnd)) {
    announce(passEndWords(state.replay, frameAt(state.replay, passEnd)));
  }
}

// The right arrow in Predict: the next question before the next step, if one waits; or,
// askOnly, the question alone, the step kept where none waits.
function predictNext(askOnly = false) {
  const next = stepOn(state.predict, state.replay, state.step, state.comparing);
  if (next === null) {
    return;
  }
  if (next.go !== undefined) {
    if (!askOnly) {
      go(next.go);
    }
    return;
  }
  show(state.step);
  announce(questionWords(next.ask, next.ask.kind === 'compare' ? comparisonAt(state.replay, next.ask.number) : null));
  if (next.ask.kind !== 'compare') {
    $('answer-number').value = '';
    $('answer-number').focus();
  } else if ($('answer-form').contains(document.activeElement)) {
    $('question').focus();  // the number field is hidden now; X and K answer from here
  }
}

// An answer to the question waiting; a comparison answered shows its step.
function answer(given) {
  const graded = grade(state.predict, state.replay, given);
  if (graded === null) {
    return;
  }
  if (graded.go !== null) {
    go(graded.go);
  }
  state.predict.verdictAt = { step: state.step, question: graded.question, right: graded.right };
  show(state.step);
  const retry = graded.question.kind !== 'compare' && !graded.right;
  if (retry) {
    $('answer-number').select();  // a new number replaces the wrong one
  } else {
    $('verdict').focus();  // the field or the pair is hidden now; the arrows go on from here
  }
  announce(answeredWords(verdictAt(state.predict, state.replay, state.step).text, retry, scoreText()));
}

// askAfresh shows step k with the questions started afresh, as a load does: those before
// k count as skipped, and at step 0 the first of the view is asked.
function askAfresh(k) {
  go(k);
  state.predict = newPredictState();
  state.furthest = 0;
  state.comparedFurthest = 0;
  show(state.step);
  if (state.predicting && state.step === 0) {
    predictNext();
  }
}

function setPredicting(on) {
  state.predicting = on;
  state.predict.pending = null;
  if (on) {
    // What was shown while Predict was off counts as skipped: none of it is asked for credit.
    passUpTo(state.predict, state.replay, state.furthest, state.comparedFurthest > 0);
  }
  $('predict-mode').setAttribute('aria-pressed', String(on));
  show(state.step);
  if (on && state.step === 0 && state.furthest === 0) {
    predictNext();
  } else {
    announce(predictModeWords(on, scoreText()));
  }
}

// markComparing notes whether the four forms are shown, on the button and the page.
function markComparing(on) {
  state.comparing = on;
  $('compare-mode').setAttribute('aria-pressed', String(on));
  $('forms').hidden = !on;
  document.body.classList.toggle('comparing', on);
}

// setComparing shows or hides the four forms' lanes, which step on past this sort's end.
function setComparing(on) {
  if (state.predicting && !on) {
    formsLeft(state.predict);
  }
  markComparing(on);
  state.predict.pending = null;
  $('step').max = String(stepsEnd());
  show(Math.min(state.step, stepsEnd()));
  announce(on ? 'Comparing the four forms of the sort, a comparison each a step.' : 'The four forms are hidden.');
  if (state.predicting && state.step === 0) {
    predictNext(true);  // the questions of the view now shown
  }
}

const controls = makeControls($, {
  step: () => state.step,
  lastStep: () => stepsEnd(),
  go,
  announce,
  stopped: () => {
    if (!state.holdAddress) {
      writeAddress(state.step);
    }
    if (state.comparing) {
      lanesView.draw(state.step);  // what Play left undrawn, for a screen reader
    }
    return stoppedWords(state.replay, frameAt(state.replay, state.step));
  },
  togglePredict: () => setPredicting(!state.predicting),
  toggleCompare: () => setComparing(!state.comparing),
  answerPair: (key) => {
    const { pending } = state.predict;
    if (!state.predicting || pending === null || pending.kind !== 'compare') {
      return false;
    }
    answer(key);
    return true;
  },
  actions: {
    first: () => askAfresh(0),
    last: () => go(stepsEnd()),
    previous: () => go(state.step - 1),
    next: () => (state.predicting ? predictNext() : go(state.step + 1)),
    'previous-pass': () => go(state.step > lastStep(state.replay) ? previousFormsPassEnd(state.record, state.step)
      : previousPassEnd(state.replay, state.step)),
    // Past this sort's end (comparing the forms) a pass is one of the forms still going.
    'next-pass': () => go(state.step >= lastStep(state.replay) ? nextFormsPassEnd(state.record, state.step)
      : nextPassEnd(state.replay, state.step)),
  },
});

$('predict-mode').addEventListener('click', () => setPredicting(!state.predicting));
$('compare-mode').addEventListener('click', () => setComparing(!state.comparing));
$('answer-form').addEventListener('submit', (event) => {
  event.preventDefault();
  const value = $('answer-number').value.trim();
  if (/^\d+$/.test(value)) {
    answer(Number(value));
  }
});
$('answer-number').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    $('answer-number').blur();
  }
});
$('answer-exchanged').addEventListener('click', () => answer('x'));
$('answer-kept').addEventListener('click', () => answer('k'));

// load shows record from step k: values given on the page when typed.
function load(record, typed, k) {
  controls.stop();
  state.predict = newPredictState();
  state.furthest = 0;
  state.comparedFurthest = 0;
  state.typed = typed;
  state.record = record;
  state.replay = makeReplay(record);
  chart.build(record);
  lanesView.build(record);
  $('step').max = String(stepsEnd());
  state.step = -1;
  show(Math.max(0, Math.min(k, stepsEnd())));
  if (state.laidOut) {
    chart.fit();
  }
  $('values-input').value = record.input.join(' ');
  // New values in Predict begin with their first question.
  if (state.predicting && state.step === 0) {
    predictNext();
  }
}

// sortTyped sorts the text with the module and shows its sort from step k; a bad value
// leaves the page as it was and says why, beside the field and in the live region.
function sortTyped(text, k) {
  const result = sortedBy(state.sort, text);
  const field = $('values-input');
  if (result.message !== undefined) {
    const message = readableMessage(result.message);
    $('values-error').textContent = message;
    field.setAttribute('aria-invalid', 'true');
    announce(notSortedWords(message));
    return false;
  }
  $('values-error').textContent = '';
  field.removeAttribute('aria-invalid');
  load(result.record, true, k);
  if (openQuestion(state.predict) === null) {
    announce(valuesSortedWords(state.record, frameAt(state.replay, state.step)));  // it says the passes
  }
  return true;
}

// The inputs a teacher reaches for, made here without sorting anything: their order is
// known from how they are made.
const presets = {
  'preset-random': (n) => Array.from({ length: n }, () => 1 + Math.floor(Math.random() * 99)),
  'preset-sorted': (n) => Array.from({ length: n }, (_, i) => i + 1),
  'preset-reversed': (n) => Array.from({ length: n }, (_, i) => n - i),
  'preset-few': (n) => Array.from({ length: n }, () => 1 + Math.floor(Math.random() * 3)),
  'preset-smallest-last': (n) => Array.from({ length: n }, (_, i) => (i + 1 < n ? i + 2 : 1)),
};
// presetCount is the count that the presets make, and a note of what was done with a
// count that could not be used as it is, or null.
function presetCount() {
  const given = $('random-count').value.trim();
  const n = Number(given);
  if (given === '' || !Number.isFinite(n)) {
    return { count: 20, note: countNoteWords(given, 20) };
  }
  const count = Math.max(0, Math.min(200, Math.floor(n)));
  return { count, note: count === n ? null : countNoteWords(given, count) };
}

// showLinkProblem says, beside the title, what in the address could not be read, and what
// the page made of it where it could not show it as it is (values still waiting for the
// module have no last step yet: that is said once they are sorted).
function showLinkProblem(address) {
  const changed = linkChangedWords({
    repeated: address.repeated, emptyValues: address.values !== null && address.values.trim() === '',
    asked: address.step, last: state.holdAddress ? Infinity : stepsEnd(),
  });
  const problem = [address.problem ?? '', changed].filter((words) => words !== '').join(' ');
  $('link-problem').textContent = problem;
  if (problem !== '') {
    announce(problem);
    view.keepInView($('link-problem'));  // over the step, until the reader acts: it is said first
  }
}

function takeAddress() {
  const address = parseAddress(location.hash);
  const { predict: asked, compare, values, step: k, problem } = address;
  if (address.lang !== askedLanguage()) {
    speakLanguage(address.lang);
    sayTitle();
  }
  // An address that names what is shown (one the page wrote) changes nothing.
  const moved = k !== state.step || asked !== state.predicting || compare !== state.comparing;
  if (compare !== state.comparing) {
    setComparing(compare);
  }
  if (asked !== state.predicting) {
    setPredicting(asked);
  }
  // Values that cannot be sorted leave the values shown, at the step the link names.
  const typed = values !== null && state.sort !== null && (!state.typed || values !== state.record.input.join(','));
  const loaded = typed && sortTyped(values, k);  // a load asks afresh
  if (!loaded && moved && state.predicting) {
    askAfresh(k);  // and so does an address that moves the page in Predict
  } else if (!loaded) {
    go(k);
  }
  showLinkProblem(address);
  // What could not be read leaves the address: it says what the page shows.
  if (problem !== null) {
    writeAddress(state.step);
  }
}

// whenStarted does action now if the module has started, or else once it has: the last
// action asked for while it starts.
function whenStarted(action) {
  if (state.sort !== null) {
    action();
  } else {
    state.waiting = action;
  }
}

// The field and the presets are there from the first paint, where the page has a module;
// what is asked of them before it has started waits for it.
function showField() {
  $('values-form').hidden = false;
  $('values-form').addEventListener('submit', (event) => {
    event.preventDefault();
    whenStarted(() => sortTyped($('values-input').value, 0));
  });
  for (const [id, make] of Object.entries(presets)) {
    $(id).addEventListener('click', () => whenStarted(() => {
      const { count, note } = presetCount();
      $('values-input').value = make(count).join(' ');
      sortTyped($('values-input').value, 0);
      $('count-note').textContent = note ?? '';
      if (note !== null) {
        announce(`${note} ${$('announce').textContent}`);
      }
    }));
  }
}

// The module starts the field: typed text goes to it alone, and back to the page as text.
async function startField(opened, text) {
  state.sort = await startModule(moduleBytes(text));
  state.holdAddress = false;
  if (opened.values === null || !sortTyped(opened.values, opened.step)) {
    show(state.step);
  }
  if (opened.values !== null) {
    showLinkProblem(opened);  // now that the values have their steps
  }
  if (state.waiting !== null) {
    state.waiting();
  }
  // Once, so that the browser has compiled the module's code fully before the first Enter.
  state.sort(state.record.input.join(' '));
  document.body.dataset.ready = 'true';
}

// sayTitle says the title again, in the language the page now speaks.
function sayTitle() {
  document.title = titleWords(state.record.input.length);
  $('title').textContent = document.title;
}

window.addEventListener('hashchange', takeAddress);
// The chart is fitted once laid out, and again at each new width.
new ResizeObserver(() => {
  state.laidOut = true;
  chart.fit();
}).observe(chart.element);
const opened = parseAddress(location.hash);
state.holdAddress = opened.values !== null;
state.predicting = opened.predict;
markComparing(opened.compare);
$('predict-mode').setAttribute('aria-pressed', String(state.predicting));
load(JSON.parse($('trace').textContent), false, opened.step);
showLinkProblem(opened);
const moduleText = $('module').textContent.trim();
if (moduleText === '') {
  // A page made without the module shows its own values alone.
  state.holdAddress = false;
  $('no-field').hidden = false;
  document.body.dataset.ready = 'true';
} else {
  showField();
  // The module starts once the page has been drawn, so that its values are shown first.
  requestAnimationFrame(() => setTimeout(() => {
    startField(opened, moduleText).catch((error) => {
      console.error(`the page's sort did not start: ${error.message}`);
    });
  }));
}
