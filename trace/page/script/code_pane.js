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

  // Where the code scrolls on its own (beside the bars, on a wide screen), it keeps the lit
  // lines in view.
  function keepLitInView() {
    if (pre.scrollHeight <= pre.clientHeight || lit.length === 0) {
      return;
    }
    const top = lines[lit[0]].offsetTop;
    const bottom = lines[lit[lit.length - 1]].offsetTop + lines[lit[lit.length - 1]].offsetHeight;
    if (top < pre.scrollTop || bottom > pre.scrollTop + pre.clientHeight) {
      pre.scrollTop = Math.max(0, (top + bottom - pre.clientHeight) / 2);
    }
  }

  // light lights the lines of frame's step and keeps them in view.
  function light(frame) {
    lit = frame.compared === null ? startLines : frame.compared.exchanged ? exchangeLines : keptLines;
    lines.forEach((line, i) => line.classList.toggle('current', lit.includes(i)));
    keepLitInView();
  }

  return { light, keepLitInView };
}
