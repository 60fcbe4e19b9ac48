import { speeds } from './page_state.js';

// makePlayClock is Play's clock: the function it returns, given the page's state after a
// transition, starts the clock when Play starts or starts again (at its speed, a tick a
// step), and stops it when Play stops. Each tick calls tick, which steps Play on
// (page_play.js's playOn).
export function makePlayClock(tick) {
  let timer = null; // Play's clock, ticking for the play it started (timerFor)
  let timerFor = null;
  return function keepPlaying(state) {
    if (state.playing === timerFor) {
      return;
    }
    clearInterval(timer);
    timer = null;
    timerFor = state.playing;
    if (state.playing !== null) {
      timer = setInterval(tick, 1000 / speeds[state.speed]);
    }
  };
}
