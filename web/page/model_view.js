// Shows the state the main window's model gives for a control in the
// control's element: text, shown, enabled, tick (grey too), colour, list
// items and selection, track bar. The element kinds are those the page's
// generator made from the window design.
import { control, setCaption } from './controls.js';

// The model's colour names as CSS colours; '' leaves the window's own.
export const COLOURS = { windowText: '', red: '#f00', black: '#000', grey: '#808080' };

function sameItems(select, items) {
  return select.options.length === items.length && items.every((item, i) => select.options[i].text === item);
}

function showText(element, s) {
  if (element.classList.contains('window')) setCaption(element, s.text);
  else if (element.classList.contains('label')) {
    element.textContent = s.text.replaceAll('\r', '\n');
    // The status line grows upward for a message of several lines.
    if (s.name === 'Label9') element.classList.toggle('several-lines', s.text.includes('\r'));
  }
  else if (element.classList.contains('check')) {
    // A tick box the model gives no caption keeps the design's.
    if (s.text) setCaption(element, s.text);
  } else if (element.tagName === 'INPUT' && element.type === 'text') {
    // Rewriting an unchanged value would move the typing cursor.
    if (element.value !== s.text) element.value = s.text;
  } else if (element.tagName === 'BUTTON') element.textContent = s.text;
}

function showEnabled(element, enabled) {
  const target = element.classList.contains('check') ? element.querySelector('input') : element;
  if ('disabled' in target) target.disabled = !enabled;
  else element.classList.toggle('disabled', !enabled);
}

// s: one entry of the model's takeChanges() or allControls().
export function showControl(s) {
  const element = s.name === 'lcd' ? document.getElementById('lcd') : document.querySelector(`#lcd #${CSS.escape(s.name)}`);
  if (!element) return; // the model also holds what the page has no element for
  showText(element, s);
  if (element.classList.contains('check')) {
    const box = element.querySelector('input');
    box.checked = s.tick === 'ticked';
    box.indeterminate = s.tick === 'grey';
  } else if (element.tagName === 'SELECT' && s.items.length) {
    if (!sameItems(element, s.items)) element.replaceChildren(...s.items.map((item) => new Option(item)));
    element.selectedIndex = s.selected;
  } else if (element.type === 'range') {
    element.value = String(s.position);
    element.classList.toggle('no-slider', !s.sliderShown);
  }
  if (element.id !== 'lcd') {
    element.style.color = COLOURS[s.colour];
    showEnabled(element, s.enabled);
    element.hidden = !s.shown;
  }
}

export const elementOf = (name) => control('lcd', name);
