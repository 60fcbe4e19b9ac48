import { parseAddress } from './address.js';
import {
  isOver,
  nameLesson,
  newLesson,
  nextExercise,
  noteWork,
  readResults,
  resultsRequest,
  showsExercise,
  startExercise,
} from './lesson_state.js';
import { keyAction, readKeys } from './page_keys.js';
import { newOutcome } from './page_state.js';
import { reportResults } from './platform.js';
import { speak } from './speech.js';

// The lesson's part of the page: where the page holds a lesson (its #lesson), the exercise
// shown and what makes it done, the way on once it is, the learner's name asked at the
// start, and at the end the results code and the summary, all in the words the module
// makes (speech.js). It keeps the learner in the exercise: the switches of the page's modes
// that would leave it are not offered (the style hides them, their keys do nothing). The
// lesson's state is lesson_state.js's; main.js hands this view the page's state and apply.

// The actions of the page's keys that would leave an exercise.
const leaving = ['predict', 'compare', 'yourself', 'predict-mode', 'compare-mode'];

// startLesson starts the page's lesson, if it holds one, on state, the page's state, with
// apply, which draws the page after a transition (main.js). It returns { note, started }:
// note(out) takes the lesson's part of a transition's outcome before the page draws it;
// started(module) takes the module once it has started. Without a lesson both do nothing.
export function startLesson($, state, apply) {
  const element = $('lesson');
  if (element === null) {
    return { note: () => {}, started: () => {} };
  }
  const lesson = newLesson(JSON.parse(element.textContent), parseAddress(location.hash).lesson);
  state.lesson = lesson;
  let module = null;
  let results = null; // the module's results, once the lesson is over
  let restarts = 0; // the exercise started again since the page last showed it
  const box = $('lesson-box');
  box.hidden = false;
  $('lesson-title').textContent = lesson.title;
  $('lesson-title').hidden = lesson.title === '';

  // said is the module's words, or '' before it has started.
  const said = (name, ...args) => speak(name, ...args) ?? '';
  const exercise = () => lesson.exercises[lesson.at];
  const last = () => (lesson.at + 1 === lesson.exercises.length ? 1 : 0);
  const exerciseWords = () => {
    const { kind, form = 'both', values } = exercise();
    return said('lessonExercise', lesson.at + 1, lesson.exercises.length, kind, form, values);
  };

  // draw shows the lesson as it stands, where it has changed since it was last drawn, or
  // in another language; or, again, whatever it is.
  let drawn = '';
  function draw(again = true) {
    const over = isOver(lesson);
    const asking = lesson.name === null;
    const { lang } = document.documentElement;
    const now = [lesson.at, lesson.done, asking, results !== null, module !== null, lang].join();
    if (now === drawn && !again) {
      return;
    }
    drawn = now;
    document.body.dataset.lesson = asking ? 'asking' : over ? 'over' : 'walking';
    $('lesson-name-form').hidden = !asking;
    $('lesson-name-label').textContent = said('lessonName');
    $('lesson-start').textContent = said('lessonStart');
    $('next-exercise').hidden = asking || over || !lesson.done;
    $('lesson-end').hidden = !over;
    if (asking) {
      $('lesson-heading').textContent = said('lessonOpening', lesson.exercises.length);
      $('lesson-status').textContent = '';
    } else if (over) {
      end();
      $('lesson-heading').textContent = said('lessonOver');
      $('lesson-code-label').textContent = said('lessonCode');
      $('lesson-code').value = results?.code ?? '';
      $('lesson-status').textContent = results?.summary ?? results?.message ?? '';
    } else {
      $('lesson-heading').textContent = exerciseWords();
      $('lesson-status').textContent = lesson.done
        ? said('lessonDone', last())
        : said('lessonTodo', exercise().kind);
      $('next-exercise').textContent = said('lessonNext', last());
    }
  }

  // end is the lesson's end: its results, made by the module in the language it speaks, and
  // reported to the platform, once.
  let reported = false;
  function end() {
    if (module === null) {
      return;
    }
    try {
      results = readResults(module.lessonResults(resultsRequest(lesson)));
    } catch (error) {
      results = { message: error.message }; // a module without lessonResults
    }
    if (results.code !== undefined && !reported) {
      reported = true;
      const { score, code, passed } = results;
      reportResults({ score, code, passed });
    }
  }

  // note is the lesson's part of the outcome out of a transition, taken before the page
  // draws it: the work of the exercise shown, what is said as it becomes done, and the
  // exercise started again where the page no longer shows it (a link, a reload before the
  // module started).
  function note(out) {
    const done = lesson.done;
    const work = lesson.work.join('\n');
    if (noteWork(lesson, state)) {
      restarts = 0;
    } else if (lesson.name !== null && !isOver(lesson) && module !== null && restarts < 2) {
      // Once the transitions under way are done: the page may yet show it (its moves
      // restored after its values, as the module starts).
      restarts += 1;
      queueMicrotask(() => {
        if (!showsExercise(state, exercise())) {
          apply(startExercise(lesson, state));
        }
      });
    }
    if (lesson.done && !done) {
      out.said = [out.said, said('lessonDone', last())].filter((w) => w).join(' ');
    }
    out.address = out.address || work !== lesson.work.join('\n');
    draw(false); // each step of Play comes here: the lesson is drawn where it changed
  }

  // begin shows the exercise to be shown, afresh, and says what it is.
  function begin() {
    const out = startExercise(lesson, state);
    out.said = [exerciseWords(), out.said].filter((w) => w).join(' ');
    apply(out);
    if (out.focus === null) {
      $('lesson-heading').focus();
    }
  }

  $('lesson-name-form').addEventListener('submit', (event) => {
    event.preventDefault();
    nameLesson(lesson, $('lesson-name').value);
    if (module !== null) {
      begin();
    } else {
      draw();
    }
  });
  // goOn is N or the button: the next exercise, or the lesson's end and its results code,
  // once the exercise shown is done.
  function goOn() {
    if (module === null || !nextExercise(lesson)) {
      return;
    }
    if (!isOver(lesson)) {
      begin();
      return;
    }
    const out = newOutcome();
    out.address = true;
    apply(out);
    $('announce').textContent = results?.summary ?? '';
    $('lesson-code').focus();
    $('lesson-code').select();
  }
  $('next-exercise').addEventListener('click', goOn);
  $('lesson-code').addEventListener('focus', () => $('lesson-code').select());
  $('language').addEventListener('change', () => draw());
  // The lesson's keys before the page's: N goes on; the switches that would leave the
  // exercise, and every key while the page is hidden (the name asked, the lesson over), do
  // nothing.
  const keys = [$('key-actions'), $('yourself-key-actions')].map((e) => readKeys(e.textContent));
  // Nor do the keys lines offer them: each such key goes, with the words after it.
  for (const [i, id] of ['keys-line', 'yourself-keys-line'].entries()) {
    for (const key of [...$(id).querySelectorAll('kbd')]) {
      if (leaving.includes(keys[i][key.textContent])) {
        key.nextSibling?.remove();
        key.remove();
      }
    }
  }
  window.addEventListener(
    'keydown',
    (event) => {
      const { target } = event;
      const action = keyAction(
        event.key,
        { tag: target.tagName, type: target.type, id: target.id },
        event.altKey || event.ctrlKey || event.metaKey,
        keys[state.yourself === null ? 0 : 1],
      );
      const walking = document.body.dataset.lesson === 'walking';
      if (
        action === 'next-exercise' ||
        (action !== null && (!walking || leaving.includes(action)))
      ) {
        event.preventDefault();
        event.stopImmediatePropagation();
        if (action === 'next-exercise' && walking) {
          goOn();
        }
      }
    },
    true,
  );
  draw();
  if (lesson.name === null) {
    $('lesson-name').focus();
  }
  return {
    note,
    started(sort) {
      module = sort;
      draw();
    },
  };
}
