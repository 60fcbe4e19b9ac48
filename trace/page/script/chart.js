import { spokenLanguage } from './catalog.js';
import { barWords, speaking, titleWords } from './words.js';

// The bars and the two rows of numbers under them, drawn apart from the replay: built for
// each record, fitted to the width, and then drawn from a frame, writing only what changed
// (a step moves two values and a few marks). A bar's height is its value's distance from
// the zero line; a positive value stands on the line, a negative one hangs from it.
export function makeChart($) {
  const array = $('array');
  const chart = $('chart');
  const bars = $('bars');
  const shown = []; // each bar's elements and what they show now
  let count = 0;
  let span = 1;
  let zeroFromBottom = 0;
  let longest = 1;
  let namedIn = null; // the language the bars' names were last said in
  let namedWith = true; // whether they last said the greater values before each bar

  // build makes a bar and two number cells for each value of record.
  function build(record) {
    count = record.count;
    const low = Math.min(0, ...record.input);
    const high = Math.max(0, ...record.input);
    span = high - low || 1;
    zeroFromBottom = ((0 - low) / span) * 100;
    $('zero').style.bottom = `${zeroFromBottom}%`;
    shown.length = 0;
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
      const value = document.createElement('span');
      const greater = document.createElement('span');
      $('values').append(value);
      $('greater').append(greater);
      shown.push({
        bar,
        fill,
        name,
        valueCell: value,
        greaterCell: greater,
        value: null,
        greater: null,
        marks: '',
      });
    }
    longest = Math.max(
      1,
      ...record.input.map((v) => String(v).length),
      ...record.predicted.greaterBefore.map((g) => String(g).length),
    );
    const title = titleWords(count);
    $('title').textContent = title;
    document.title = title;
  }

  // fit fits the chart to its width: the gaps between bars shrink and go as the bars get
  // narrow, and the numbers under them are shown whole, in smaller type where that is
  // enough, or not at all (the pair compared is then spelled out). Every value is present
  // at every step and the counts under them only fall, so what fits now fits at any step.
  // It reads all it needs of the layout before it writes anything, so that it costs the
  // browser no layout of its own (it is called once the chart is laid out) but where the
  // numbers are shown, to look at them at their new size.
  function fit() {
    if (count === 0) {
      array.classList.remove('spelled');
      return;
    }
    const width = chart.clientWidth;
    const slot = width / count;
    const gap = slot >= 12 ? 2 : slot >= 5 ? 1 : 0;
    const cell = (width - (count - 1) * gap) / count;
    // The numbers' own type, from a probe of ten digits that no fitting resizes: its size,
    // and the width of a digit for each pixel of it (the type is monospace).
    const probe = $('type-probe');
    const full = parseFloat(getComputedStyle(probe).fontSize);
    const digitWidth = probe.getBoundingClientRect().width / 10 / full;
    const smallest = Math.max(
      10,
      0.6 * parseFloat(getComputedStyle(document.documentElement).fontSize),
    );
    const size = Math.min(full, Math.floor(((cell - 1) / (longest * digitWidth)) * 10) / 10);
    const rows = [$('values'), $('greater')];
    for (const row of [bars, ...rows]) {
      row.style.gap = `${gap}px`;
    }
    array.classList.toggle('thin', slot < 8);
    if (size < smallest) {
      array.classList.add('spelled');
      return;
    }
    rows.forEach((row) => {
      row.style.fontSize = `${size}px`;
    });
    array.classList.remove('spelled');
    // The longest numbers shown, looked at as laid out: whole, or not at all.
    const cells = shown.flatMap((s) => [s.valueCell, s.greaterCell]);
    const most = Math.max(...cells.map((c) => c.textContent.length));
    array.classList.toggle(
      'spelled',
      cells.some((c) => c.textContent.length === most && c.scrollWidth > c.clientWidth),
    );
  }

  // draw shows frame: the bars' heights, numbers, marks and names, and the settled band;
  // the names say the greater values before each bar where withGreater, else the values only.
  function draw(frame, withGreater = true) {
    const c = frame.compared;
    // The names are said again in another language, and in the module's words once it has
    // started.
    const language = [spokenLanguage(), speaking()].join();
    const named = namedIn === language && namedWith === withGreater;
    namedIn = language;
    namedWith = withGreater;
    for (let i = 0; i < count; i += 1) {
      const bar = shown[i];
      const v = frame.values[i];
      let changed = bar.value !== v || bar.greater !== frame.greater[i];
      if (bar.value !== v) {
        bar.fill.style.height = `${(Math.abs(v) / span) * 100}%`;
        bar.fill.style.bottom = v < 0 ? '' : `${zeroFromBottom}%`;
        bar.fill.style.top = v < 0 ? `${100 - zeroFromBottom}%` : '';
        bar.valueCell.textContent = String(v);
        bar.fill.title = `[${i}] ${v}`;
        bar.value = v;
      }
      if (bar.greater !== frame.greater[i]) {
        bar.greaterCell.textContent = String(frame.greater[i]);
        bar.greater = frame.greater[i];
      }
      const compared = c !== null && (i === c.position || i === c.position + 1);
      const marks =
        `bar${compared ? ' compared' : ''}${compared && c.exchanged ? ' exchanged' : ''}` +
        `${i >= frame.settledFrom ? ' settled' : ''}` +
        `${i === frame.bound && frame.step < frame.lastStep ? ' bound' : ''}`;
      if (bar.marks !== marks) {
        bar.bar.className = marks;
        bar.marks = marks;
        changed = true;
      }
      // A bar's name says its value, its marks and its count, so it changes only with them
      // and with the language.
      // A name not yet said (the page's module not yet started) is asked for again.
      if (changed || !named || bar.name.textContent === '') {
        bar.name.textContent = barWords(i, frame, withGreater);
      }
    }
    const band = $('settled-band');
    band.hidden = frame.settledFrom >= count;
    band.style.left = `${(frame.settledFrom / Math.max(count, 1)) * 100}%`;
  }

  // markAsked outlines the pair that Predict asks about, or none for null.
  function markAsked(compared) {
    shown.forEach((bar, i) => {
      bar.bar.classList.toggle(
        'asked',
        compared !== null && (i === compared.position || i === compared.position + 1),
      );
    });
  }

  return { build, fit, draw, markAsked, element: chart };
}
