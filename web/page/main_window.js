// The main window's controls forward the user's events to the core's loop
// by the controls' names: buttons and flags click (the core knows which of
// them run a handler), fields send their typed text, tick boxes their
// tick, the lists their choice, the track bar its position. How much a
// field takes by typing is the core's table.
import { core } from './core.js';
import { elementOf } from './model_view.js';

const FIELDS = ['bst', 'pgood', 'uab', 'umin', 'umax', 'fehler1', 'fehler3', 'fehler4'];

export function wireMainWindow(driver) {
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
