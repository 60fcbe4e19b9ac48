import { comparisonAt, lastStep } from './replay.js';
import {
  compareWhyWords,
  exchangesWhyWords,
  passesWhyWords,
  savesWhyWords,
  verdictWords,
} from './words.js';

// Predict: the page asks before it shows, and grades each answer by the record alone.
// A question is { kind: 'passes' } before the first comparison, { kind: 'exchanges',
// number: p } before the first comparison of pass p from the second pass on (p from 0),
// or { kind: 'compare', number: k } before comparison k; or, comparing the four forms of
// the sort, { kind: 'earlyEndSaves' } and { kind: 'shorterPassesSaves' } before the first
// step, and nothing after. Each is answered (right or wrong,
// once) or skipped by a step past it, and then not asked again until the questions start
// afresh. Nothing here touches the page: the state is plain data, and each function says
// what it changes.

// questionKey names a question in the answers.
function questionKey(question) {
  return question.kind === 'passes' ? 'passes' : `${question.kind}:${question.number}`;
}

export function sameQuestion(a, b) {
  return a !== null && b !== null && questionKey(a) === questionKey(b);
}

// newPredictState is the state of Predict before any question: no question waiting, no
// answer given, no verdict to show, no step passed; refused, the page's words for a typed
// answer it could not take, and the question it was typed for.
export function newPredictState() {
  return { pending: null, answers: new Map(), verdictAt: null, passed: 0, refused: null };
}

export function answerTo(state, question) {
  return state.answers.get(questionKey(question));
}

function note(state, question, answer) {
  if (!state.answers.has(questionKey(question))) {
    state.answers.set(questionKey(question), { question, ...answer });
  }
}

// questionsBefore is the questions asked before step k, 0 < k, in the order asked.
export function questionsBefore(replay, k) {
  const list = k === 1 ? [{ kind: 'passes' }] : [];
  const p = replay.passIndexOf[k];
  if (p > 0 && replay.indexOf[k] === 0) {
    list.push({ kind: 'exchanges', number: p });
  }
  list.push({ kind: 'compare', number: k });
  return list;
}

// skipUpTo counts as skipped every question not yet answered before the steps after from
// up to target (and, for an input with no comparison, the passes at step 0), and drops the
// question waiting. Comparing the forms, the steps go on past this sort's last one, which
// asks nothing more.
export function skipUpTo(state, replay, from, target) {
  for (let k = from + 1; k <= Math.min(target, lastStep(replay)); k += 1) {
    questionsBefore(replay, k).forEach((question) => note(state, question, { skipped: true }));
  }
  if (target === 0 && lastStep(replay) === 0) {
    note(state, { kind: 'passes' }, { skipped: true });
  }
  state.pending = null;
}

// The values one pass carried, and how far: each run of exchanges carries one value.
function carried(pass) {
  const moves = [];
  pass.comparisons.forEach((c) => {
    const last = moves[moves.length - 1];
    if (c.exchanged && last && last.to === c.position) {
      last.to = c.position + 1;
    } else if (c.exchanged) {
      moves.push({ value: c.left, from: c.position, to: c.position + 1 });
    }
  });
  return moves;
}

// truth is the right answer to question and why, from the record: a number of passes or
// exchanges, or 'x' or 'k' for exchanged or kept.
export function truth(replay, question) {
  const { record } = replay;
  if (question.kind === 'earlyEndSaves' || question.kind === 'shorterPassesSaves') {
    // What the form without the refinement makes beyond the program's.
    const without = record.forms.find(
      (f) => f.form === (question.kind === 'earlyEndSaves' ? 'shorterPasses' : 'earlyEnd'),
    );
    const both = record.forms.find((f) => f.form === 'both');
    return {
      answer: without.totals.comparisons - both.totals.comparisons,
      why: savesWhyWords(question.kind, record.forms),
    };
  }
  if (question.kind === 'passes') {
    return { answer: record.totals.passes, why: passesWhyWords(record) };
  }
  if (question.kind === 'exchanges') {
    const pass = replay.passes[question.number];
    return {
      answer: pass.exchanges,
      why: exchangesWhyWords(question.number, pass.exchanges, carried(pass)),
    };
  }
  const c = comparisonAt(replay, question.number);
  return { answer: c.exchanged ? 'x' : 'k', why: compareWhyWords(c) };
}

export const savesQuestions = [{ kind: 'earlyEndSaves' }, { kind: 'shorterPassesSaves' }];

// skipSaves counts as skipped what the refinements save, where not yet answered, and drops
// the question waiting: the page has stepped on past step 0.
export function skipSaves(state) {
  savesQuestions.forEach((question) => note(state, question, { skipped: true }));
  state.pending = null;
}

// passUpTo counts as skipped, where not yet answered, every question whose answer the page
// has shown, in any view: those before the steps up to k; and, where formsPast (the
// forms' lanes shown after step 0), what the refinements save, which their totals give. It
// goes on from the last step it was given, so that a step costs the questions of one step,
// and keeps the question waiting.
export function passUpTo(state, replay, k, formsPast) {
  for (let j = state.passed + 1; j <= Math.min(k, lastStep(replay)); j += 1) {
    questionsBefore(replay, j).forEach((question) => note(state, question, { skipped: true }));
  }
  state.passed = Math.max(state.passed, k);
  if (formsPast) {
    savesQuestions.forEach((question) => note(state, question, { skipped: true }));
  }
}

// openQuestion is the question waiting and not yet answered, or null: once answered, even
// wrong and waiting for another try, its verdict says the answer.
export function openQuestion(state) {
  return state.pending !== null && answerTo(state, state.pending) === undefined
    ? state.pending
    : null;
}

// formsLeft notes as skipped the sort's passes, where not yet answered, as the page leaves
// the forms once it has answered a question there: the lanes and the pass line have said
// this sort's passes since, and the passes are not asked after.
export function formsLeft(state) {
  if (savesQuestions.some((question) => answerTo(state, question) !== undefined)) {
    note(state, { kind: 'passes' }, { skipped: true });
  }
}

// stepOn is what the right arrow does at step: { ask: question } when a question waits
// before the next step (it is then the one pending), { go: step + 1 } when none does,
// or null at the last step. A wrong number, not tried again, is left for the next question.
// comparing, the questions are what the refinements save, at step 0 only.
export function stepOn(state, replay, step, comparing = false) {
  if (state.pending !== null && answerTo(state, state.pending) !== undefined) {
    state.pending = null;
  } else if (state.pending !== null) {
    return { go: step + 1 };
  }
  if (comparing) {
    const question =
      step === 0 ? savesQuestions.find((q) => answerTo(state, q) === undefined) : undefined;
    state.pending = question ?? null;
    return question === undefined ? { go: step + 1 } : { ask: question };
  }
  // An input with no comparison has one question, its passes, asked at step 0.
  if (lastStep(replay) === 0 && step === 0 && answerTo(state, { kind: 'passes' }) === undefined) {
    state.pending = { kind: 'passes' };
    return { ask: state.pending };
  }
  if (step >= lastStep(replay)) {
    return null;
  }
  const question = questionsBefore(replay, step + 1).find((q) => answerTo(state, q) === undefined);
  if (question === undefined) {
    return { go: step + 1 };
  }
  state.pending = question;
  return { ask: question };
}

// grade takes an answer (given) to the question pending, if any: graded once, by the record, and
// kept as given. A
// comparison answered is no longer pending and its step is to be shown (go); a wrong
// number stays pending, to be tried again unscored. It returns null when nothing waits.
export function grade(state, replay, given) {
  const question = state.pending;
  if (question === null) {
    return null;
  }
  const { answer, why } = truth(replay, question);
  const right = given === answer;
  note(state, question, { right, given });
  if (question.kind === 'compare' || right) {
    state.pending = null;
  }
  return { question, right, why, go: question.kind === 'compare' ? question.number : null };
}

// verdictAt is the verdict to show at step k: that of the answer just given there, or
// that of the step's own question once answered; null for none.
export function verdictAt(state, replay, k) {
  // A try after a wrong first one says that the first is the one scored.
  const shown = (question, right) => {
    const given = answerTo(state, question);
    return given === undefined || given.skipped
      ? null
      : { right, text: verdictWords(right, truth(replay, question).why, given.right) };
  };
  const just = state.verdictAt;
  if (
    just !== null &&
    just.step === k &&
    (state.pending === null || sameQuestion(state.pending, just.question))
  ) {
    return shown(just.question, just.right);
  }
  if (state.pending === null) {
    const own = k === 0 ? { kind: 'passes' } : { kind: 'compare', number: k };
    return shown(own, answerTo(state, own)?.right);
  }
  return null;
}

// scoreOf counts the answers: right of answered, by kind, and the questions skipped.
export function scoreOf(state) {
  const all = [...state.answers.values()];
  const answered = all.filter((a) => !a.skipped);
  const kindOf = (question) => (question.kind.endsWith('Saves') ? 'saves' : question.kind);
  const byKind = ['passes', 'exchanges', 'compare', 'saves'].map((kind) => {
    const these = answered.filter((a) => kindOf(a.question) === kind);
    return { kind, right: these.filter((a) => a.right).length, answered: these.length };
  });
  return {
    right: answered.filter((a) => a.right).length,
    answered: answered.length,
    byKind,
    skipped: all.length - answered.length,
  };
}
