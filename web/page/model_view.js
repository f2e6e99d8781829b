// The main window in the page, both ways: the state the model gives for a
// control drawn in the control's element (text, shown, enabled, tick, grey
// too, colour, list items and selection, track bar; the element kinds are
// those the page's generator made from the window design), and the user's
// events forwarded to the core's loop by the controls' names: buttons and
// flags click (the core knows which of them run a handler), fields send
// their typed text, tick boxes their tick, the lists their choice, the
// track bar its position. How much a field takes by typing is the core's
// table. The page's generator reads the colours at build time, so nothing
// here loads the core itself.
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

const FIELDS = ['bst', 'pgood', 'uab', 'umin', 'umax', 'fehler1', 'fehler3', 'fehler4'];

// core: the page's core module (its tables); driver: the loop's driver.
export function wireMainWindow(core, driver) {
  const { model } = driver;
  for (const name of core.MainWindow.clickControls()) {
    const element = elementOf(name);
    element.addEventListener('click', () => driver.event(name));
    // The flag pictures take the keys a button takes.
    if (element.tagName !== 'BUTTON') {
      element.addEventListener('keydown', (e) => {
        if (e.key === ' ' || e.key === 'Enter') {
          e.preventDefault();
          driver.event(name);
        }
      });
    }
  }

  const limits = core.typingLimits();
  for (const name of FIELDS) {
    const field = elementOf(name);
    if (limits[name]) field.maxLength = limits[name];
    field.addEventListener('input', () => driver.forward(() => model.setText(name, field.value)));
  }

  for (const box of document.querySelectorAll('#lcd .check')) {
    const input = box.querySelector('input');
    input.addEventListener('change', () =>
      driver.forward(() => model.setTick(box.id, input.checked ? 'ticked' : 'unticked')));
  }

  const fus = elementOf('fus');
  fus.addEventListener('change', () => driver.forward(() => model.selectFus(fus.selectedIndex)));
  const track = elementOf('TrackBar1');
  track.addEventListener('input', () => driver.forward(() => model.setTrackBar(Number(track.value))));
  const comport = elementOf('comport');
  comport.addEventListener('change', () => driver.forward(() => model.selectPort(comport.selectedIndex)));
}
