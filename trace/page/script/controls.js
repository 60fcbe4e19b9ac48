import { sayIn } from './catalog.js';
import { speedWords } from './words.js';

// The speeds that the Slower and Faster buttons and - and + move between, in steps a second.
export const speeds = [1, 2, 5, 10, 30];

// The keys that step, and the actions they take, as the buttons of the same names do.
const stepKeys = {
  Home: 'first', End: 'last', ArrowLeft: 'previous', ArrowRight: 'next',
  PageUp: 'previous-pass', PageDown: 'next-pass',
};

const answerFieldKeys = ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'p', 'P'];

// makeControls wires the buttons, the slider and the keys to page, which does what they
// ask: page.step() and page.lastStep() say where the page is, page.go(k) shows step k,
// page.actions holds what each step button does, page.stopped() is called when play
// stops and gives what the live region says then, page.togglePredict() turns Predict on
// or off and page.toggleCompare() the four forms of the sort, and page.answerPair(key)
// answers Predict's pending comparison with 'x' or 'k', false when none waits. It keeps
// the play timer and the speed.
export function makeControls($, page) {
  let speed = 1;
  let timer = null;

  // The bars move without their easing while playing at a step a tenth of a second or
  // less (quicker than the easing itself): each frame of it would cost a slow machine a
  // layout of the chart, and so some of the steps that Play should draw.
  function showPlaying(playing) {
    $('play-word').textContent = playing ? sayIn('page', 'Pause') : sayIn('page', 'Play');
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

  // The keys work wherever the focus is, the slider too (they move it as its own keys
  // would); only on a button do Space and Enter press that button, as everywhere.
  document.addEventListener('keydown', (event) => {
    // In the answer's number field the keys that step and P keep their meaning, as the keys
    // line says; digits, Enter and the rest are the field's.
    const stepsFromAnswer = event.target.id === 'answer-number' && answerFieldKeys.includes(event.key);
    const typing = event.target.tagName === 'INPUT' && event.target.type !== 'range' && !stepsFromAnswer;
    if (event.altKey || event.ctrlKey || event.metaKey || typing) {
      return;
    }
    const onButton = event.target.tagName === 'BUTTON';
    if (event.key === ' ' && !onButton) {
      event.preventDefault();
      $('play').click();
    } else if (event.key === 'p' || event.key === 'P') {
      event.preventDefault();
      stop();
      page.togglePredict();
    } else if (event.key === 'c' || event.key === 'C') {
      event.preventDefault();
      stop();
      page.toggleCompare();
    } else if ('xXkK'.includes(event.key) && page.answerPair(event.key.toLowerCase())) {
      event.preventDefault();
    } else if (event.key === '+' || event.key === '=') {
      event.preventDefault();
      setSpeed(speed + 1);
    } else if (event.key === '-') {
      event.preventDefault();
      setSpeed(speed - 1);
    } else if (stepKeys[event.key]) {
      event.preventDefault();
      stop();
      page.actions[stepKeys[event.key]]();
    }
  });

  setSpeed(1);
  return { stop, isPlaying: () => timer !== null };
}
