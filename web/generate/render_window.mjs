// Turns a window read from its Designer file into HTML: every control an
// absolutely placed element whose id is the control's objectName, with the
// design's text, hint, items and states. The main window is written in the
// state its model starts in (start_state.mjs), so it is drawn as it starts
// before the page's script runs; the script then writes the other windows'
// run-time captions from the core's tables, as the windows' start-up does.
import { COLOURS } from '../page/model_view.js';

export const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function placeOf({ x, y, width, height }) {
  return `left:${x}px;top:${y}px;width:${width}px;height:${height}px`;
}

// The windows' face: 8, 10 and 12 point of the design drawn at 11, 13 and
// 16 pixels, as the desktop windows draw them.
function fontClass(font) {
  if (!font) return [];
  const classes = [];
  if (font.pointSize !== undefined)
    classes.push(font.pointSize >= 12 ? 'px16' : font.pointSize >= 10 ? 'px13' : 'px11');
  classes.push(font.bold ? 'bold' : 'plain');
  return classes;
}

// The elements that are form controls take `disabled`; the others show a
// disabled state by their class, as the page's showControl does.
const FORM_CONTROLS = new Set(['QLineEdit', 'QComboBox', 'PortComboBox', 'QPushButton', 'QCheckBox', 'ProgCheckBox', 'QSlider', 'TrackBar']);

function attributes(control, classes, extra = '', stacking) {
  const p = control.props;
  const all = [...classes, ...fontClass(p.font)];
  if (control.name.endsWith('_warnung')) all.push('mark');
  if (p.autoFillBackground) all.push('opaque');
  if (p.wordWrap) all.push('wrap');
  if (p.cursor === 'WhatsThisCursor') all.push('help');
  if (p.enabled === false && !FORM_CONTROLS.has(control.class)) all.push('disabled');
  if (p.sliderShown === false) all.push('no-slider');
  const colour = p.colour ? COLOURS[p.colour] : '';
  const z = stacking === undefined ? '' : `;z-index:${stacking}`;
  let html = ` id="${escape(control.name)}" class="${all.join(' ')}" style="${placeOf(p.geometry)}${z}${colour ? `;color:${colour}` : ''}"`;
  // A grey tick has no attribute; the page's first script sets it.
  if (p.tick === 'grey') html += ' data-tick="grey"';
  if (p.toolTip) html += ` title="${escape(p.toolTip)}"`;
  if (p.visible === false) html += ' hidden';
  return html + extra;
}

// The window's controls in the order Tab visits them, the design's tab
// order. Every other control goes just before the tab stop that follows it
// in the design, so a caption is read just before its field; those after
// the last tab stop stay last. Each keeps the design's stacking by its
// z-index, so the order changes nothing that is drawn.
function inTabOrder(controls, tabOrder) {
  const before = new Map();
  let waiting = [];
  for (const c of controls) {
    if (!tabOrder.includes(c.name)) {
      waiting.push(c);
      continue;
    }
    before.set(c.name, waiting);
    waiting = [];
  }
  const ordered = tabOrder
    .map((name) => controls.find((c) => c.name === name))
    .filter(Boolean)
    .flatMap((stop) => [...before.get(stop.name), stop]);
  return [...ordered, ...waiting].map((control) => ({ control, stacking: controls.indexOf(control) }));
}

// Controls below the client area are never seen: the keyboard and screen
// readers do not reach them either, as on the desktop; their handlers stay.
const belowClientArea = (control, clientHeight) => control.props.geometry.y >= clientHeight;

function renderControl(control, { pictures, priority, links, stacking, out }) {
  // The window's pictures are fetched before or after the page's other files.
  const source = (src) => `src="${src}" fetchpriority="${priority}"`;
  const p = control.props;
  const attrs = (classes, extra = '') => attributes(control, classes, extra + (out ? ' inert aria-hidden="true"' : ''), stacking);
  const disabled = p.enabled === false ? ' disabled' : '';
  const text = escape(p.text ?? '');
  switch (control.class) {
    case 'QFrame':
      return `<div${attrs(['bevel'])}></div>`;
    case 'ClickableLabel':
      // A button named by its language (its alt text, from the control table).
      return `<img${attrs(['picture', 'flag'], ' role="button" tabindex="0"')} ${source(pictures[control.name])} alt="">`;
    case 'QLabel':
      if (control.name in pictures) {
        const src = pictures[control.name];
        const fit = p.scaledContents ? 'stretched' : 'unscaled';
        // A picture the window never shows has no file.
        return src
          ? `<img${attrs(['picture', fit])} ${source(src)} alt="">`
          : `<img${attrs(['picture', fit], ' hidden')} alt="">`;
      }
      // The about window's addresses are links; the page writes where to.
      if (links.includes(control.name)) return `<a${attrs(['label', 'link'])}>${text}</a>`;
      return `<div${attrs(['label'])}>${text}</div>`;
    case 'QLineEdit': {
      const limit = p.maxLength !== undefined ? ` maxlength="${p.maxLength}"` : '';
      return `<input${attrs(['edit'])} type="text" value="${text}"${limit}${disabled} autocomplete="off" spellcheck="false">`;
    }
    case 'QComboBox':
    case 'PortComboBox': {
      const options = control.items
        .map((item, i) => `<option${i === p.currentIndex ? ' selected' : ''}>${escape(item)}</option>`)
        .join('');
      return `<select${attrs(['combo'])}${disabled}>${options}</select>`;
    }
    case 'QPushButton':
      return `<button${attrs(['button'])} type="button"${disabled}>${text}</button>`;
    case 'QCheckBox':
    case 'ProgCheckBox': {
      const checked = p.checked ? ' checked' : '';
      return `<label${attrs(['check'])}><input type="checkbox"${checked}${disabled}><span class="caption">${text}</span></label>`;
    }
    case 'QSlider':
    case 'TrackBar': {
      const range = ` min="${p.minimum ?? 0}" max="${p.maximum ?? 99}" step="1" value="${p.value ?? 0}"`;
      return `<input${attrs(['track'])} type="range"${range}${disabled}>`;
    }
    default:
      throw new Error(`${control.name}: no element for ${control.class}`);
  }
}

// A menu bar as screen readers know one: its titles are the bar's items,
// each opening a menu of entries; Tab reaches the bar once, at its first
// title (menu.js moves the arrow keys along it).
function renderMenuBar(ui) {
  if (!ui.menus.length) return '';
  const menus = ui.menus.map((menu, i) => {
    const items = menu.actions
      .map((a) => `<button id="${escape(a)}" class="menu-item" type="button" role="menuitem" tabindex="-1">${escape(ui.actions[a])}</button>`)
      .join('');
    return `<div class="menu" role="none"><button id="${escape(menu.name)}" class="menu-title" type="button" role="menuitem" aria-haspopup="menu" aria-expanded="false" tabindex="${i === 0 ? 0 : -1}">${escape(menu.title)}</button>` +
      `<div class="menu-items" role="menu" aria-labelledby="${escape(menu.name)}" hidden>${items}</div></div>`;
  });
  return `<nav class="menu-bar" id="MainMenu1" role="menubar">${menus.join('')}</nav>`;
}

// The window's inside: title bar, menu bar, client area with its controls.
// `closable` windows get a close box; `size` is the client area; the
// pictures are fetched with `priority` (high, low or auto).
// `links` names the labels that are links.
export function renderWindowBody(ui, { pictures, priority = 'auto', size, closable, links = [] }) {
  const controls = inTabOrder(ui.controls, ui.tabOrder)
    .map(({ control, stacking }) => renderControl(control, { pictures, priority, links, stacking, out: belowClientArea(control, size.height) }))
    .join('\n');
  const close = closable ? '<button class="close-box" type="button" aria-label="×">×</button>' : '';
  return `<header class="title-bar"><span class="title">${escape(ui.props.windowTitle ?? '')}</span>${close}</header>` +
    renderMenuBar(ui) +
    `<div class="client" style="width:${size.width}px;height:${size.height}px">\n${controls}\n</div>`;
}
