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
  // The last pass compares nothing when the one before it left no pair to compare: it has
  // no step of its own, and the last step says that it ended the sort.
  const lastPassIsEmpty = passes[passes.length - 1].comparisons.length === 0;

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

  function passText(k) {
    if (k === lastStep && lastPassIsEmpty) {
      return `pass ${totals.passes} of ${totals.passes}, which compares nothing, so the sort ends`;
    }
    return k === 0 ? `before pass 1 of ${totals.passes}` : passOf(k);
  }
  function passOf(k) {
    return `pass ${steps[k].pass + 1} of ${totals.passes}`;
  }

  const sortedText = `Sorted: ${totals.passes} passes, ${totals.comparisons} comparisons, ` +
    `${totals.exchanges} exchanges.`;

  // The bars and the two rows of numbers under them, built once. A bar's height is its
  // value's distance from the zero line; a positive value stands on the line, a negative
  // one hangs from it.
  const array = $('array');
  const chart = $('chart');
  const bars = $('bars');
  const barElements = [];
  const valueElements = [];
  const greaterElements = [];
  const low = Math.min(0, ...trace.input);
  const high = Math.max(0, ...trace.input);
  const span = high - low || 1;
  const zeroFromBottom = ((0 - low) / span) * 100;
  $('zero').style.bottom = `${zeroFromBottom}%`;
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

  // Fits the chart to its width: the gaps between bars shrink and go as the bars get
  // narrow, and the numbers under them are shown whole, in smaller type where that is
  // enough, or not at all (the pair compared is then spelled out). Every value is present
  // at every step and the counts under them only fall, so what fits now fits at any step.
  const longest = Math.max(1, ...trace.input.map((v) => String(v).length),
    ...trace.predicted.greaterBefore.map((g) => String(g).length));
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
    const probe = document.createElement('span');
    probe.className = 'probe';
    probe.textContent = '0'.repeat(10);
    rows[0].append(probe);
    const digit = probe.getBoundingClientRect().width / 10 / full;
    probe.remove();
    const size = Math.min(full, Math.floor((cell - 1) / (longest * digit) * 10) / 10);
    if (size < smallest) {
      array.classList.add('spelled');
      return;
    }
    rows.forEach((row) => { row.style.fontSize = `${size}px`; });
    const cut = [...valueElements, ...greaterElements].some((c) => c.scrollWidth > c.clientWidth);
    array.classList.toggle('spelled', cut);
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
  slider.max = String(lastStep);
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
        shown.fill.classList.toggle('negative', v < 0);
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
    done.textContent = sortedText;

    const current = k === 0 ? startLines : c[4] ? exchangeLines : compareLines;
    codeLines.forEach((line, i) => line.classList.toggle('current', current.includes(i)));
    keepInView(current);
    slider.value = String(k);
    slider.setAttribute('aria-valuetext', `step ${k} of ${lastStep}`);
    $('step-number').textContent = `${k} of ${lastStep}`;
    try {
      history.replaceState(null, '', `#step=${k}`);
    } catch (error) {
      location.hash = `step=${k}`;
    }
  }

  // go shows step k (kept within the steps there are) and says so in the live region.
  function go(k) {
    const target = Math.max(0, Math.min(lastStep, k));
    if (target === step) {
      return;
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
  $('slower').addEventListener('click', () => setSpeed(speed - 1));
  $('faster').addEventListener('click', () => setSpeed(speed + 1));
  slider.addEventListener('input', () => {
    stop();
    go(Number(slider.value));
  });

  // The keys work wherever the focus is, the slider too (they move it as its own keys
  // would); only on a button do Space and Enter press that button, as everywhere.
  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) {
      return;
    }
    const onButton = event.target.tagName === 'BUTTON';
    if (event.key === ' ' && !onButton) {
      event.preventDefault();
      $('play').click();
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

  function stepFromAddress() {
    const match = /^#step=(\d+)$/.exec(location.hash);
    return match ? Number(match[1]) : 0;
  }
  window.addEventListener('hashchange', () => go(stepFromAddress()));
  new ResizeObserver(() => {
    fitToWidth();
    keepInView(codeLines.flatMap((line, i) => (line.classList.contains('current') ? [i] : [])));
  }).observe(chart);
  setSpeed(1);
  show(Math.min(stepFromAddress(), lastStep));
  fitToWidth();
}());
