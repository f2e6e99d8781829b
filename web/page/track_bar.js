// The track bars of the main and instructions windows: a click in the
// channel beside the slider moves it one page toward the click, as the
// desktop's track bar does, instead of jumping to the clicked value; the
// core says where it goes. Dragging the slider and the keys work as the
// browser makes them. The move reaches the window as the user's own input.
import { control } from './controls.js';
import { core } from './core.js';

// The browser's slider is 16 pixels wide: a press on it grabs it.
const SLIDER_WIDTH = 16;

function valueAt(track, clientX) {
  const box = track.getBoundingClientRect();
  const min = Number(track.min);
  const max = Number(track.max);
  const share = (clientX - box.left - SLIDER_WIDTH / 2) / (box.width - SLIDER_WIDTH);
  return Math.round(min + Math.min(1, Math.max(0, share)) * (max - min));
}

function sliderAt(track) {
  const box = track.getBoundingClientRect();
  const share = (Number(track.value) - Number(track.min)) / (Number(track.max) - Number(track.min));
  return box.left + SLIDER_WIDTH / 2 + share * (box.width - SLIDER_WIDTH);
}

function pageOnChannelClick(track) {
  track.addEventListener('mousedown', (e) => {
    if (e.button !== 0 || track.disabled) return;
    if (Math.abs(e.clientX - sliderAt(track)) <= SLIDER_WIDTH / 2) return;
    e.preventDefault();
    track.focus();
    const position = Number(track.value);
    const moved = core.trackBarPageToward(position, valueAt(track, e.clientX));
    if (moved === position) return;
    track.value = String(moved);
    track.dispatchEvent(new Event('input', { bubbles: true }));
    track.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

export function setUpTrackBars() {
  for (const windowId of ['lcd', 'anleitung']) pageOnChannelClick(control(windowId, 'TrackBar1'));
}
