import { sayIn } from './catalog.js';
import { barExtent, formLabel } from './forms.js';
import { cursorWords, diagnosisWords, scoreOfMoves, answerWords } from './yourself_words.js';
import { ended } from './yourself_state.js';

// The view of sorting it yourself: it draws the state it is given (yourself_state.js) and
// keeps none of its own. While the mode is on (the body's class yourself-on), the style
// hides the parts of the page that show the sort's own run (its step, its chart, the
// passes, the forms, the controls that step it), so that nothing on the page gives the
// learner's next move away.

// The words of the mode's markup, by id, with the attribute each fills (null: its text).
function yourselfMarkupWords() {
  return [
    ['yourself-mode-word', null, sayIn('page', 'Yourself')],
    ['yourself-mode', 'title', sayIn('page', 'Sort it yourself: make every move (Y)')],
    ['yourself-title', null, sayIn('page', 'Sort it yourself')],
    ['yourself-form-label', null, sayIn('page', 'Form')],
    ['yourself-check-label', null, sayIn('page', 'Moves')],
    ['yourself-give-up', null, sayIn('page', 'Give up (G)')],
    ['yourself-end-title', null, sayIn('page', 'Your moves')],
    ['yourself-before', null, sayIn('page', '← Pair before')],
    ['yourself-after', null, sayIn('page', 'Pair after →')],
    ['yourself-exchange', null, sayIn('page', 'Exchange (X)')],
    ['yourself-keep', null, sayIn('page', 'Keep (K)')],
    ['yourself-end-pass', null, sayIn('page', 'End the pass (E)')],
    ['yourself-end-sort', null, sayIn('page', 'End the sort (S)')],
    ['yourself-undo', null, sayIn('page', 'Undo (U)')],
    ['yourself-diagnose', null, sayIn('page', 'What do my moves show?')],
    ['yourself-replay-label', null, sayIn('page', 'The line that replays this sort:')],
    ['yourself-parting', null, sayIn('page', 'Another input of this size')],
    [
      'no-yourself',
      null,
      sayIn(
        'page',
        'Sorting it yourself needs a bubble_trace built with the in-browser sort (clang for WebAssembly).',
      ),
    ],
  ];
}

// makeYourselfView draws the mode into the page's elements ($ finds one by its id); pick
// is called with the pair's left position where a bar, or the gap between two, is clicked
// or tapped.
export function makeYourselfView($, pick) {
  const bars = $('yourself-bars');
  bars.addEventListener('click', (event) => {
    const { left, width } = bars.getBoundingClientRect();
    const count = bars.children.length;
    if (count > 1 && width > 0) {
      pick(Math.floor(((event.clientX - left) / width) * count));
    }
  });

  function setTextOf(element, text) {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }
  const setText = (id, text) => setTextOf($(id), text);

  // drawBars draws values as bars, the cursor's pair (none once the sort is over) and the
  // telling move's lit.
  function drawBars(values, cursor, lit) {
    while (bars.children.length > values.length) {
      bars.lastChild.remove();
    }
    while (bars.children.length < values.length) {
      const bar = document.createElement('div');
      bar.className = 'yourself-bar';
      bar.append(document.createElement('span'), document.createElement('b'));
      bars.append(bar);
    }
    // On the zero line, as the main chart's bars (the style places them by these shares).
    const low = Math.min(0, ...values);
    const span = Math.max(0, ...values) - low || 1;
    bars.style.cssText = `--zero:${-low / span}`;
    values.forEach((value, i) => {
      const bar = bars.children[i];
      const { from, height } = barExtent(value, low, span);
      bar.firstChild.style.cssText = `--from:${from};--height:${height}`;
      bar.lastChild.textContent = String(value);
      bar.classList.toggle(
        'cursor',
        cursor !== null && values.length > 1 && (i === cursor || i === cursor + 1),
      );
      bar.classList.toggle('telling', lit !== null && (i === lit || i === lit + 1));
    });
  }

  // litPair is the pair that the diagnosis's telling move compares, or null.
  function litPair(y) {
    const telling = y.told ? y.judged.telling : null;
    if (telling === null) {
      return null;
    }
    const compared = [telling.rule, telling.form].find((move) => /^[xk]/.test(move));
    return compared === undefined ? null : Number(compared.slice(1));
  }

  // drawMarks lists every move judged once the sort has ended, each answered, the wrong
  // ones marked.
  let marked = null; // what the list was last drawn for, so that a long one is drawn once
  function drawMarks(judged, over) {
    const list = $('yourself-marks');
    $('yourself-end').hidden = !over;
    const drawing = [judged, over, sayIn('page', 'Your moves')];
    if (marked !== null && drawing.every((part, i) => part === marked[i])) {
      return;
    }
    marked = drawing;
    list.replaceChildren(
      ...(over ? judged.moves : []).map((move, i) => {
        const item = document.createElement('li');
        item.textContent = answerWords(judged, i); // a move taken back said so
        item.className = move.right ? 'right' : 'wrong';
        return item;
      }),
    );
  }

  // draw draws state: the mode where it is on, and the page's other parts as it asks.
  function draw(state) {
    for (const [id, attribute, words] of yourselfMarkupWords()) {
      if (attribute === null) {
        setText(id, words);
      } else {
        $(id).setAttribute(attribute, words);
      }
    }
    const y = state.yourself;
    const on = y !== null;
    $('yourself').hidden = !on;
    $('yourself-keys').hidden = !on;
    $('yourself-mode').setAttribute('aria-pressed', String(on));
    document.body.classList.toggle('yourself-on', on);
    if (!on) {
      return;
    }
    const { judged } = y;
    const values = judged.state.values;
    for (const option of $('yourself-form').options) {
      setTextOf(option, formLabel(option.value));
    }
    $('yourself-form').value = y.form;
    const checks = $('yourself-check').options;
    setTextOf(checks[0], sayIn('page', 'Answer each, and fix a wrong one'));
    setTextOf(checks[1], sayIn('page', 'Let a wrong move stand, for U to take back'));
    setTextOf(checks[2], sayIn('page', 'A test: judge every move at the end'));
    $('yourself-check').value = y.test ? 'test' : y.undo ? 'undo' : 'fix';
    const over = ended(y);
    // Told, the chart as it stood at the telling move, of whose values the sentence speaks.
    drawBars(y.told ? (y.atTelling ?? values) : values, over ? null : y.cursor, litPair(y));
    setText('yourself-cursor', over ? '' : cursorWords(values, y.cursor));
    setText('yourself-answer', y.answered === null ? '' : answerWords(judged, y.answered));
    // A test says nothing of the moves until the sort ends.
    setText('yourself-score', y.test && !over ? '' : scoreOfMoves(judged));
    $('yourself-diagnose').hidden = y.test && !over;
    $('yourself-give-up').disabled = over || judged.moves.length === 0;
    drawMarks(judged, over);
    if (y.answered !== null) {
      $('yourself-score').scrollIntoView({ block: 'nearest' }); // above the sticky controls
    }
    setText('yourself-diagnosis', y.told ? diagnosisWords(judged) : '');
    $('yourself-undo').hidden = !(y.undo || y.test);
    for (const id of [
      'yourself-exchange',
      'yourself-keep',
      'yourself-end-pass',
      'yourself-end-sort',
      'yourself-undo',
    ]) {
      $(id).disabled = over;
    }
    // The diagnosis and the teacher's line, as they first appear, are brought into view
    // above the controls that stick to the window's foot (the page's scroll padding).
    const appears = y.told && $('yourself-replay-line').hidden && judged.replay !== null;
    $('yourself-replay-line').hidden = !y.told || judged.replay === null;
    if (appears) {
      $('yourself-replay-line').scrollIntoView({ block: 'nearest' });
    }
    $('yourself-replay').value = judged.replay ?? '';
    // Another input on which the rule diagnosed and the form part soonest, where the
    // module's judgement names one.
    $('yourself-parting').hidden = !y.told || !Array.isArray(judged.parting);
  }

  return { draw };
}
