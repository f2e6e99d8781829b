// The instructions and about windows as windows inside the page: shown by
// the menu, moved by their title bars, brought to the front by a click and
// hidden by their close boxes. The main window stays where it is. To the
// keyboard they are non-modal dialogs: showing one moves the focus into
// it, Escape closes it as its close box does, and closing gives the focus
// back to where it was.
import { windowElement } from './controls.js';

const movable = () => [...document.querySelectorAll('#desk > .window')];

// The element that has the focus, inside the windows' shadow roots too.
function focusedElement() {
  let element = document.activeElement;
  while (element?.shadowRoot?.activeElement) element = element.shadowRoot.activeElement;
  return element;
}

// windowId -> the element the focus goes back to when the window closes
const returnFocusTo = new Map();

export function bringToFront(element) {
  for (const w of movable()) w.classList.toggle('front', w === element);
}

export function showWindow(windowId) {
  const element = windowElement(windowId);
  const from = focusedElement();
  if (element.hidden && from && !element.contains(from) && from !== document.body) returnFocusTo.set(windowId, from);
  element.hidden = false;
  bringToFront(element);
  element.shadowRoot.querySelector('.close-box').focus();
}

export function hideWindow(windowId) {
  const element = windowElement(windowId);
  const hadFocus = document.activeElement === element;
  element.hidden = true;
  const back = returnFocusTo.get(windowId);
  returnFocusTo.delete(windowId);
  if (hadFocus && back?.isConnected) back.focus();
}

function dragByTitleBar(element) {
  const bar = element.shadowRoot.querySelector('.title-bar');
  bar.addEventListener('pointerdown', (down) => {
    if (down.button !== 0 || down.target.closest('.close-box')) return;
    const startLeft = element.offsetLeft;
    const startTop = element.offsetTop;
    bar.setPointerCapture(down.pointerId);
    const move = (e) => {
      // The title bar stays within reach: never above the desk.
      element.style.left = `${startLeft + e.clientX - down.clientX}px`;
      element.style.top = `${Math.max(0, startTop + e.clientY - down.clientY)}px`;
    };
    const stop = () => {
      bar.removeEventListener('pointermove', move);
      bar.removeEventListener('pointerup', stop);
    };
    bar.addEventListener('pointermove', move);
    bar.addEventListener('pointerup', stop);
  });
}

export function setUpWindows() {
  for (const element of movable()) {
    element.addEventListener('pointerdown', () => bringToFront(element), { capture: true });
    if (!element.shadowRoot) continue;
    dragByTitleBar(element);
    element.shadowRoot.querySelector('.close-box').addEventListener('click', () => hideWindow(element.id));
    element.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !e.defaultPrevented) {
        e.preventDefault();
        hideWindow(element.id);
      }
    });
  }
}
