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

function attributes(control, classes, extra = '') {
  const p = control.props;
  const all = [...classes, ...fontClass(p.font)];
  if (control.name.endsWith('_warnung')) all.push('mark');
  if (p.autoFillBackground) all.push('opaque');
  if (p.wordWrap) all.push('wrap');
  if (p.cursor === 'WhatsThisCursor') all.push('help');
  if (p.enabled === false && !FORM_CONTROLS.has(control.class)) all.push('disabled');
  if (p.sliderShown === false) all.push('no-slider');
  const colour = p.colour ? COLOURS[p.colour] : '';
  let html = ` id="${escape(control.name)}" class="${all.join(' ')}" style="${placeOf(p.geometry)}${colour ? `;color:${colour}` : ''}"`;
  // A grey tick has no attribute; the page's first script sets it.
  if (p.tick === 'grey') html += ' data-tick="grey"';
  if (p.toolTip) html += ` title="${escape(p.toolTip)}"`;
  if (p.visible === false) html += ' hidden';
  return html + extra;
}

// The focusable element's place in the Tab order: the design's tab stops
// first, in their order; controls below the client area never get focus.
function tabIndexOf(control, tabOrder, clientHeight) {
  if (control.props.geometry.y >= clientHeight) return ' tabindex="-1"';
  const at = tabOrder.indexOf(control.name);
  return at >= 0 ? ` tabindex="${at + 1}"` : '';
}

function renderControl(control, { pictures, priority }, tab) {
  // The window's pictures are fetched before or after the page's other files.
  const source = (src) => `src="${src}" fetchpriority="${priority}"`;
  const p = control.props;
  const disabled = (p.enabled === false ? ' disabled' : '') + tab;
  const text = escape(p.text ?? '');
  switch (control.class) {
    case 'QFrame':
      return `<div${attributes(control, ['bevel'])}></div>`;
    case 'ClickableLabel':
      return `<img${attributes(control, ['picture', 'flag'], ' role="button"' + (tab || ' tabindex="0"'))} ${source(pictures[control.name])} alt="">`;
    case 'QLabel':
      if (control.name in pictures) {
        const src = pictures[control.name];
        const fit = p.scaledContents ? 'stretched' : 'unscaled';
        // A picture the window never shows has no file.
        return src
          ? `<img${attributes(control, ['picture', fit])} ${source(src)} alt="">`
          : `<img${attributes(control, ['picture', fit], ' hidden')} alt="">`;
      }
      return `<div${attributes(control, ['label'])}>${text}</div>`;
    case 'QLineEdit': {
      const limit = p.maxLength !== undefined ? ` maxlength="${p.maxLength}"` : '';
      return `<input${attributes(control, ['edit'])} type="text" value="${text}"${limit}${disabled} autocomplete="off" spellcheck="false">`;
    }
    case 'QComboBox':
    case 'PortComboBox': {
      const options = control.items
        .map((item, i) => `<option${i === p.currentIndex ? ' selected' : ''}>${escape(item)}</option>`)
        .join('');
      return `<select${attributes(control, ['combo'])}${disabled}>${options}</select>`;
    }
    case 'QPushButton':
      return `<button${attributes(control, ['button'])} type="button"${disabled}>${text}</button>`;
    case 'QCheckBox':
    case 'ProgCheckBox': {
      const checked = p.checked ? ' checked' : '';
      return `<label${attributes(control, ['check'])}><input type="checkbox"${checked}${disabled}><span class="caption">${text}</span></label>`;
    }
    case 'QSlider':
    case 'TrackBar': {
      const range = ` min="${p.minimum ?? 0}" max="${p.maximum ?? 99}" step="1" value="${p.value ?? 0}"`;
      return `<input${attributes(control, ['track'])} type="range"${range}${disabled}>`;
    }
    default:
      throw new Error(`${control.name}: no element for ${control.class}`);
  }
}

function renderMenuBar(ui) {
  if (!ui.menus.length) return '';
  const menus = ui.menus.map((menu) => {
    const items = menu.actions
      .map((a) => `<button id="${escape(a)}" class="menu-item" type="button" role="menuitem">${escape(ui.actions[a])}</button>`)
      .join('');
    return `<div class="menu"><button id="${escape(menu.name)}" class="menu-title" type="button" aria-haspopup="menu">${escape(menu.title)}</button>` +
      `<div class="menu-items" role="menu" hidden>${items}</div></div>`;
  });
  return `<nav class="menu-bar" id="MainMenu1" role="menubar">${menus.join('')}</nav>`;
}

// The window's inside: title bar, menu bar, client area with its controls.
// `closable` windows get a close box; `size` is the client area; the
// pictures are fetched with `priority` (high, low or auto).
export function renderWindowBody(ui, { pictures, priority = 'auto', size, closable }) {
  const controls = ui.controls
    .map((c) => renderControl(c, { pictures, priority }, tabIndexOf(c, ui.tabOrder, size.height)))
    .join('\n');
  const close = closable ? '<button class="close-box" type="button" aria-label="×">×</button>' : '';
  return `<header class="title-bar"><span class="title">${escape(ui.props.windowTitle ?? '')}</span>${close}</header>` +
    renderMenuBar(ui) +
    `<div class="client" style="width:${size.width}px;height:${size.height}px">\n${controls}\n</div>`;
}
