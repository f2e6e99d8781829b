// The three windows as their Designer files place them: every control of
// the main window at its place and size inside the 1007 x 671 client area,
// the ones below it never seen; the other windows' controls present in them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { readUi } from '../generate/read_ui.mjs';
import { openPage, useBrowser } from './browser.mjs';

const uiFile = (name) => fileURLToPath(new URL(`../../src/core/layouts/${name}`, import.meta.url));

// Where each control stands relative to its window's client area; hidden
// controls by their placed style, since they have no box.
function placesIn(windowId) {
  const host = document.getElementById(windowId);
  const root = host.shadowRoot ?? document;
  const client = (host.shadowRoot ?? host).querySelector('.client');
  const origin = client.getBoundingClientRect();
  const places = {};
  for (const element of client.children) {
    const r = element.getBoundingClientRect();
    const s = getComputedStyle(element);
    const shown = r.width > 0 && s.display !== 'none';
    places[element.id] = shown
      ? { x: r.left - origin.left - client.clientLeft, y: r.top - origin.top - client.clientTop, width: r.width, height: r.height, shown }
      : { x: parseFloat(s.left), y: parseFloat(s.top), width: parseFloat(s.width), height: parseFloat(s.height), shown };
  }
  places['#client'] = { width: client.clientWidth, height: client.clientHeight };
  places['#found'] = [...root.querySelectorAll('.client > [id]')].length;
  return places;
}

describe('window layout', () => {
  const session = useBrowser();

  test('the main window: every control of lcd.ui at its place, the client area 1007 x 671', async () => {
    const page = await openPage(session);
    for (const id of ['lcd', 'anleitung', 'Info']) await page.evaluate((w) => { document.getElementById(w).hidden = false; }, id);
    const places = await page.evaluate(placesIn, 'lcd');
    assert.deepEqual(places['#client'], { width: 1007, height: 671 });
    const ui = readUi(uiFile('lcd.ui'));
    for (const c of ui.controls) {
      const place = places[c.name];
      assert.ok(place, `${c.name} is missing`);
      const { x, y, width, height } = c.props.geometry;
      assert.deepEqual({ x: place.x, y: place.y, width: place.width, height: place.height }, { x, y, width, height }, c.name);
      // Below the client area nothing is ever seen.
      if (y >= 671) assert.ok(!(await page.locator(`#lcd #${c.name}`).isVisible()) || place.y >= 671, `${c.name} is seen`);
    }
    assert.equal(places['#found'], ui.controls.length);
  });

  // A few places written out from the window's design, so a fault of the
  // Designer file reader cannot hide behind the reader itself.
  test('places of the design', async () => {
    const page = await openPage(session);
    const places = await page.evaluate(placesIn, 'lcd');
    const design = [
      ['Button1', 264, 198, 209, 33],
      ['comport', 416, 137, 73, 26],
      ['deutsch', 504, 132, 33, 33],
      ['englisch', 544, 132, 33, 33],
      ['Image1', 0, 0, 1007, 129],
      ['spg4', 952, 534, 20, 20],
      ['hinweis', 520, 610, 457, 33],
    ];
    for (const [name, x, y, width, height] of design) {
      const { shown, ...place } = places[name];
      assert.deepEqual(place, { x, y, width, height }, name);
      assert.ok(shown, `${name} is not shown`);
    }
  });

  test('the instructions and about windows hold their design\'s controls', async () => {
    const page = await openPage(session);
    for (const [windowId, file] of [['anleitung', 'anleitung.ui'], ['Info', 'info.ui']]) {
      await page.evaluate((w) => { document.getElementById(w).hidden = false; }, windowId);
      const places = await page.evaluate(placesIn, windowId);
      const ui = readUi(uiFile(file));
      assert.deepEqual(places['#client'], { width: ui.props.geometry.width, height: ui.props.geometry.height }, windowId);
      for (const c of ui.controls) {
        assert.ok(places[c.name], `${windowId} has no ${c.name}`);
        if (!places[c.name].shown) continue;
        const { x, y, width, height } = c.props.geometry;
        assert.deepEqual({ x: places[c.name].x, y: places[c.name].y }, { x, y }, `${windowId} ${c.name}`);
        // A window's edge may cut a control off, as on the desktop.
        assert.ok(places[c.name].width <= width && places[c.name].height <= height, `${windowId} ${c.name}`);
      }
    }
  });

  test('start-up states: warning marks and the status line hidden, prog grey, Uout grey, the track bar at 24.0 V', async () => {
    const page = await openPage(session);
    for (const mark of ['Label9', 'bst_warnung', 'pgood_warnung', 'fus0_warnung', 'fus_warnung', 'umin_warnung', 'umax_warnung'])
      assert.equal(await page.locator(`#lcd #${mark}`).isVisible(), false, mark);
    assert.equal(await page.locator("#lcd #prog input").evaluate((box) => box.indeterminate), true);
    assert.equal(await page.locator("#lcd #Uout").evaluate((e) => getComputedStyle(e).color), 'rgb(128, 128, 128)');
    assert.equal(await page.locator("#lcd #TrackBar1").isDisabled(), true);
    // 24.0 V, inside the slider's range of 21.0 to 29.0 V (not clamped to it)
    assert.equal(await page.locator("#lcd #TrackBar1").inputValue(), '240');
    assert.equal(await page.locator("#lcd #Uout").textContent(), '--,- Vdc');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
    assert.deepEqual(page.scriptErrors, []);
  });
});
