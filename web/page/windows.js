// The instructions and about windows as windows inside the page: shown by
// the menu, moved by their title bars, brought to the front by a click and
// hidden by their close boxes. The main window stays where it is.
import { windowElement } from './controls.js';

const movable = () => [...document.querySelectorAll('#desk > .window')];

export function bringToFront(element) {
  for (const w of movable()) w.classList.toggle('front', w === element);
}

export function showWindow(windowId) {
  const element = windowElement(windowId);
  element.hidden = false;
  bringToFront(element);
}

export function hideWindow(windowId) {
  windowElement(windowId).hidden = true;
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
    element.shadowRoot.querySelector('.close-box').addEventListener('click', () => {
      element.hidden = true;
    });
  }
}
