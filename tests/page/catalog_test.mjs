// The page's catalog under node:test: the sentences it carries, rendered by its own plural
// rule, against the tables of sentences that the C++ is held to (tests/core/catalog_LL.json),
// the language it chooses, and lang= read back from its address as written.
// Usage: PAGE_CATALOGS=build/.../generated/page_assets.cpp.catalogs.mjs node --test tests/page/catalog_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { formatAddress, parseAddress } from '../../trace/page/script/address.js';
import {
  carriedLanguage,
  carryLanguages,
  catalogKey,
  fillIn,
  languageOf,
  pageLanguages,
  say,
  sayCount,
  sayIn,
  useCatalog,
} from '../../trace/page/script/catalog.js';

const { pageCatalogs } = await import(process.env.PAGE_CATALOGS);
const tableOf = (language) =>
  JSON.parse(readFileSync(new URL(`../core/catalog_${language}.json`, import.meta.url)));
// The sentences the page says: those its catalogs carry, the same in each language.
const carried = new Set(pageCatalogs.keys);
const use = (language) => useCatalog(language, pageCatalogs[language], pageCatalogs.keys);
carryLanguages(pageCatalogs);

for (const language of ['en', 'es', 'pl']) {
  test(`the page says its sentences of the table in ${language}, its plurals the module's`, () => {
    assert.equal(use(language), language);
    const cases = tableOf(language).cases.filter((c) =>
      carried.has(catalogKey(c.context ?? '', c.sentence)),
    );
    for (const c of cases) {
      const said =
        c.plural === undefined
          ? sayIn(c.context ?? '', c.sentence, ...c.parameters)
          : sayCount(c.sentence, c.plural, c.count, ...c.parameters);
      assert.equal(said, c.says, `${c.sentence} (${c.count ?? ''})`);
    }
    // A sentence with a count is the module's (tests/page/speech_test.mjs): the page's
    // catalog carries none.
    assert.deepEqual(
      cases.filter((c) => c.plural !== undefined),
      [],
    );
    assert.ok(cases.length >= 20, `only ${cases.length} of the table's cases are the page's`);
  });
}

test('without a catalog the page speaks English, and a sentence not carried stays English', () => {
  assert.equal(useCatalog('pl', undefined), 'en');
  assert.equal(sayCount('%1$s pass', '%1$s passes', 1), '1 pass');
  assert.equal(sayCount('%1$s pass', '%1$s passes', 0), '0 passes');
  use('es');
  assert.equal(
    say('a sentence no catalog holds, %1$s', 'kept'),
    'a sentence no catalog holds, kept',
  );
});

test('fillIn puts each parameter in its place, in any order, and %% as a percent sign', () => {
  const cases = [
    ['%2$s before %1$s', ['a', 'b'], 'b before a'],
    ['100%% of %1$s', ['7'], '100% of 7'],
    ['%1$s and %3$s', ['x'], 'x and %3$s'],
    ['%1$s%1$s', [-2147483648], '-2147483648-2147483648'],
    ['no places', ['unused'], 'no places'],
  ];
  for (const [text, parameters, says] of cases) {
    assert.equal(fillIn(text, parameters), says, text);
  }
});

test("the page speaks the language asked, or the one it was written in, or the first of the browser's it carries, or English", () => {
  const cases = [
    [['es', ['pl-PL', 'en'], ['es', 'pl']], 'es'],
    [[null, ['pl-PL', 'es'], ['es', 'pl']], 'pl'],
    [[null, ['de-DE', 'ES-mx'], ['es', 'pl']], 'es'],
    [[null, ['de', 'fr'], ['es', 'pl']], 'en'],
    [[null, [], ['es', 'pl']], 'en'],
    [['pl', ['es'], []], 'en'],
    [['en', ['es'], ['es', 'pl']], 'en'],
    // The language the page was written in, before the browser's; English leaves the
    // browser's first.
    [[null, ['es'], ['es', 'pl'], 'pl'], 'pl'],
    [['es', ['en'], ['es', 'pl'], 'pl'], 'es'],
    [[null, ['es'], ['es', 'pl'], 'en'], 'es'],
    [[null, ['en'], ['es', 'pl'], 'fr'], 'en'],
    // A region where the page carries it, else its language alone.
    [[null, ['pt-BR', 'es'], ['pt_BR', 'pt', 'es']], 'pt_BR'],
    [[null, ['pt-PT'], ['pt_BR', 'pt']], 'pt'],
    [[null, ['pt-PT', 'es'], ['pt_BR', 'es']], 'es'],
    [['PT_br', [], ['pt_BR']], 'pt_BR'],
  ];
  for (const [[asked, browser, carriedHere, written], language] of cases) {
    assert.equal(
      languageOf(asked, browser, carriedHere, written),
      language,
      JSON.stringify([asked, browser, written]),
    );
  }
  assert.equal(carriedLanguage('ES-es', ['en', 'es']), 'es');
  assert.equal(carriedLanguage('de', ['en', 'es']), null);
});

test('the menu names each language it carries in that language', () => {
  assert.deepEqual(pageLanguages, [
    ['en', 'English'],
    ['es', 'Español'],
    ['pl', 'Polski'],
  ]);
  carryLanguages(pageCatalogs);
  assert.equal(pageLanguages.length, 3, 'each language once');
});

test('lang= in the address is read back as written, and an unknown one is named', () => {
  const address = parseAddress('#lang=pl&predict&step=3');
  assert.deepEqual(
    [address.lang, address.predict, address.step, address.problem],
    ['pl', true, 3, null],
  );
  assert.equal(
    formatAddress({ predict: true, values: null, step: 3, lang: 'pl' }),
    'lang=pl&predict&step=3',
  );
  assert.equal(formatAddress({ predict: false, values: null, step: 0 }), 'step=0');
  // Read case-blind, with a region the page has not: as a link's writer spells it.
  for (const [hash, lang] of [
    ['#lang=PL&step=2', 'pl'],
    ['#lang=es-ES&step=2', 'es'],
    ['#lang=es_MX&step=2', 'es'],
  ]) {
    assert.deepEqual([parseAddress(hash).lang, parseAddress(hash).problem], [lang, null], hash);
  }
  useCatalog('en', undefined);
  for (const hash of [
    '#lang=de&step=2',
    '#lang=&step=2',
    '#lang=de-ES&step=2',
    '#lang=es=1&step=2',
  ]) {
    const unread = parseAddress(hash);
    assert.equal(unread.lang, null, hash);
    assert.equal(unread.step, 2, hash);
    assert.deepEqual(unread.unread, [hash.slice(1).split('&')[0]], hash);
  }
  assert.deepEqual(parseAddress('#lang=es&lang=pl').repeated, ['lang']);
});
