'use strict';

// Replays, step by step, the sort that bubble_trace recorded in the page's JSON. Step 0 is
// the input, before any comparison; step k is the array just after comparison k. Nothing
// is sorted here: every exchange shown is one the program's own sort made.
(function () {
  const trace = JSON.parse(document.getElementById('trace').textContent);
  const count = trace.count;
  const passes = trace.passes;
  const totals = trace.totals;
  const $ = (id) => document.getElementById(id);

  // Each step after 0 is one comparison: which pass, and which comparison within it.
  const steps = [null];
  passes.forEach((pass, p) => pass.comparisons.forEach((c, j) => steps.push({ pass: p, index: j })));
  const lastStep = steps.length - 1;

  // The exchanges made up to each step.
  const exchangesUpTo = new Int32Array(lastStep + 1);
  for (let k = 1; k <= lastStep; k += 1) {
    exchangesUpTo[k] = exchangesUpTo[k - 1] + (comparisonAt(k)[4] ? 1 : 0);
  }

  // The steps that end a pass, after step 0: where the pass keys stop.
  const boundaries = [0];
  for (let k = 1; k <= lastStep; k += 1) {
    if (k === lastStep || steps[k + 1].pass !== steps[k].pass) {
      boundaries.push(k);
    }
  }

  function comparisonAt(k) {
    return passes[steps[k].pass].comparisons[steps[k].index];
  }

  // An exchange of the pair (i, i + 1), of a greater value before a smaller one, moves the
  // smaller value one place left, past one greater value; the greater value keeps its count.
  function exchange(values, greater, i) {
    [values[i], values[i + 1]] = [values[i + 1], values[i]];
    [greater[i], greater[i + 1]] = [greater[i + 1] - 1, greater[i]];
  }

  // The array and its greater-before counts at the start of each pass, from replaying the
  // record's exchanges; each pass must leave the array that the record says it left.
  const starts = [];
  {
    const values = trace.input.slice();
    const greater = trace.predicted.greaterBefore.slice();
    passes.forEach((pass, p) => {
      starts.push({ values: values.slice(), greater: greater.slice() });
      pass.comparisons.forEach((c) => {
        if (values[c[0]] !== c[2] || values[c[1]] !== c[3]) {
          console.error(`pass ${p + 1}: the record compares ${c[2]} and ${c[3]} where the array holds others`);
        }
        if (c[4]) {
          exchange(values, greater, c[0]);
        }
      });
      if (values.some((value, i) => value !== pass.after[i])) {
        console.error(`pass ${p + 1}: the replay does not end as the record does`);
      }
    });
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

  // The bars, built once.
  const bars = $('bars');
  const barElements = [];
  const valueElements = [];
  const greaterElements = [];
  const low = Math.min(0, ...trace.input);
  const high = Math.max(0, ...trace.input);
  const span = high - low || 1;
  const zeroFromBottom = ((0 - low) / span) * 100;
  bars.parentElement.classList.toggle('many', count > 40);
  const zero = document.createElement('div');
  zero.className = 'zero';
  zero.style.bottom = `${zeroFromBottom}%`;
  bars.append(zero);
  for (let i = 0; i < count; i += 1) {
    const bar = document.createElement('div');
    bar.className = 'bar';
    const fill = document.createElement('div');
    fill.className = 'fill';
    bar.append(fill);
    bars.append(bar);
    barElements.push({ bar, fill, value: null, greater: null, marks: '', title: '' });
    for (const [row, cells] of [['values', valueElements], ['greater', greaterElements]]) {
      const cell = document.createElement('span');
      $(row).append(cell);
      cells.push(cell);
    }
  }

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

  const slider = $('step');
  slider.max = String(lastStep);
  let step = -1;
  let timer = null;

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
        const height = (Math.abs(v) / span) * 100;
        shown.fill.style.height = `${height}%`;
        shown.fill.style.bottom = `${v >= 0 ? zeroFromBottom : zeroFromBottom - height}%`;
        valueElements[i].textContent = String(v);
        shown.value = v;
      }
      if (shown.greater !== greater[i]) {
        greaterElements[i].textContent = String(greater[i]);
        shown.greater = greater[i];
      }
      const compared = c !== null && (i === c[0] || i === c[1]);
      const marks = `bar${compared ? ' compared' : ''}${compared && c[4] ? ' exchanged' : ''}` +
        `${i >= settled ? ' settled' : ''}${i === bound && k < lastStep ? ' bound' : ''}`;
      const title = `[${i}] ${v}: ${greater[i]} greater before it${i >= settled ? ', settled' : ''}`;
      if (shown.marks !== marks || shown.title !== title) {
        shown.bar.className = marks;
        shown.bar.title = title;
        shown.marks = marks;
        shown.title = title;
      }
    }
    bars.setAttribute('aria-label', `the array: ${values.join(' ') || 'no values'}`);

    $('pass').textContent = k === 0 ? `before pass 1 of ${totals.passes}` : `pass ${passIndex + 1} of ${totals.passes}`;
    $('bound').textContent = k === 0 || k === lastStep ? ''
      : bound === 1 ? '(bound 1: it compares the pair [0] and [1])'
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
    done.textContent = `Sorted: ${totals.passes} passes, ${totals.comparisons} comparisons, ${totals.exchanges} exchanges.`;

    const current = k === 0 ? startLines : c[4] ? exchangeLines : compareLines;
    codeLines.forEach((line, i) => line.classList.toggle('current', current.includes(i)));
    slider.value = String(k);
    $('step-number').textContent = `${k} of ${lastStep}`;
    try {
      history.replaceState(null, '', `#step=${k}`);
    } catch (error) {
      location.hash = `step=${k}`;
    }
  }

  function go(k) {
    const target = Math.max(0, Math.min(lastStep, k));
    if (target !== step) {
      show(target);
    }
  }

  function stop() {
    if (timer !== null) {
      clearInterval(timer);
      timer = null;
    }
    $('play').textContent = '▶ Play';
    $('play').setAttribute('aria-pressed', 'false');
  }

  function play() {
    if (step >= lastStep) {
      go(0);
    }
    $('play').textContent = '⏸ Pause';
    $('play').setAttribute('aria-pressed', 'true');
    timer = setInterval(() => {
      if (step >= lastStep) {
        stop();
      } else {
        go(step + 1);
      }
    }, 1000 / Number($('speed').value));
  }

  const actions = {
    first: () => go(0),
    last: () => go(lastStep),
    previous: () => go(step - 1),
    next: () => go(step + 1),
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
  $('speed').addEventListener('change', () => {
    if (timer !== null) {
      stop();
      play();
    }
  });
  slider.addEventListener('input', () => {
    stop();
    go(Number(slider.value));
  });

  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.target.tagName === 'SELECT') {
      return;
    }
    const onButton = event.target.tagName === 'BUTTON';
    if (event.key === ' ' && !onButton) {
      event.preventDefault();
      $('play').click();
    } else if (keys[event.key]) {
      event.preventDefault();
      stop();
      actions[keys[event.key]]();
    }
  });

  function stepFromAddress() {
    const match = /^#step=(\d+)$/.exec(location.hash);
    return match ? Number(match[1]) : 0;
  }
  window.addEventListener('hashchange', () => go(stepFromAddress()));
  show(Math.min(stepFromAddress(), lastStep));
}());
