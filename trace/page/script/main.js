import { parseAddress } from './address.js';
import { askedLanguage, speakLanguage, startLanguageMenu } from './language.js';
import { moduleBytes, sortedBy, startModule } from './loader.js';
import { keyAction, readKeys } from './page_keys.js';
import { answerTyped, newOutcome, playOn, press, slide, speeds } from './page_state.js';
import {
  addressOf,
  moduleStarted,
  openPage,
  presetNames,
  sortPreset,
  sortValuesTyped,
  takeAddress,
  withoutSort,
} from './page_values.js';
import { makePageView } from './page_view.js';
import { startPlatform } from './platform.js';
import { titleWords } from './words.js';
import { moveCursor, setYourselfChoice, takeYourselfAddress } from './yourself_state.js';
import { makeYourselfView } from './yourself_view.js';

// The page: it shows one step of one record at a time, and everything it shows is drawn
// from the record (the program's own sort). This file starts it and wires the page's
// events to the transitions of its state (page_state.js, page_values.js), which the views
// draw (page_view.js).
const $ = (id) => document.getElementById(id);
// The language first, so that every word drawn is in it; a language chosen from the menu
// redraws the page in it.
startLanguageMenu((language) => {
  speak(language);
  writeAddress();
});
speakLanguage(parseAddress(location.hash).lang);
// useScheme shows the page in the colours of scheme, 'light' or 'dark', or null for the
// system's (the style holds both), and the menu at it.
function useScheme(scheme) {
  document.documentElement.style.colorScheme = scheme ?? '';
  $('scheme').value = scheme ?? '';
}
useScheme(parseAddress(location.hash).scheme);
$('scheme').addEventListener('change', () => {
  useScheme($('scheme').value || null);
  writeAddress();
});

const page = makePageView($);
// outcomeOf is the outcome of change, a transition of sorting it yourself, made on state.
const outcomeOf = (change) => {
  const out = newOutcome();
  change(out);
  return out;
};
const yourselfView = makeYourselfView($, (left) =>
  apply(outcomeOf((out) => moveCursor(state, out, left))),
);
const opening = openPage(JSON.parse($('trace').textContent), location.hash);
const { state } = opening;

// While playing, the address is written at most this often, in milliseconds: each write
// costs the browser a step's worth of work on a slow machine. Play's last step is written
// when it stops.
const addressEvery = 250;
let addressWritten = -Infinity; // when the address was last written
let laidOut = false; // whether the chart has been laid out, and so can be fitted
let timer = null; // Play's clock, ticking for the play it started (timerFor)
let timerFor = null;
let waiting = null; // what was asked of the field before the module started

// An address the reader or a link gave, whose hashchange has yet to come, is not written
// over: that event takes it (written is the address as the page last wrote or took it).
let written = location.hash;
function writeAddress() {
  addressWritten = performance.now();
  if (location.hash !== written) {
    return;
  }
  const fragment = addressOf(state, askedLanguage(), $('scheme').value || null);
  try {
    history.replaceState(null, '', `#${fragment}`);
  } catch (error) {
    location.hash = fragment;
  }
  written = location.hash;
}

// keepPlaying starts Play's clock when Play starts or starts again, and stops it when it stops.
function keepPlaying() {
  if (state.playing === timerFor) {
    return;
  }
  clearInterval(timer);
  timer = null;
  timerFor = state.playing;
  if (state.playing !== null) {
    timer = setInterval(() => apply(playOn(state, performance.now())), 1000 / speeds[state.speed]);
  }
}

// apply draws the state after a transition and does what its outcome asks beyond that.
function apply(out) {
  if (out === null) {
    return;
  }
  page.drawPage(state);
  yourselfView.draw(state);
  if (out.draw) {
    page.drawStep(state);
  } else if (out.stopped) {
    page.drawStopped(state);
  }
  if (out.loaded && laidOut) {
    page.chart.fit();
  }
  if (out.field !== null) {
    $('values-input').value = out.field;
  }
  const tooSoon = state.playing !== null && performance.now() - addressWritten < addressEvery;
  if (((out.draw || out.stopped) && !state.holdAddress && !tooSoon) || out.address) {
    writeAddress();
  }
  if (out.said !== null) {
    $('announce').textContent = out.said;
  }
  if (out.focus === 'answer') {
    $('answer-number').value = '';
    $('answer-number').focus();
  } else if (out.focus === 'retry') {
    $('answer-number').select();
  } else if (out.focus === 'verdict') {
    $('verdict').focus();
  } else if (out.focus === 'question' && $('answer-form').contains(document.activeElement)) {
    $('question').focus();
  } else {
    keepFocusShown();
  }
  if (out.lead) {
    page.keepInView($(state.linkProblem === '' ? 'values-error' : 'link-problem'));
  }
  keepPlaying();
}

// keepFocusShown takes the focus off a control that a step has just hidden (the number
// field of a question passed, Predict's box), to the question's place where Predict is
// shown: the browser moves it only at its next rendering, and a key pressed before then
// would still go to the hidden control, a letter into the field.
function keepFocusShown() {
  const focused = document.activeElement;
  if (focused === null || focused === document.body || focused.getClientRects().length > 0) {
    return;
  }
  if ($('question').getClientRects().length > 0) {
    $('question').focus();
  } else {
    focused.blur();
  }
}

const buttons = [
  'first',
  'last',
  'previous',
  'next',
  'previous-pass',
  'next-pass',
  'play',
  'slower',
  'faster',
  'predict-mode',
  'compare-mode',
];
for (const id of buttons) {
  $(id).addEventListener('click', () => apply(press(state, id, performance.now())));
}
$('answer-exchanged').addEventListener('click', () => apply(press(state, 'exchanged')));
$('answer-kept').addEventListener('click', () => apply(press(state, 'kept')));
$('step').addEventListener('input', () => apply(slide(state, Number($('step').value))));
// Sorting it yourself: its buttons by the actions of the table of keys, and its choices.
const yourselfButtons = {
  'yourself-mode': 'yourself',
  'yourself-before': 'cursor-before',
  'yourself-after': 'cursor-after',
  'yourself-exchange': 'exchange',
  'yourself-keep': 'keep',
  'yourself-end-pass': 'end-pass',
  'yourself-end-sort': 'end-sort',
  'yourself-undo': 'undo',
  'yourself-give-up': 'give-up',
  'yourself-diagnose': 'diagnose',
};
for (const [id, action] of Object.entries(yourselfButtons)) {
  // Before the module has started, the mode waits for it, as the field does.
  $(id).addEventListener('click', () => whenStarted(() => apply(press(state, action))));
}
const choose = () =>
  apply(
    outcomeOf((out) =>
      setYourselfChoice(state, out, $('yourself-form').value, $('yourself-check').value),
    ),
  );
$('yourself-form').addEventListener('change', choose);
// Another input of the same size, on which the idea diagnosed and the form part soonest,
// where the module's judgement gives one: the mode starts afresh on it.
$('yourself-parting').addEventListener('click', () => {
  const parting = state.yourself?.judged.parting;
  if (Array.isArray(parting)) {
    apply(sortValuesTyped(state, parting.join(' ')));
  }
});
$('yourself-check').addEventListener('change', choose);
const pageKeys = readKeys($('key-actions').textContent);
const yourselfKeys = readKeys($('yourself-key-actions').textContent);
document.addEventListener('keydown', (event) => {
  const { target } = event;
  const action = keyAction(
    event.key,
    { tag: target.tagName, type: target.type, id: target.id },
    event.altKey || event.ctrlKey || event.metaKey,
    state.yourself === null ? pageKeys : yourselfKeys,
  );
  const out = action === null ? null : press(state, action, performance.now());
  if (out !== null) {
    event.preventDefault();
    apply(out);
  }
});
$('answer-form').addEventListener('submit', (event) => {
  event.preventDefault();
  apply(answerTyped(state, $('answer-number').value));
});
$('answer-number').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    $('answer-number').blur();
  }
});

// whenStarted does action now if the module has started, or else once it has: the last
// action asked for while it starts.
function whenStarted(action) {
  if (state.sortValues !== null) {
    action();
  } else {
    waiting = action;
  }
}

// The field and the presets are there from the first paint, where the page has a module;
// what is asked of them before it has started waits for it.
function showField() {
  $('values-form').hidden = false;
  $('values-form').addEventListener('submit', (event) => {
    event.preventDefault();
    whenStarted(() => apply(sortValuesTyped(state, $('values-input').value)));
  });
  for (const id of presetNames) {
    $(id).addEventListener('click', () =>
      whenStarted(() => apply(sortPreset(state, id, $('random-count').value))),
    );
  }
}

// The module starts the field: typed text goes to it alone, and back to the page as text.
async function startField(text) {
  const sort = await startModule(await moduleBytes(text));
  state.judge = sort.judge;
  apply(moduleStarted(state, opening.opened, (values) => sortedBy(sort, values)));
  apply(outcomeOf((out) => takeYourselfAddress(state, out, opening.opened)));
  if (waiting !== null) {
    waiting();
  }
  // Once, so that the browser has compiled the module's code fully before the first Enter.
  sort(state.record.input.join(' '));
  document.body.dataset.ready = 'true';
}

// sayTitle says the title again, in the language the page now speaks.
function sayTitle() {
  document.title = titleWords(state.record.input.length);
  $('title').textContent = document.title;
}

// speak redraws the page in language, chosen from the menu or named by a new address.
function speak(language) {
  speakLanguage(language);
  sayTitle();
  page.drawPage(state);
  page.drawStep(state);
  yourselfView.draw(state);
}
window.addEventListener('hashchange', () => {
  written = location.hash;
  const { lang, scheme } = parseAddress(location.hash);
  if (lang !== askedLanguage()) {
    speak(lang);
  }
  useScheme(scheme);
  apply(takeAddress(state, location.hash));
});
// The chart is fitted once laid out, and again at each new width.
new ResizeObserver(() => {
  laidOut = true;
  page.chart.fit();
}).observe(page.chart.element);
apply(opening.out);
// In a learning platform's package, the session with the platform opens as the page starts.
startPlatform();
const moduleText = $('module').textContent.trim();
if (moduleText === '') {
  withoutSort(state);
  $('no-field').hidden = false;
  $('yourself-mode').hidden = true; // its place says why there is no such mode
  $('no-yourself').hidden = false;
  document.body.dataset.ready = 'true';
} else {
  showField();
  // The module starts once the page has been drawn, so that its values are shown first.
  requestAnimationFrame(() =>
    setTimeout(() => {
      startField(moduleText).catch((error) => {
        console.error(`the page's sort did not start: ${error.message}`);
      });
    }),
  );
}
