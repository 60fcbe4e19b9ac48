// Keeping what a step changes in view: the window scrolls, when it must, so that the chart
// and the row of numbers under it are wholly in the part of the window that the sticky
// controls leave; and the browser is told of that part (scroll-padding), so that a focused
// control or field is never scrolled under the controls either.

// makeViewKeeper watches targets (in the order to bring them into view: the last wins when
// not all fit) under controls, and gives keepInView(), which scrolls as little as brings
// each target that is not wholly in view into it. Which targets are in view is learnt from
// an IntersectionObserver, so that a step asks the browser for no layout of its own.
export function makeViewKeeper(controls, targets) {
  const outOfView = new Set();
  let observer = null;

  function watch() {
    observer?.disconnect();
    const covered = getComputedStyle(controls).position === 'sticky' ? controls.offsetHeight : 0;
    document.documentElement.style.scrollPaddingBottom = `${covered}px`;
    observer = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        if (entry.intersectionRatio >= 0.99) {
          outOfView.delete(entry.target);
        } else {
          outOfView.add(entry.target);
        }
      }
    }, { rootMargin: `0px 0px ${-covered}px 0px`, threshold: [0, 0.99, 1] });
    targets.forEach((target) => observer.observe(target));
  }

  function keepInView() {
    for (const target of targets) {
      if (outOfView.has(target) && target.getClientRects().length > 0) {
        target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      }
    }
  }

  new ResizeObserver(watch).observe(controls);
  window.addEventListener('resize', watch);
  return { keepInView };
}
