// What the page is asked to do before its module has started (the values' field, the
// presets, sorting it yourself), kept until it has.

// makeWhenStarted gives whenStarted(action), which does action now if the module has
// started (state.sortValues is set), or else once it has: the last action asked for while
// it starts; and started(), which does that action, where there is one, once it has.
export function makeWhenStarted(state) {
  let waiting = null; // what was asked of the field before the module started
  return {
    whenStarted(action) {
      if (state.sortValues !== null) {
        action();
      } else {
        waiting = action;
      }
    },
    started() {
      if (waiting !== null) {
        waiting();
      }
    },
  };
}
