import { carriedLanguage } from './catalog.js';
import { linkProblemWords } from './words.js';

// The page's address: #step=N, or #values=5,1,4,2,8&step=N for values sorted on the page,
// either with predict& first when Predict is on, or compare& when the four forms are, and
// lang=LL& first where a language was chosen, then scheme=light or scheme=dark where the
// colours were; sorting it yourself, yourself=FORM&, undo&
// where a wrong move waits to be taken back, and moves=x0,k1&, the moves so far, before
// the step. Links are cut short, mangled and typed by
// hand, so any address is read for what can be read of it.

// decoded is text with its %XX escapes decoded, or null where they are not whole UTF-8.
function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch (error) {
    return null;
  }
}

// parseAddress reads hash, the address's part from its '#' sign: whether Predict is on,
// the values as text (null for the page's own), the step (0 when none is given), in
// the language chosen (lang=es, read as carriedLanguage reads it, so that lang=PL and
// lang=es-ES are pl and es; null when none is), the colours chosen (scheme=dark; null
// when none are), in problem a sentence that says what in it could not be read, or null, and in repeated the
// names of the parts given more than once (the last is read). Its parts may come in any
// order; one it does not know, or cannot read, is left out and named.
export function parseAddress(hash) {
  const address = {
    predict: false,
    compare: false,
    values: null,
    step: 0,
    lang: null,
    scheme: null,
    yourself: null, // sorting it yourself: { form, undo, moves }, or null
    problem: null,
    repeated: [],
  };
  const unread = [];
  const seen = new Set();
  const parts = hash
    .replace(/^#/, '')
    .split('&')
    .filter((part) => part !== '');
  for (const part of parts) {
    const [key, ...rest] = part.split('=');
    if (
      seen.has(key) &&
      ['predict', 'compare', 'values', 'step', 'lang', 'scheme', 'yourself', 'moves'].includes(
        key,
      ) &&
      !address.repeated.includes(key)
    ) {
      address.repeated.push(key);
    }
    seen.add(key);
    const value = rest.join('=');
    const values = key === 'values' && rest.length > 0 ? decoded(value) : null;
    if (part === 'predict') {
      address.predict = true;
    } else if (part === 'compare') {
      address.compare = true;
    } else if (values !== null) {
      address.values = values;
    } else if (key === 'step' && /^\d+$/.test(value)) {
      address.step = Number(value);
    } else if (key === 'lang' && carriedLanguage(value) !== null) {
      address.lang = carriedLanguage(value);
    } else if (key === 'scheme' && /^(light|dark)$/.test(value)) {
      address.scheme = value;
    } else if (readYourself(address, key, value, part)) {
      // sorting it yourself: its form, undo and the moves so far
    } else {
      unread.push(key === 'values' || key === 'step' ? key : part);
    }
  }
  address.problem = unread.length === 0 ? null : linkProblemWords(unread);
  return address;
}

// readYourself reads a part of the address that sorting it yourself writes into address:
// yourself=FORM (a name: the module knows the forms), undo, and moves=x0,k1,e (moves as the
// module writes them; which are moves there is the module's to say). It returns false for
// any other part, or one it cannot read.
function readYourself(address, key, value, part) {
  const yourself = address.yourself ?? { form: 'both', undo: false, moves: [] };
  if (key === 'yourself' && /^[A-Za-z]{1,20}$/.test(value)) {
    yourself.form = value;
  } else if (part === 'undo') {
    yourself.undo = true;
  } else if (key === 'moves' && /^[a-z0-9,]{0,20000}$/.test(value)) {
    yourself.moves = value.split(',').filter((move) => move !== '');
  } else {
    return false;
  }
  address.yourself = yourself;
  return true;
}

// formatAddress is the fragment, without its '#', for Predict on or off, the values
// typed (null for the page's own), the step, and the language and colours chosen (null for none).
export function formatAddress({
  predict,
  compare = false,
  values,
  step,
  lang = null,
  scheme = null,
  yourself = null,
}) {
  return (
    `${lang === null ? '' : `lang=${lang}&`}${scheme === null ? '' : `scheme=${scheme}&`}${predict ? 'predict&' : ''}${compare ? 'compare&' : ''}` +
    `${values === null ? '' : `values=${values.join(',')}&`}${yourselfAddress(yourself)}step=${step}`
  );
}

// yourselfAddress is the parts of the address for sorting it yourself, or '' while watching.
function yourselfAddress(yourself) {
  if (yourself === null) {
    return '';
  }
  const { form, undo, moves } = yourself;
  return `yourself=${form}&${undo ? 'undo&' : ''}${moves.length > 0 ? `moves=${moves.join(',')}&` : ''}`;
}
