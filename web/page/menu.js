// The main window's menu bar: a title opens its entries, an entry runs its
// command, a click elsewhere or Escape closes the menu. The keys of a menu
// bar work: Tab reaches it once, the arrow keys move along the titles and
// through the entries, Home and End go to the first and last, Enter, Space
// and Down open a menu, Escape closes it back to its title. The desktop's
// keys work too: Ctrl+O, Ctrl+S and F1.

const titlesOf = (bar) => [...bar.querySelectorAll('.menu-title')];
const entriesOf = (title) => [...title.nextElementSibling.querySelectorAll('.menu-item')];
const isOpen = (title) => title.getAttribute('aria-expanded') === 'true';

function closeMenus(bar) {
  for (const title of titlesOf(bar)) {
    title.setAttribute('aria-expanded', 'false');
    title.nextElementSibling.hidden = true;
  }
}

// The one title Tab reaches: the one the user was on last.
function makeCurrent(bar, title) {
  for (const t of titlesOf(bar)) t.tabIndex = t === title ? 0 : -1;
}

function openMenu(bar, title, entry = 'first') {
  closeMenus(bar);
  makeCurrent(bar, title);
  title.setAttribute('aria-expanded', 'true');
  title.nextElementSibling.hidden = false;
  const entries = entriesOf(title);
  (entry === 'last' ? entries.at(-1) : entries[0])?.focus();
}

const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];

function onTitleKey(bar, title, e) {
  const titles = titlesOf(bar);
  const moveTo = (next) => {
    makeCurrent(bar, next);
    next.focus();
  };
  switch (e.key) {
    case 'ArrowRight': moveTo(step(titles, title, 1)); break;
    case 'ArrowLeft': moveTo(step(titles, title, -1)); break;
    case 'Home': moveTo(titles[0]); break;
    case 'End': moveTo(titles.at(-1)); break;
    case 'ArrowDown': case 'Enter': case ' ': openMenu(bar, title); break;
    case 'ArrowUp': openMenu(bar, title, 'last'); break;
    default: return;
  }
  e.preventDefault();
}

function onEntryKey(bar, entry, e) {
  const title = entry.closest('.menu').querySelector('.menu-title');
  const entries = entriesOf(title);
  const titles = titlesOf(bar);
  switch (e.key) {
    case 'ArrowDown': step(entries, entry, 1).focus(); break;
    case 'ArrowUp': step(entries, entry, -1).focus(); break;
    case 'Home': entries[0].focus(); break;
    case 'End': entries.at(-1).focus(); break;
    case 'ArrowRight': openMenu(bar, step(titles, title, 1)); break;
    case 'ArrowLeft': openMenu(bar, step(titles, title, -1)); break;
    case 'Escape':
      closeMenus(bar);
      title.focus();
      break;
    case 'Tab':
      closeMenus(bar);
      return;
    default: return;
  }
  e.preventDefault();
  e.stopPropagation();
}

// commands: { entryId: () => void }
export function setUpMenu(commands) {
  const bar = document.getElementById('MainMenu1');
  // Where the focus was before the menu bar took it: an entry's command
  // runs from there, so a window it opens gives the focus back there.
  let cameFrom = null;
  bar.addEventListener('focusin', (e) => {
    if (e.relatedTarget && !bar.contains(e.relatedTarget)) cameFrom = e.relatedTarget;
  });
  const leaveBar = () => {
    if (cameFrom?.isConnected) cameFrom.focus();
    else document.getElementById('Button1').focus();
  };

  for (const title of titlesOf(bar)) {
    title.addEventListener('click', () => {
      if (isOpen(title)) closeMenus(bar);
      else openMenu(bar, title);
    });
    title.addEventListener('keydown', (e) => onTitleKey(bar, title, e));
    for (const entry of entriesOf(title)) entry.addEventListener('keydown', (e) => onEntryKey(bar, entry, e));
  }
  for (const [id, run] of Object.entries(commands)) {
    document.getElementById(id).addEventListener('click', () => {
      const fromTheBar = bar.contains(document.activeElement);
      closeMenus(bar);
      if (fromTheBar) leaveBar();
      run();
    });
  }
  document.addEventListener('pointerdown', (e) => {
    if (!bar.contains(e.target)) closeMenus(bar);
  });
  const keys = { o: 'oeffne_datei', s: 'speicher_datei' };
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') closeMenus(bar);
    const entry = e.key === 'F1' ? 'Bedienung1' : (e.ctrlKey || e.metaKey) && !e.altKey && keys[e.key.toLowerCase()];
    if (entry && commands[entry]) {
      e.preventDefault();
      commands[entry]();
    }
  });
}
