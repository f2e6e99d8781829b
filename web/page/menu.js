// The main window's menu bar: a title opens its entries, an entry runs its
// command, a click elsewhere or Escape closes the menu. The desktop's keys
// work too: Ctrl+O, Ctrl+S and F1.

function closeMenus(bar) {
  for (const title of bar.querySelectorAll('.menu-title')) {
    title.setAttribute('aria-expanded', 'false');
    title.nextElementSibling.hidden = true;
  }
}

// commands: { entryId: () => void }
export function setUpMenu(commands) {
  const bar = document.getElementById('MainMenu1');
  for (const title of bar.querySelectorAll('.menu-title')) {
    title.setAttribute('aria-expanded', 'false');
    title.addEventListener('click', () => {
      const open = title.getAttribute('aria-expanded') === 'true';
      closeMenus(bar);
      if (open) return;
      title.setAttribute('aria-expanded', 'true');
      title.nextElementSibling.hidden = false;
      title.nextElementSibling.querySelector('.menu-item')?.focus();
    });
  }
  for (const [id, run] of Object.entries(commands)) {
    document.getElementById(id).addEventListener('click', () => {
      closeMenus(bar);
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
