'use strict';

// Replays, step by step, the sort that bubble_trace recorded in the page's JSON. Step 0 is
// the input, before any comparison; step k is the array just after comparison k. Nothing
// is sorted here: every exchange shown is one the program's own sort made.
(function () {
  const $ = (id) => document.getElementById(id);
  // What the page shows now: the record, as load() lays it out.
  let trace;
  let count;
  let passes;
  let totals;
  let steps;
  let lastStep;
  let lastPassIsEmpty;
  let exchangesUpTo;
  let boundaries;
  let starts;
  let sortedText;

  function comparisonAt(k) {
    return passes[steps[k].pass].comparisons[steps[k].index];
  }

  // An exchange of the pair (i, i + 1), of a greater value before a smaller one, moves the
  // smaller value one place left, past one greater value; the greater value keeps its count.
  function exchange(values, greater, i) {
    [values[i], values[i + 1]] = [values[i + 1], values[i]];
    [greater[i], greater[i + 1]] = [greater[i + 1] - 1, greater[i]];
  }

  // layOut takes a record, as the page embeds it (each pass's comparisons a string of '1'
  // for exchanged and '0' for kept) or as bubble_trace --json writes it, and lays out its
  // steps. Comparison j of a pass is of positions j and j + 1; their values come from
  // making the record's exchanges on the input, in order (and, where the record has them,
  // must be the record's own). Each step after 0 is one comparison.
  function layOut(record) {
    trace = record;
    count = record.count;
    totals = record.totals;
    starts = [];
    const values = record.input.slice();
    const greater = record.predicted.greaterBefore.slice();
    passes = record.passes.map((pass, p) => {
      starts.push({ values: values.slice(), greater: greater.slice() });
      const flags = pass.exchanged !== undefined ? [...pass.exchanged].map((flag) => flag === '1')
        : pass.comparisons.map((c) => c[4]);
      const comparisons = flags.map((exchanged, j) => {
        const made = [j, j + 1, values[j], values[j + 1], exchanged];
        const recorded = pass.comparisons && pass.comparisons[j];
        if (recorded && (recorded[0] !== j || recorded[2] !== made[2] || recorded[3] !== made[3])) {
          console.error(`pass ${p + 1}: the record compares ${recorded[2]} and ${recorded[3]} where the array holds others`);
        }
        if (exchanged) {
          exchange(values, greater, j);
        }
        return made;
      });
      if (pass.after && values.some((value, i) => value !== pass.after[i])) {
        console.error(`pass ${p + 1}: the replay does not end as the record does`);
      }
      return { ...pass, comparisons };
    });
    steps = [null];
    passes.forEach((pass, p) => pass.comparisons.forEach((c, j) => steps.push({ pass: p, index: j })));
    lastStep = steps.length - 1;
    // The last pass compares nothing when the one before it left no pair to compare: it
    // has no step of its own, and the last step says that it ended the sort.
    lastPassIsEmpty = passes[passes.length - 1].comparisons.length === 0;
    // The exchanges made up to each step.
    exchangesUpTo = new Int32Array(lastStep + 1);
    for (let k = 1; k <= lastStep; k += 1) {
      exchangesUpTo[k] = exchangesUpTo[k - 1] + (comparisonAt(k)[4] ? 1 : 0);
    }
    // The steps that end a pass, after step 0: where the pass keys stop.
    boundaries = [0];
    for (let k = 1; k <= lastStep; k += 1) {
      if (k === lastStep || steps[k + 1].pass !== steps[k].pass) {
        boundaries.push(k);
      }
    }
    sortedText = `Sorted: ${totals.passes} passes, ${totals.comparisons} comparisons, ` +
      `${totals.exchanges} exchanges.`;
  }

  function stateAt(k) {
    if (k === 0) {
      return { values: trace.input.slice(), greater: trace.predicted.greaterBefore.slice() };
    }
    const step = steps[k];
    const start = starts[step.pass];
    const values = start.values.slice();
    const greater = start.greater.slice();
    const comparisons = passes[step.pass].comparisons;
    for (let j = 0; j <= step.index; j += 1) {
      if (comparisons[j][4]) {
        exchange(values, greater, comparisons[j][0]);
      }
    }
    return { values, greater };
  }

  // The first position known to hold its final value at step k.
  function settledAt(k) {
    if (k === lastStep) {
      return 0;
    }
    if (k === 0) {
      return count;
    }
    const p = steps[k].pass;
    if (boundaries.includes(k)) {
      return passes[p].settledFrom;
    }
    return p === 0 ? count : passes[p - 1].settledFrom;
  }

  // The words of bubble_trace --steps for comparison k.
  function stepText(k) {
    if (k === 0) {
      return count === 0 ? 'the input: no values' : 'the input, before any comparison';
    }
    const c = comparisonAt(k);
    const relation = c[2] > c[3] ? ' > ' : c[2] < c[3] ? ' < ' : ' = ';
    return `compares [${c[0]}] ${c[2]}${relation}[${c[1]}] ${c[3]}: ${c[4] ? 'exchanged' : 'kept'}`;
  }

  function passText(k) {
    if (k === lastStep && lastPassIsEmpty) {
      return `pass ${totals.passes} of ${totals.passes}, which compares nothing, so the sort ends`;
    }
    return k === 0 ? `before pass 1 of ${totals.passes}` : passOf(k);
  }
  function passOf(k) {
    return `pass ${steps[k].pass + 1} of ${totals.passes}`;
  }


  // The bars and the two rows of numbers under them, built for each record. A bar's
  // height is its value's distance from the zero line; a positive value stands on the
  // line, a negative one hangs from it.
  const array = $('array');
  const chart = $('chart');
  const bars = $('bars');
  const barElements = [];
  const valueElements = [];
  const greaterElements = [];
  let span;
  let zeroFromBottom;
  let longest;
  function buildChart() {
    const low = Math.min(0, ...trace.input);
    const high = Math.max(0, ...trace.input);
    span = high - low || 1;
    zeroFromBottom = ((0 - low) / span) * 100;
    $('zero').style.bottom = `${zeroFromBottom}%`;
    for (const list of [barElements, valueElements, greaterElements]) {
      list.length = 0;
    }
    bars.replaceChildren();
    $('values').replaceChildren();
    $('greater').replaceChildren();
    for (let i = 0; i < count; i += 1) {
      const bar = document.createElement('li');
      bar.className = 'bar';
      const fill = document.createElement('div');
      fill.className = 'fill';
      fill.setAttribute('aria-hidden', 'true');
      const name = document.createElement('span');
      name.className = 'visually-hidden';
      bar.append(fill, name);
      bars.append(bar);
      barElements.push({ bar, fill, name, value: null, greater: null, marks: '', label: '' });
      for (const [row, cells] of [['values', valueElements], ['greater', greaterElements]]) {
        const cell = document.createElement('span');
        $(row).append(cell);
        cells.push(cell);
      }
    }
    longest = Math.max(1, ...trace.input.map((v) => String(v).length),
      ...trace.predicted.greaterBefore.map((g) => String(g).length));
    const title = `Bubble sort of ${count} values`;
    $('title').textContent = title;
    document.title = title;
  }

  // Fits the chart to its width: the gaps between bars shrink and go as the bars get
  // narrow, and the numbers under them are shown whole, in smaller type where that is
  // enough, or not at all (the pair compared is then spelled out). Every value is present
  // at every step and the counts under them only fall, so what fits now fits at any step.
  function fitToWidth() {
    if (count === 0) {
      array.classList.remove('spelled');
      return;
    }
    const slot = chart.clientWidth / count;
    const gap = slot >= 12 ? 2 : slot >= 5 ? 1 : 0;
    array.style.setProperty('--gap', `${gap}px`);
    array.classList.toggle('thin', slot < 8);
    const rows = [$('values'), $('greater')];
    rows.forEach((row) => row.style.removeProperty('font-size'));
    array.classList.remove('spelled');
    const style = getComputedStyle(rows[0]);
    const full = parseFloat(style.fontSize);
    const smallest = Math.max(10, 0.6 * parseFloat(getComputedStyle(document.documentElement).fontSize));
    const cell = valueElements[0].getBoundingClientRect().width;
    if (digitWidth === null) {
      // The width of a digit for each pixel of the type: the numbers' type is monospace.
      const probe = document.createElement('span');
      probe.className = 'probe';
      probe.textContent = '0'.repeat(10);
      rows[0].append(probe);
      digitWidth = probe.getBoundingClientRect().width / 10 / full;
      probe.remove();
    }
    const size = Math.min(full, Math.floor((cell - 1) / (longest * digitWidth) * 10) / 10);
    if (size < smallest) {
      array.classList.add('spelled');
      return;
    }
    rows.forEach((row) => { row.style.fontSize = `${size}px`; });
    // The longest numbers shown, looked at as laid out: whole, or not at all.
    const cells = [...valueElements, ...greaterElements];
    const most = Math.max(...cells.map((c) => c.textContent.length));
    array.classList.toggle('spelled', cells.some((c) => c.textContent.length === most && c.scrollWidth > c.clientWidth));
  }
  let digitWidth = null;

  // The code, a line a span; the lines that each kind of step stands on.
  const code = $('code').firstElementChild;
  const codeLines = code.textContent.split('\n').map((text) => {
    const line = document.createElement('span');
    line.className = 'line';
    line.textContent = text;
    return line;
  });
  code.replaceChildren(...codeLines);
  const lineOf = (fragment) => {
    const at = codeLines.findIndex((line) => line.textContent.includes(fragment));
    if (at < 0) {
      console.error(`the sort's code has no line with ${fragment}`);
    }
    return at;
  };
  const startLines = [lineOf('bound = count > 0')];
  const compareLines = [lineOf('if (less(next, larger))')];
  const exchangeLines = [...compareLines, lineOf('first[i] = next;'), lineOf('first[i + 1] = larger;')];

  // Where the code scrolls on its own (beside the bars, on a wide screen), it keeps the lit
  // lines in view.
  const pre = $('code');
  function keepInView(lines) {
    if (pre.scrollHeight <= pre.clientHeight || lines.length === 0) {
      return;
    }
    const top = codeLines[lines[0]].offsetTop;
    const bottom = codeLines[lines[lines.length - 1]].offsetTop + codeLines[lines[lines.length - 1]].offsetHeight;
    if (top < pre.scrollTop || bottom > pre.scrollTop + pre.clientHeight) {
      pre.scrollTop = Math.max(0, (top + bottom - pre.clientHeight) / 2);
    }
  }

  const slider = $('step');
  const speeds = [1, 2, 5, 10, 30];
  let speed = 1;
  let step = -1;
  let timer = null;

  // The one live region. While playing it speaks at the end of each pass and when play
  // stops; otherwise at each step.
  function announce(text) {
    $('announce').textContent = text;
  }
  function spoken(k) {
    const entersPass = k > 0 && (k === 1 || steps[k - 1].pass !== steps[k].pass);
    let text = `${entersPass ? `${passOf(k)}: ` : ''}${stepText(k)}.`;
    if (k === lastStep) {
      text += ` ${lastPassIsEmpty && k > 0 ? `${passText(k)}. ` : ''}${sortedText}`;
    }
    return text;
  }
  function passEndText(k) {
    const p = steps[k].pass;
    return `End of pass ${p + 1} of ${totals.passes}: ${passes[p].exchanges} ` +
      `${passes[p].exchanges === 1 ? 'exchange' : 'exchanges'}.`;
  }

  function show(k) {
    step = k;
    const { values, greater } = stateAt(k);
    const settled = settledAt(k);
    const c = k > 0 ? comparisonAt(k) : null;
    const passIndex = k > 0 ? steps[k].pass : 0;
    const bound = k > 0 ? passes[passIndex].bound : -1;
    const top = Math.max(...greater, 0);
    // Only what changed is written: a step moves two values and a few marks.
    for (let i = 0; i < count; i += 1) {
      const shown = barElements[i];
      const v = values[i];
      if (shown.value !== v) {
        shown.fill.style.height = `${(Math.abs(v) / span) * 100}%`;
        shown.fill.style.bottom = v < 0 ? '' : `${zeroFromBottom}%`;
        shown.fill.style.top = v < 0 ? `${100 - zeroFromBottom}%` : '';
        valueElements[i].textContent = String(v);
        shown.fill.title = `[${i}] ${v}`;
        shown.value = v;
      }
      if (shown.greater !== greater[i]) {
        greaterElements[i].textContent = String(greater[i]);
        shown.greater = greater[i];
      }
      const compared = c !== null && (i === c[0] || i === c[1]);
      const exchanged = compared && c[4];
      const marks = `bar${compared ? ' compared' : ''}${exchanged ? ' exchanged' : ''}` +
        `${i >= settled ? ' settled' : ''}${i === bound && k < lastStep ? ' bound' : ''}`;
      const label = `[${i}] ${v}${compared ? (exchanged ? ', compared and exchanged' : ', compared') : ''}` +
        `${i >= settled ? ', settled' : ''}, ${greater[i]} greater before it`;
      if (shown.marks !== marks) {
        shown.bar.className = marks;
        shown.marks = marks;
      }
      if (shown.label !== label) {
        shown.name.textContent = label;
        shown.label = label;
      }
    }
    const band = $('settled-band');
    band.hidden = settled >= count;
    band.style.left = `${(settled / Math.max(count, 1)) * 100}%`;

    $('pass').textContent = passText(k);
    // A pass of bound 1 makes the last comparison, where no bound is said.
    $('bound').textContent = k === 0 || k === lastStep ? ''
      : `(bound ${bound}: it compares the pairs up to [${bound - 1}] and [${bound}])`;
    $('step-text').textContent = stepText(k);
    $('pair').textContent = c === null ? ''
      : `[${c[0]}] ${values[c[0]]}: ${greater[c[0]]} greater before it; ` +
        `[${c[1]}] ${values[c[1]]}: ${greater[c[1]]} greater before it`;
    $('comparisons').textContent = `${k} of ${totals.comparisons}`;
    $('exchanges').textContent = `${exchangesUpTo[k]} of ${totals.exchanges}`;
    $('inversions').textContent = String(totals.exchanges - exchangesUpTo[k]);
    $('why').textContent = `The most greater values before any one value: ${top} now, ` +
      `${trace.predicted.mostGreaterBefore} in the input, so ${totals.passes} passes ` +
      `(1 + ${trace.predicted.mostGreaterBefore}): each pass moves a value at most one place left.`;
    const done = $('done');
    done.hidden = k !== lastStep;
    done.textContent = sortedText;

    const current = k === 0 ? startLines : c[4] ? exchangeLines : compareLines;
    codeLines.forEach((line, i) => line.classList.toggle('current', current.includes(i)));
    keepInView(current);
    slider.value = String(k);
    slider.setAttribute('aria-valuetext', `step ${k} of ${lastStep}`);
    $('step-number').textContent = `${k} of ${lastStep}`;
    showPrediction(k);
    if (holdAddress) {
      return;
    }
    const fragment = `${predicting ? 'predict&' : ''}${typed ? `values=${trace.input.join(',')}&` : ''}step=${k}`;
    try {
      history.replaceState(null, '', `#${fragment}`);
    } catch (error) {
      location.hash = fragment;
    }
  }

  // go shows step k (kept within the steps there are) and says so in the live region.
  function go(k) {
    const target = Math.max(0, Math.min(lastStep, k));
    if (target === step) {
      return;
    }
    if (predicting) {
      skipUpTo(target);
    }
    show(target);
    if (timer === null) {
      announce(spoken(target));
    } else if (target === lastStep) {
      announce(sortedText);
    } else if (target > 0 && boundaries.includes(target)) {
      announce(passEndText(target));
    }
  }

  function setPlaying(playing) {
    $('play-word').textContent = playing ? 'Pause' : 'Play';
    $('play-glyph').textContent = playing ? '❚❚ ' : '▶ ';
  }

  function stop() {
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
      setPlaying(false);
      announce(step === lastStep ? `${sortedText} Stopped at step ${step} of ${lastStep}.`
        : `Paused at step ${step} of ${lastStep}: ${stepText(step)}.`);
    }
  }

  function play() {
    if (step >= lastStep) {
      go(0);
    }
    setPlaying(true);
    timer = setInterval(() => {
      if (step >= lastStep) {
        stop();
      } else {
        go(step + 1);
      }
    }, 1000 / speeds[speed]);
  }

  function setSpeed(index) {
    speed = Math.max(0, Math.min(speeds.length - 1, index));
    $('speed').textContent = `${speeds[speed]} ${speeds[speed] === 1 ? 'step' : 'steps'}/s`;
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
      play();
    }
  }

  // Predict: the page asks before it shows, and grades each answer by the record alone.
  // The questions, in the order a walk meets them: "passes" before the first comparison;
  // "exchanges p" before the first comparison of pass p, from the second pass on (p counts
  // from 0); "compare k" before comparison k. Each is answered (right or wrong, once) or
  // skipped by a step past it, and then not asked again until Home.
  let predicting = false;
  let pending = null;
  let answers = new Map();
  const kinds = { passes: 'passes', exchanges: 'exchanges', compare: 'comparisons' };

  function questionsBefore(k) {
    const list = [];
    if (k === 1) {
      list.push('passes');
    }
    const p = steps[k].pass;
    if (p > 0 && steps[k].index === 0) {
      list.push(`exchanges ${p}`);
    }
    list.push(`compare ${k}`);
    return list;
  }

  function skipUpTo(target) {
    for (let k = step + 1; k <= target; k += 1) {
      for (const question of questionsBefore(k)) {
        if (!answers.has(question)) {
          answers.set(question, { skipped: true });
        }
      }
    }
    if (target === 0 && lastStep === 0 && !answers.has('passes')) {
      answers.set('passes', { skipped: true });
    }
    pending = null;
  }

  // The values one pass carried, and how far: each run of exchanges carries one value.
  function carried(p) {
    const moves = [];
    passes[p].comparisons.forEach((c) => {
      const last = moves[moves.length - 1];
      if (c[4] && last && last.to === c[0]) {
        last.to = c[1];
      } else if (c[4]) {
        moves.push({ value: c[2], from: c[0], to: c[1] });
      }
    });
    return moves.length === 0 ? 'it carries nothing: every pair is in order, so the sort ends after it'
      : `it carries ${moves.map((m) => `${m.value} from [${m.from}] to [${m.to}]`).join(' and ')}`;
  }

  function questionText(question) {
    const [kind, number] = question.split(' ');
    if (kind === 'passes') {
      return 'How many passes will the sort make? Type a number, then Enter.';
    }
    if (kind === 'exchanges') {
      return `How many exchanges will pass ${Number(number) + 1} make? Type a number, then Enter.`;
    }
    const c = comparisonAt(Number(number));
    return `[${c[0]}] ${c[2]} and [${c[1]}] ${c[3]} are compared next: exchanged or kept? X or K.`;
  }

  // The right answer and why, from the record.
  function truth(question) {
    const [kind, number] = question.split(' ');
    if (kind === 'passes') {
      const most = trace.predicted.mostGreaterBefore;
      const at = trace.predicted.mostGreaterBeforeAt;
      const which = at === null ? 'there is no value'
        : `${trace.input[at]} at [${at}] has ${most} greater ${most === 1 ? 'value' : 'values'} before it, and each pass moves it one place left`;
      return { answer: totals.passes, why: `${totals.passes} passes: 1 + ${most}, the most greater values before any one value; ${which}.` };
    }
    if (kind === 'exchanges') {
      const p = Number(number);
      const made = passes[p].exchanges;
      return { answer: made, why: `pass ${p + 1} makes ${made} ${made === 1 ? 'exchange' : 'exchanges'}: ${carried(p)}.` };
    }
    const c = comparisonAt(Number(number));
    const why = c[2] > c[3] ? `${c[2]} > ${c[3]}: a pair whose left value is greater is exchanged.`
      : c[2] === c[3] ? `${c[2]} = ${c[3]}: equal values are kept, which keeps the sort stable.`
        : `${c[2]} < ${c[3]}: a pair in order is kept.`;
    return { answer: c[4] ? 'x' : 'k', why };
  }

  function verdictText(question, right = answers.get(question)?.right) {
    const given = answers.get(question);
    if (!given || given.skipped) {
      return null;
    }
    return { right, text: `${right ? 'Right' : 'Wrong'}: ${truth(question).why}` };
  }
  // The answer just given, shown while the page stays at its step.
  let verdictAt = null;

  function scoreText() {
    const all = [...answers.entries()];
    const answered = all.filter(([, a]) => !a.skipped);
    const right = answered.filter(([, a]) => a.right).length;
    const byKind = Object.entries(kinds).map(([kind, name]) => {
      const these = answered.filter(([q]) => q.startsWith(kind));
      return `${name} ${these.filter(([, a]) => a.right).length} of ${these.length}`;
    });
    const skipped = all.length - answered.length;
    return `Score: right ${right} of ${answered.length} (${byKind.join(', ')})` +
      `${skipped > 0 ? `; ${skipped} skipped` : ''}.`;
  }

  // What Predict shows at step k: the question waiting, or the verdict of the step's own
  // question, and the score.
  function showPrediction(k) {
    $('predict').hidden = !predicting;
    document.body.classList.toggle('predicting', predicting);
    if (!predicting) {
      return;
    }
    const kind = pending === null ? null : pending.split(' ')[0];
    $('question').textContent = pending === null ? '' : questionText(pending);
    $('answer-form').hidden = kind !== 'passes' && kind !== 'exchanges';
    $('answer-pair').hidden = kind !== 'compare';
    let shown = null;
    if (verdictAt !== null && verdictAt.step === k && (pending === null || pending === verdictAt.question)) {
      shown = verdictText(verdictAt.question, verdictAt.right);
    } else if (pending === null) {
      shown = verdictText(k === 0 ? 'passes' : `compare ${k}`);
    }
    $('verdict').textContent = shown ? shown.text : '';
    $('verdict').className = `verdict${shown ? (shown.right ? ' right' : ' wrong') : ''}`;
    $('score').textContent = scoreText();
    const asked = kind === 'compare' ? comparisonAt(Number(pending.split(' ')[1])) : null;
    barElements.forEach((shownBar, i) => {
      shownBar.bar.classList.toggle('asked', asked !== null && (i === asked[0] || i === asked[1]));
    });
  }

  // The right arrow in Predict: the next question before the next step, if one waits.
  function predictNext() {
    if (pending !== null && answers.has(pending)) {
      pending = null;  // answered wrong, and not tried again: on to the next question
    } else if (pending !== null) {
      go(step + 1);
      return;
    }
    if (step >= lastStep) {
      return;
    }
    const question = questionsBefore(step + 1).find((q) => !answers.has(q));
    if (question === undefined) {
      go(step + 1);
      return;
    }
    pending = question;
    show(step);
    announce(questionText(question));
    if (question.split(' ')[0] !== 'compare') {
      $('answer-number').value = '';
      $('answer-number').focus();
    }
  }

  // An answer to the question waiting: graded once, by the record; a wrong number may be
  // tried again, unscored, and a comparison answered shows its step.
  function answer(given) {
    if (pending === null) {
      return;
    }
    const question = pending;
    const right = given === truth(question).answer;
    if (!answers.has(question)) {
      answers.set(question, { right });
    }
    const kind = question.split(' ')[0];
    if (kind === 'compare') {
      pending = null;
      go(Number(question.split(' ')[1]));
    } else if (right) {
      pending = null;
    }
    verdictAt = { step, question, right };
    show(step);
    const verdict = `${right ? 'Right' : 'Wrong'}: ${truth(question).why}`;
    announce(`${verdict}${kind !== 'compare' && !right ? ' Try again, or the right arrow to step on.' : ''} ${scoreText()}`);
  }

  function setPredicting(on) {
    predicting = on;
    pending = null;
    $('predict-mode').setAttribute('aria-pressed', String(on));
    show(step);
    if (on && step === 0) {
      predictNext();
    } else {
      announce(on ? `Predict is on. ${scoreText()}` : 'Predict is off.');
    }
  }

  function freshQuestions() {
    answers = new Map();
    pending = null;
    verdictAt = null;
  }

  $('predict-mode').addEventListener('click', () => setPredicting(!predicting));
  $('answer-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const value = $('answer-number').value.trim();
    if (/^\d+$/.test(value)) {
      answer(Number(value));
    }
  });
  $('answer-number').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      $('answer-number').blur();
    }
  });
  $('answer-exchanged').addEventListener('click', () => answer('x'));
  $('answer-kept').addEventListener('click', () => answer('k'));

  const actions = {
    first: () => {
      freshQuestions();
      go(0);
      showPrediction(0);
    },
    last: () => go(lastStep),
    previous: () => go(step - 1),
    next: () => (predicting ? predictNext() : go(step + 1)),
    'previous-pass': () => go([...boundaries].reverse().find((b) => b < step) ?? 0),
    'next-pass': () => go(boundaries.find((b) => b > step) ?? lastStep),
  };
  const keys = {
    Home: 'first', End: 'last', ArrowLeft: 'previous', ArrowRight: 'next',
    PageUp: 'previous-pass', PageDown: 'next-pass',
  };

  for (const [id, action] of Object.entries(actions)) {
    $(id).addEventListener('click', () => {
      stop();
      action();
    });
  }
  $('play').addEventListener('click', () => (timer === null ? play() : stop()));
  $('slower').addEventListener('click', () => setSpeed(speed - 1));
  $('faster').addEventListener('click', () => setSpeed(speed + 1));
  slider.addEventListener('input', () => {
    stop();
    go(Number(slider.value));
  });

  // The keys work wherever the focus is, the slider too (they move it as its own keys
  // would); only on a button do Space and Enter press that button, as everywhere.
  document.addEventListener('keydown', (event) => {
    const typing = event.target.tagName === 'INPUT' && event.target.type !== 'range';
    if (event.altKey || event.ctrlKey || event.metaKey || typing) {
      return;
    }
    const onButton = event.target.tagName === 'BUTTON';
    if (event.key === ' ' && !onButton) {
      event.preventDefault();
      $('play').click();
    } else if (event.key === 'p' || event.key === 'P') {
      event.preventDefault();
      stop();
      setPredicting(!predicting);
    } else if (predicting && pending !== null && pending.startsWith('compare') && 'xXkK'.includes(event.key)) {
      event.preventDefault();
      answer(event.key.toLowerCase());
    } else if (event.key === '+' || event.key === '=') {
      event.preventDefault();
      setSpeed(speed + 1);
    } else if (event.key === '-') {
      event.preventDefault();
      setSpeed(speed - 1);
    } else if (keys[event.key]) {
      event.preventDefault();
      stop();
      actions[keys[event.key]]();
    }
  });

  // The address: #step=N, or #values=5,1,4,2,8&step=N for values sorted on the page.
  function address() {
    const match = /^#(predict&)?(?:values=([^&]*)&)?step=(\d+)$/.exec(location.hash);
    if (match === null) {
      return { predict: false, values: null, step: 0 };
    }
    return {
      predict: match[1] !== undefined,
      values: match[2] === undefined ? null : decodeURIComponent(match[2]),
      step: Number(match[3]),
    };
  }

  // Whether the values shown were given on the page (typed, or in the address), rather
  // than those the page was made with.
  let typed = false;
  // Values in the address wait there for the module, which sorts them once it is ready.
  const opened = address();
  let holdAddress = opened.values !== null;
  const embedded = JSON.parse($('trace').textContent);

  function load(record, given, k) {
    stop();
    freshQuestions();
    typed = given;
    layOut(record);
    buildChart();
    slider.max = String(lastStep);
    step = -1;
    show(Math.max(0, Math.min(k, lastStep)));
    fitToWidth();
    $('values-input').value = trace.input.join(' ');
    // New values in Predict begin with their first question.
    if (predicting && step === 0) {
      predictNext();
    }
  }

  // The page's own sort, where the page has it: the program's C++ built to WebAssembly.
  // It takes the values as text and gives the trace as bubble_trace --json writes it, or
  // the reader's message. Typed text goes to it alone, and back to the page as text only.
  let sortInModule = null;
  async function startModule() {
    const text = $('module').textContent.trim();
    if (text === '') {
      return false;
    }
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const { instance } = await WebAssembly.instantiate(bytes, {});
    const exports = instance.exports;
    exports._initialize();
    sortInModule = (values) => {
      const input = new TextEncoder().encode(values);
      const at = exports.traceInput(input.length);
      new Uint8Array(exports.memory.buffer, at, input.length).set(input);
      const status = exports.traceValues();
      const output = new TextDecoder().decode(
        new Uint8Array(exports.memory.buffer, exports.traceOutput(), exports.traceOutputLength()));
      return status === 0 ? { record: JSON.parse(output) } : { message: output };
    };
    return true;
  }

  // Sorts the text with the module and shows its sort from step k; a bad value leaves the
  // page as it was and says why, beside the field and in the live region.
  function sortValues(text, k) {
    const result = sortInModule(text);
    const field = $('values-input');
    if (result.message !== undefined) {
      $('values-error').textContent = result.message;
      field.setAttribute('aria-invalid', 'true');
      announce(`The values were not sorted: ${result.message}`);
      return false;
    }
    $('values-error').textContent = '';
    field.removeAttribute('aria-invalid');
    load(result.record, true, k);
    announce(`${count} values, ${totals.passes} passes, ${totals.comparisons} comparisons: ${stepText(step)}.`);
    return true;
  }

  // The inputs a teacher reaches for, made here without sorting anything: their order is
  // known from how they are made.
  const presets = {
    'preset-random': (n) => Array.from({ length: n }, () => 1 + Math.floor(Math.random() * 99)),
    'preset-sorted': (n) => Array.from({ length: n }, (_, i) => i + 1),
    'preset-reversed': (n) => Array.from({ length: n }, (_, i) => n - i),
    'preset-few': (n) => Array.from({ length: n }, () => 1 + Math.floor(Math.random() * 3)),
    'preset-smallest-last': (n) => Array.from({ length: n }, (_, i) => (i + 1 < n ? i + 2 : 1)),
  };
  function presetCount() {
    const n = Math.floor(Number($('random-count').value));
    return Number.isFinite(n) ? Math.max(0, Math.min(200, n)) : 20;
  }

  function takeAddress() {
    const { predict: asked, values, step: k } = address();
    if (asked !== predicting) {
      setPredicting(asked);
    }
    if (values !== null && sortInModule !== null && (!typed || values !== trace.input.join(','))) {
      sortValues(values, k);
    } else {
      go(k);
    }
  }

  window.addEventListener('hashchange', takeAddress);
  new ResizeObserver(() => {
    fitToWidth();
    keepInView(codeLines.flatMap((line, i) => (line.classList.contains('current') ? [i] : [])));
  }).observe(chart);
  setSpeed(1);
  predicting = opened.predict;
  $('predict-mode').setAttribute('aria-pressed', String(predicting));
  load(embedded, false, opened.step);
  startModule().then((ready) => {
    holdAddress = false;
    if (!ready) {
      $('no-field').hidden = false;
      document.body.dataset.ready = 'true';
      return;
    }
    $('values-form').hidden = false;
    $('values-form').addEventListener('submit', (event) => {
      event.preventDefault();
      sortValues($('values-input').value, 0);
    });
    for (const [id, make] of Object.entries(presets)) {
      $(id).addEventListener('click', () => {
        $('values-input').value = make(presetCount()).join(' ');
        sortValues($('values-input').value, 0);
      });
    }
    if (opened.values === null || !sortValues(opened.values, opened.step)) {
      show(step);
    }
    // Once, so that the browser has compiled the module's code fully before the first Enter.
    sortInModule(trace.input.join(' '));
    document.body.dataset.ready = 'true';
  }, (error) => {
    console.error(`the page's sort did not start: ${error.message}`);
  });
}());
