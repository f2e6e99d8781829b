// The ports bar above the windows: what the browser needs beyond the main
// window's COM1 to COM20. USB adapters the user grants get the next free
// COM number, ports granted before are found again, unplugging and
// plugging in renumber them; the simulated supply can be put on a COM
// number with a model and a line fault of the simulator's.
import { control } from './controls.js';
import { core } from './core.js';
import { isEnglish, onLanguageChange } from './language.js';

const COM_COUNT = 20;

// COM number -> { kind: 'usb', port } or { kind: 'simulated' }
const numbering = new Map();

export const portOn = (number) => numbering.get(number);

function nextFreeNumber() {
  for (let n = 1; n <= COM_COUNT; n++) if (!numbering.has(n)) return n;
  return undefined;
}

function numberOf(port) {
  for (const [n, entry] of numbering) if (entry.port === port) return n;
  return undefined;
}

function hex4(value) {
  return value.toString(16).padStart(4, '0');
}

function hintOf(entry) {
  const texts = core.portsBarTexts(isEnglish());
  if (entry.kind === 'simulated') return texts.simulated_hint;
  // The adapter's USB ids, where the browser gives them.
  const { usbVendorId, usbProductId } = entry.port.getInfo?.() ?? {};
  return usbVendorId === undefined ? texts.adapter_hint : `${texts.adapter_hint} ${hex4(usbVendorId)}:${hex4(usbProductId)}`;
}

// The chips in the bar and the hints of the main window's port list.
function showNumbering() {
  const chips = [...numbering.entries()]
    .sort(([a], [b]) => a - b)
    .map(([n, entry]) => {
      const chip = document.createElement('span');
      chip.className = 'port-chip';
      chip.textContent = `COM${n} · ${hintOf(entry)}`;
      return chip;
    });
  document.getElementById('port_list').replaceChildren(...chips);
  const options = control('lcd', 'comport').options;
  for (let n = 1; n <= options.length; n++) {
    const entry = numbering.get(n);
    options[n - 1].title = entry ? hintOf(entry) : '';
  }
}

// A port the user granted, or one found again; tests hand in a stand-in.
export function addAdapter(port) {
  if (numberOf(port) !== undefined) return;
  const n = nextFreeNumber();
  if (n !== undefined) numbering.set(n, { kind: 'usb', port });
  showNumbering();
}

function removeAdapter(port) {
  const n = numberOf(port);
  if (n !== undefined) numbering.delete(n);
  showNumbering();
}

async function setUpWebSerial() {
  const connect = document.getElementById('connect_adapter');
  connect.hidden = false;
  connect.addEventListener('click', async () => {
    try {
      addAdapter(await navigator.serial.requestPort());
    } catch {
      // The user closed the chooser without a port.
    }
  });
  navigator.serial.addEventListener('connect', (e) => addAdapter(e.target));
  navigator.serial.addEventListener('disconnect', (e) => removeAdapter(e.target));
  for (const port of await navigator.serial.getPorts()) addAdapter(port);
}

function fillSimulatorChoices() {
  const { models, faults } = core.simulatorChoices();
  const model = document.getElementById('sim_model');
  model.replaceChildren(...models.map((m) => new Option(m.designation, String(m.flags))));
  const fault = document.getElementById('sim_fault');
  fault.replaceChildren(...faults.map((f) => new Option(f, f)));
}

function fillSimulatorPorts() {
  const select = document.getElementById('sim_port');
  const chosen = select.value;
  const off = new Option(core.portsBarTexts(isEnglish()).sim_off, '');
  const numbers = Array.from({ length: COM_COUNT }, (_, i) => new Option(`COM${i + 1}`, String(i + 1)));
  select.replaceChildren(off, ...numbers);
  select.value = chosen;
}

let simulatorChanged = () => {};

// Puts the simulated supply on COM `number` (0: nowhere); a USB adapter on
// that number moves to the next free one.
export function placeSimulatedSupply(number) {
  for (const [n, entry] of numbering) if (entry.kind === 'simulated') numbering.delete(n);
  if (number) {
    const displaced = numbering.get(number);
    numbering.set(number, { kind: 'simulated' });
    if (displaced) addAdapter(displaced.port);
  }
  document.getElementById('sim_port').value = number ? String(number) : '';
  showNumbering();
  simulatorChanged();
}

// Where the simulated supply is and what it is: { port: 'COMn' or '',
// flags, fault }.
export function simulatorSettings() {
  const number = document.getElementById('sim_port').value;
  return {
    port: number ? `COM${number}` : '',
    flags: Number(document.getElementById('sim_model').value),
    fault: document.getElementById('sim_fault').value,
  };
}

// onSimulatorChange(settings): the simulated supply was placed or changed.
export async function setUpPortsBar({ simulatedOn, onSimulatorChange }) {
  simulatorChanged = () => onSimulatorChange(simulatorSettings());
  fillSimulatorChoices();
  fillSimulatorPorts();
  for (const id of ['sim_model', 'sim_fault'])
    document.getElementById(id).addEventListener('change', () => simulatorChanged());
  onLanguageChange(() => {
    fillSimulatorPorts();
    showNumbering();
  });
  document.getElementById('sim_port').addEventListener('change', (e) => placeSimulatedSupply(Number(e.target.value)));
  if ('serial' in navigator) {
    await setUpWebSerial();
  } else {
    // Without Web Serial the simulated supply is what the page can reach.
    document.getElementById('no_web_serial').hidden = false;
    simulatedOn ||= 1;
  }
  placeSimulatedSupply(simulatedOn);
}
