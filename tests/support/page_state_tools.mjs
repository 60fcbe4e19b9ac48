// Shared by the page's tests of its state and modules under node:test, with no browser:
// the page's table of keys and its record as the program writes them, the page's own sort
// stood in for by the program, a page opened on a record with its sort started, and the
// score a state says.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { startModule } from '../../trace/page/script/loader.js';
import { readKeys } from '../../trace/page/script/page_keys.js';
import { moduleStarted, openPage } from '../../trace/page/script/page_values.js';
import { scoreOf } from '../../trace/page/script/predict.js';
import { startSpeech } from '../../trace/page/script/speech.js';
import { scoreWords } from '../../trace/page/script/words.js';
import { embeddedRecord, runTrace } from './trace_tools.mjs';

// The page's words are its module's: the module that PAGE_MODULE names speaks for the
// tests, started as the page starts it.
startSpeech(await startModule(readFileSync(process.env.PAGE_MODULE)));

// pageKeysOf is the page's table of keys as program writes it into its page, made in the
// folder work.
export function pageKeysOf(program, work) {
  const file = join(work, 'keys.html');
  runTrace(program, ['--html', file, '1']);
  return readKeys(
    /<script type="application\/json" id="key-actions">([^<]*)<\/script>/.exec(
      readFileSync(file, 'utf8'),
    )[1],
  );
}

// recordOfValues is the record of values as program embeds it in its page (folder work).
export const recordOfValues = (program, work, values) =>
  JSON.parse(embeddedRecord(program, work, values));

// pageSortOf is the page's own sort of text as program sorts it: { record }, the record the
// page holds, or { message }, the reader's message as the module says it.
export function pageSortOf(program, work) {
  return (text) => {
    const result = spawnSync(program, ['--json'], { input: text, encoding: 'utf8' });
    return result.status === 0
      ? { record: recordOfValues(program, work, JSON.parse(result.stdout).input) }
      : { message: result.stderr.trim().replace(/^bubble_trace: /, '') };
  };
}

// openedOn is the page's state on record at hash, its sort (sortValues) started.
export function openedOn(record, hash, sortValues) {
  const { state, opened } = openPage(record, hash);
  moduleStarted(state, opened, sortValues);
  return state;
}

// scoreSaid is the score that Predict's state says.
export const scoreSaid = (predict) => scoreWords(scoreOf(predict));
