// Finding a window's controls by their names. The main window's controls
// are the page's own elements; the instructions and about windows keep
// theirs in their own shadow roots, since they reuse names of the main
// window (bst, comport, Image1, ...), as the desktop windows do.

export function windowElement(windowId) {
  return document.getElementById(windowId);
}

export function rootOf(windowId) {
  const element = windowElement(windowId);
  return element.shadowRoot ?? document;
}

// A window's own name stands for the window (its caption).
export function control(windowId, name) {
  const found = name === windowId ? windowElement(windowId) : rootOf(windowId).getElementById(name);
  if (!found) throw new Error(`${windowId} has no control ${name}`);
  return found;
}

// Writes a caption into whatever kind of control carries it: a label, a
// button, a tick box's caption, a menu entry or a window's title.
export function setCaption(element, text) {
  if (element.classList.contains('window')) {
    (element.shadowRoot ?? element).querySelector('.title').textContent = text;
  } else if (element.classList.contains('check')) {
    element.querySelector('.caption').textContent = text;
  } else {
    element.textContent = text;
  }
}

// Replaces a list's items and keeps the chosen one; nothing chosen becomes
// the first item.
export function setItems(select, items) {
  const chosen = select.selectedIndex;
  select.replaceChildren(...items.map((item) => new Option(item)));
  select.selectedIndex = chosen < 0 ? 0 : Math.min(chosen, items.length - 1);
}
