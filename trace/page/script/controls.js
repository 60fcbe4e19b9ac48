import { speedWords } from './words.js';

// The speeds that the Slower and Faster buttons and - and + move between, in steps a second.
export const speeds = [1, 2, 5, 10, 30];

// What the page's keys ask for comes from the program's table of keys, which the page
// holds as {"ArrowRight": "next", ...}: keyName(event) is a key by the table's name for it.
const keyName = (event) => (event.key === ' ' ? 'Space' : event.key);

// The actions that the keys of the answer's number field still take there, as the keys
// line says; the arrows up and down are the field's own, which count up and down.
const answerFieldActions = ['first', 'last', 'previous', 'next', 'previous-pass', 'next-pass', 'predict'];
const countingKeys = ['ArrowUp', 'ArrowDown'];

// makeControls wires the buttons, the slider and the keys to page, which does what they
// ask: page.step() and page.lastStep() say where the page is, page.go(k) shows step k,
// page.actions holds what each step button does, page.stopped() is called when play
// stops and gives what the live region says then, page.togglePredict() turns Predict on
// or off and page.toggleCompare() the four forms of the sort, and page.answerPair(key)
// answers Predict's pending comparison with 'x' or 'k', false when none waits. It keeps
// the play timer and the speed. What each key asks for it reads from the page's table of
// keys, $('key-actions').
export function makeControls($, page) {
  let speed = 1;
  let timer = null;

  // The bars move without their easing while playing at a step a tenth of a second or
  // less (quicker than the easing itself): each frame of it would cost a slow machine a
  // layout of the chart, and so some of the steps that Play should draw.
  function showPlaying(playing) {
    $('play-word').textContent = playing ? 'Pause' : 'Play';
    $('play-glyph').textContent = playing ? '❚❚ ' : '▶ ';
    document.body.classList.toggle('playing-fast', playing && speeds[speed] >= 10);
  }

  function stop() {
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
      showPlaying(false);
      page.announce(page.stopped());
    }
  }

  // Play keeps to its speed by the clock, not by counting ticks: a tick that comes late (a
  // slow machine, a busy one) goes on to the step that is due by then, so that 30 steps a
  // second are 30 steps a second on a school laptop too.
  function play() {
    if (page.step() >= page.lastStep()) {
      page.go(0);
    }
    showPlaying(true);
    const rate = speeds[speed];
    const from = page.step();
    const startedAt = performance.now();
    timer = setInterval(() => {
      // A little over the whole, so that a tick on time is not taken for one just early.
      const due = from + Math.floor(((performance.now() - startedAt) * rate) / 1000 + 0.001);
      if (page.step() >= page.lastStep()) {
        stop();
      } else if (due > page.step()) {
        page.go(Math.min(due, page.lastStep()));
      }
    }, 1000 / rate);
  }

  function setSpeed(index) {
    speed = Math.max(0, Math.min(speeds.length - 1, index));
    $('speed').textContent = speedWords(speeds[speed]);
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
      play();
    }
  }

  for (const [id, action] of Object.entries(page.actions)) {
    $(id).addEventListener('click', () => {
      stop();
      action();
    });
  }
  $('play').addEventListener('click', () => (timer === null ? play() : stop()));
  $('slower').addEventListener('click', () => setSpeed(speed - 1));
  $('faster').addEventListener('click', () => setSpeed(speed + 1));
  $('step').addEventListener('input', () => {
    stop();
    page.go(Number($('step').value));
  });

  // What each action of a key does: false where it does nothing now, so that the key keeps
  // its own meaning.
  const keyDoes = {
    play: () => $('play').click(),
    predict: () => {
      stop();
      page.togglePredict();
    },
    compare: () => {
      stop();
      page.toggleCompare();
    },
    exchanged: () => page.answerPair('x'),
    kept: () => page.answerPair('k'),
    faster: () => setSpeed(speed + 1),
    slower: () => setSpeed(speed - 1),
  };
  for (const action of Object.keys(page.actions)) {
    keyDoes[action] = () => {
      stop();
      page.actions[action]();
    };
  }
  const keyActions = JSON.parse($('key-actions').textContent);

  // The keys work wherever the focus is, the slider too (they move it as its own keys
  // would); only on a button do Space and Enter press that button, as everywhere.
  document.addEventListener('keydown', (event) => {
    const action = Object.hasOwn(keyActions, keyName(event)) ? keyActions[keyName(event)] : null;
    // In the answer's number field the keys that step and P keep their meaning, as the keys
    // line says; digits, Enter and the rest are the field's.
    const stepsFromAnswer = event.target.id === 'answer-number' && answerFieldActions.includes(action) &&
      !countingKeys.includes(event.key);
    const typing = event.target.tagName === 'INPUT' && event.target.type !== 'range' && !stepsFromAnswer;
    const onButton = event.target.tagName === 'BUTTON';
    if (action === null || event.altKey || event.ctrlKey || event.metaKey || typing ||
        (action === 'play' && onButton)) {
      return;
    }
    if (keyDoes[action]() !== false) {
      event.preventDefault();
    }
  });

  setSpeed(1);
  return { stop, isPlaying: () => timer !== null };
}
