// The main window as its model starts it, read at build time from the
// page's own core run under node: the page's HTML is written in this state,
// so the window is drawn with its German captions before the core has
// arrived in the browser, and the model then takes over the same drawing.
// No line is opened here: the model only starts.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// folder: the built page, holding ro400_page.js and ro400_page.wasm.
// Returns { title, controls: Map(name -> the model's control state),
// trackBar, controlTable: the core's control table by window }.
export async function readStartState(folder) {
  const { default: loadCore } = await import(pathToFileURL(join(folder, 'ro400_page.js')).href);
  const core = await loadCore({ wasmBinary: readFileSync(join(folder, 'ro400_page.wasm')) });
  const noLine = { open: () => core.noPortGranted, write: () => {}, close: () => {} };
  const model = new core.MainWindow(noLine, ',');
  // As the page starts it (main.js).
  model.create();
  model.takeChanges();
  const controls = new Map(model.allControls().map((s) => [s.name, s]));
  const title = core.aboutTexts().title;
  const trackBar = core.trackBarRange();
  const controlTable = core.controlTable();
  model.delete();
  return { title, controls, trackBar, controlTable };
}

// The window design `ui` (the page's window `windowId`) with its controls'
// design states replaced by the model's start-up states, as the page's
// showControl draws them (model_view.js).
export function withStartState(ui, windowId, { controls, trackBar }) {
  const stateOf = (name) => controls.get(name);
  const startControl = (control) => {
    const s = stateOf(control.name);
    if (!s) return control;
    const props = { ...control.props, visible: s.shown, enabled: s.enabled, colour: s.colour };
    if (control.class === 'QCheckBox' || control.class === 'ProgCheckBox') {
      // A tick box the model gives no caption keeps the design's.
      if (s.text) props.text = s.text;
      props.checked = s.tick === 'ticked';
      props.tick = s.tick;
    } else if (control.class === 'QSlider' || control.class === 'TrackBar') {
      props.value = s.position;
      props.sliderShown = s.sliderShown;
      props.minimum = trackBar.minimum;
      props.maximum = trackBar.maximum;
    } else if (control.class === 'QComboBox' || control.class === 'PortComboBox') {
      if (s.items.length) return { ...control, props: { ...props, currentIndex: s.selected }, items: s.items };
    } else if (control.class === 'QLabel' || control.class === 'QLineEdit' || control.class === 'QPushButton') {
      props.text = s.text;
    }
    return { ...control, props };
  };
  // The menu bar's titles and entries take the model's captions; the page
  // draws nothing else of them.
  const menuText = (name, design) => {
    const s = stateOf(name);
    if (!s) return design;
    if (!s.shown || !s.enabled || s.colour !== 'windowText') throw new Error(`${name}: a start-up state the menu bar cannot draw`);
    return s.text;
  };
  return {
    ...ui,
    props: { ...ui.props, windowTitle: stateOf(windowId)?.text ?? ui.props.windowTitle },
    controls: ui.controls.map(startControl),
    menus: ui.menus.map((m) => ({ ...m, title: menuText(m.name, m.title) })),
    actions: Object.fromEntries(Object.entries(ui.actions).map(([name, text]) => [name, menuText(name, text)])),
  };
}
