import {
  answerWords,
  cursorWords,
  fixedWords,
  movesRefusedWords,
  overWords,
  takenBackWords,
  yourselfOffWords,
  yourselfOnWords,
} from './yourself_words.js';

// Sorting it yourself, as plain data and plain functions: the learner's moves on the values
// shown, each judged by the module (the program's own rules, never a copy of them here), the
// cursor on a pair, and what the last move was answered. A transition takes the page's state
// (page_state.js) and an outcome, as the page's own do; state.judge, once the module has
// started, judges a request (yourselfRequest) and gives { status, output }.
//
// state.yourself is null while watching, else:
//   form     the form the moves are judged against, by its name ("both")
//   undo     whether a wrong move stands, for U to take back (else the form's is made)
//   moves    the learner's moves, as the module writes them ("x0")
//   judged   the module's judgement of them (pageMovesJson)
//   cursor   the left position of the pair under the cursor
//   answered the index of the move last answered, or null
//   told     whether the diagnosis is shown

// yourselfRequest is the module's request for moves on values against form.
export const yourselfRequest = (form, undo, moves, values) =>
  `${form} ${undo ? 'made' : 'fix'}\n${moves.join(' ')}\n${values.join(' ')}`;

// lastPair is the rightmost pair's left position: 0 where there is none.
const lastPair = (values) => Math.max(0, values.length - 2);

// cursorAfter is where the cursor stands after the moves judged: on the pair after the one
// compared last, or the first at a pass's start.
function cursorAfter(judged) {
  const { lastPair: compared, values } = judged.state;
  return compared === null ? 0 : Math.min(compared + 1, lastPair(values));
}

// judgedBy is the module's judgement of moves, or null where it refuses them.
function judgedBy(state, form, undo, moves) {
  const { status, output } = state.judge(yourselfRequest(form, undo, moves, state.record.input));
  return status === 0 ? JSON.parse(output) : null;
}

// startYourself starts the mode on the values shown, with form, undo and the moves given
// (from an address: any the module refuses are dropped, and problem says why). It does
// nothing where the module has not started.
export function startYourself(state, out, form = 'both', undo = false, moves = []) {
  if (state.judge === null) {
    return;
  }
  const forms = state.record.forms.map((f) => f.form);
  const known = forms.includes(form) ? form : 'both';
  let given = moves;
  let judged = judgedBy(state, known, undo, given);
  if (judged === null) {
    given = [];
    judged = judgedBy(state, known, undo, given);
    state.linkProblem = [state.linkProblem, movesRefusedWords()].filter((w) => w !== '').join(' ');
    out.lead = true;
  }
  state.yourself = {
    form: known,
    undo,
    moves: [...given],
    judged,
    cursor: cursorAfter(judged),
    answered: null,
    told: judged.over,
  };
  out.draw = true;
  out.address = true;
  out.said = [state.linkProblem, yourselfOnWords(judged.state.values, state.yourself.cursor)]
    .filter((words) => words !== '')
    .join(' ');
}

// stopYourself goes back to watching.
export function stopYourself(state, out) {
  state.yourself = null;
  out.draw = true;
  out.address = true;
  out.said = yourselfOffWords();
}

// makeMove makes the learner's move and answers it: right, or what the form does there
// and why, and, where the page made the form's move, that it did.
function makeMove(state, out, move) {
  const y = state.yourself;
  out.draw = true;
  if (y.judged.over) {
    out.said = overWords();
    return;
  }
  const judged = judgedBy(state, y.form, y.undo, [...y.moves, move]);
  if (judged === null) {
    out.said = cursorWords(y.judged.state.values, y.cursor); // no pair: nothing is made
    return;
  }
  y.moves.push(move);
  y.judged = judged;
  y.cursor = cursorAfter(judged);
  y.answered = y.moves.length - 1;
  y.told = judged.over;
  out.address = true;
  const { right } = judged.moves[y.answered];
  const values = judged.state.values;
  out.said = [
    answerWords(judged, y.answered, values.length),
    right || y.undo ? '' : fixedWords(),
    judged.over ? '' : cursorWords(values, y.cursor),
  ]
    .filter((part) => part !== '')
    .join(' ');
}

// moveCursor puts the cursor on the pair at position left, within the values.
export function moveCursor(state, out, left) {
  const y = state.yourself;
  const values = y.judged.state.values;
  y.cursor = Math.min(Math.max(0, left), lastPair(values));
  out.draw = true;
  out.said = cursorWords(values, y.cursor);
}

// undoMove takes the last move back where undo is chosen and it was wrong; else nothing.
function undoMove(state, out) {
  const y = state.yourself;
  const last = y.judged.moves[y.moves.length - 1];
  if (!y.undo || last === undefined || last.right) {
    return;
  }
  y.moves.pop();
  y.judged = judgedBy(state, y.form, y.undo, y.moves);
  y.cursor = cursorAfter(y.judged);
  y.answered = null;
  y.told = false;
  out.draw = true;
  out.address = true;
  out.said = `${takenBackWords()} ${cursorWords(y.judged.state.values, y.cursor)}`;
}

// The actions of the mode's keys and buttons, by the table of keys' names; each does
// nothing while watching.
export const yourselfActions = {
  'cursor-before': (state, out) => moveCursor(state, out, state.yourself.cursor - 1),
  'cursor-after': (state, out) => moveCursor(state, out, state.yourself.cursor + 1),
  exchange: (state, out) => makeMove(state, out, `x${state.yourself.cursor}`),
  keep: (state, out) => makeMove(state, out, `k${state.yourself.cursor}`),
  'end-pass': (state, out) => makeMove(state, out, 'e'),
  'end-sort': (state, out) => makeMove(state, out, 's'),
  undo: undoMove,
  diagnose: (state, out) => {
    state.yourself.told = true;
    out.draw = true;
  },
};

// setYourselfChoice starts the sort afresh against form, with undo or not.
export function setYourselfChoice(state, out, form, undo) {
  startYourself(state, out, form, undo, []);
}

// takeYourselfAddress starts, changes or ends the mode as address (parseAddress) asks: its
// form, undo and moves, where they are not what the mode already holds.
export function takeYourselfAddress(state, out, address) {
  const asked = address.yourself;
  const y = state.yourself;
  if (asked === null) {
    if (y !== null) {
      stopYourself(state, out);
    }
    return;
  }
  const same =
    y !== null &&
    y.form === asked.form &&
    y.undo === asked.undo &&
    y.moves.join(',') === asked.moves.join(',');
  if (!same) {
    startYourself(state, out, asked.form, asked.undo, asked.moves);
  }
}
