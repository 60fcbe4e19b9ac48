// Shared by the page's tests: the page's English sentences as the table of sentences
// (tests/core/catalog_en.json) has them, each asked for by the name of its case, so that a
// sentence changed there is changed in every test that checks where the page says it. The
// wording itself is held to the catalog by the table's own tests (tests/page/catalog_test.mjs
// for the page); here the table's sentence is only filled in, by code of the test's own, not
// the page's.
import { readFileSync } from 'node:fs';

const named = new Map(
  JSON.parse(readFileSync(new URL('../core/catalog_en.json', import.meta.url)))
    .cases.filter((c) => c.name !== undefined)
    .map((c) => [c.name, c]),
);

function caseNamed(name) {
  const found = named.get(name);
  if (found === undefined) {
    throw new Error(`the table of sentences names no case ${name}`);
  }
  return found;
}

// filled is text with each %N$s the Nth of parameters, and %% a percent sign.
const filled = (text, parameters) =>
  text.replace(/%%|%([1-9])\$s/g, (place, n) =>
    n === undefined ? '%' : String(parameters[Number(n) - 1]),
  );

// said is the English sentence of the case named name, with parameters.
export const said = (name, ...parameters) => filled(caseNamed(name).sentence, parameters);

// saidCount is the English sentence of the counting case named name for count (its %1$s),
// in the plural but for 1, with the other parameters after it.
export function saidCount(name, count, ...parameters) {
  const c = caseNamed(name);
  return filled(count === 1 ? c.sentence : c.plural, [count, ...parameters]);
}

// counted is "N pass", "N comparisons" and the like, as the catalog's count sentences say.
export const counted = (count, kind) => saidCount(`count.${kind}`, count);

// scoreSentence is Predict's score: right [r, of] each kind, in the page's order, savings
// only where given, and the questions skipped where there are any.
export function scoreSentence({ passes, exchanges, comparisons, savings }, skipped = 0) {
  const kinds = { passes, exchanges, comparisons, savings };
  const given = Object.entries(kinds).filter(([, rightOf]) => rightOf !== undefined);
  const byKind = given.map(([kind, rightOf]) => said(`page.score.${kind}`, ...rightOf)).join(', ');
  const right = given.reduce((sum, [, [r]]) => sum + r, 0);
  const asked = given.reduce((sum, [, [, of]]) => sum + of, 0);
  return skipped === 0
    ? said('page.score', right, asked, byKind)
    : saidCount('page.score.skipped', skipped, right, asked, byKind);
}

// verdictSentence is Predict's verdict, "Right" or "Wrong" and why.
export const verdictSentence = (right, why) =>
  `${said(right ? 'page.right' : 'page.wrong')}: ${why}`;

// cut marks where a sentence is cut short for startingWith: a parameter in its place keeps
// only the words before it.
export const cut = '\u0000';

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// startingWith is a pattern of text that starts with start as written, up to its first cut.
export const startingWith = (start) => new RegExp(`^${escaped(start.split(cut)[0])}`);

// sentencePattern is a pattern of the whole sentence of the case named name, each of its
// parameters a group.
export function sentencePattern(name) {
  const parts = caseNamed(name)
    .sentence.split(/%[1-9]\$s/)
    .map(escaped);
  return new RegExp(`^${parts.join('(.+?)')}$`);
}
