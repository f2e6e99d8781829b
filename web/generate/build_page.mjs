// Builds the page's static folder: index.html with the three windows laid
// out from their Designer files, the main window in the state its model
// starts in (read from the built core) and the page's styles written in,
// the page's modules, the manifest and the service worker with the list of
// files it keeps for offline use. The module (ro400_page.js/.wasm) and
// pictures/ are put into the folder by make before this runs.
// Usage: node build_page.mjs REPOSITORY OUTPUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { bundleModules } from './bundle_modules.mjs';
import { readUi } from './read_ui.mjs';
import { escape, renderWindowBody } from './render_window.mjs';
import { readStartState, withStartState } from './start_state.mjs';

const [repo, out] = process.argv.slice(2);
if (!repo || !out) {
  console.error('usage: node build_page.mjs REPOSITORY OUTPUT_DIR');
  process.exit(2);
}
const pageSources = join(repo, 'web/page');
const resources = join(repo, 'src/core/layouts');

// The pictures each window shows, as the desktop windows draw them; an empty
// name is a picture the window keeps hidden and never draws.
const pictures = {
  lcd: {
    Image1: 'pictures/banner-1007x129.jpg',
    vexa_logo: '',
    deutsch: 'pictures/flag-de-32.png',
    englisch: 'pictures/flag-en-32.png',
  },
  anleitung: { Image1: 'pictures/banner-545x129.jpg', vexa_logo3: '' },
  Info: {
    Image1: 'pictures/banner-505x225.jpg',
    vexa_logo1: '',
    Image2: 'pictures/maker-logo-193x33.png',
    vexa_logo2: '',
  },
};

// The labels that are links: the about window's mail and web addresses.
const links = { Info: ['StaticText7', 'StaticText8'] };

// Client areas: the main window's is fixed by its design at 1007 x 671
// (controls below it are never seen); the others are their windows' sizes.
const windows = [
  { id: 'lcd', ui: 'lcd.ui', size: { width: 1007, height: 671 }, closable: false },
  { id: 'anleitung', ui: 'anleitung.ui', closable: true },
  { id: 'Info', ui: 'info.ui', closable: true },
];

// The main window is drawn as it starts before the core has arrived; the
// core's model then takes the same drawing over.
const start = await readStartState(out);
// The application title names the page and heads it.
let html = readFileSync(join(pageSources, 'index.html'), 'utf8')
  .replace('<title></title>', () => `<title>${escape(start.title)}</title>`)
  .replace('<h1 id="page_heading"></h1>', () => `<h1 id="page_heading">${escape(start.title)}</h1>`);
// A window's tab stops in their order, as the core's control table has them.
const tabOrderOf = (windowId) => start.controlTable[windowId]
  .filter((c) => c.tab >= 0)
  .sort((a, b) => a.tab - b.tab)
  .map((c) => c.name);
for (const w of windows) {
  const design = { ...readUi(join(resources, w.ui)), tabOrder: tabOrderOf(w.id) };
  const ui = w.id === 'lcd' ? withStartState(design, w.id, start) : design;
  const { width, height } = ui.props.geometry;
  const body = renderWindowBody(ui, {
    pictures: pictures[w.id],
    priority: w.id === 'lcd' ? 'high' : 'low',
    size: w.size ?? { width, height },
    closable: w.closable,
    links: links[w.id],
  });
  const marker = `<!-- window:${w.id} -->`;
  if (!html.includes(marker)) throw new Error(`index.html has no ${marker}`);
  html = html.replace(marker, () => body);
}
// The main window's pictures are asked for first, before anything of the
// program: the window is drawn once they are there.
const mainPictures = Object.values(pictures.lcd).filter(Boolean)
  .map((src) => `<link rel="preload" as="image" href="${src}" fetchpriority="high">`).join('\n');
const picturesMarker = '<!-- main window pictures -->';
if (!html.includes(picturesMarker)) throw new Error(`index.html has no ${picturesMarker}`);
html = html.replace(picturesMarker, () => mainPictures);
// The styles are written into the page, and into each window's shadow
// root, rather than linked: the window is drawn from the page alone, with
// no file of its own to wait for but its pictures.
const styleSheets = ['windows.css', 'page.css'];
for (const name of styleSheets) {
  const link = `<link rel="stylesheet" href="${name}">`;
  if (!html.includes(link)) throw new Error(`index.html has no ${link}`);
  const style = `<style>\n${readFileSync(join(pageSources, name), 'utf8')}</style>`;
  html = html.replaceAll(link, () => style);
}
// The page's modules go out joined into one file: the browser asks for it
// and the core at once, rather than for each module in turn.
const { source: joined, files: joinedModules } = bundleModules(pageSources, 'main.js', ['ro400_page.js']);
writeFileSync(join(out, 'page.js'), joined);
if (!html.includes('<script type="module" src="page.js">')) throw new Error('index.html does not start page.js');
writeFileSync(join(out, 'index.html'), html);

const written = new Set(['index.html', 'sw.js', ...styleSheets, ...joinedModules]);
for (const name of readdirSync(pageSources)) {
  if (!written.has(name)) copyFileSync(join(pageSources, name), join(out, name));
}

// Every file of the folder goes into the offline cache; the cache's name
// changes with their contents, so a new build replaces the old cache.
function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}
const files = filesUnder(out)
  .map((path) => relative(out, path))
  .filter((name) => name !== 'sw.js')
  .sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update(readFileSync(join(out, name)));
const worker = readFileSync(join(pageSources, 'sw.js'), 'utf8')
  .replace('__CACHE_NAME__', `ro400-page-${hash.digest('hex').slice(0, 12)}`)
  .replace('__FILES__', JSON.stringify(['./', ...files.filter((f) => f !== 'index.html')]));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`page built in ${out}: ${files.length + 1} files`);
