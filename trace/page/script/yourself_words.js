import { say, sayCount, sayIn } from './catalog.js';

// The words of sorting it yourself: each move answered, the count of the right ones and the
// diagnosis, in the sentences of the program's own --moves (the catalog's, the same as the
// C++ says them), with the parameters that the module's judgement of the moves gives; and
// the page's own words around them. Nothing here judges a move: the module does.

// moveParts is a move as the module writes it, "x3", as its letter and its pair.
const moveParts = (move) => ({ kind: move[0], pair: Number(move.slice(1)) });

// formDoesWords is what the form does where the move was made, and why: expected is the
// form's move there, pair the values of the pair it compares ([a, b], or null), count the
// values, pass the pass, endsEarly whether the form ends after a pass without an exchange,
// inOrder whether the values are in order there (where the form's move is s).
export function formDoesWords(expected, pair, count, pass, endsEarly, inOrder) {
  const { kind, pair: left } = moveParts(expected);
  if (kind === 'x') {
    return say(
      'the form exchanges [%1$s] and [%2$s] here: %3$s > %4$s, a pair whose left value is greater is exchanged',
      left,
      left + 1,
      pair[0],
      pair[1],
    );
  }
  if (kind === 'k' && pair[0] === pair[1]) {
    return say(
      'the form keeps [%1$s] and [%2$s] here: %3$s = %4$s, equal neighbours are kept, so that the sort stays stable',
      left,
      left + 1,
      pair[0],
      pair[1],
    );
  }
  if (kind === 'k') {
    return say(
      'the form keeps [%1$s] and [%2$s] here: %3$s < %4$s, a pair already in order is kept',
      left,
      left + 1,
      pair[0],
      pair[1],
    );
  }
  if (kind === 'e') {
    return endsEarly
      ? say(
          'the form ends the pass here: it has compared the pairs up to its bound, and the pass exchanged, so another pass is needed',
        )
      : sayCount(
          'the form ends the pass here: it has compared the pairs up to its bound, and without the early end it makes %1$s pass',
          'the form ends the pass here: it has compared the pairs up to its bound, and without the early end it makes %1$s passes',
          count - 1,
        );
  }
  if (count < 2) {
    return say('the form ends the sort here: there is no pair to compare');
  }
  if (endsEarly && !inOrder) {
    return say(
      'the form ends the sort here: pass %1$s exchanged nothing, though a wrong move left the values out of order',
      pass,
    );
  }
  return endsEarly
    ? say(
        'the form ends the sort here: pass %1$s exchanged nothing, so the values are in order',
        pass,
      )
    : sayCount(
        'the form ends the sort here: it has made its %1$s pass',
        'the form ends the sort here: it has made its %1$s passes',
        count - 1,
      );
}

// answerWords is the answer to the move at index of judged, the module's judgement of the
// moves on count values: right, or what the form does there and why.
export function answerWords(judged, index, count) {
  const { move, right, expected } = judged.moves[index];
  const { pass, pair, inOrder } = judged.before[index];
  return right
    ? say('pass %1$s: %2$s — right', pass, move)
    : say(
        'pass %1$s: %2$s — %3$s',
        pass,
        move,
        formDoesWords(expected, pair, count, pass, judged.endsEarly, inOrder),
      );
}

// scoreOfMoves is "right R of M", and how many were taken back where any were.
export const scoreOfMoves = ({ right, made, takenBack }) =>
  takenBack > 0
    ? sayCount(
        'right %2$s of %3$s, %1$s taken back',
        'right %2$s of %3$s, %1$s taken back',
        takenBack,
        right,
        made,
      )
    : say('right %1$s of %2$s', right, made);

// tellingPairWords is the clause of a telling move that speaks of a pair
// (core/move_words.cpp): what the learner did to it, and why the form would not.
function tellingPairWords(telling) {
  const { clause, pass, pair, values, exchanged, settledBy } = telling;
  const [a, b] = values;
  const said = {
    restarted: () =>
      say(
        'in pass %1$s you compared [%2$s] and [%3$s] again after the exchange of [%4$s] and [%5$s]',
        pass,
        pair,
        pair + 1,
        exchanged,
        exchanged + 1,
      ),
    skipped: () =>
      say(
        'in pass %1$s you left out [%2$s] and [%3$s] after the exchange of [%4$s] and [%5$s]',
        pass,
        pair,
        pair + 1,
        exchanged,
        exchanged + 1,
      ),
    exchangedEqual: () =>
      say(
        'in pass %1$s you exchanged [%2$s] and [%3$s], equal neighbours (%4$s = %5$s)',
        pass,
        pair,
        pair + 1,
        a,
        b,
      ),
    exchangedInOrder: () =>
      say(
        'in pass %1$s you exchanged [%2$s] and [%3$s], though they were in order (%4$s < %5$s)',
        pass,
        pair,
        pair + 1,
        a,
        b,
      ),
    keptOutOfOrder: () =>
      say(
        'in pass %1$s you kept [%2$s] and [%3$s], though they were out of order (%4$s > %5$s)',
        pass,
        pair,
        pair + 1,
        a,
        b,
      ),
    comparedSettled: () =>
      say(
        'in pass %1$s you compared [%2$s] and [%3$s], which pass %4$s had already settled',
        pass,
        pair,
        pair + 1,
        settledBy,
      ),
    endedAtExchange: () =>
      say(
        'in pass %1$s you ended the pass right after the exchange of [%2$s] and [%3$s]',
        pass,
        exchanged,
        exchanged + 1,
      ),
    endedBefore: () =>
      say(
        'in pass %1$s you ended the pass before comparing [%2$s] and [%3$s]',
        pass,
        pair,
        pair + 1,
      ),
    endedInOrder: () =>
      say('in pass %1$s you ended the sort mid-pass, as soon as the values were in order', pass),
    wentRightToLeft: () =>
      say(
        'in pass %1$s you compared [%2$s] and [%3$s] next, going from right to left',
        pass,
        pair,
        pair + 1,
      ),
    comparedPastBound: () =>
      say(
        'in pass %1$s you compared [%2$s] and [%3$s], past the bound of the pass',
        pass,
        pair,
        pair + 1,
      ),
  };
  return clause in said
    ? said[clause]()
    : say(
        'in pass %1$s you stopped before [%2$s] and [%3$s], which pass %4$s had settled, where the form compares them too',
        pass,
        pair,
        pair + 1,
        settledBy,
      );
}

// tellingEndWords is the clause of a telling move at the end of a pass: whether the learner
// went on or ended the sort, and what the pass had exchanged.
function tellingEndWords(telling) {
  const { clause, pass, formPasses } = telling;
  if (clause === 'wentOnAfterClean') {
    return say('you went on after pass %1$s, which exchanged nothing', pass);
  }
  if (clause === 'wentOnAfterLast') {
    return sayCount(
      'you went on after pass %2$s because it exchanged, though the form makes %1$s pass',
      'you went on after pass %2$s because it exchanged, though the form makes %1$s passes',
      formPasses,
      pass,
    );
  }
  if (clause === 'endedAfterExchange') {
    return say('you ended the sort after pass %1$s, though it exchanged', pass);
  }
  return sayCount(
    'you ended the sort after pass %2$s because it exchanged nothing, though the form makes %1$s pass',
    'you ended the sort after pass %2$s because it exchanged nothing, though the form makes %1$s passes',
    formPasses,
    pass,
  );
}

// The sentence of each wrong idea by the rule's name, the telling move put in it.
const ideas = {
  textbook: (telling) =>
    say(
      'your moves match the textbook form, which compares every pair in every pass and makes one pass fewer than the values, whatever they find: %1$s',
      telling,
    ),
  earlyEnd: (telling) =>
    say(
      'your moves match the form with the early end alone, which compares every pair in every pass: %1$s',
      telling,
    ),
  shorterPasses: (telling) =>
    say(
      'your moves match the form with shorter passes alone, which makes one pass fewer than the values, whatever they find: %1$s',
      telling,
    ),
  both: (telling) =>
    say('your moves match the sort with both shorter passes and the early end: %1$s', telling),
  restartsAfterExchange: (telling) =>
    say('your moves match starting each pass over after an exchange: %1$s', telling),
  exchangesEqual: (telling) =>
    say(
      'your moves match exchanging equal neighbours too, which makes the sort unstable: %1$s',
      telling,
    ),
  descending: (telling) =>
    say(
      'your moves match exchanging the wrong way round, a pair whose left value is smaller: %1$s',
      telling,
    ),
  onePass: (telling) =>
    say('your moves match stopping after one pass, whatever it exchanged: %1$s', telling),
  skipsAfterExchange: (telling) =>
    say(
      'your moves match skipping a pair after each exchange, as if the larger value needed no second look: %1$s',
      telling,
    ),
  rightToLeft: (telling) =>
    say('your moves are a correct sort the other way, from right to left: %1$s', telling),
};

// The idea of each rule in a few words, to be listed among others, by the rule's name; the
// ideas found last are said by the sentence of these.
const ideaNames = () => ({
  textbook: say('the textbook form'),
  earlyEnd: say('the form with the early end alone'),
  shorterPasses: say('the form with shorter passes alone'),
  both: say('the sort with both shorter passes and the early end'),
  restartsAfterExchange: say('starting each pass over after an exchange'),
  exchangesEqual: say('exchanging equal neighbours too'),
  descending: say('exchanging the wrong way round'),
  onePass: say('stopping after one pass'),
  skipsAfterExchange: say('skipping a pair after each exchange'),
  endsPassAtExchange: say('ending each pass at its first exchange'),
  passesOnePairShort: say('ending each pass one pair short'),
  stopsWhenInOrder: say('stopping as soon as the values are in order'),
  rightToLeft: say('passes from right to left'),
});

// tiedWords says that the moves fit the rules tied alike, and the input that parts the
// first two soonest, where there is one.
function tiedWords({ tied, parting }) {
  const names = tied.map((name) => ideaNames()[name]);
  const list = sayIn(
    'page',
    '%1$s and %2$s',
    names.slice(1, -1).reduce((joined, name) => say('%1$s, %2$s', joined, name), names[0]),
    names.at(-1),
  );
  return parting === null
    ? say('your moves fit %1$s alike, and no input of this size tells them apart', list)
    : say(
        'your moves fit %1$s alike; the values %2$s would tell them apart',
        list,
        parting.join(' '),
      );
}

// unnamedWords says, where no idea fits, how many of the moves were the form's, and the
// first that was not.
function unnamedWords({ moves, before, form, right, made }) {
  const wrong = moves.findIndex((move) => !move.right);
  return say(
    'no idea fits at least half of your moves better than the form %1$s, which gives %2$s of %3$s; the first it does not is move %4$s, %5$s in pass %6$s',
    form,
    right,
    made,
    wrong + 1,
    moves[wrong].move,
    before[wrong].pass,
  );
}

// diagnosisWords is what the moves judged show: the idea the module names, with what the
// learner did at the move that tells it from the form (the module's telling clause); the
// ideas tied; or, where none fits, what was the form's: the sentences that --moves says.
export function diagnosisWords(judged) {
  if (judged.tied.length > 0) {
    return tiedWords(judged);
  }
  if (judged.diagnosis === null) {
    return judged.right < judged.made
      ? unnamedWords(judged)
      : say('your moves match the form %1$s', judged.form);
  }
  const { telling } = judged;
  const clause = telling.pair === null ? tellingEndWords(telling) : tellingPairWords(telling);
  return judged.diagnosis in ideas
    ? ideas[judged.diagnosis](clause)
    : say('your moves match %1$s: %2$s', ideaNames()[judged.diagnosis], clause);
}

// cursorWords says where the cursor stands: on [i] and [i + 1] of values, or on no pair.
export function cursorWords(values, cursor) {
  return values.length < 2
    ? sayIn('page', 'There is no pair to compare.')
    : sayIn(
        'page',
        'The cursor is on [%1$s] %2$s and [%3$s] %4$s.',
        cursor,
        values[cursor],
        cursor + 1,
        values[cursor + 1],
      );
}

// fixedWords is said after a wrong move that the page made the form's move for.
export const fixedWords = () => sayIn('page', "The form's move is made in its place.");

// yourselfOnWords is said as the mode starts.
export const yourselfOnWords = (values, cursor) =>
  `${sayIn('page', 'Sorting it yourself: X exchanges the pair under the cursor, K keeps it, E ends the pass, S ends the sort.')} ${cursorWords(values, cursor)}`;

// yourselfOffWords is said as it ends.
export const yourselfOffWords = () => sayIn('page', 'Back to watching the sort.');

// overWords is said of a move asked for once the sort is over.
export const overWords = () => sayIn('page', 'The sort is over: no move is left to make.');

// takenBackWords is said as U takes a wrong move back, or in a test any move.
export const takenBackWords = (test) =>
  test ? sayIn('page', 'The move is taken back.') : sayIn('page', 'The wrong move is taken back.');

// movesRefusedWords is said where the moves of a link cannot all be made on its values.
export const movesRefusedWords = () =>
  sayIn(
    'page',
    'The moves in the link cannot all be made on these values, so the sort starts afresh.',
  );
