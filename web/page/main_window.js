// The main window's controls forward the user's events to the model by the
// window design's handler names: buttons and flags click, fields send their
// typed text, tick boxes their tick, the over-current list its choice, the
// track bar its position. How much a field takes by typing is the core's
// table.
import { core } from './core.js';
import { elementOf } from './model_view.js';

const BUTTONS = {
  Button1: 'laden',
  BTNexit: 'senden',
  ZELKO: 'ladezelko',
  Button2: 'sendefehler',
  Button3: 'sendestring',
};
// The handlers that open the port for a try.
const ON_THE_LINE = new Set(['laden', 'senden', 'sendefehler', 'sendestring']);
const FIELDS = ['bst', 'pgood', 'uab', 'umin', 'umax', 'fehler1', 'fehler3', 'fehler4'];

export function wireMainWindow(driver) {
  const { model } = driver;
  for (const [button, handler] of Object.entries(BUTTONS))
    elementOf(button).addEventListener('click', () => driver.handle(handler, ON_THE_LINE.has(handler)));

  for (const [flag, handler] of [['deutsch', 'deutschClick'], ['englisch', 'englischClick']]) {
    const element = elementOf(flag);
    element.addEventListener('click', () => driver.handle(handler));
    element.addEventListener('keydown', (e) => {
      if (e.key === ' ' || e.key === 'Enter') {
        e.preventDefault();
        driver.handle(handler);
      }
    });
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
}

// The COM number chosen in `comport` (1 to 20), 0 while none is.
export function selectedComNumber() {
  const index = elementOf('comport').selectedIndex;
  return index >= 0 ? index + 1 : 0;
}
