// Puts the core's texts on the windows in the chosen language: the main
// window's captions, menu, title and over-current items, the instructions
// window's captions, hints and resting text, and the ports bar. The texts
// and which control carries which are the core's tables.
import { control, setCaption, setItems } from './controls.js';
import { core } from './core.js';

function applyMain(english) {
  const texts = core.mainTexts(english, false);
  for (const [name, text] of Object.entries(texts)) {
    const element = control('lcd', name);
    if (name === 'fus') setItems(element, text);
    // The product note breaks its German line with a CR.
    else if (name === 'hinweis') element.textContent = text.replaceAll('\r', '\n');
    else setCaption(element, text);
  }
}

function applyInstructions(english) {
  const texts = core.instructionTexts(english);
  for (const [name, text] of Object.entries(texts)) {
    if (name === 'resting') continue;
    const element = control('anleitung', name);
    if (name === 'fus_a') setItems(element, text);
    else setCaption(element, text);
  }
  showExplanation(texts.resting);
  for (const [name, hint] of Object.entries(core.instructionHints(english)))
    control('anleitung', name).title = hint;
}

export function showExplanation({ heading, lines }) {
  control('anleitung', 'ueberschrift').textContent = heading;
  lines.forEach((line, i) => {
    control('anleitung', `z${i + 1}`).textContent = line;
  });
}

function applyPortsBar(english) {
  for (const [name, text] of Object.entries(core.portsBarTexts(english))) {
    const element = document.getElementById(name);
    if (element) element.textContent = text;
  }
}

let english = false;
const listeners = [];

export const isEnglish = () => english;
export function onLanguageChange(listener) {
  listeners.push(listener);
}

export function applyLanguage(toEnglish) {
  english = toEnglish;
  document.documentElement.lang = english ? 'en' : 'de';
  applyMain(english);
  applyInstructions(english);
  applyPortsBar(english);
  for (const listener of listeners) listener(english);
}
