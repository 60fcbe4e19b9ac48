// The page's keys: which action of the page's (page_state.js's press) each key takes, and
// where a key is the page's rather than the browser's or a field's. Nothing here touches
// the page.

// The keys, and the actions they take: those of the buttons of the same names.
export const pageKeys = {
  ' ': 'play',
  p: 'predict', P: 'predict',
  c: 'compare', C: 'compare',
  x: 'exchanged', X: 'exchanged', k: 'kept', K: 'kept',
  '+': 'faster', '=': 'faster', '-': 'slower',
  Home: 'first', End: 'last', ArrowLeft: 'previous', ArrowRight: 'next', PageUp: 'previous-pass', PageDown: 'next-pass',
};

// In the answer's number field the keys that step and P keep their meaning, as the keys
// line says; digits, Enter and the rest are the field's.
const answerFieldKeys = ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'p', 'P'];

// keyAction is the action of key pressed on target ({ tag, type, id } of the element with
// the focus), or null where the key is not the page's: with a modifier (the browser's),
// typed into a field, or Space on a button (which presses that button, as everywhere).
// The keys work wherever else the focus is, the slider too (they move it as its own keys
// would).
export function keyAction(key, target, modified = false) {
  const stepsFromAnswer = target.id === 'answer-number' && answerFieldKeys.includes(key);
  const typing = target.tag === 'INPUT' && target.type !== 'range' && !stepsFromAnswer;
  if (modified || typing || (key === ' ' && target.tag === 'BUTTON') || !Object.hasOwn(pageKeys, key)) {
    return null;
  }
  return pageKeys[key];
}
