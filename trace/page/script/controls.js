import { sayIn } from './catalog.js';
import { speeds } from './page_state.js';
import { speedWords } from './words.js';

// drawControls draws the controls of state: Play's word and mark, and the speed. The bars
// move without their easing while playing at a step a tenth of a second or less (quicker
// than the easing itself): each frame of it would cost a slow machine a layout of the
// chart, and so some of the steps that Play should draw.
export function drawControls($, state) {
  const playing = state.playing !== null;
  const write = (id, text) => {
    if ($(id).textContent !== text) {
      $(id).textContent = text;
    }
  };
  write('play-word', playing ? sayIn('page', 'Pause') : sayIn('page', 'Play'));
  write('play-glyph', playing ? '❚❚ ' : '▶ ');
  write('speed', speedWords(speeds[state.speed]));
  document.body.classList.toggle('playing-fast', playing && speeds[state.speed] >= 10);
}
