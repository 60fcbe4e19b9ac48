import {
  barExtent,
  endedWords,
  formLabel,
  laneAt,
  laneValues,
  laneWords,
  makeLane,
  savedWords,
} from './forms.js';
import { laneCellWords, ofWords } from './words.js';

// The four forms' lanes, drawn apart from their stepping (forms.js): a small chart of each
// form's array, its line, what a refinement saves of the comparison it makes at the step,
// and once it has ended, what the others need; and, for a screen reader, one short table
// of the four at the step. Each step moves the bars of the one pair each lane compared.
// It remembers only what it last drew, and of which record, so that a step rewrites only
// what changed.
export function makeLanesView($) {
  let record = null; // the record whose lanes are laid out, when first shown
  let lanes = [];
  let shown = []; // each lane's elements, its array and the step it shows

  // A lane's chart is a picture of a bar a unit wide and a lane 1000 units high, stretched
  // to the lane: its bars are two paths, all of them and the pair compared over them, so
  // that a step rewrites two paths and costs the browser no layout (a bar an element would
  // cost every lane a layout of its bars at every step). Above the bars, 100 units more
  // hold a third path, the mark of a pair exchanged: a band over the two, not its colour
  // alone.
  const high = 1000;
  // The bars leave a gap between them where there are few; many stand side by side.
  const barWidth = () => (record.count <= 60 ? 0.8 : 1);

  // barsPath is the path of the bars at positions of values, on the zero line as the main
  // chart's; with zero, the zero line too.
  function barsPath(values, positions, low, span, zero = false) {
    const width = barWidth();
    const zeroAt = Math.round(high * (1 + low / span));
    return (
      (zero ? `M0 ${zeroAt - 15}h${record.count}v30h${-record.count}z` : '') +
      positions
        .map((i) => {
          const { from, height } = barExtent(values[i], low, span);
          const top = Math.round(high * (1 - from - height));
          return `M${i + (1 - width) / 2} ${top}h${width}V${Math.round(high * (1 - from))}h${-width}z`;
        })
        .join('')
    );
  }

  // laneChart is a lane's picture, cloned from the page's markup (where the parser makes it
  // an SVG picture, with no address of a namespace in the script), a unit wide a bar.
  function laneChart() {
    const chart = $('lane-chart').content.firstElementChild.cloneNode(true);
    chart.setAttribute('viewBox', `0 -100 ${Math.max(1, record.count)} ${high + 100}`);
    return {
      chart,
      bars: chart.querySelector('.lane-bars'),
      pair: chart.querySelector('.lane-compared'),
      mark: chart.querySelector('.lane-mark'),
    };
  }

  // setText writes text into element if it says something else: a text written anew costs
  // the browser a layout of what holds it.
  function setText(element, text) {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  // layOut makes the lanes of the forms of next, at step 0.
  function layOut(next) {
    record = next;
    lanes = record.forms.map((form) => makeLane(record, form));
    const low = Math.min(0, ...record.input);
    const span = Math.max(0, ...record.input) - low || 1;
    const every = record.input.map((_, i) => i);
    $('lanes').replaceChildren();
    shown = lanes.map((lane) => {
      const element = document.createElement('div');
      element.className = `lane lane-${lane.form.form}`;
      const title = document.createElement('h3');
      const { chart, bars, pair, mark } = laneChart();
      bars.setAttribute('d', barsPath(record.input, every, low, span, true));
      const line = document.createElement('p');
      const saved = document.createElement('p');
      saved.className = 'lane-saved';
      const ended = document.createElement('p');
      ended.className = 'lane-ended';
      element.append(title, chart, line, saved, ended);
      $('lanes').append(element);
      return {
        element,
        title,
        bars,
        pair,
        mark,
        line,
        saved,
        ended,
        values: record.input.slice(),
        step: 0,
        marked: '',
        low,
        span,
        every,
      };
    });
    $('forms-table').tBodies[0].replaceChildren(
      ...lanes.map(() => {
        const row = document.createElement('tr');
        row.append(
          document.createElement('th'),
          ...[0, 1, 2, 3].map(() => document.createElement('td')),
        );
        row.firstChild.scope = 'row';
        return row;
      }),
    );
  }

  // drawBars draws view's bars at step k of lane, and marks the pair it compared then: its
  // positions in the pair path's data-pair, and exchanged or saved in its class.
  function drawBars(lane, view, k) {
    // The array changes between two steps only if an exchange is made between them.
    const made = (step) =>
      lane.exchangesUpTo[Math.max(0, Math.min(step, lane.form.totals.comparisons))];
    const moved = made(view.step) !== made(k);
    view.values = laneValues(lane, view.values, view.step, k);
    view.step = k;
    if (moved) {
      view.bars.setAttribute('d', barsPath(view.values, view.every, view.low, view.span, true));
    }
    const at = laneAt(lane, k);
    const justMade = at.last !== null && k <= lane.form.totals.comparisons;
    const pair = justMade ? [at.last.position, at.last.position + 1] : [];
    const marks = justMade
      ? `lane-compared${at.last.exchanged ? ' exchanged' : ''}` +
        `${at.last.settled || at.last.afterSorted ? ' saved' : ''}`
      : 'lane-compared';
    const marked = `${pair.join(',')}|${marks}|${pair.map((i) => view.values[i]).join(',')}`;
    if (marked !== view.marked) {
      view.marked = marked;
      view.pair.setAttribute('d', barsPath(view.values, pair, view.low, view.span));
      view.pair.setAttribute('class', marks);
      view.pair.dataset.pair = pair.join(',');
      view.mark.setAttribute('d', at.last?.exchanged && justMade ? `M${pair[0]} -90h2v70h-2z` : '');
    }
  }

  // draw shows every lane of shownRecord's forms after k comparisons; while playing (seen,
  // but not read) it leaves the table for a screen reader to the step that Play stops at.
  function draw(shownRecord, k, playing = false) {
    if (shownRecord !== record) {
      layOut(shownRecord);
    }
    lanes.forEach((lane, n) => {
      const view = shown[n];
      drawBars(lane, view, k);
      const at = laneAt(lane, k);
      setText(view.title, formLabel(lane.form.form));
      setText(view.line, laneWords(lane, k));
      setText(view.saved, savedWords(lane, k));
      setText(view.ended, endedWords(lanes, lane, k));
      view.element.classList.toggle('ended', at.ended);
      if (playing) {
        return;
      }
      const cells = $('forms-table').tBodies[0].rows[n].cells;
      const { totals } = lane.form;
      setText(cells[0], formLabel(lane.form.form));
      setText(cells[1], ofWords(at.comparisons, totals.comparisons));
      setText(
        cells[2],
        at.pass === 0 ? laneCellWords('before', totals.passes) : ofWords(at.pass, totals.passes),
      );
      setText(cells[3], ofWords(at.exchanges, totals.exchanges));
      setText(
        cells[4],
        at.ended
          ? laneCellWords('ended', totals.comparisons)
          : savedWords(lane, k) || laneCellWords('compares', 0),
      );
    });
  }

  return { draw };
}
