// The instructions window: its elements explain themselves when clicked,
// typed into, chosen or reached by the keyboard, and its 100 ms tick takes
// the main window's language over, as its model decides. Which element
// explains what, and the texts, are the core's.
import { control, rootOf } from './controls.js';
import { core } from './core.js';
import { announceExplanations, speakExplanation } from './accessibility.js';
import { showExplanation, writeInstructionTexts } from './language.js';

export function setUpInstructions(mainWindow) {
  const model = new core.Instructions(mainWindow);
  const window = document.getElementById('anleitung');
  announceExplanations();
  const show = () => {
    showExplanation(model.explanation());
    speakExplanation(model.explanation());
  };
  const explain = (name) => {
    if (name === 'comport-click') model.explainPortClick();
    else model.explain(name);
    show();
  };

  const root = rootOf('anleitung');
  // A focus that a mouse press brings belongs to the press: the model
  // keeps the press's explanation then. The press lasts until the button
  // is let go or a key is pressed, so a Tab right after a click is the
  // keyboard's however late the browser gets round to timers.
  let pressing = false;
  root.addEventListener('pointerdown', () => { pressing = true; }, { capture: true });
  for (const ends of ['pointerup', 'pointercancel', 'keydown']) {
    document.addEventListener(ends, () => { pressing = false; }, { capture: true });
  }
  const focusArrived = (name) => {
    model.focusArrived(name, !pressing);
    show();
  };
  for (const element of root.querySelectorAll('.client > [id]')) {
    const name = element.id;
    if (!core.explanation(name, false)) continue;
    const target = element.querySelector('input') ?? element;
    switch (element.tagName) {
      case 'SELECT':
        // A click on the port list breaks its German lines one word later.
        element.addEventListener('mousedown', () => explain(name === 'comport' ? 'comport-click' : name));
        element.addEventListener('change', () => explain(name));
        element.addEventListener('focus', () => focusArrived(name));
        break;
      case 'INPUT':
        if (element.type === 'range') element.addEventListener('input', () => explain(name));
        else element.addEventListener('mousedown', () => explain(name));
        break;
      default:
        target.addEventListener('click', () => explain(name));
    }
  }
  // The design's help cursor marks the elements that explain something.
  control('anleitung', 'comport').classList.add('help');

  const tick = () => {
    if (model.tick(!window.hidden)) writeInstructionTexts(model.english(), model.explanation());
  };
  tick(); // the window's texts exist before it is first shown
  setInterval(tick, core.Instructions.tickMs());
}
