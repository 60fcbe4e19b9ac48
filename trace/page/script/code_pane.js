import { codeRows } from './code_rows.js';

// The sort's code, a row a span, with the lines that the step runs lit: the start of the
// sort at step 0, the comparison and the keeping of the larger value at a kept step, the
// comparison and the exchange's lines at an exchanged one. Beside the bars (a wide screen)
// the pane scrolls to keep them in view; under them (a narrow one) a strip of the lit lines
// stands with the bars, since the pane is then far below.
export function makeCodePane($) {
  const pre = $('code');
  const code = pre.firstElementChild;
  const strip = $('code-strip');
  const lines = codeRows(code.textContent).map(({ text, comment, hang }) => {
    const line = document.createElement('span');
    line.className = comment ? 'line comment' : 'line';
    line.textContent = text;
    if (comment) {
      line.style.setProperty('--hang', String(hang));
    }
    return line;
  });
  code.replaceChildren(...lines);
  // The lines a step lights, as the sort's source marks them (paneLines, which the build
  // writes before the modules): each mark's lines of code, counted without the comments.
  const codeLines = lines.flatMap((line, i) => (line.classList.contains('comment') ? [] : [i]));
  const marked = (name) => paneLines[name].map((n) => codeLines[n]);
  const startLines = marked('start');
  const [compareLine] = marked('compare');
  const keptLines = [compareLine, ...marked('keep')];
  const exchangeLines = [compareLine, ...marked('exchange')];
  // The lines a step can light stand out (larger, on a projector) whether lit or not, so
  // that lighting them moves no other line; their indent stays the size of the rest, so
  // that they line up with it.
  for (const i of new Set([...startLines, ...keptLines, ...exchangeLines])) {
    const text = lines[i].textContent;
    const indent = /^ */.exec(text)[0];
    const code = document.createElement('span');
    code.className = 'step-code';
    code.textContent = text.slice(indent.length);
    lines[i].replaceChildren(indent, code);
    lines[i].classList.add('step-line');
  }
  let lit = [];
  // Where each line lies in the pane, measured each time the pane is laid out at a new size
  // (its lines move only then), and not at each step, so that a step asks the browser for
  // no layout of its own; and where the pane is scrolled, as its scroll events tell. The
  // pane is watched, not its code: an inline element has no size that a ResizeObserver
  // sees, so it would tell of the first layout alone.
  let layout = null;
  let scrolled = 0;
  pre.addEventListener(
    'scroll',
    () => {
      scrolled = pre.scrollTop;
    },
    { passive: true },
  );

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

  new ResizeObserver(() => {
    layout = {
      scrolls: pre.scrollHeight > pre.clientHeight,
      height: pre.clientHeight,
      tops: lines.map((line) => line.offsetTop),
      bottoms: lines.map((line) => line.offsetTop + line.offsetHeight),
    };
    scrolled = pre.scrollTop;
    keepLitInView();
  }).observe(pre);

  // The strip's text for lines: them, without the indent they share.
  function stripText(numbers) {
    const texts = numbers.map((i) => lines[i].textContent);
    const indent = Math.min(...texts.map((text) => /^ */.exec(text)[0].length));
    return texts.map((text) => text.slice(indent)).join('\n');
  }

  // light lights the lines of frame's step and keeps them in view.
  const light = (frame) =>
    show(
      frame.compared === null ? startLines : frame.compared.exchanged ? exchangeLines : keptLines,
    );

  // lightMove lights the lines of a learner's move, sorting it yourself: an exchange's
  // ('x3') or a keeping's ('k3'); none for another move ('e', 's', 'u') or none at all ('').
  const lightMove = (move) =>
    show(move.startsWith('x') ? exchangeLines : move.startsWith('k') ? keptLines : []);

  // show lights the lines numbered now, and keeps them in view.
  function show(now) {
    if (now === lit) {
      return;
    }
    lines.forEach((line, i) => line.classList.toggle('current', now.includes(i)));
    strip.textContent = stripText(now);
    lit = now;
    keepLitInView();
  }

  return { light, lightMove };
}
