import { carriedLanguage } from './catalog.js';
import { linkProblemWords } from './words.js';

// The page's address: #step=N, or #values=5,1,4,2,8&step=N for values sorted on the page,
// either with predict& first when Predict is on, or compare& when the four forms are, and
// lang=LL& first where a language was chosen, then scheme=light or scheme=dark where the
// colours were; sorting it yourself, yourself=FORM&, undo& where a wrong move waits to be
// taken back or test& for a test, gaveup& once the learner has given up, and moves=xk3Ke&,
// the moves so far (packMoves), before the step; in a lesson, exercise=N&, name=TEXT& once
// the learner's name was asked, and work=W~W~...&, the work of each exercise up to the one
// shown (lesson_state.js), first of all. Links are cut short, mangled and typed by hand, so
// any address is read for what can be read of it.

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
// when none are), in unread the parts it could not read ('values' and 'step' by their names,
// any other as written), in problem a sentence that says so (null where it read them all, or
// before the page's module has started), and in repeated the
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
    lesson: null, // in a lesson: { exercise, name, work }, each null where not given
    problem: null,
    unread: [],
    repeated: [],
  };
  const { unread } = address;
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
    } else if (readLessonPart(address, key, value)) {
      // a lesson's: the exercise shown, the learner's name, the work done
    } else {
      unread.push(key === 'values' || key === 'step' ? key : part);
    }
  }
  address.problem = unread.length === 0 ? null : linkProblemWords(unread);
  return address;
}

// readYourself reads a part of the address that sorting it yourself writes into address:
// yourself=FORM (a name: the module knows the forms), undo, test, gaveup, and moves (packed,
// or as the module writes them, x0,k1,e; which are moves there is the module's to say). It
// returns false for any other part, or one it cannot read.
function readYourself(address, key, value, part) {
  const yourself = address.yourself ?? {
    form: 'both',
    undo: false,
    test: false,
    gaveUp: false,
    moves: [],
  };
  const moves = key === 'moves' ? unpackMoves(value) : null;
  if (key === 'yourself' && /^[A-Za-z]{1,20}$/.test(value)) {
    yourself.form = value;
  } else if (['undo', 'test'].includes(part)) {
    yourself[part] = true;
    yourself[part === 'undo' ? 'test' : 'undo'] = false;
  } else if (part === 'gaveup') {
    yourself.gaveUp = true;
  } else if (moves !== null) {
    yourself.moves = moves;
  } else {
    return false;
  }
  address.yourself = yourself;
  return true;
}

// readLessonPart reads a part of the address that a lesson writes into address:
// exercise=N (from 1), name=TEXT (escaped, possibly empty) and work=W~W (each W of
// letters, digits, ',' and '-'). It returns false for any other part, or one it cannot read.
function readLessonPart(address, key, value) {
  const lesson = address.lesson ?? { exercise: null, name: null, work: null };
  const name = key === 'name' ? decoded(value) : null;
  if (key === 'exercise' && /^[1-9][0-9]{0,3}$/.test(value)) {
    lesson.exercise = Number(value);
  } else if (name !== null) {
    lesson.name = name;
  } else if (key === 'work' && /^[0-9A-Za-z,~-]*$/.test(value)) {
    lesson.work = value.split('~');
  } else {
    return false;
  }
  address.lesson = lesson;
  return true;
}

// lessonAddress is the parts of the address for lesson ({ at, name, work }, lesson_state.js:
// the exercise shown from 0, the name or null before it was asked, and each exercise's work
// as a line of blank-separated words), or '' without one or before the name was asked: moves
// packed (packMoves), other words with commas between.
function lessonAddress(lesson) {
  if (lesson === null || lesson.name === null) {
    return '';
  }
  const { at, name, work } = lesson;
  const named = `name=${encodeURIComponent(name)}&`;
  const written = work.map((line) => {
    const words = line.split(' ').filter((word) => word !== '');
    const moves = words.length > 0 && words.every((word) => /^([xk][0-9]+|[esu])$/.test(word));
    return moves ? packMoves(words) : words.join(',');
  });
  return `exercise=${at + 1}&${named}work=${written.join('~')}&`;
}

// packMoves writes moves ("x0", "k1", "e", "s", "u") short enough for the whole work of a
// sort of 200 values: a comparison of the pair after the last one compared (the first
// after an end, or at the start) is its letter alone, any other its pair and the letter in
// capitals ("3K"), and a run of three or more of the same letter its count and the letter
// ("12k").
export function packMoves(moves) {
  let next = 0;
  const letters = moves.map((move) => {
    const pair = Number(move.slice(1));
    const letter = move.length === 1 || pair === next ? move[0] : `${pair}${move[0].toUpperCase()}`;
    next = move.length > 1 ? pair + 1 : move === 'u' ? next : 0;
    return letter;
  });
  return letters.join('').replace(/([a-z])\1\1+/g, (run, letter) => `${run.length}${letter}`);
}

// unpackMoves reads moves packed (packMoves), or as the module writes them with commas
// between (the links of earlier pages), into the module's moves: null where the text is
// neither, or holds more than 100,000 moves (a textbook sort of 200 values makes 39,801).
export function unpackMoves(text) {
  const packed = /^([0-9]*[xkesu]|[0-9]+[XK])*$/.test(text);
  if (!packed && /^[a-z0-9,]{0,20000}$/.test(text)) {
    return text.split(',').filter((move) => move !== '');
  }
  if (!packed || text.length > 200000) {
    return null;
  }
  const moves = [];
  let next = 0;
  for (const [, digits, letter] of text.matchAll(/([0-9]*)([a-zA-Z])/g)) {
    const low = letter.toLowerCase();
    const count = letter === low && digits !== '' ? Number(digits) : 1;
    if (count < 1 || moves.length + count > 100000) {
      return null;
    }
    for (let i = 0; i < count; ++i) {
      const pair = letter === low ? next : Number(digits);
      moves.push('xk'.includes(low) ? `${low}${pair}` : low);
      next = 'xk'.includes(low) ? pair + 1 : low === 'u' ? next : 0;
    }
  }
  return moves;
}

// formatAddress is the fragment, without its '#', for Predict on or off, the values
// typed (null for the page's own), the step, the language and colours chosen (null for none),
// sorting it yourself, and the lesson (null for none).
export function formatAddress({
  predict,
  compare = false,
  values,
  step,
  lang = null,
  scheme = null,
  yourself = null,
  lesson = null,
}) {
  return (
    `${lessonAddress(lesson)}${lang === null ? '' : `lang=${lang}&`}${scheme === null ? '' : `scheme=${scheme}&`}${predict ? 'predict&' : ''}${compare ? 'compare&' : ''}` +
    `${values === null ? '' : `values=${values.join(',')}&`}${yourselfAddress(yourself)}step=${step}`
  );
}

// yourselfAddress is the parts of the address for sorting it yourself, or '' while watching.
function yourselfAddress(yourself) {
  if (yourself === null) {
    return '';
  }
  const { form, undo, test, gaveUp, moves } = yourself;
  const choices = `${undo ? 'undo&' : ''}${test ? 'test&' : ''}${gaveUp ? 'gaveup&' : ''}`;
  return `yourself=${form}&${choices}${moves.length > 0 ? `moves=${packMoves(moves)}&` : ''}`;
}
