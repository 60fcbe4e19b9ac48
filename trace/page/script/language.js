import { languageOf, pageLanguages, sayIn, spokenLanguage, useCatalog } from './catalog.js';

// The page's language: chosen by its address (lang=es), else by the browser's languages,
// and by the menu of the languages the page carries; it sets the document's lang and the
// words of the markup, which the script writes so that each is said once, in the catalog.

// markupWords is each element of the markup that holds words, by its selector, with the
// attribute it fills (null for its text) and what it says.
function markupWords() {
  return [
    ['#forms-title', null, sayIn('page', 'The four forms of the sort, a comparison each a step')],
    ['#first .word', null, sayIn('page', 'First step')],
    ['#first', 'title', sayIn('page', 'First step (Home)')],
    ['#previous-pass .word', null, sayIn('page', 'Previous pass')],
    ['#previous-pass', 'title', sayIn('page', 'Previous pass (Page Up)')],
    ['#previous .word', null, sayIn('page', 'Previous step')],
    ['#previous', 'title', sayIn('page', 'Previous step (Left arrow)')],
    ['#play', 'title', sayIn('page', 'Play or pause (Space)')],
    ['#play-word', null, sayIn('page', 'Play')],
    ['#next .word', null, sayIn('page', 'Next step')],
    ['#next', 'title', sayIn('page', 'Next step (Right arrow)')],
    ['#next-pass .word', null, sayIn('page', 'Next pass')],
    ['#next-pass', 'title', sayIn('page', 'Next pass (Page Down)')],
    ['#last .word', null, sayIn('page', 'Last step')],
    ['#last', 'title', sayIn('page', 'Last step (End)')],
    ['#predict-mode .word', null, sayIn('page', 'Predict')],
    ['#predict-mode', 'title', sayIn('page', 'Predict: asked before shown (P)')],
    ['#compare-mode .word', null, sayIn('page', 'Compare the forms')],
    ['#compare-mode', 'title', sayIn('page', 'Compare the forms of the sort (C)')],
    ['#speed-label', null, sayIn('page', 'Speed')],
    ['#slower .word', null, sayIn('page', 'Slower')],
    ['#slower', 'title', sayIn('page', 'Slower (minus key)')],
    ['#faster .word', null, sayIn('page', 'Faster')],
    ['#faster', 'title', sayIn('page', 'Faster (plus key)')],
    ['label[for="step"]', null, sayIn('page', 'Step')],
    ['#language-label', null, sayIn('page', 'Language')],
    ['label[for="answer-number"]', null, sayIn('page', 'Your answer')],
    ['#answer', null, sayIn('page', 'Answer')],
    ['#answer-exchanged', null, sayIn('page', 'Exchanged (X)')],
    ['#answer-exchanged', 'title', sayIn('page', 'Exchanged (X)')],
    ['#answer-kept', null, sayIn('page', 'Kept (K)')],
    ['#answer-kept', 'title', sayIn('page', 'Kept (K)')],
    ['.counters div:nth-child(1) dt', null, sayIn('page', 'comparisons')],
    ['.counters div:nth-child(2) dt', null, sayIn('page', 'exchanges')],
    ['.counters div:nth-child(3) dt', null, sayIn('page', 'out-of-order pairs left')],
    ['.row-label', null, sayIn('page', 'Greater values before each one:')],
    ['.key-compared', null, sayIn('page', 'compared ▼')],
    ['.key-exchanged', null, sayIn('page', 'exchanged ⇄')],
    ['.key-settled', null, sayIn('page', 'settled: in its final place')],
    ['.key-bound', null, sayIn('page', "the pass's last position")],
  ];
}

// carriedLanguages is the languages the page has a catalog of (pageCatalogs, which the
// build writes before the modules), English first.
function carriedLanguages() {
  return pageLanguages.filter(([code]) => code === 'en' || pageCatalogs[code] !== undefined);
}

let languageAsked = null;

// askedLanguage is the language the address or the menu chose, or null where none did.
export function askedLanguage() {
  return languageAsked;
}

// speakLanguage makes the page speak the language chosen from asked (the address's lang,
// or null) and the browser's languages, in its markup and its document's lang; it is the
// language spoken.
export function speakLanguage(asked) {
  languageAsked = asked;
  const carried = carriedLanguages().map(([code]) => code);
  const language = languageOf(
    asked,
    [...(navigator.languages ?? [navigator.language ?? 'en'])],
    carried,
  );
  useCatalog(language, pageCatalogs[language]);
  document.documentElement.lang = language;
  for (const [selector, attribute, words] of markupWords()) {
    const element = document.querySelector(selector);
    if (attribute === null) {
      element.textContent = words;
    } else {
      element.setAttribute(attribute, words);
    }
  }
  document.getElementById('language').value = language;
  return spokenLanguage();
}

// startLanguageMenu fills the menu with the languages the page carries, each by its own
// name and in its own lang, and calls chosen with the code of the one chosen.
export function startLanguageMenu(chosen) {
  const menu = document.getElementById('language');
  for (const [code, name] of carriedLanguages()) {
    const option = document.createElement('option');
    option.value = code;
    option.lang = code;
    option.textContent = name;
    menu.append(option);
  }
  menu.parentElement.hidden = carriedLanguages().length < 2;
  menu.addEventListener('change', () => chosen(menu.value));
}
