import { movesRefusedWords, yourselfOffWords, yourselfSaid } from './yourself_words.js';

// Sorting it yourself, as plain data and plain functions: the learner's moves on the values
// shown, each judged by the module (the program's own rules, never a copy of them here), the
// cursor on a pair, and what the last move was answered. A transition takes the page's state
// (page_state.js) and an outcome, as the page's own do; state.judge, once the module has
// started, judges a request (yourselfRequest) and gives { status, output }.
//
// state.yourself is null while watching, else:
//   form     the form the moves are judged against, by its name ("both")
//   undo     whether a wrong move stands, for U to take back (else the form's is made)
//   test     whether every move stands as made, unanswered until the sort ends (a test)
//   gaveUp   whether the learner has given up: the sort ends where it stands
//   moves    the learner's moves, as the module writes them ("x0"; "u" takes one back)
//   judged   the module's judgement of them (pageMovesJson)
//   cursor   the left position of the pair under the cursor
//   answered the index of the move last answered, or null
//   told     whether the diagnosis is shown
//   atTelling the values as they stood before the diagnosis's telling move, or null
//   said     what the mode said last, by its kind ('on', 'cursor', 'moved', 'over', 'ended'),
//            so that it can be said again in another language (saidNow)

// yourselfRequest is the module's request for moves on values against form, made as they
// are (undo, a test) or fixed.
export const yourselfRequest = (form, made, moves, values) =>
  `${form} ${made ? 'made' : 'fix'}\n${moves.join(' ')}\n${values.join(' ')}`;

// ended is whether the sort of y is over: ended by S, or given up.
export const ended = (y) => y.judged.over || y.gaveUp;

// lastPair is the rightmost pair's left position: 0 where there is none.
const lastPair = (values) => Math.max(0, values.length - 2);

// cursorAfter is where the cursor stands after the moves judged: on the pair after the one
// compared last, or the first at a pass's start.
function cursorAfter(judged) {
  const { lastPair: compared, values } = judged.state;
  return compared === null ? 0 : Math.min(compared + 1, lastPair(values));
}

// judgedBy is the module's judgement of moves, or null where it refuses them.
function judgedBy(state, form, made, moves) {
  const { status, output } = state.judge(yourselfRequest(form, made, moves, state.record.input));
  return status === 0 ? JSON.parse(output) : null;
}

// judgedNow is the module's judgement of the first count moves of y.
const judgedNow = (state, y, count = y.moves.length) =>
  judgedBy(state, y.form, y.undo || y.test, y.moves.slice(0, count));

// tell shows the diagnosis of y, with the values as they stood before its telling move,
// which its sentence speaks of.
function tell(state, y) {
  y.told = true;
  const { telling } = y.judged;
  y.atTelling = null;
  if (telling !== null) {
    // The telling move is the learner's index-th, not counting the U that took moves back.
    let count = 0;
    for (let seen = 0; seen < telling.index || y.moves[count] === 'u'; ++count) {
      seen += y.moves[count] === 'u' ? 0 : 1;
    }
    y.atTelling = judgedNow(state, y, count).state.values;
  }
}

// startYourself starts the mode on the values shown, with the choices given ({ form, undo,
// test, gaveUp }) and the moves (from an address or a choice changed: any the module
// refuses are dropped; from an address, problem says why). It does nothing where the module
// has not started.
export function startYourself(state, out, choices = {}, moves = [], fromAddress = true) {
  if (state.judge === null) {
    return;
  }
  const { form = 'both', undo = false, test = false, gaveUp = false } = choices;
  const forms = state.record.forms.map((f) => f.form);
  const y = {
    form: forms.includes(form) ? form : 'both',
    undo,
    test,
    gaveUp: gaveUp && moves.length > 0,
    moves: [...moves],
    judged: null,
    answered: null,
    told: false,
    said: null,
  };
  y.judged = judgedNow(state, y);
  if (y.judged === null) {
    y.moves = [];
    y.gaveUp = false;
    y.judged = judgedNow(state, y);
    if (fromAddress) {
      state.linkProblem = [state.linkProblem, movesRefusedWords()]
        .filter((w) => w !== '')
        .join(' ');
      out.lead = true;
    }
  }
  y.cursor = cursorAfter(y.judged);
  state.yourself = y;
  if (ended(y)) {
    tell(state, y);
  }
  out.draw = true;
  out.address = true;
  announce(state, out, 'on');
}

// yourselfLanguage judges the moves of the mode again, where it is on, so that what the
// judgement says of them is in the language the module speaks now, and says again what the
// mode said last.
export function yourselfLanguage(state, out) {
  const y = state.yourself;
  if (y !== null) {
    y.judged = judgedNow(state, y);
    out.said = saidNow(state);
  }
}

// stopYourself goes back to watching.
export function stopYourself(state, out) {
  state.yourself = null;
  out.draw = true;
  out.address = true;
  out.said = yourselfOffWords();
}

// saidNow is what the mode says, of the kind its said names, in the language the page
// speaks now.
const saidNow = (state) => yourselfSaid(state.yourself, state.linkProblem);

// announce says what the mode says of the kind said, and keeps the kind for saying it again.
function announce(state, out, said) {
  state.yourself.said = said;
  out.said = saidNow(state);
}

// makeMove makes the learner's move ("u" takes one back) and answers it: right, or what the
// form does there and why, and, where the page made the form's move, that it did; in a
// test, nothing until the sort is over.
function makeMove(state, out, move) {
  const y = state.yourself;
  out.draw = true;
  if (ended(y)) {
    announce(state, out, 'over');
    return;
  }
  y.moves.push(move);
  const judged = judgedNow(state, y);
  if (judged === null) {
    y.moves.pop();
    announce(state, out, 'cursor'); // no pair: nothing is made
    return;
  }
  y.judged = judged;
  y.cursor = cursorAfter(judged);
  y.answered = move === 'u' || y.test ? null : judged.moves.length - 1;
  y.told = false;
  out.address = true;
  if (judged.over) {
    tell(state, y);
  }
  announce(state, out, 'moved');
}

// giveUp ends the sort where it stands, once a move has been made: every move is judged.
function giveUp(state, out) {
  const y = state.yourself;
  if (!ended(y) && y.judged.moves.length > 0) {
    y.gaveUp = true;
    y.answered = null;
    tell(state, y);
    out.draw = true;
    out.address = true;
    announce(state, out, 'ended');
  }
}

// moveCursor puts the cursor on the pair at position left, within the values.
export function moveCursor(state, out, left) {
  const y = state.yourself;
  const values = y.judged.state.values;
  y.cursor = Math.min(Math.max(0, left), lastPair(values));
  out.draw = true;
  announce(state, out, 'cursor');
}

// undoMove takes the last move standing back: in a test any, with undo a wrong one; else
// nothing.
function undoMove(state, out) {
  const y = state.yourself;
  const last = y.judged.moves.filter((move) => !move.takenBack).at(-1);
  if ((y.test || y.undo) && last !== undefined && (y.test || !last.right)) {
    makeMove(state, out, 'u');
  }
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
  'give-up': giveUp,
  diagnose: (state, out) => {
    // In a test, nothing is judged before the sort ends.
    if (!state.yourself.test) {
      tell(state, state.yourself);
      out.draw = true;
    }
  },
};

// setYourselfChoice judges the moves made so far against form, fixed (check "fix"), with
// undo or as a test; afresh where the module refuses them so.
export function setYourselfChoice(state, out, form, check) {
  const y = state.yourself;
  const choices = { form, undo: check === 'undo', test: check === 'test', gaveUp: y.gaveUp };
  startYourself(state, out, choices, y.moves, false);
}

// takeYourselfAddress starts, changes or ends the mode as address (parseAddress) asks: its
// choices and moves, where they are not what the mode already holds.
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
    ['form', 'undo', 'test', 'gaveUp'].every((choice) => y[choice] === asked[choice]) &&
    y.moves.join(',') === asked.moves.join(',');
  if (!same) {
    startYourself(state, out, asked, asked.moves);
  }
}
