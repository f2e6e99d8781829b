// What screen readers name and describe the windows' controls by, in the
// language shown: the core's control table, the texts the desktop windows
// give their controls. The page only puts them on its elements. The status
// line is a live region, read out politely, an error at once; so is what
// the instructions window explains once its user has reached an element.
import { COLOURS } from './model_view.js';
import { control, windowElement } from './controls.js';
import { core } from './core.js';

let table;
const tableOf = (windowId) => {
  table ??= core.controlTable();
  return table[windowId];
};

// The element that takes the name: a tick box's box, not its caption.
function targetOf(element) {
  return element.classList.contains('check') ? element.querySelector('input') : element;
}

function setOrRemove(element, attribute, value) {
  if (value) element.setAttribute(attribute, value);
  else element.removeAttribute(attribute);
}

// Pictures are named by their alt text; a warning mark is a picture of
// an exclamation mark to a screen reader.
function putName(element, name) {
  if (element.tagName === 'IMG') element.alt = name;
  else {
    if (element.classList.contains('mark')) element.setAttribute('role', 'img');
    element.setAttribute('aria-label', name);
  }
}

// windowId: lcd, anleitung or Info.
export function applyAccessibleTexts(windowId, english) {
  const language = english ? 'english' : 'german';
  for (const c of tableOf(windowId)) {
    if (c.name === windowId) continue;
    const name = c.accessibleName[language];
    const description = c.accessibleDescription[language];
    if (!name && !description) continue;
    const element = control(windowId, c.name);
    const target = targetOf(element);
    if (name) putName(target, name);
    // A hint already describes its control; the description repeats it.
    setOrRemove(target, 'aria-description', description !== target.title ? description : '');
  }
  const window = windowElement(windowId);
  if (window.getAttribute('role') === 'dialog') {
    window.setAttribute('aria-label', window.shadowRoot.querySelector('.title').textContent);
    window.shadowRoot.querySelector('.close-box').setAttribute('aria-label', core.closeBoxName(english));
  }
}

// The status line `Label9`: a polite live region, an assertive one while
// it shows an error (in red, as the model colours errors).
export function announceStatusLine() {
  const status = control('lcd', 'Label9');
  status.setAttribute('role', 'status');
  status.setAttribute('aria-atomic', 'true');
  const probe = document.createElement('span');
  probe.style.color = COLOURS.red;
  const red = probe.style.color;
  const follow = () => status.setAttribute('aria-live', status.style.color === red ? 'assertive' : 'polite');
  follow();
  new MutationObserver(follow).observe(status, { attributes: true, attributeFilter: ['style'] });
}

// The instructions window's explanation, as one polite live region out of
// sight: its heading and lines are labels a screen reader passes over when
// the user's focus reaches an element, and its lines break inside a
// sentence. Filled only by what its user does, not by a language switch.
let spokenExplanation;
export function announceExplanations() {
  spokenExplanation = document.createElement('div');
  spokenExplanation.id = 'explanation_spoken';
  spokenExplanation.className = 'out-of-sight';
  spokenExplanation.setAttribute('role', 'status');
  spokenExplanation.setAttribute('aria-atomic', 'true');
  windowElement('anleitung').shadowRoot.append(spokenExplanation);
}

export function speakExplanation({ heading, lines }) {
  spokenExplanation.textContent = [heading, lines.filter(Boolean).join(' ')].filter(Boolean).join(': ');
}
