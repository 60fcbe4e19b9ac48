import { openQuestion } from './predict.js';

// What Predict withholds from the page while a question is open: every part whose words
// give its answer, stated or by one subtraction, until it is answered or skipped. The
// parts, which page_view.js withholds from the eye, the reader and find-in-page alike:
//   passTotal         the pass line's count of passes ("before pass 1 of 6")
//   why               the sentence of greater values, which ends in the passes, and says
//                     "0 now" before a pass that exchanges nothing
//   done              "Sorted: 1 pass", shown at step 0 for an input that compares nothing
//   greater           the row of greater values before each value, and the bars' names'
//                     counts of them: passes = 1 + its largest, a pass's exchanges its
//                     entries not 0 (the bars' names then say their values only)
//   exchangesTotal    the exchanges' total: less those made, what the passes left make
//   outOfOrderLeft    the out-of-order pairs left: what the passes left exchange, all of
//                     it in the last pass that exchanges anything
//   comparisonsTotal  this sort's comparisons: count - 1, count - 2 and so on, a pass each,
//                     add up to them; and a form's total less them is what it saves
//   stepTotal         the last step: this sort's comparisons, or comparing, the form's that
//                     makes most
//   lanes             each form's line (its comparisons, passes and exchanges) and the table
//                     of the four
// A comparison asked (exchanged or kept?) is about a pair whose values the question names:
// nothing else on the page says more of it.
const savings = ['passTotal', 'why', 'done', 'comparisonsTotal', 'stepTotal', 'lanes'];
const giveaways = {
  passes: ['passTotal', 'why', 'done', 'greater', 'comparisonsTotal', 'stepTotal'],
  exchanges: ['exchangesTotal', 'outOfOrderLeft', 'why', 'greater'],
  compare: [],
  earlyEndSaves: savings,
  shorterPassesSaves: savings,
};

// withheldBy is the parts that give away the answer of question, or none for null.
export function withheldBy(question) {
  return new Set(question === null ? [] : giveaways[question.kind]);
}

// withheld is the parts withheld from the page with Predict in state: those of the question
// open, if any.
export function withheld(state) {
  return withheldBy(openQuestion(state));
}
