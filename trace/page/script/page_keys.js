// The page's keys: which action of the page's (page_actions.js's press) each key takes, and
// where a key is the page's rather than the browser's or a field's. The keys and their
// actions are the program's table of keys, which the page holds as {"ArrowRight": "next",
// "Space": "play", ...} (readKeys); nothing here touches the page.

// readKeys is the table of keys that the page holds, as the text of its script element.
export function readKeys(text) {
  return JSON.parse(text);
}

// keyName is key, as the browser names it, by the table's name for it.
const keyName = (key) => (key === ' ' ? 'Space' : key);

// In the answer's number field the actions that step, P and a lesson's N keep their meaning,
// as the keys line says; the arrows up and down are the field's own, which count up and
// down, and digits, Enter and the rest are the field's too.
const answerFieldActions = [
  'first',
  'last',
  'previous',
  'next',
  'previous-pass',
  'next-pass',
  'predict',
  'next-exercise',
];
const countingKeys = ['ArrowUp', 'ArrowDown'];

// keyAction is the action that keys, the page's table, gives key pressed on target ({ tag,
// type, id } of the element with the focus), or null where the key is not the page's:
// with a modifier (the browser's), typed into a field, chosen in a list, or Space on a
// button (which presses that button, as everywhere). The keys work wherever else the focus is, the slider too
// (they move it as its own keys would).
export function keyAction(key, target, modified, keys) {
  const name = keyName(key);
  const action = Object.hasOwn(keys, name) ? keys[name] : null;
  const stepsFromAnswer =
    target.id === 'answer-number' &&
    answerFieldActions.includes(action) &&
    !countingKeys.includes(name);
  // A checkbox takes Space alone, as a button does.
  const typing =
    target.tag === 'INPUT' && !['range', 'checkbox'].includes(target.type) && !stepsFromAnswer;
  const pressing = target.tag === 'BUTTON' || target.type === 'checkbox';
  // A list's keys choose in it (its arrows, and its letters, which find an option).
  const choosing = target.tag === 'SELECT';
  if (modified || typing || choosing || (name === 'Space' && pressing)) {
    return null;
  }
  return action;
}
