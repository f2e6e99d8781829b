// The instructions window's elements explain themselves when clicked, typed
// into, chosen or reached by the keyboard; the explanation texts and which
// element has one come from the core.
import { control, rootOf } from './controls.js';
import { core } from './core.js';
import { isEnglish, showExplanation } from './language.js';

function explain(name) {
  const explanation = core.explanation(name, isEnglish());
  if (explanation) showExplanation(explanation);
}

export function setUpInstructions() {
  const root = rootOf('anleitung');
  for (const element of root.querySelectorAll('.client > [id]')) {
    const name = element.id;
    if (!core.explanation(name, false)) continue;
    const target = element.querySelector('input') ?? element;
    switch (element.tagName) {
      case 'SELECT':
        // A click on the port list breaks its German lines one word later.
        element.addEventListener('mousedown', () => explain(name === 'comport' ? 'comport-click' : name));
        element.addEventListener('change', () => explain(name));
        element.addEventListener('focus', () => explain(name));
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
}
