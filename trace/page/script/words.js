import { inEnglish, say, sayCount, sayIn } from './catalog.js';

// Every sentence the page says, in one place. The step, the pass, the bound and "Sorted:"
// are those of core/words.cpp, which the report and the terminal player say: the tests
// hold both to one table of sentences. A sentence that the catalog holds is said through
// catalog.js in the page's language; the page's own are of the context "page".

// stepWords is the step, in English in the words of --steps, or at step 0 what the input is.
export function stepWords(frame) {
  if (frame.compared === null) {
    return frame.values.length === 0
      ? sayIn('page', 'the input: no values')
      : sayIn('page', 'the input, before any comparison');
  }
  const c = frame.compared;
  const places = [c.position, c.left, c.position + 1, c.right];
  if (c.left > c.right) {
    return sayIn('page', 'compares [%1$s] %2$s > [%3$s] %4$s: exchanged', ...places);
  }
  return c.left < c.right
    ? sayIn('page', 'compares [%1$s] %2$s < [%3$s] %4$s: kept', ...places)
    : sayIn('page', 'compares [%1$s] %2$s = [%3$s] %4$s: kept', ...places);
}

// passWords is the pass of the step's comparison, "pass 2 of 6", or at step 0 "before pass
// 1 of 6". The last step is the last comparison, of the last pass that compares anything:
// how the sort ended is sortedWords'. Only an input with no comparison at all is at its end
// at step 0.
// Without counted, the count of passes is left out: "before pass 1", while Predict asks it.
export function passWords(replay, frame, counted = true) {
  const passes = replay.passes.length;
  if (!counted) {
    return frame.step === 0
      ? sayIn('page', 'before pass 1')
      : sayIn('page', 'pass %1$s', frame.passNumber);
  }
  if (frame.lastStep === 0) {
    return sayIn('page', 'pass 1 of %1$s, which compares nothing, so the sort ends', passes);
  }
  return frame.step === 0
    ? sayIn('page', 'before pass 1 of %1$s', passes)
    : sayIn('page', 'pass %1$s of %2$s', frame.passNumber, passes);
}

// boundWords is what a pass of bound 2 or more compares; nothing at step 0, at the last
// step and for a bound of 1, the last comparison.
export function boundWords(frame) {
  if (frame.bound <= 1 || frame.step === frame.lastStep) {
    return '';
  }
  return sayIn(
    'page',
    '(bound %1$s: it compares the pairs up to [%2$s] and [%1$s])',
    frame.bound,
    frame.bound - 1,
  );
}

// passesWords is a count of passes, "1 pass", "6 passes"; comparisonsWords of comparisons.
export const passesWords = (count) => sayCount('%1$s pass', '%1$s passes', count);
export const comparisonsWords = (count) => sayCount('%1$s comparison', '%1$s comparisons', count);

// andWords joins names, "a and b", "a and b and c".
export function andWords(names) {
  return names.reduce((said, name) => sayIn('page', '%1$s and %2$s', said, name));
}

// sortedWords is the totals and how the sort ended, after its last pass: one of bound 0,
// which compares nothing, or one that exchanges nothing (the early end).
export function sortedWords(replay) {
  const { totals } = replay.record;
  const ending = replay.lastPassIsEmpty
    ? sayIn('page', 'Pass %1$s compares nothing, so the sort ends.', totals.passes)
    : sayIn('page', 'Pass %1$s exchanges nothing, so the sort ends.', totals.passes);
  return sayIn(
    'page',
    'Sorted: %1$s, %2$s, %3$s. %4$s',
    passesWords(totals.passes),
    comparisonsWords(totals.comparisons),
    sayCount('%1$s exchange', '%1$s exchanges', totals.exchanges),
    ending,
  );
}

export function titleWords(count) {
  return sayCount('Bubble sort of %1$s value', 'Bubble sort of %1$s values', count);
}

export function ofWords(made, total) {
  return sayIn('page', '%1$s of %2$s', made, total);
}

// Without counted, the last step is left out, while Predict asks what it would give away.
export function sliderWords(frame, counted = true) {
  return counted
    ? sayIn('page', 'step %1$s of %2$s', frame.step, frame.lastStep)
    : sayIn('page', 'step %1$s', frame.step);
}

// pairWords is what the pair compared holds, under the bars.
export function pairWords(frame) {
  if (frame.compared === null) {
    return '';
  }
  const { position } = frame.compared;
  return `${greaterWords(position, frame)}; ${greaterWords(position + 1, frame)}`;
}

// greaterWords is the value at [i] of frame and the greater values before it, as the player
// says them.
function greaterWords(i, frame) {
  return sayCount(
    '[%2$s] %3$s: %1$s greater before it',
    '[%2$s] %3$s: %1$s greater before it',
    frame.greater[i],
    i,
    frame.values[i],
  );
}

// whyWords is why the sort makes the passes it does, at this step.
export function whyWords(frame, record) {
  const most = record.predicted.mostGreaterBefore;
  const why = sayCount(
    'The most greater values before any one value: %2$s now, %3$s in the input, so %1$s pass (1 + %3$s).',
    'The most greater values before any one value: %2$s now, %3$s in the input, so %1$s passes (1 + %3$s).',
    record.totals.passes,
    Math.max(...frame.greater, 0),
    most,
  );
  return `${why} ${sayIn('page', 'Each pass moves a value at most one place left.')}`;
}

// barWords names a bar for a screen reader: its position, value, marks and, withGreater,
// greater values.
export function barWords(i, frame, withGreater = true) {
  const compared =
    frame.compared !== null && (i === frame.compared.position || i === frame.compared.position + 1);
  const marks = [
    withGreater ? greaterWords(i, frame) : `[${i}] ${frame.values[i]}`,
    ...(compared && frame.compared.exchanged ? [sayIn('page', 'compared and exchanged')] : []),
    ...(compared && !frame.compared.exchanged ? [sayIn('page', 'compared')] : []),
    ...(i >= frame.settledFrom ? [sayIn('page', 'settled')] : []),
  ];
  return marks.join('; ');
}

// What the live region says of a step: its pass when it enters one, the step, and at the
// last step the totals and how the sort ended.
export function spokenWords(replay, frame, entersPass) {
  const passes = replay.passes.length;
  const pass = sayIn('page', 'pass %1$s of %2$s', frame.passNumber, passes);
  let text = `${entersPass ? `${pass}: ` : ''}${stepWords(frame)}.`;
  if (frame.step === frame.lastStep) {
    text += ` ${sortedWords(replay)}`;
  }
  return text;
}

export function passEndWords(replay, frame) {
  const { exchanges } = replay.passes[frame.passIndex];
  return sayCount(
    'End of pass %2$s of %3$s: %1$s exchange.',
    'End of pass %2$s of %3$s: %1$s exchanges.',
    exchanges,
    frame.passNumber,
    replay.passes.length,
  );
}

export function stoppedWords(replay, frame) {
  return frame.step === frame.lastStep
    ? `${sortedWords(replay)} ${sayIn('page', 'Stopped at step %1$s of %2$s.', frame.step, frame.lastStep)}`
    : sayIn(
        'page',
        'Paused at step %1$s of %2$s: %3$s.',
        frame.step,
        frame.lastStep,
        stepWords(frame),
      );
}

export function speedWords(stepsPerSecond) {
  return sayCount('%1$s step/s', '%1$s steps/s', stepsPerSecond);
}

export function valuesSortedWords(record, frame) {
  return sayIn(
    'page',
    '%1$s, %2$s, %3$s: %4$s.',
    sayCount('%1$s value', '%1$s values', record.count),
    passesWords(record.totals.passes),
    comparisonsWords(record.totals.comparisons),
    stepWords(frame),
  );
}

// linkProblemWords says which parts of the page's link could not be read: "the values" or
// "the step", or another part, quoted, its first 40 characters only, as text.
export function linkProblemWords(parts) {
  const named = parts.map((part) =>
    part === 'values' || part === 'step'
      ? partWords(part)
      : `'${part.length > 40 ? `${part.slice(0, 40)}…` : part}'`,
  );
  return sayIn(
    'page',
    "Part of this page's link could not be read (%1$s); the page shows what it could read.",
    named.join(', '),
  );
}

// partWords names a part of the page's link: "the values", "the step", or as it is written.
function partWords(part) {
  if (part === 'values') {
    return sayIn('page', 'the values');
  }
  return part === 'step' ? sayIn('page', 'the step') : `'${part}'`;
}

// linkChangedWords says what the page made of a link that it could read but not show as it
// is: parts given more than once (repeated, their names), values= with no values, or a
// step past the last (asked, and the last shown); '' when it shows the link as it is.
export function linkChangedWords({ repeated, emptyValues, asked, last }) {
  const said = [];
  if (repeated.length > 0) {
    said.push(
      sayIn(
        'page',
        "This page's link gives %1$s more than once; the page reads the last.",
        andWords(repeated.map(partWords)),
      ),
    );
  }
  if (emptyValues) {
    said.push(
      sayIn('page', "This page's link gives no values (values= is empty), so the page shows none."),
    );
  }
  if (asked > last) {
    said.push(
      sayIn(
        'page',
        "This page's link asks for step %1$s, past the last; the page shows step %2$s, the last.",
        asked,
        last,
      ),
    );
  }
  return said.join(' ');
}

// countNoteWords says what the presets made of a count they could not use as it was given.
export function countNoteWords(given, made) {
  const n = Number(given);
  const why =
    given === '' || !Number.isFinite(n)
      ? sayIn('page', 'No count was given')
      : n > 200
        ? sayIn('page', 'The count %1$s is more than 200', given)
        : n < 0
          ? sayIn('page', 'The count %1$s is less than 0', given)
          : sayIn('page', 'The count %1$s is not a whole number', given);
  return sayCount('%2$s, so %1$s value was made.', '%2$s, so %1$s values were made.', made, why);
}

// readableMessage is the reader's message as the page shows it. The program quotes each
// byte of a token that is not printable ASCII as \xNN, so that nothing can upset a
// terminal; a page has no such fear, so a quoted token that is whole UTF-8 of printable
// characters is shown as those characters, and only control characters stay quoted.
export function readableMessage(message) {
  return message.replace(/'((?:[^'\\]|\\x[0-9a-f]{2})*)'/g, (quoted, token) => {
    const bytes = [];
    for (let i = 0; i < token.length;) {
      if (token.startsWith('\\x', i)) {
        bytes.push(parseInt(token.slice(i + 2, i + 4), 16));
        i += 4;
      } else {
        bytes.push(token.charCodeAt(i));
        i += 1;
      }
    }
    let text;
    try {
      text = new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(bytes));
    } catch (error) {
      return quoted;
    }
    // A control character is shown by its code, as the program quotes it.
    // eslint-disable-next-line no-control-regex
    return /[\u0000-\u001f\u007f-\u009f]/.test(text) ? quoted : `'${text}'`;
  });
}

// The reader's sentences as the page's module says them, in English (it is built without
// the catalog), each with whether its first parameter is a count: the program's own
// sentences (core/read_values.cpp, cli/run.cpp), and the position and the whole that the
// module puts around them (wasm/trace_module.cpp).
const readerSentences = [
  [false, (...p) => sayIn('page', 'line %1$s, column %2$s: %3$s', ...p)],
  [false, (...p) => say('%1$s is not a value (a value is an optional sign and digits)', ...p)],
  [false, (...p) => say('%1$s is out of range (values run from %2$s to %3$s)', ...p)],
  [
    true,
    (...p) =>
      sayCount(
        '%2$s is one value too many (at most %1$s is sorted)',
        '%2$s is one value too many (at most %1$s are sorted)',
        ...p,
      ),
  ],
  [
    true,
    (...p) =>
      sayCount(
        '%2$s shows every pass of at most %1$s value, and the input has %3$s',
        '%2$s shows every pass of at most %1$s values, and the input has %3$s',
        ...p,
      ),
  ],
  [false, () => sayIn('page', 'the page')],
];

// places stand for a sentence's parameters while its English is read for where they go.
const places = ['\u0001', '\u0002', '\u0003'];

// resaidMessage is message, the module's English, said again in the page's language: the
// sentence it is found to be, with its parameters read from it and each said again too;
// a message that is none of the reader's sentences is as it was.
export function resaidMessage(message) {
  // A sentence of a count is tried in its English of one, and of many, whose count is read
  // back as the digits it is (a plural rule reads them as the number).
  const tries = readerSentences.flatMap(([counted, sentence]) =>
    counted
      ? [
          [sentence, [1, ...places.slice(1)]],
          [sentence, places],
        ]
      : [[sentence, places]],
  );
  for (const [sentence, given] of tries) {
    const english = inEnglish(() => sentence(...given));
    const order = [...english].filter((c) => places.includes(c)).map((c) => places.indexOf(c));
    const pattern = places.reduce(
      (text, place) => text.split(place).join('([^]*?)'),
      english.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'),
    );
    const found = new RegExp(`^${pattern}$`).exec(message);
    if (found !== null) {
      const parameters = [...given];
      order.forEach((n, i) => {
        parameters[n] = resaidMessage(found[i + 1]);
      });
      return sentence(...parameters);
    }
  }
  return message;
}

export function notSortedWords(message) {
  return sayIn('page', 'The values were not sorted: %1$s', message);
}

// Predict's words: the questions, why an answer is right, the verdict and the score.

export function questionWords(question, compared) {
  if (question.kind === 'passes') {
    return sayIn('page', 'How many passes will the sort make? Type a number, then Enter.');
  }
  if (question.kind === 'earlyEndSaves') {
    return sayIn(
      'page',
      'How many comparisons does the early end save on this input? Type a number, then Enter.',
    );
  }
  if (question.kind === 'shorterPassesSaves') {
    return sayIn(
      'page',
      'How many comparisons do the shorter passes save on this input? Type a number, then Enter.',
    );
  }
  if (question.kind === 'exchanges') {
    return sayIn(
      'page',
      'How many exchanges will pass %1$s make? Type a number, then Enter.',
      question.number + 1,
    );
  }
  return sayIn(
    'page',
    '[%1$s] %2$s and [%3$s] %4$s are compared next: exchanged or kept? X or K.',
    compared.position,
    compared.left,
    compared.position + 1,
    compared.right,
  );
}

export function passesWhyWords(record) {
  const most = record.predicted.mostGreaterBefore;
  const at = record.predicted.mostGreaterBeforeAt;
  const which =
    at === null
      ? sayIn('page', 'there is no value')
      : sayCount(
          '%2$s at [%3$s] has %1$s greater value before it, and each pass moves it one place left',
          '%2$s at [%3$s] has %1$s greater values before it, and each pass moves it one place left',
          most,
          record.input[at],
          at,
        );
  return sayCount(
    '%1$s pass: 1 + %2$s, the most greater values before any one value; %3$s.',
    '%1$s passes: 1 + %2$s, the most greater values before any one value; %3$s.',
    record.totals.passes,
    most,
    which,
  );
}

// exchangesWhyWords says what pass p (from 0) carried: each run of exchanges carries one
// value, moves[i] from [from] to [to].
export function exchangesWhyWords(p, made, moves) {
  const carried =
    moves.length === 0
      ? sayIn('page', 'it carries nothing: every pair is in order, so the sort ends after it')
      : sayIn(
          'page',
          'it carries %1$s',
          andWords(
            moves.map((m) => sayIn('page', '%1$s from [%2$s] to [%3$s]', m.value, m.from, m.to)),
          ),
        );
  return sayCount(
    'pass %2$s makes %1$s exchange: %3$s.',
    'pass %2$s makes %1$s exchanges: %3$s.',
    made,
    p + 1,
    carried,
  );
}

// savesWhyWords says what a refinement saves and why, from the record's forms: the early
// end, the passes the shorter passes alone make after one that exchanged nothing; the
// shorter passes, the comparisons of settled pairs that the early end alone makes.
export function savesWhyWords(kind, forms) {
  const form = (name) => forms.find((f) => f.form === name);
  if (kind === 'earlyEndSaves') {
    const without = form('shorterPasses');
    const passes = without.passesAfterSorted;
    const why =
      passes === 0
        ? sayIn('page', 'no pass comes after one that exchanges nothing, so it has none to skip.')
        : sayCount(
            'without it the sort would make %1$s pass more after the one that exchanged nothing.',
            'without it the sort would make %1$s passes more after the one that exchanged nothing.',
            passes,
          );
    return sayCount(
      'the early end saves %1$s comparison: %2$s',
      'the early end saves %1$s comparisons: %2$s',
      without.comparisonsAfterSorted,
      why,
    );
  }
  const without = form('earlyEnd');
  return sayCount(
    'the shorter passes save %1$s comparison: passes of full length compare again the pairs already settled, k - 1 of them in pass k.',
    'the shorter passes save %1$s comparisons: passes of full length compare again the pairs already settled, k - 1 of them in pass k.',
    without.settledComparisons,
  );
}

export function compareWhyWords(c) {
  if (c.left > c.right) {
    return sayIn(
      'page',
      '%1$s > %2$s: a pair whose left value is greater is exchanged.',
      c.left,
      c.right,
    );
  }
  return c.left === c.right
    ? sayIn(
        'page',
        '%1$s = %2$s: equal values are kept, which keeps the sort stable.',
        c.left,
        c.right,
      )
    : sayIn('page', '%1$s < %2$s: a pair in order is kept.', c.left, c.right);
}

// verdictWords is the verdict of a try: after a wrong first one, a right one says that the
// first try is the one scored.
export function verdictWords(right, why, firstRight = right) {
  const verdict =
    right && !firstRight
      ? sayIn('page', 'Right, but only the first try is scored, and it was wrong')
      : right
        ? sayIn('page', 'Right')
        : sayIn('page', 'Wrong');
  return `${verdict}: ${why}`;
}

export function answeredWords(verdict, retry, score) {
  const again = retry ? ` ${sayIn('page', 'Try again, or the right arrow to step on.')}` : '';
  return `${verdict}${again} ${score}`;
}

// kindWords is the right answers of a kind of question, of those answered.
const kindWords = {
  passes: (right, answered) => sayIn('page', 'passes %1$s of %2$s', right, answered),
  exchanges: (right, answered) => sayIn('page', 'exchanges %1$s of %2$s', right, answered),
  compare: (right, answered) => sayIn('page', 'comparisons %1$s of %2$s', right, answered),
  saves: (right, answered) => sayIn('page', 'savings %1$s of %2$s', right, answered),
};

// scoreWords is the score of scoreOf (predict.js); what the refinements save is named only
// once asked.
export function scoreWords(score) {
  const byKind = score.byKind
    .filter(({ kind, answered }) => kind !== 'saves' || answered > 0)
    .map(({ kind, right, answered }) => kindWords[kind](right, answered))
    .join(', ');
  if (score.skipped === 0) {
    return sayIn('page', 'Score: right %1$s of %2$s (%3$s).', score.right, score.answered, byKind);
  }
  return sayCount(
    'Score: right %2$s of %3$s (%4$s); %1$s skipped.',
    'Score: right %2$s of %3$s (%4$s); %1$s skipped.',
    score.skipped,
    score.right,
    score.answered,
    byKind,
  );
}

export function predictModeWords(on, score) {
  return on ? sayIn('page', 'Predict is on. %1$s', score) : sayIn('page', 'Predict is off.');
}
