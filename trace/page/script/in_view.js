// Keeping what a step changes in view: the window scrolls, when it must, so that the step's
// words, the chart, the rows of numbers under it and the strip of lit code lines are wholly
// in the part of the window that the sticky controls leave, at each step and when the
// window changes size; and the browser is told of that part (scroll-padding), so that a
// focused control or field is never scrolled under the controls either.

// makeViewKeeper watches targets (in the order to bring them into view: the last wins when
// not all fit) under controls, and under band where it sticks to the top of the window (the
// step's words and chart, comparing the forms: the targets in it are in view with it), and
// gives keepInView(). It looks in the next animation frame, whose layout the browser makes
// anyway, so that a step (or several in one frame) costs no layout of its own. From load,
// and from each new width, until the reader acts, giver (the chart) gives of its height,
// down to a third, what the targets lack of the room with the page at its top, so that it
// opens on the whole step without a scroll of its own.
export function makeViewKeeper(controls, targets, band, giver) {
  let waiting = false;
  let giving = true;
  // What to bring into view last, over the targets, until the reader presses a key or
  // points: a message that the page says first.
  let lead = null;
  const readerActs = () => {
    lead = null;
    giving = false;
  };
  document.addEventListener('keydown', readerActs, true);
  document.addEventListener('pointerdown', readerActs, true);

  const sticks = (element) => getComputedStyle(element).position === 'sticky';
  const covered = () => (sticks(controls) ? controls.offsetHeight : 0);
  // The room the band takes at the top of the window, once it sticks there.
  const coveredAbove = () => (sticks(band) ? band.offsetHeight : 0);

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
    const kept = inPage ? [...targets, focused.closest('.predict') ?? focused] : [...targets];
    if (lead !== null) {
      kept.push(lead);
    }
    tellBrowser(); // the band sticks only while the forms are compared
    const above = coveredAbove();
    if (giving && above === 0) {
      giver.style.height = '';
      // What the lowest target lacks of the room, the page at its top (a hidden one's is 0).
      const lack =
        Math.max(...kept.map((target) => target.getBoundingClientRect().bottom)) +
        scrollY -
        roomBottom();
      const height = giver.offsetHeight;
      if (lack > 0) {
        giver.style.height = `${Math.max(height / 3, height - Math.ceil(lack) - 1)}px`;
      }
    }
    for (const target of kept) {
      if (target.getClientRects().length === 0 || (above > 0 && band.contains(target))) {
        continue;
      }
      const bottom = roomBottom();
      const box = target.getBoundingClientRect();
      const top = box.top - above - parseFloat(getComputedStyle(target).scrollMarginTop || '0');
      // Whole pixels, rounded away from the edge: a browser may scroll by whole pixels only.
      // A target taller than the room keeps its top in view.
      if (box.bottom > bottom) {
        window.scrollBy(0, Math.min(Math.ceil(box.bottom - bottom), Math.floor(top)));
      } else if (top < 0) {
        window.scrollBy(0, Math.floor(top));
      }
    }
  }

  // keepInView brings the targets into view in the next frame; given also, it brings that
  // in last (so that it wins) until the reader acts.
  function keepInView(also = null) {
    lead = also ?? lead;
    if (!waiting) {
      waiting = true;
      requestAnimationFrame(bringIntoView);
    }
  }

  // The browser is told what the controls and the band cover, so that Tab, find in page
  // and a link to a part never leave what they show under them.
  function tellBrowser() {
    const { style } = document.documentElement;
    const [bottom, top] = [`${covered()}px`, `${coveredAbove()}px`];
    if (style.scrollPaddingBottom !== bottom || style.scrollPaddingTop !== top) {
      style.scrollPaddingBottom = bottom;
      style.scrollPaddingTop = top;
    }
  }
  const watched = new ResizeObserver(tellBrowser);
  watched.observe(controls);
  watched.observe(band);
  // A window of a new width (a tablet turned, a laptop put on a projector, a zoom) keeps
  // the scroll of the old one, which may now stand anywhere in the page: the step is
  // brought back. A new height alone, as a phone's toolbar folding away as its reader
  // scrolls, leaves the page where the reader has it.
  // The width is first read in the first frame, whose layout the browser makes anyway:
  // read as the script runs, it would lay out the page once more before its first paint.
  let width = null;
  requestAnimationFrame(() => {
    width = width ?? window.innerWidth;
  });
  window.addEventListener('resize', () => {
    tellBrowser();
    if (window.innerWidth !== (width ?? window.innerWidth)) {
      width = window.innerWidth;
      giving = true;
      keepInView();
    }
  });
  return { keepInView };
}
