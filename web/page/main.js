// Start-up of the page, in the order the desktop program starts: the main
// window in German, then the about and the instructions windows (hidden),
// then the ports bar. ?simulated=COMn puts the simulated supply on COMn.
import { setUpAbout, showAbout } from './about.js';
import { control } from './controls.js';
import { core } from './core.js';
import { setUpInstructions } from './instructions.js';
import { applyLanguage } from './language.js';
import { setUpMenu } from './menu.js';
import { setUpPortsBar } from './ports.js';
import { setUpWindows, showWindow } from './windows.js';

document.title = core.aboutTexts().title;
applyLanguage(false);
setUpWindows();
setUpAbout();
setUpInstructions();

// The design's start-up states the Designer file cannot hold: the grey
// programming box, the track bar without its slider, the grey output
// voltage, the hidden status line and warning marks.
control('lcd', 'prog').querySelector('input').indeterminate = true;
control('lcd', 'TrackBar1').disabled = true;
control('lcd', 'TrackBar1').classList.add('no-slider');
for (const name of ['uout_text', 'Uout']) control('lcd', name).classList.add('grey');
for (const name of ['Label9', 'bst_warnung', 'pgood_warnung', 'fus0_warnung', 'fus_warnung', 'umin_warnung', 'umax_warnung'])
  control('lcd', name).hidden = true;

for (const [flag, english] of [['deutsch', false], ['englisch', true]]) {
  const element = control('lcd', flag);
  element.addEventListener('click', () => applyLanguage(english));
  element.addEventListener('keydown', (e) => {
    if (e.key === ' ' || e.key === 'Enter') {
      e.preventDefault();
      applyLanguage(english);
    }
  });
}

setUpMenu({
  Bedienung1: () => showWindow('anleitung'),
  Info1: showAbout,
  Beenden1: () => window.close(),
});

const simulated = /^COM(\d+)$/i.exec(new URLSearchParams(location.search).get('simulated') ?? '');
await setUpPortsBar({ simulatedOn: simulated ? Number(simulated[1]) : 0 });
control('lcd', 'Button1').focus();

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
document.documentElement.dataset.ready = 'true';
