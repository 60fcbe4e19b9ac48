// The sort's code, a line a span, with the lines that the step runs lit: the start of the
// sort at step 0, the comparison and the keeping of the larger value at a kept step, the
// comparison and the exchange's lines at an exchanged one.
export function makeCodePane($) {
  const pre = $('code');
  const code = pre.firstElementChild;
  const lines = code.textContent.split('\n').map((text) => {
    const line = document.createElement('span');
    line.className = 'line';
    line.textContent = text;
    return line;
  });
  code.replaceChildren(...lines);
  const lineOf = (fragment) => lines.findIndex((line) => line.textContent.includes(fragment));
  const startLines = [lineOf('bound = count > 0')];
  const compareLine = lineOf('if (less(next, larger))');
  const keptLines = [compareLine, lineOf('larger = next;')];
  const exchangeLines = [compareLine, lineOf('first[i] = next;'), lineOf('first[i + 1] = larger;')];
  let lit = [];
  // Where each line lies in the pane, measured when the pane's size changes and not at each
  // step, so that a step asks the browser for no layout of its own; and where the pane is
  // scrolled, as its scroll events tell.
  let layout = null;
  let scrolled = 0;
  pre.addEventListener('scroll', () => { scrolled = pre.scrollTop; }, { passive: true });

  function measure() {
    layout = {
      scrolls: pre.scrollHeight > pre.clientHeight,
      height: pre.clientHeight,
      tops: lines.map((line) => line.offsetTop),
      bottoms: lines.map((line) => line.offsetTop + line.offsetHeight),
    };
    scrolled = pre.scrollTop;
  }

  // Where the code scrolls on its own (beside the bars, on a wide screen), it keeps the lit
  // lines in view.
  function keepLitInView() {
    if (layout === null || !layout.scrolls || lit.length === 0) {
      return;
    }
    const top = layout.tops[lit[0]];
    const bottom = layout.bottoms[lit[lit.length - 1]];
    if (top < scrolled || bottom > scrolled + layout.height) {
      scrolled = Math.max(0, (top + bottom - layout.height) / 2);
      pre.scrollTop = scrolled;
    }
  }

  // Each time the pane is laid out at a new size: measured anew, the lit lines in view.
  new ResizeObserver(() => {
    measure();
    keepLitInView();
  }).observe(pre);

  // light lights the lines of frame's step and keeps them in view.
  function light(frame) {
    lit = frame.compared === null ? startLines : frame.compared.exchanged ? exchangeLines : keptLines;
    lines.forEach((line, i) => line.classList.toggle('current', lit.includes(i)));
    keepLitInView();
  }

  return { light };
}
