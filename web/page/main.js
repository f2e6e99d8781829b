// Start-up of the page, in the order the desktop program starts: the main
// window's model and its first drawing in German (the same the page's HTML
// already shows, written from the model at build time), its start-up tick, the
// about and instructions windows (hidden), then the ports bar.
// ?simulated=COMn puts the simulated supply on COMn.
// First: the browser looks for the ports granted before while the rest loads.
import './ports_at_start.js';
import { setUpAbout, showAbout } from './about.js';
import { announceStatusLine } from './accessibility.js';
import { showAdapterOffer } from './adapter_offer.js';
import { core } from './core.js';
import { setUpFiles } from './files.js';
import { setUpInstructions } from './instructions.js';
import { followLanguage } from './language.js';
import { setUpMenu } from './menu.js';
import { ModelDriver, PortLines } from './model_driver.js';
import { showControl, wireMainWindow } from './model_view.js';
import { addAdapter, portOn, setUpPortsBar } from './ports.js';
import { setUpTrackBars } from './track_bar.js';
import { setUpWindows, showWindow } from './windows.js';

// The user's decimal separator, for the power-good texts.
const decimalSeparator = (1.5).toLocaleString(navigator.language).charAt(1);
const lines = new PortLines(portOn);
const model = new core.MainWindow(lines, decimalSeparator);
const driver = new ModelDriver(model, lines, (changes) => {
  for (const s of changes) showControl(s);
  followLanguage(model.english());
  showAdapterOffer(model.offersAdapterChoice());
});

document.title = core.aboutTexts().title;
setUpWindows();
setUpAbout();
announceStatusLine();
setUpTrackBars();
model.create();
model.takeChanges();
for (const s of model.allControls()) showControl(s);
driver.showChanges(); // the start-up tick's timer
followLanguage(model.english());
setUpInstructions(model);
wireMainWindow(core, driver);

const files = setUpFiles(driver, () => document.querySelector('#lcd .title').textContent);
setUpMenu({
  oeffne_datei: files.open,
  speicher_datei: files.save,
  Bedienung1: () => showWindow('anleitung'),
  Info1: showAbout,
  Beenden1: () => window.close(),
});
// The window was drawn from the page's HTML before the model ran; from here
// on its controls reach the model.
document.getElementById('lcd').inert = false;

const simulated = /^COM(\d+)$/i.exec(new URLSearchParams(location.search).get('simulated') ?? '');
const portsBar = setUpPortsBar({
  model,
  forward: (event) => driver.forward(event),
  simulatedOn: simulated ? Number(simulated[1]) : 0,
  onSimulatorChange: ({ port, flags, fault }) => model.placeSimulatedSupply(port, flags, fault),
});
// Focusing lays the page out; that is done while the browser looks for the
// ports granted before.
document.getElementById('Button1').focus();
await portsBar;

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
// For the page's tests: the model, its driver, the Web Serial lines and
// the ports bar's adapters (a test hands it a stand-in port).
window.ro400 = { model, driver, lines, adapters: { addAdapter, portOn } };
document.documentElement.dataset.ready = 'true';
