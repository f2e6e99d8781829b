// The texts that follow the main window's language outside the model's
// controls: the instructions window's captions, hints and resting text,
// written when its model's 100 ms tick takes the language over, and the
// ports bar, written when the language changes. The texts are the core's
// tables.
import { applyAccessibleTexts } from './accessibility.js';
import { control, setCaption, setItems } from './controls.js';
import { core } from './core.js';

export function writeInstructionTexts(english, explanation) {
  const texts = core.instructionTexts(english);
  for (const [name, text] of Object.entries(texts)) {
    if (name === 'resting') continue;
    const element = control('anleitung', name);
    if (name === 'fus_a') setItems(element, text);
    else setCaption(element, text);
  }
  showExplanation(explanation);
  for (const [name, hint] of Object.entries(core.instructionHints(english)))
    control('anleitung', name).title = hint;
  // Its controls are named after its captions, which follow here.
  applyAccessibleTexts('anleitung', english);
}

export function showExplanation({ heading, lines }) {
  control('anleitung', 'ueberschrift').textContent = heading;
  lines.forEach((line, i) => {
    control('anleitung', `z${i + 1}`).textContent = line;
  });
}

function writePortsBar(english) {
  for (const [name, text] of Object.entries(core.portsBarTexts(english))) {
    const element = document.getElementById(name);
    if (element) element.textContent = text;
  }
}

let english;
const listeners = [];

export const isEnglish = () => english;
export function onLanguageChange(listener) {
  listeners.push(listener);
}

// The page follows the model's language; called after every event.
export function followLanguage(toEnglish) {
  if (toEnglish === english) return;
  english = toEnglish;
  document.documentElement.lang = english ? 'en' : 'de';
  writePortsBar(english);
  applyAccessibleTexts('lcd', english);
  applyAccessibleTexts('Info', english);
  for (const listener of listeners) listener(english);
}
