import { press, slide } from './page_actions.js';
import { keyAction, readKeys } from './page_keys.js';
import { answerTyped } from './page_predict.js';
import { outcomeOf } from './page_state.js';
import { sortValuesTyped } from './page_values.js';
import { setYourselfChoice } from './yourself_state.js';

// The page's inputs wired to the transitions of its state: the buttons, the slider, the
// answers, sorting it yourself's buttons and choices, and the keys of the table of keys.

// listenToInputs makes each input of the page do its transition on state and apply the
// outcome (page_apply.js's apply); what sorting it yourself asks before the module has
// started waits for it (whenStarted, when_started.js's).
export function listenToInputs($, state, apply, whenStarted) {
  const buttons = [
    'first',
    'last',
    'previous',
    'next',
    'previous-pass',
    'next-pass',
    'play',
    'slower',
    'faster',
    'predict-mode',
    'compare-mode',
  ];
  for (const id of buttons) {
    $(id).addEventListener('click', () => apply(press(state, id, performance.now())));
  }
  $('answer-exchanged').addEventListener('click', () => apply(press(state, 'exchanged')));
  $('answer-kept').addEventListener('click', () => apply(press(state, 'kept')));
  $('step').addEventListener('input', () => apply(slide(state, Number($('step').value))));
  // Sorting it yourself: its buttons by the actions of the table of keys, and its choices.
  const yourselfButtons = {
    'yourself-mode': 'yourself',
    'yourself-before': 'cursor-before',
    'yourself-after': 'cursor-after',
    'yourself-exchange': 'exchange',
    'yourself-keep': 'keep',
    'yourself-end-pass': 'end-pass',
    'yourself-end-sort': 'end-sort',
    'yourself-undo': 'undo',
    'yourself-give-up': 'give-up',
    'yourself-diagnose': 'diagnose',
  };
  for (const [id, action] of Object.entries(yourselfButtons)) {
    // Before the module has started, the mode waits for it, as the field does.
    $(id).addEventListener('click', () => whenStarted(() => apply(press(state, action))));
  }
  const choose = () =>
    apply(
      outcomeOf((out) =>
        setYourselfChoice(state, out, $('yourself-form').value, $('yourself-check').value),
      ),
    );
  $('yourself-form').addEventListener('change', choose);
  // Another input of the same size, on which the idea diagnosed and the form part soonest,
  // where the module's judgement gives one: the mode starts afresh on it.
  $('yourself-parting').addEventListener('click', () => {
    const parting = state.yourself?.judged.parting;
    if (Array.isArray(parting)) {
      apply(sortValuesTyped(state, parting.join(' ')));
    }
  });
  $('yourself-check').addEventListener('change', choose);
  const pageKeys = readKeys($('key-actions').textContent);
  const yourselfKeys = readKeys($('yourself-key-actions').textContent);
  document.addEventListener('keydown', (event) => {
    const { target } = event;
    const action = keyAction(
      event.key,
      { tag: target.tagName, type: target.type, id: target.id },
      event.altKey || event.ctrlKey || event.metaKey,
      state.yourself === null ? pageKeys : yourselfKeys,
    );
    const out = action === null ? null : press(state, action, performance.now());
    if (out !== null) {
      event.preventDefault();
      apply(out);
    }
  });
  $('answer-form').addEventListener('submit', (event) => {
    event.preventDefault();
    apply(answerTyped(state, $('answer-number').value));
  });
  $('answer-number').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      $('answer-number').blur();
    }
  });
}
