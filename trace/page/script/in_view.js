// Keeping what a step changes in view: the window scrolls, when it must, so that the step's
// words, the chart, the rows of numbers under it and the strip of lit code lines are wholly
// in the part of the window that the sticky controls leave, at each step and when the
// window changes size; and the browser is told of that part (scroll-padding), so that a
// focused control or field is never scrolled under the controls either.

// makeViewKeeper watches targets (in the order to bring them into view: the last wins when
// not all fit) under controls, and gives keepInView(). It looks in the next animation
// frame, whose layout the browser makes anyway, so that a step (or several in one frame)
// costs no layout of its own.
export function makeViewKeeper(controls, targets) {
  let waiting = false;

  const covered = () => (getComputedStyle(controls).position === 'sticky' ? controls.offsetHeight : 0);

  // The room the controls leave: from the top of the window down to the controls where
  // they stick to its foot (not always innerHeight: a scroll bar may take some of it).
  function roomBottom() {
    const box = controls.getBoundingClientRect();
    const foot = document.documentElement.clientHeight;
    return covered() > 0 && box.top < foot && box.bottom >= foot - 1 ? box.top : foot;
  }

  // bringIntoView scrolls the window by as little as brings each target wholly into the
  // room, in turn.
  function bringIntoView() {
    waiting = false;
    // The focus last, so that it wins: a field or a verdict in the page is never scrolled
    // away for the bars, nor Predict's question away from its answer.
    const focused = document.activeElement;
    const inPage = focused !== null && focused !== document.body && !controls.contains(focused);
    const kept = inPage ? [...targets, focused.closest('.predict') ?? focused] : targets;
    for (const target of kept) {
      if (target.getClientRects().length === 0) {
        continue;
      }
      const bottom = roomBottom();
      const box = target.getBoundingClientRect();
      const top = box.top - parseFloat(getComputedStyle(target).scrollMarginTop || '0');
      // Whole pixels, rounded away from the edge: a browser may scroll by whole pixels only.
      if (box.bottom > bottom) {
        window.scrollBy(0, Math.ceil(Math.min(box.bottom - bottom, top)));
      } else if (top < 0) {
        window.scrollBy(0, Math.floor(top));
      }
    }
  }

  function keepInView() {
    if (!waiting) {
      waiting = true;
      requestAnimationFrame(bringIntoView);
    }
  }

  function tellBrowser() {
    document.documentElement.style.scrollPaddingBottom = `${covered()}px`;
  }
  new ResizeObserver(tellBrowser).observe(controls);
  // A window of a new width (a tablet turned, a laptop put on a projector, a zoom) keeps
  // the scroll of the old one, which may now stand anywhere in the page: the step is
  // brought back. A new height alone, as a phone's toolbar folding away as its reader
  // scrolls, leaves the page where the reader has it.
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    tellBrowser();
    if (window.innerWidth !== width) {
      width = window.innerWidth;
      keepInView();
    }
  });
  return { keepInView };
}
