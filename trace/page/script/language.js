import {
  carryLanguages,
  languageOf,
  languageTag,
  pageLanguages,
  say,
  sayIn,
  spokenLanguage,
  useCatalog,
} from './catalog.js';

// The page's language: chosen by its address (lang=es), else by the language the program
// wrote it in, else by the browser's languages, and by the menu of the languages the page
// carries; it sets the document's lang and the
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
    ['#scheme-label', null, sayIn('page', 'Colours')],
    ['#scheme [value=""]', null, sayIn('page', 'System')],
    ['#scheme [value="light"]', null, sayIn('page', 'Light')],
    ['#scheme [value="dark"]', null, sayIn('page', 'Dark')],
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
    ['label[for="values-input"]', null, sayIn('page', 'Values')],
    [
      '#values-input',
      'title',
      sayIn('page', 'Up to 200 whole numbers, separated by blanks or commas; Enter sorts them'),
    ],
    ['#sort', null, sayIn('page', 'Sort these')],
    [
      '#values-help',
      null,
      sayIn(
        'page',
        'Up to 200 whole numbers from %1$s to %2$s, separated by blanks or commas; Enter sorts them.',
        -2147483648,
        2147483647,
      ),
    ],
    ['.presets', 'aria-label', sayIn('page', 'Values to try')],
    ['label[for="random-count"]', null, sayIn('page', 'Count')],
    ['#preset-random', null, sayIn('page', 'Random')],
    ['#preset-sorted', null, sayIn('page', 'Already sorted')],
    ['#preset-reversed', null, sayIn('page', 'Reversed')],
    ['#preset-few', null, sayIn('page', 'Few distinct')],
    ['#preset-smallest-last', null, sayIn('page', 'Smallest last')],
    [
      '#no-field',
      null,
      sayIn(
        'page',
        'Changing the values here needs a bubble_trace built with the in-browser sort (clang for WebAssembly), as Predict, comparing the forms and sorting it yourself do; this page replays its own values.',
      ),
    ],
    ['#predict-box', 'aria-label', sayIn('page', 'Predict')],
    ['#array', 'aria-label', sayIn('page', 'The array')],
    ['#bars', 'aria-label', sayIn('page', 'The values, position by position')],
    [
      '.forms-about',
      null,
      sayIn(
        'page',
        'The textbook form makes count − 1 passes of count − 1 comparisons; this sort ends after the first pass without an exchange and makes each pass one comparison shorter. A dotted mark is a comparison that a refinement saves.',
      ),
    ],
    ['#forms-table caption', null, sayIn('page', 'The four forms at this step')],
    ['#forms-table th:nth-child(1)', null, sayIn('page', 'form')],
    ['#forms-table th:nth-child(2)', null, sayIn('page', 'comparisons')],
    ['#forms-table th:nth-child(3)', null, sayIn('page', 'pass')],
    ['#forms-table th:nth-child(4)', null, sayIn('page', 'exchanges')],
    ['#forms-table th:nth-child(5)', null, sayIn('page', 'this step')],
    ['.controls', 'aria-label', sayIn('page', 'Steps')],
    ['#keys-title', null, sayIn('page', 'Keys:')],
    ['#yourself-keys-title', null, sayIn('page', 'Keys while sorting it yourself:')],
    [
      '#keys-button',
      null,
      sayIn('page', 'On a focused button, Space and Enter press that button.'),
    ],
    ['#code-pane', 'aria-label', sayIn('page', "The sort's code")],
  ];
}

// The phrases and keys of the keys line as the program wrote them, in English: a text node
// each phrase, between the keys, "the next step; ", and an element each key.
const keyPhrases = new Map();

// keyNameWords is the name of a key as the keys line shows it (core/keys.cpp), in the page's
// language: the keys named by a word, the others as they are.
function keyNameWords(key) {
  const names = {
    Space: () => sayIn('page', 'Space'),
    Home: () => sayIn('page', 'Home'),
    End: () => sayIn('page', 'End'),
    PgUp: () => sayIn('page', 'PgUp'),
    PgDn: () => sayIn('page', 'PgDn'),
  };
  return key in names ? names[key]() : key;
}

// sayKeysLine says the keys lines (made from the table of keys, core/keys.h) in the page's
// language: each phrase with the punctuation around it, and the keys' names.
function sayKeysLine() {
  const lines = ['keys-line', 'yourself-keys-line'].map((id) => document.getElementById(id));
  for (const node of lines.flatMap((line) => [...line.childNodes])) {
    if (!keyPhrases.has(node)) {
      const phrase = /^(\s*)(.*?)(;?\s*)$/s.exec(node.textContent);
      keyPhrases.set(node, node.nodeType === Node.TEXT_NODE ? phrase : node.textContent);
    }
    const english = keyPhrases.get(node);
    if (node.nodeType !== Node.TEXT_NODE) {
      node.textContent = keyNameWords(english);
    } else if (english[2] !== '') {
      node.data = `${english[1]}${say(english[2])}${english[3]}`;
    }
  }
}

// sayCodeTitle says the code pane's heading, the header's name as code within it.
function sayCodeTitle() {
  const [before, after] = sayIn('page', 'The sort, as %1$s has it', '\u0000').split('\u0000');
  const file = document.createElement('code');
  file.textContent = 'src/array_routines.h';
  document.getElementById('code-title').replaceChildren(before, file, after ?? '');
}

// carriedLanguages is the languages the page has a catalog of (pageCatalogs, which the
// script inflates before the modules), English first.
function carriedLanguages() {
  carryLanguages(pageCatalogs);
  return pageLanguages;
}

// The language the program wrote the page in, as its document's lang said it before the
// script spoke.
const writtenLanguage = document.documentElement.lang;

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
    carried.filter((code) => code !== 'en'),
    writtenLanguage,
  );
  useCatalog(language, pageCatalogs[language], pageCatalogs.keys);
  document.documentElement.lang = languageTag(language);
  for (const [selector, attribute, words] of markupWords()) {
    const element = document.querySelector(selector);
    if (attribute === null) {
      element.textContent = words;
    } else {
      element.setAttribute(attribute, words);
    }
  }
  sayKeysLine();
  sayCodeTitle();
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
    option.lang = languageTag(code);
    option.textContent = name;
    menu.append(option);
  }
  menu.parentElement.hidden = carriedLanguages().length < 2;
  menu.addEventListener('change', () => chosen(menu.value));
}
