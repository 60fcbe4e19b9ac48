// Shared by the page's browser tests: what a page says to a reader, as laid out and as
// named, and the English words left in it where it speaks another language. The English is
// that of the tables of sentences (tests/core/catalog_LL.json), which hold every sentence
// the page says; a word that the language's own sentences say too (a name, "Enter") is
// not counted as English there.
import { readFileSync } from 'node:fs';

const tableOf = (language) =>
  JSON.parse(readFileSync(new URL(`../core/catalog_${language}.json`, import.meta.url)));

// wordsOf is the words of text, three letters or more, in lower case.
const wordsOf = (text) => (text.match(/\p{L}{3,}/gu) ?? []).map((word) => word.toLowerCase());

// ownWords is the words that language's sentences say themselves: each case's words but
// those of its parameters, which the tables give in English.
function ownWords(language) {
  const own = new Set();
  for (const c of tableOf(language).cases) {
    const said = c.parameters.reduce((text, parameter) => text.split(parameter).join(' '), c.says);
    wordsOf(said).forEach((word) => own.add(word));
  }
  return own;
}

// englishOnly is the words of the English sentences that language's sentences never say.
export function englishOnly(language) {
  const own = ownWords(language);
  const english = new Set();
  for (const c of tableOf('en').cases) {
    wordsOf(`${c.sentence} ${c.plural ?? ''} ${c.says}`)
      .filter((word) => !own.has(word))
      .forEach((word) => english.add(word));
  }
  return english;
}

// englishLeft is the English words in text, where the page speaks language.
export function englishLeft(text, language) {
  const english = englishOnly(language);
  return [...new Set(wordsOf(text).filter((word) => english.has(word)))];
}

// pageSays is what the page in the document says to a reader, run in the page: its title,
// the text laid out (the visually hidden and the live region included, the sort's code and
// its file's name left out, which stay as the source has them), and every name, title and
// value text of its elements.
export function pageSays() {
  const code = document.querySelectorAll('#code, #code-strip, #code-title code');
  const kept = [...code].map((element) => [element, element.style.display]);
  code.forEach((element) => {
    element.style.display = 'none';
  });
  const said = [document.title, document.body.innerText];
  kept.forEach(([element, display]) => {
    element.style.display = display;
  });
  for (const element of document.querySelectorAll('[aria-label], [title], [aria-valuetext]')) {
    for (const name of ['aria-label', 'title', 'aria-valuetext']) {
      said.push(element.getAttribute(name) ?? '');
    }
  }
  return said.join('\n');
}
