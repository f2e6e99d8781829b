// The ports bar above the windows: what the browser needs beyond the main
// window's port list. The USB adapters the user grants, ports granted
// before found again, adapters pulled and plugged in, and the simulated
// supply put on a COM number with a model and a line fault of the
// simulator's: the core numbers them all by its one rule; the page knows
// each adapter's Web Serial port by a name it gives it.
import { control } from './controls.js';
import { core } from './core.js';
import { isEnglish, onLanguageChange } from './language.js';
import { followPorts } from './ports_at_start.js';

let mainWindow; // the core's main window, which numbers the ports
const adapters = new Map(); // the page's name for an adapter -> its Web Serial port
let adaptersNamed = 0;

const comNames = () => core.MainWindow.comNames();

// What COM `number` leads to: { kind: 'usb', port }, { kind: 'simulated' }
// or nothing.
export function portOn(number) {
  const entry = mainWindow.portOn(number);
  if (!entry) return undefined;
  return entry.kind === 'usb' ? { kind: 'usb', port: adapters.get(entry.id) } : { kind: entry.kind };
}

function nameOf(port) {
  for (const [name, p] of adapters) if (p === port) return name;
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
  const chips = comNames().flatMap((name, i) => {
    const entry = portOn(i + 1);
    if (!entry) return [];
    const chip = document.createElement('span');
    chip.className = 'port-chip';
    chip.textContent = `${name} · ${hintOf(entry)}`;
    return [chip];
  });
  document.getElementById('port_list').replaceChildren(...chips);
  const options = control('lcd', 'comport').options;
  for (let n = 1; n <= options.length; n++) {
    const entry = portOn(n);
    options[n - 1].title = entry ? hintOf(entry) : '';
  }
}

function nameFor(port) {
  let name = nameOf(port);
  if (name === undefined) {
    name = `adapter${++adaptersNamed}`;
    adapters.set(name, port);
  }
  return name;
}

// A port granted before, or plugged in again; tests hand in a stand-in.
export function addAdapter(port) {
  mainWindow.addAdapter(nameFor(port));
  showNumbering();
}

let forwardEvent = (event) => event();

// A port the user has just chosen in the browser's chooser: the core makes
// its COM number the chosen one.
export function grantAdapter(port) {
  const name = nameFor(port);
  forwardEvent(() => mainWindow.grantAdapter(name));
  showNumbering();
}

function removeAdapter(port) {
  const name = nameOf(port);
  if (name !== undefined) mainWindow.removeAdapter(name);
  showNumbering();
}

async function setUpWebSerial() {
  const connect = document.getElementById('connect_adapter');
  connect.hidden = false;
  connect.addEventListener('click', async () => {
    try {
      grantAdapter(await navigator.serial.requestPort());
    } catch {
      // The user closed the chooser without a port.
    }
  });
  await followPorts((kind, port) => (kind === 'connect' ? addAdapter(port) : removeAdapter(port)));
}

function fillSimulatorChoices() {
  const { models, faults } = core.simulatorChoices();
  const model = document.getElementById('sim_model');
  model.replaceChildren(...models.map((m) => new Option(m.designation, String(m.flags))));
  const fault = document.getElementById('sim_fault');
  fault.replaceChildren(...faults.map((f) => new Option(f, f)));
  nameSimulatorFaults();
}

// The line faults by their names in the language shown.
function nameSimulatorFaults() {
  const names = core.lineFaultTexts(isEnglish());
  for (const option of document.getElementById('sim_fault').options) option.text = names[option.value];
}

function fillSimulatorPorts() {
  const select = document.getElementById('sim_port');
  const chosen = select.value;
  const off = new Option(core.portsBarTexts(isEnglish()).sim_off, '');
  const numbers = comNames().map((name, i) => new Option(name, String(i + 1)));
  select.replaceChildren(off, ...numbers);
  select.value = chosen;
}

let simulatorChanged = () => {};

// Puts the simulated supply on COM `number` (0: nowhere); the core moves
// a USB adapter on that number to a free one.
export function placeSimulatedSupply(number) {
  document.getElementById('sim_port').value = number ? String(number) : '';
  simulatorChanged();
  showNumbering();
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

// model: the core's main window; forward(event): runs an event of the
// model and shows what it changed; onSimulatorChange(settings): the
// simulated supply was placed or changed.
export async function setUpPortsBar({ model, forward, simulatedOn, onSimulatorChange }) {
  mainWindow = model;
  forwardEvent = forward;
  simulatorChanged = () => onSimulatorChange(simulatorSettings());
  fillSimulatorChoices();
  fillSimulatorPorts();
  for (const id of ['sim_model', 'sim_fault'])
    document.getElementById(id).addEventListener('change', () => simulatorChanged());
  onLanguageChange(() => {
    fillSimulatorPorts();
    nameSimulatorFaults();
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
