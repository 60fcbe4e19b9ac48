import { askedLanguage } from './language.js';
import { addressOf } from './page_values.js';

// The page's address, written as the state changes: the step, the mode, the values, the
// language and the colours (page_values.js's addressOf), with its guards: an address given
// and not yet taken is not written over, and Play writes it at most so often.

// While playing, the address is written at most this often, in milliseconds: each write
// costs the browser a step's worth of work on a slow machine. Play's last step is written
// when it stops.
const addressEvery = 250;

// makeAddressWriter is the writer of state's address: write() writes it now, after(out)
// where the outcome of a transition asks for it, and taken() notes that the page has taken
// the address the reader or a link gave (at its hashchange).
export function makeAddressWriter($, state) {
  let addressWritten = -Infinity; // when the address was last written
  // An address the reader or a link gave, whose hashchange has yet to come, is not written
  // over: that event takes it (written is the address as the page last wrote or took it).
  let written = location.hash;
  function write() {
    addressWritten = performance.now();
    if (location.hash !== written) {
      return;
    }
    const fragment = addressOf(state, askedLanguage(), $('scheme').value || null);
    try {
      history.replaceState(null, '', `#${fragment}`);
    } catch (error) {
      location.hash = fragment;
    }
    written = location.hash;
  }
  return {
    write,
    after(out) {
      const tooSoon = state.playing !== null && performance.now() - addressWritten < addressEvery;
      if (((out.draw || out.stopped) && !state.holdAddress && !tooSoon) || out.address) {
        write();
      }
    },
    taken() {
      written = location.hash;
    },
  };
}
