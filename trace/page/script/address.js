// The page's address: #step=N, or #values=5,1,4,2,8&step=N for values sorted on the page,
// either with predict& first when Predict is on.

// parseAddress reads the part of the address after its '#' sign, hash with the sign:
// whether Predict is on, the values as text (null for the page's own), and the step.
export function parseAddress(hash) {
  const match = /^#(predict&)?(?:values=([^&]*)&)?step=(\d+)$/.exec(hash);
  if (match === null) {
    return { predict: false, values: null, step: 0 };
  }
  return {
    predict: match[1] !== undefined,
    values: match[2] === undefined ? null : decodeURIComponent(match[2]),
    step: Number(match[3]),
  };
}

// formatAddress is the fragment, without its '#', for Predict on or off, the values
// typed (null for the page's own) and the step.
export function formatAddress({ predict, values, step }) {
  return `${predict ? 'predict&' : ''}${values === null ? '' : `values=${values.join(',')}&`}step=${step}`;
}
