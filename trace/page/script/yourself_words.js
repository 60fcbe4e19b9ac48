import { speak } from './speech.js';

// The words of sorting it yourself, each a sentence of the program's own, with its stop:
// those of the moves (each answered, the count, the diagnosis, a move taken back) as the
// module's judgement of them carries them (pageMovesJson's "words"), in the language the
// module spoke as it judged them; the others asked of the module by name (speech.js), in
// the language it speaks. Nothing here judges a move or makes a sentence: the module does.

// answerWords is the answer to the move at index of judged, the module's judgement of the
// moves: right, or what the form does there and why; said taken back where a u took it back.
export const answerWords = (judged, index) => judged.words.answers[index];

// scoreOfMoves is "right R of M.", and how many were taken back where any were.
export const scoreOfMoves = (judged) => judged.words.count;

// diagnosisWords is what the moves judged show: the idea the module names, with what the
// learner did at the move that tells it from the form; the ideas tied; or, where none fits,
// what was the form's: the sentences that --moves says.
export const diagnosisWords = (judged) => judged.words.diagnosis;

// takenBackWords is said as U takes a move back: the move, and that the sort stands as
// before it; '' where the last move judged is no u.
export const takenBackWords = (judged) => judged.words.takenBack ?? '';

// cursorWords says where the cursor stands: on [i] and [i + 1] of values, or on no pair.
export const cursorWords = (values, cursor) => speak('yourselfCursor', values, cursor);

// fixedWords is said after a wrong move that the page made the form's move for.
export const fixedWords = () => speak('yourselfFixed');

// yourselfOnWords is said as the mode starts: its keys, and where the cursor stands.
export const yourselfOnWords = (values, cursor) => speak('yourselfOn', values, cursor);

// yourselfOffWords is said as it ends.
export const yourselfOffWords = () => speak('yourselfOff');

// overWords is said of a move asked for once the sort is over.
export const overWords = () => speak('yourselfOver');

// movesRefusedWords is said where the moves of a link cannot all be made on its values.
export const movesRefusedWords = () => speak('movesRefused');

// endWords is what is said as the sort of y ends: the count of right moves and the
// diagnosis, two sentences.
const endWords = (y) => `${scoreOfMoves(y.judged)} ${diagnosisWords(y.judged)}`;

// movedWords is what is said of the move last made: the move a U took back; the answer,
// where the move was answered, and where the page made the form's move in its place, that
// it did; then the end's words, or where the cursor stands. Each is a sentence of its own.
function movedWords(y) {
  const { judged } = y;
  const answer = y.answered === null ? null : judged.moves[y.answered];
  return [
    takenBackWords(judged),
    answer === null ? '' : answerWords(judged, y.answered),
    answer === null || answer.right || y.undo ? '' : fixedWords(),
    judged.over ? endWords(y) : cursorWords(judged.state.values, y.cursor),
  ]
    .filter((part) => part !== '')
    .join(' ');
}

// yourselfSaid is what the mode says of where the sort of y (yourself_state.js) stands, of
// the kind y.said names: 'on' (after linkProblem, what the link could not give, where it is
// not ''), 'cursor', 'moved', 'over' or 'ended'; each sentence with its stop, in the
// language the page speaks now, so that it can be said again in another.
export function yourselfSaid(y, linkProblem) {
  const values = y.judged.state.values;
  const said = {
    on: () => [linkProblem, yourselfOnWords(values, y.cursor)].filter((w) => w !== '').join(' '),
    cursor: () => cursorWords(values, y.cursor),
    moved: () => movedWords(y),
    over: overWords,
    ended: () => endWords(y),
  };
  return said[y.said]();
}
