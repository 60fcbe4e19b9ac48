import { unpackMoves } from './address.js';
import { stepsEnd } from './page_state.js';
import { sortValuesTyped } from './page_values.js';
import { answerTo, questionsBefore, savesQuestions } from './predict.js';
import { lastStep } from './replay.js';
import { ended, startYourself } from './yourself_state.js';

// A lesson the page walks, as plain data and plain functions: the exercises the program
// wrote into the page (its #lesson), the one shown, the learner's name, and the work done
// in each, which the page's own modes make and the program's core judges at the end
// (lessonResults, through the module). The page's state (page_state.js) holds it as
// state.lesson, so that the address keeps it (address.js); nothing here touches the page.
//
// state.lesson is null without a lesson, else:
//   title, text, fingerprint, exercises  as the program wrote them: each exercise
//            { kind: 'watch' | 'predict' | 'compare' | 'sort' | 'test', form, values }
//   at       the exercise shown, from 0; exercises.length once the lesson is over
//   name     the learner's name (possibly empty), or null until it was asked
//   work     each exercise's work up to the one shown, a line as lessonResults reads it:
//            a watch 'seen' once done, a predict or a compare (the four forms, asked what
//            each refinement saves) its answers in the order asked, '-' for one skipped, a
//            sort or a test its moves ('x0 k1 e s', with u)
//   done     whether the exercise shown is done, so that the next may be shown

// newLesson is the lesson of the page's #lesson (given, its JSON read), shown where the
// address's lesson parts (parseAddress's lesson, or null) say, as far as their work shows
// that the exercises before it are done: no exercise is shown before those before it are.
export function newLesson(given, address = null) {
  const lesson = { ...given, at: 0, name: null, work: [], done: false };
  if (address === null) {
    return lesson;
  }
  const { exercises } = lesson;
  // Moves come packed (address.js), other work with commas between its words.
  const work = (address.work ?? []).slice(0, exercises.length).map((w, i) => {
    const moves = /^(sort|test)$/.test(exercises[i].kind) ? unpackMoves(w) : null;
    return moves === null ? w.replaceAll(',', ' ') : moves.join(' ');
  });
  const asked = Math.min(exercises.length, (address.exercise ?? 1) - 1);
  let at = 0;
  while (at < asked && doneLooking(exercises[at], work[at])) {
    at += 1;
  }
  lesson.at = at;
  lesson.work = work.slice(0, at + 1);
  lesson.name = address.name ?? (address.exercise === null ? null : '');
  lesson.done = lesson.work[at] === 'seen';
  return lesson;
}

// doneLooking is whether work looks like that of exercise done, as an address can show it:
// a watch seen, answers or moves given.
function doneLooking(exercise, work = '') {
  return exercise.kind === 'watch' ? work === 'seen' : work.trim() !== '';
}

// askedQuestions is the questions that Predict asks of the replay, in the order it asks
// them: comparing the four forms, what each refinement saves.
export function askedQuestions(replay, comparing = false) {
  if (comparing) {
    return savesQuestions;
  }
  const questions = [];
  for (let k = 1; k <= lastStep(replay); ++k) {
    questions.push(...questionsBefore(replay, k));
  }
  return lastStep(replay) === 0 ? [{ kind: 'passes' }] : questions;
}

// showsExercise is whether the page (state) shows exercise: its values, in its mode.
export function showsExercise(state, exercise) {
  const { kind, form, values } = exercise;
  const y = state.yourself;
  const sorting = /^(sort|test)$/.test(kind);
  return (
    state.record.input.join(' ') === values.join(' ') &&
    state.predicting === (kind === 'predict' || kind === 'compare') &&
    state.comparing === (kind === 'compare') &&
    (sorting
      ? y !== null && y.form === form && y.test === (kind === 'test') && !y.undo
      : y === null)
  );
}

// noteWork takes into lesson the work of the exercise shown, from the page's state: the
// first answer to each question stands (one asked again after Predict started afresh is
// not scored again). It returns false where the page does not show the exercise (nothing
// is taken), and true where it does; done becomes true as the exercise is done, and stays.
export function noteWork(lesson, state) {
  const exercise = lesson.exercises[lesson.at];
  if (lesson.name === null || exercise === undefined || !showsExercise(state, exercise)) {
    return false;
  }
  const { kind } = exercise;
  const before = lesson.work[lesson.at] ?? '';
  if (kind === 'watch') {
    const seen = before === 'seen' || state.furthest >= stepsEnd(state);
    lesson.work[lesson.at] = seen ? 'seen' : '';
    lesson.done = seen;
  } else if (kind === 'predict' || kind === 'compare') {
    const given = before === '' ? [] : before.split(' ');
    const questions = askedQuestions(state.replay, state.comparing);
    const answers = [];
    for (const [i, question] of questions.entries()) {
      const answer = answerTo(state.predict, question);
      const now = answer === undefined ? null : answer.skipped ? '-' : String(answer.given);
      const first = given[i] ?? now;
      if (first === null) {
        break; // the answers are those of the questions asked so far, in order
      }
      answers.push(first);
    }
    lesson.work[lesson.at] = answers.join(' ');
    lesson.done = answers.length === questions.length;
  } else {
    lesson.work[lesson.at] = state.yourself.moves.join(' ');
    lesson.done = lesson.done || ended(state.yourself);
  }
  return true;
}

// startExercise shows the exercise of lesson that is to be shown, afresh (its work so far
// dropped), in its mode: its
// values sorted by the page's own sort, watched, predicted, compared (asked what each
// refinement saves), or sorted by the learner with each wrong move fixed or as a test,
// against its form. It is the page's
// outcome (page_state.js).
export function startExercise(lesson, state) {
  const { kind, form, values } = lesson.exercises[lesson.at];
  state.yourself = null;
  state.predicting = kind === 'predict' || kind === 'compare';
  state.comparing = kind === 'compare';
  const out = sortValuesTyped(state, values.join(' '));
  if (kind === 'sort' || kind === 'test') {
    startYourself(state, out, { form, test: kind === 'test' }, [], false);
  }
  lesson.work[lesson.at] = '';
  lesson.done = false;
  out.address = true;
  return out;
}

// nameLesson takes the learner's name (any text; its blanks at either end, and any line
// break, left out) as the lesson starts: it is asked once.
export function nameLesson(lesson, name) {
  if (lesson.name === null) {
    lesson.name = name.replace(/[\r\n]+/g, ' ').trim();
  }
}

// nextExercise goes on to the next exercise, once the one shown is done, or to the
// lesson's end after the last: whether it did.
export function nextExercise(lesson) {
  if (!lesson.done || lesson.at >= lesson.exercises.length) {
    return false;
  }
  lesson.at += 1;
  lesson.done = false;
  if (lesson.at < lesson.exercises.length) {
    lesson.work[lesson.at] = '';
  }
  return true;
}

// isOver is whether every exercise of lesson is done.
export const isOver = (lesson) => lesson.at >= lesson.exercises.length;

// resultsRequest is the module's request for lesson's results (lessonResults): the lesson's
// text, a line "--", the name, and each exercise's work, a line each.
export function resultsRequest(lesson) {
  const text = lesson.text.endsWith('\n') ? lesson.text : `${lesson.text}\n`;
  return `${text}--\n${lesson.name ?? ''}\n${lesson.work.map((w) => `${w}\n`).join('')}`;
}

// The share of moves and answers right, in percent, from which a lesson is passed.
export const passMark = 50;

// readResults is the module's answer to resultsRequest ({ status, output }): { code, score,
// summary, passed }, or { message } where the module refused the request.
export function readResults({ status, output }) {
  if (status !== 0) {
    return { message: output };
  }
  const [code, score, summary = ''] = output.split('\n');
  return { code, score: Number(score), summary, passed: Number(score) >= passMark };
}
