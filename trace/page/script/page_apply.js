import { moveFocus } from './page_focus.js';

// The page drawn after each transition: the state by the views, and what the transition's
// outcome asks beyond that (page_state.js's outcome), in the order the page needs it.

// makeApply gives apply(out), which draws state after a transition and does what its
// outcome out asks beyond that (null: nothing was done): it draws the step anew or Play's
// stop, fits a new record's chart, writes the values' field, the address (address, an
// address_writer.js writer) and the live region, moves the focus, brings the link's problem
// or the values' error into view, and keeps Play's clock (keepPlaying, play_clock.js's) to
// the state; note(out) is told of each outcome first (a lesson's, lesson_view.js's). The
// chart is fitted once laid out, and again at each new width.
export function makeApply($, { page, yourselfView, state, address, keepPlaying, note }) {
  let laidOut = false; // whether the chart has been laid out, and so can be fitted
  new ResizeObserver(() => {
    laidOut = true;
    page.chart.fit();
  }).observe(page.chart.element);
  return function apply(out) {
    if (out === null) {
      return;
    }
    note(out);
    page.drawPage(state);
    yourselfView.draw(state);
    if (out.draw) {
      page.drawStep(state);
    } else if (out.stopped) {
      page.drawStopped(state);
    }
    if (out.loaded && laidOut) {
      page.chart.fit();
    }
    if (out.field !== null) {
      $('values-input').value = out.field;
    }
    address.after(out);
    if (out.said !== null) {
      $('announce').textContent = out.said;
    }
    moveFocus($, out.focus);
    if (out.lead) {
      page.keepInView($(state.linkProblem === '' ? 'values-error' : 'link-problem'));
    }
    keepPlaying(state);
  };
}
