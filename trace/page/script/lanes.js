import { endedWords, laneAt, laneValues, laneWords, makeLane, savedWords } from './forms.js';
import { countWords } from './words.js';

// The four forms' lanes, drawn apart from their stepping (forms.js): a small chart of each
// form's array, its line, what a refinement saves of the comparison it makes at the step,
// and once it has ended, what the others need; and, for a screen reader, one short table
// of the four at the step. Each step moves the bars of the one pair each lane compared.
export function makeLanesView($) {
  let record = null;
  let lanes = [];
  let shown = [];  // each lane's elements, its array and the step it shows
  let built = false;  // the lanes are laid out when first shown, not with every record

  // A bar's height in its lane, over the span from the lower of 0 and the least value: a
  // sliver at its foot, the whole lane at its top.
  const heightOf = (value, low, span) => `${8 + (92 * (value - low)) / span}%`;

  function bar(value, low, span) {
    const element = document.createElement('span');
    element.className = 'lane-bar';
    element.style.height = heightOf(value, low, span);
    return element;
  }

  // build takes the record whose forms the lanes show.
  function build(next) {
    record = next;
    built = false;
  }

  // layOut makes the lanes of the record's forms, at step 0.
  function layOut() {
    built = true;
    lanes = record.forms.map((form) => makeLane(record, form));
    const low = Math.min(0, ...record.input);
    const span = Math.max(1, Math.max(0, ...record.input) - low);
    $('lanes').replaceChildren();
    shown = lanes.map((lane) => {
      const element = document.createElement('div');
      element.className = `lane lane-${lane.form.form}`;
      const title = document.createElement('h3');
      title.textContent = lane.label;
      const chart = document.createElement('div');
      chart.className = 'lane-chart';
      const bars = record.input.map((value) => bar(value, low, span));
      chart.append(...bars);
      const line = document.createElement('p');
      const saved = document.createElement('p');
      saved.className = 'lane-saved';
      const ended = document.createElement('p');
      ended.className = 'lane-ended';
      element.append(title, chart, line, saved, ended);
      $('lanes').append(element);
      return { element, bars, line, saved, ended, values: record.input.slice(), drawn: record.input.slice(), step: 0, marked: [], low, span };
    });
    $('forms-table').tBodies[0].replaceChildren(...lanes.map(() => {
      const row = document.createElement('tr');
      row.append(document.createElement('th'), ...[0, 1, 2, 3].map(() => document.createElement('td')));
      row.firstChild.scope = 'row';
      return row;
    }));
  }

  // draw shows every lane after k comparisons.
  function draw(k) {
    if (!built) {
      layOut();
    }
    lanes.forEach((lane, n) => {
      const view = shown[n];
      view.values = laneValues(lane, view.values, view.step, k);
      view.step = k;
      const at = laneAt(lane, k);
      view.marked.forEach((i) => view.bars[i].classList.remove('compared', 'exchanged', 'saved'));
      view.marked = [];
      const justMade = at.last !== null && k <= lane.form.totals.comparisons;
      for (let i = 0; i < view.bars.length; i += 1) {
        if (view.drawn[i] !== view.values[i]) {
          view.bars[i].style.height = heightOf(view.values[i], view.low, view.span);
          view.drawn[i] = view.values[i];
        }
      }
      if (justMade) {
        const saved = at.last.settled || at.last.afterSorted;
        view.marked = [at.last.position, at.last.position + 1];
        view.marked.forEach((i) => {
          view.bars[i].classList.add('compared');
          view.bars[i].classList.toggle('exchanged', at.last.exchanged);
          view.bars[i].classList.toggle('saved', saved);
        });
      }
      view.line.textContent = laneWords(lane, k);
      view.saved.textContent = savedWords(lane, k);
      view.ended.textContent = endedWords(lanes, lane, k);
      view.element.classList.toggle('ended', at.ended);
      const cells = $('forms-table').tBodies[0].rows[n].cells;
      const { totals } = lane.form;
      cells[0].textContent = lane.label;
      cells[1].textContent = `${at.comparisons} of ${totals.comparisons}`;
      cells[2].textContent = at.pass === 0 ? `before 1 of ${totals.passes}` : `${at.pass} of ${totals.passes}`;
      cells[3].textContent = `${at.exchanges} of ${totals.exchanges}`;
      cells[4].textContent = at.ended ? `ended after ${countWords(totals.comparisons, 'comparison', 'comparisons')}`
        : savedWords(lane, k) || 'compares';
    });
  }

  // steps is the steps of the lockstep: until the last form has ended.
  const steps = () => Math.max(0, ...record.forms.map((form) => form.totals.comparisons));

  // spoken is what the live region says of the four at step k.
  const spoken = (k) => `Step ${k}: ${lanes.map((lane) => laneWords(lane, k)).join('; ')}.`;

  return { build, draw, steps, spoken };
}
