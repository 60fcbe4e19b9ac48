import { parseAddress } from './address.js';
import { makeAddressWriter } from './address_writer.js';
import { askedLanguage, speakLanguage, startLanguageMenu } from './language.js';
import { startLesson } from './lesson_view.js';
import { moduleBytes, sortedBy, startModule } from './loader.js';
import { makeApply } from './page_apply.js';
import { listenToInputs } from './page_inputs.js';
import { playOn } from './page_play.js';
import { outcomeOf } from './page_state.js';
import {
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
import { makePlayClock } from './play_clock.js';
import { useScheme } from './scheme.js';
import { speechLanguage, startSpeech } from './speech.js';
import { makeWhenStarted } from './when_started.js';
import { titleWords } from './words.js';
import { moveCursor, takeYourselfAddress, yourselfLanguage } from './yourself_state.js';
import { makeYourselfView } from './yourself_view.js';

// The page: it shows one step of one record at a time, and everything it shows is drawn
// from the record (the program's own sort). This file starts it and wires the page's
// events to the transitions of its state (page_actions.js, page_values.js), which the views
// draw (page_view.js) and page_apply.js applies.
const $ = (id) => document.getElementById(id);
// The language first, so that every word drawn is in it; a language chosen from the menu
// redraws the page in it.
startLanguageMenu((language) => {
  speakIn(language);
  writeAddress();
});
speechLanguage(speakLanguage(parseAddress(location.hash).lang));
useScheme(parseAddress(location.hash).scheme);
$('scheme').addEventListener('change', () => {
  useScheme($('scheme').value || null);
  writeAddress();
});

const page = makePageView($);
const yourselfView = makeYourselfView($, (left) =>
  apply(outcomeOf((out) => moveCursor(state, out, left))),
);
const opening = openPage(JSON.parse($('trace').textContent), location.hash);
const { state } = opening;

const address = makeAddressWriter($, state);
const writeAddress = address.write;
const keepPlaying = makePlayClock(() => apply(playOn(state, performance.now())));
const noteLesson = (out) => lesson.note(out);
const apply = makeApply($, { page, yourselfView, state, address, keepPlaying, note: noteLesson });
const lesson = startLesson($, state, apply); // where the page holds a lesson, it walks it
const { whenStarted, started } = makeWhenStarted(state);

listenToInputs($, state, apply, whenStarted);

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
  startSpeech(sort);
  lesson.started(sort);
  sayTitle(); // in the module's words now
  state.judge = sort.judge;
  apply(moduleStarted(state, opening.opened, (values) => sortedBy(sort, values)));
  apply(outcomeOf((out) => takeYourselfAddress(state, out, opening.opened)));
  started();
  // Once, so that the browser has compiled the module's code fully before the first Enter.
  sort(state.record.input.join(' '));
  document.body.dataset.ready = 'true';
}

// sayTitle says the title again, in the language the page now speaks.
function sayTitle() {
  document.title = titleWords(state.record.input.length);
  $('title').textContent = document.title;
}

// speakIn redraws the page in language, chosen from the menu or named by a new address.
function speakIn(language) {
  speechLanguage(speakLanguage(language));
  sayTitle();
  page.drawPage(state);
  page.drawStep(state);
  apply(outcomeOf((out) => yourselfLanguage(state, out)));
}
window.addEventListener('hashchange', () => {
  address.taken();
  const { lang, scheme } = parseAddress(location.hash);
  if (lang !== askedLanguage()) {
    speakIn(lang);
  }
  useScheme(scheme);
  apply(takeAddress(state, location.hash));
});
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
