// The page's sentences, each an entry of the catalog that bubble_trace's C++ reads too
// (po/LL.po): English is written at the call, the source; another language's forms come
// from the catalog that the build carries into the page, with the language's plural rule
// written there as code. xgettext finds the sentences by these functions' names, as in the
// C++ (core/catalog.h), so a sentence is always one literal at the call.

import { inflatedText } from './inflate.js';

// The languages the page can speak, each by its code (po/LINGUAS's, "es", "pt_BR") and its
// own name: English, the source, first, then those it carries a catalog of, as
// carryLanguages adds them.
export const pageLanguages = [['en', 'English']];

// carriedCatalogs is the catalogs the page carries (the element #catalogs, their JSON
// gzipped, { keys, LL: says }), each language's with its rule of plurals (plurals, { LL:
// rule }), as useCatalog takes them: { keys, LL: { plural, says } }; none where it carries
// none.
export function carriedCatalogs(plurals) {
  const text = document.getElementById('catalogs').textContent;
  if (text === '') {
    return {};
  }
  const { keys, ...says } = JSON.parse(new TextDecoder().decode(inflatedText(text)));
  const catalogs = { keys };
  for (const [language, forms] of Object.entries(says)) {
    catalogs[language] = { plural: plurals[language], says: forms };
  }
  return catalogs;
}

const spoken = { language: 'en', plural: (n) => Number(n !== 1), says: new Map() };

const keys = new Map(); // each sentence's key, once made

// catalogKey is how the page finds an entry: the 32-bit FNV-1a hash of the UTF-8 of its
// context, a \u0004 and its sentence (as gettext keys it), or of the sentence alone where
// it has no context, in base 36. The build keys the catalogs the same way (tools/page_pack), so
// that the page need not carry each English sentence a second time.
export function catalogKey(context, sentence) {
  const text = context === '' ? sentence : `${context}\u0004${sentence}`;
  if (!keys.has(text)) {
    let hash = 2166136261;
    for (const byte of new TextEncoder().encode(text)) {
      hash = Math.imul(hash ^ byte, 16777619) >>> 0;
    }
    keys.set(text, hash.toString(36));
  }
  return keys.get(text);
}

// useCatalog makes the page speak language from catalog ({ plural, says }, says a list of
// the forms of the entry of each of entryKeys, catalogKey's keys, a form alone for an
// entry of one), or English where catalog is undefined.
export function useCatalog(language, catalog, entryKeys) {
  spoken.language = catalog === undefined ? 'en' : language;
  spoken.plural = catalog === undefined ? (n) => Number(n !== 1) : catalog.plural;
  spoken.says = new Map(
    (catalog === undefined ? [] : catalog.says).map((forms, i) => [entryKeys[i], [forms].flat()]),
  );
  return spoken.language;
}

// spokenLanguage is the language the page speaks now.
export function spokenLanguage() {
  return spoken.language;
}

// fillIn puts parameters in the places of text's %1$s to %9$s, and a percent sign for
// each %%; a place of a parameter that is not given stays as it is written.
export function fillIn(text, parameters) {
  return text.replace(/%(?:%|([1-9])\$s)/g, (place, n) => {
    if (n === undefined) {
      return '%';
    }
    return Number(n) <= parameters.length ? String(parameters[Number(n) - 1]) : place;
  });
}

// sayIn is sentence, of context, in the page's language, its parameters put in place.
export function sayIn(context, sentence, ...parameters) {
  const forms = spoken.says.get(catalogKey(context, sentence));
  return fillIn(forms === undefined || forms[0] === '' ? sentence : forms[0], parameters);
}

// say is sayIn for a sentence that needs no context.
export function say(sentence, ...parameters) {
  return sayIn('', sentence, ...parameters);
}

// sayCount is the form of the sentence for count: one for a count of 1 in English, many
// for any other, and as many forms as the language's plural rule has. %1$s is count, the
// other parameters follow as %2$s...
export function sayCount(one, many, count, ...parameters) {
  const forms = spoken.says.get(catalogKey('', one));
  const form = forms === undefined ? undefined : forms[spoken.plural(count)];
  const text = form === undefined || form === '' ? (count === 1 ? one : many) : form;
  return fillIn(text, [count, ...parameters]);
}

// carryLanguages adds each language of catalogs (carriedCatalogs') to pageLanguages, named as
// its own catalog names it.
export function carryLanguages(catalogs) {
  for (const [code, catalog] of Object.entries(catalogs)) {
    if (code !== 'keys' && !pageLanguages.some(([known]) => known === code)) {
      const spokenNow = { ...spoken };
      useCatalog(code, catalog, catalogs.keys);
      // TRANSLATORS: the language's name in the language itself, as the page's menu of
      // languages lists it: "Español", "Polski".
      pageLanguages.push([code, sayIn("the language's own name", 'English')]);
      Object.assign(spoken, spokenNow);
    }
  }
}

// languageTag is code as a document's lang writes it: "pt-BR" for po/LINGUAS's "pt_BR".
export const languageTag = (code) => code.replace('_', '-');

// carriedLanguage is the code among carried (pageLanguages' codes) of the language that tag
// names, read case-blind with - or _ before a region ("PL", "pt-br", "es_ES"): the one of
// that region, or else the one of its language alone ("es" for "es-ES"); null where the page
// carries neither.
export function carriedLanguage(tag, carried = pageLanguages.map(([code]) => code)) {
  const plain = (code) => languageTag(String(code)).toLowerCase();
  const wanted = plain(tag);
  return (
    carried.find((code) => plain(code) === wanted) ??
    carried.find((code) => plain(code) === wanted.split('-')[0]) ??
    null
  );
}

// inEnglish is what words (a function of no parameters) says in English, the source.
export function inEnglish(words) {
  const spokenNow = { ...spoken };
  useCatalog('en', undefined);
  try {
    return words();
  } finally {
    Object.assign(spoken, spokenNow);
  }
}

// languageOf is the language the page speaks: asked (from its address) where the page
// carries it, or else written, the language the program wrote the page in, where that is
// not English, or else the first of the browser's languages (navigator.languages) that it
// carries, each read as carriedLanguage reads it ("es-MX" as "es"), or else English.
// carried holds the languages with a catalog in the page.
export function languageOf(asked, browserLanguages, carried, written = 'en') {
  const known = ['en', ...carried];
  const tags = [asked, written === 'en' ? null : written, ...browserLanguages];
  const first = tags
    .filter((tag) => tag !== null && tag !== undefined)
    .map((tag) => carriedLanguage(tag, known))
    .find((code) => code !== null);
  return first ?? 'en';
}
