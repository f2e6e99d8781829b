// The about window: the maker's identity from the core at start-up, the
// version line written each time the menu shows the window, the links.
import { control } from './controls.js';
import { core } from './core.js';
import { hideWindow, showWindow } from './windows.js';

export function setUpAbout() {
  const texts = core.aboutTexts();
  for (const name of ['StaticText2', 'StaticText3', 'StaticText4', 'StaticText5', 'StaticText6', 'StaticText7', 'StaticText8'])
    control('Info', name).textContent = texts[name];
  // The links open exactly the address shown; the web site beside the page.
  control('Info', 'StaticText7').href = `mailto:${texts.StaticText7}`;
  const web = control('Info', 'StaticText8');
  web.href = `http://${texts.StaticText8}`;
  web.target = '_blank';
  web.rel = 'noopener';
  control('Info', 'Button1').addEventListener('click', () => hideWindow('Info'));
}

export function showAbout() {
  control('Info', 'StaticText1').textContent = core.aboutTexts().StaticText1;
  showWindow('Info');
}
