// A lesson as the page's state, under node:test with the page's own module sorting the
// values and judging the moves, with no document: when each kind of exercise is done, no
// exercise shown before those before it are done, the work each keeps as the module's
// results read it, the address read back as written (and a hostile one), and the lesson's
// sentences as the module says them.
// Usage: node tests/page/lesson_state_test.mjs path/to/bubble_trace path/to/trace_module.wasm
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { parseAddress } from '../../trace/page/script/address.js';
import {
  askedQuestions,
  isOver,
  nameLesson,
  newLesson,
  nextExercise,
  noteWork,
  readResults,
  resultsRequest,
  showsExercise,
  startExercise,
} from '../../trace/page/script/lesson_state.js';
import { sortedBy, startModule } from '../../trace/page/script/loader.js';
import { press, slide } from '../../trace/page/script/page_actions.js';
import { answerTyped } from '../../trace/page/script/page_predict.js';
import { addressOf, moduleStarted, openPage } from '../../trace/page/script/page_values.js';
import { speak, startSpeech } from '../../trace/page/script/speech.js';
import { takeYourselfAddress } from '../../trace/page/script/yourself_state.js';
import { embeddedRecord } from '../support/trace_tools.mjs';
import { writeLessonPage } from '../support/lesson_page.mjs';

const [program, modulePath] = process.argv.slice(2);
const sort = await startModule(readFileSync(modulePath));
startSpeech(sort);
const work = mkdtempSync(join(tmpdir(), 'lesson-state-'));
after(() => rmSync(work, { recursive: true, force: true }));

const lessonText = [
  'title Bubbles',
  'watch 3 1 2',
  'predict 2 1 3',
  'compare 2 1',
  'sort earlyEnd 2 1',
  'test both 2 1',
  '',
].join('\n');
// The lesson as the program writes it into its page.
const { lesson: programLesson } = writeLessonPage(program, work, lessonText);
const lessonOf = () => structuredClone(programLesson);

// opened is the page of the lesson at hash, its module started, as main.js starts it, with
// the lesson named and its first exercise (or the one the address names) shown.
function opened(hash = '', name = 'Ana') {
  const given = lessonOf();
  const record = JSON.parse(embeddedRecord(program, work, given.exercises[0].values));
  const { state, opened: address } = openPage(record, hash);
  state.judge = sort.judge;
  state.lesson = newLesson(given, address.lesson);
  moduleStarted(state, address, (text) => sortedBy(sort, text));
  takeYourselfAddress(state, { said: null }, address);
  if (state.lesson.name === null) {
    nameLesson(state.lesson, name);
    startExercise(state.lesson, state);
  }
  return state;
}

// act does a transition and takes the lesson's part of it, as the page does.
function act(state, change) {
  change();
  noteWork(state.lesson, state);
}

// goOn goes on to the next exercise and shows it.
function goOn(state) {
  assert.ok(nextExercise(state.lesson));
  if (!isOver(state.lesson)) {
    startExercise(state.lesson, state);
  }
}

test('each kind of exercise is done as its mode says it is, and stays done', () => {
  const state = opened();
  const { lesson } = state;
  assert.ok(showsExercise(state, lesson.exercises[0]));
  // A watch: done once its last step is shown, and still done after Home.
  act(state, () => slide(state, 2));
  assert.equal(lesson.done, false);
  assert.equal(nextExercise(lesson), false, 'no way on before it is done');
  act(state, () => press(state, 'last'));
  act(state, () => press(state, 'first'));
  assert.deepEqual([lesson.done, lesson.work], [true, ['seen']]);
  goOn(state);
  // A predict: done once every question is answered or skipped; the first answer stands.
  assert.ok(state.predicting);
  const questions = askedQuestions(state.replay).length;
  act(state, () => answerTyped(state, '5')); // the passes: wrong, and scored so
  act(state, () => answerTyped(state, '2')); // tried again, not scored again
  act(state, () => press(state, 'next'));
  act(state, () => press(state, 'exchanged'));
  assert.deepEqual([lesson.done, lesson.work[1]], [false, '5 x']);
  act(state, () => press(state, 'first')); // Predict starts afresh: the first answers stand
  act(state, () => press(state, 'last')); // and what is left is skipped
  assert.equal(lesson.done, true);
  assert.equal(lesson.work[1].split(' ').length, questions);
  assert.match(lesson.work[1], /^5 x( -)+$/);
  goOn(state);
  // A compare: the four forms, with what each refinement saves asked, done as a predict is.
  assert.deepEqual([state.comparing, state.predicting], [true, true]);
  act(state, () => answerTyped(state, '0'));
  assert.equal(lesson.done, false);
  act(state, () => press(state, 'last'));
  assert.deepEqual([lesson.done, lesson.work[2]], [true, '0 -']);
  goOn(state);
  // A sort: done once the learner says the sort is over; each wrong move is fixed.
  assert.deepEqual([state.yourself.form, state.yourself.test], ['earlyEnd', false]);
  act(state, () => press(state, 'keep')); // wrong: the form's exchange is made for it
  act(state, () => press(state, 'end-pass'));
  assert.equal(lesson.done, false);
  // S too soon: the form's move is made for it, until the sort is over.
  for (let tries = 0; tries < 4 && !lesson.done; ++tries) {
    act(state, () => press(state, 'end-sort'));
  }
  assert.equal(lesson.done, true);
  assert.equal(lesson.work[3], state.yourself.moves.join(' '));
  goOn(state);
  // A test: the same, each move as made; giving up ends it too.
  assert.deepEqual([state.yourself.form, state.yourself.test], ['both', true]);
  act(state, () => press(state, 'keep'));
  assert.equal(lesson.done, false);
  act(state, () => press(state, 'give-up'));
  assert.deepEqual([lesson.done, lesson.work[4]], [true, 'k0']);
  goOn(state);
  assert.ok(isOver(lesson));
  assert.equal(nextExercise(lesson), false);
  assert.equal(
    resultsRequest(lesson),
    `${lessonText}--\nAna\nseen\n${lesson.work[1]}\n0 -\n${lesson.work[3]}\nk0\n`,
  );
  // The module reads the work as the page wrote it: a code, a score, a summary.
  const results = readResults(sort.lessonResults(resultsRequest(lesson)));
  assert.match(results.code, /^[A-Za-z0-9_-]+$/);
  assert.ok(Number.isInteger(results.score) && results.score >= 0 && results.score <= 100);
  assert.match(results.summary, /\S/);
});

test('work done elsewhere does not count: the page must show the exercise in its mode', () => {
  const state = opened();
  act(state, () => press(state, 'predict')); // Predict on: no longer the watch
  act(state, () => press(state, 'last'));
  assert.equal(state.lesson.done, false);
  assert.equal(showsExercise(state, state.lesson.exercises[0]), false);
  // Before the name is given, nothing is taken, and the address holds nothing of the lesson:
  // opened again, the page asks the name.
  const unnamed = opened();
  unnamed.lesson.name = null;
  act(unnamed, () => press(unnamed, 'last'));
  assert.equal(unnamed.lesson.done, false);
  assert.equal(addressOf(unnamed), 'values=3,1,2&step=3');
  assert.equal(newLesson(lessonOf(), parseAddress('#step=3').lesson).name, null);
});

test('the address keeps the lesson, and a reload loses nothing of it', () => {
  const state = opened('', 'Zoë & Ana=1 ~ 100%');
  act(state, () => press(state, 'last'));
  goOn(state);
  act(state, () => answerTyped(state, '2'));
  act(state, () => press(state, 'next'));
  act(state, () => press(state, 'kept'));
  const hash = `#${addressOf(state)}`;
  assert.match(hash, /^#exercise=2&name=[^&]*&work=seen~2,k&predict&values=2,1,3&step=1$/);
  const again = opened(hash);
  noteWork(again.lesson, again);
  assert.deepEqual(
    [again.lesson.at, again.lesson.name, again.lesson.work, again.lesson.done],
    [1, 'Zoë & Ana=1 ~ 100%', ['seen', '2 k'], false],
  );
  assert.equal(addressOf(again), hash.slice(1));
  // Moves are kept packed, and read back as made.
  for (const [at, work] of [
    [3, ['seen', '3 x k -', '1 -', 'x0 e s']],
    [5, ['seen', '3 x k -', '1 -', 'x0 e s', 'k0 u x0 e s']],
  ]) {
    const written = `#${addressOf({ ...state, lesson: { ...state.lesson, at, work } })}`;
    assert.deepEqual(newLesson(lessonOf(), parseAddress(written).lesson).work, work);
  }
});

test('an address cannot show an exercise before those before it are done', () => {
  const given = lessonOf();
  const cases = [
    ['exercise=5&name=A&work=seen~3,x~0,-~x0,e,s', 4, 'A'],
    ['exercise=5&name=A&work=seen~3,x~~x0es', 2, 'A'],
    ['exercise=5&name=A&work=~3,x', 0, 'A'],
    ['exercise=3&work=seen~1', 2, ''], // a name not given is asked no more
    ['exercise=9999&name=A&work=seen~1~1,1~x0~k0', 5, 'A'], // the lesson's end
    ['exercise=0&name=A', 0, 'A'],
    ['name=A', 0, 'A'],
    ['work=seen~1&step=3', 0, null], // no exercise: the name is still to be asked
    ['exercise=2&name=%E0%A4&work=seen~1', 1, ''],
    ['exercise=2&name=A&work=seen<~1', 0, 'A'],
  ];
  for (const [hash, at, name] of cases) {
    const lesson = newLesson(given, parseAddress(`#${hash}`).lesson);
    assert.deepEqual([lesson.at, lesson.name], [at, name], hash);
    assert.equal(parseAddress(`#${hash}`).problem === null, !/exercise=0|%E0|</.test(hash), hash);
  }
});

test("the module's results are read as a code, a score and a summary", () => {
  assert.deepEqual(readResults({ status: 0, output: 'AbC-_1\n75\nright 3 of 4' }), {
    code: 'AbC-_1',
    score: 75,
    summary: 'right 3 of 4',
    passed: true,
  });
  assert.deepEqual(readResults({ status: 0, output: 'AbC\n49' }), {
    code: 'AbC',
    score: 49,
    summary: '',
    passed: false,
  });
  assert.deepEqual(readResults({ status: 2, output: 'the lesson is not this one' }), {
    message: 'the lesson is not this one',
  });
  const lesson = { text: 'watch 1 2', name: null, work: [''] };
  assert.equal(resultsRequest(lesson), 'watch 1 2\n--\n\n\n');
});

test("the lesson's sentences are the module's, and it refuses what it cannot say", () => {
  const cases = [
    [
      ['lessonExercise', 2, 5, 'sort', 'earlyEnd', [5, 1, 4]],
      'Exercise 2 of 5: sort 5 1 4 yourself as the form with the early end alone does; each wrong move is answered and fixed.',
    ],
    [['lessonExercise', 1, 1, 'watch', 'both', [2, 1]], 'Exercise 1 of 1: watch the sort of 2 1.'],
    [['lessonTodo', 'test'], 'It is done once you say that the sort is over.'],
    [['lessonDone', 1], 'Done: N, or the button below, shows your results.'],
    [['lessonNext', 0], 'Next exercise'],
    [
      ['lessonOpening', 1],
      'This lesson has 1 exercise, each shown once the one before it is done.',
    ],
    [['lessonCode'], 'Your results code: copy it and send it to your teacher'],
  ];
  for (const [[name, ...args], words] of cases) {
    assert.equal(speak(name, ...args), words, name);
  }
  const refused = [
    'lessonExercise\n2\n5\nsort\nearly\n5 1',
    'lessonExercise\n2\n5\nsorted\nboth\n5 1',
    'lessonExercise\n2\n5\nsort\nboth',
    'lessonTodo\nlook',
    'lessonDone\n2',
    'lessonNext',
    'lessonOpening\n-1',
    'lessonStart\n1',
  ];
  for (const request of refused) {
    assert.equal(sort.speakWords(request).status, 2, request);
  }
});
