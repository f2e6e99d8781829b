// The main window is drawn from the page's HTML before the core has
// arrived, in German as it starts; once the model runs, its own first
// drawing changes nothing of what the window shows, and the window only
// then takes the user's input.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { mainCaptions } from './expected_texts.mjs';
import { useBrowser } from './browser.mjs';

// Everything the main window shows of each control.
function drawnState() {
  const window = document.getElementById('lcd');
  const state = { title: window.querySelector('.title').textContent, documentTitle: document.title, inert: window.inert };
  for (const e of window.querySelectorAll('[id]')) {
    state[e.id] = {
      text: e.textContent,
      value: e.value,
      hidden: e.hidden,
      disabled: e.disabled,
      className: e.className,
      color: getComputedStyle(e).color,
      options: e.tagName === 'SELECT' ? [...e.options].map((o) => o.text) : undefined,
      selected: e.selectedIndex,
      tick: e.querySelector?.('input[type=checkbox]') ? [e.querySelector('input').checked, e.querySelector('input').indeterminate] : undefined,
    };
  }
  return state;
}

describe('first drawing', () => {
  // A profile of its own: no service worker answers for the held core.
  const session = useBrowser();

  test('the window before the core arrives is the window the model draws', async () => {
    const page = await session.context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/ro400_page.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(session.url, { waitUntil: 'domcontentloaded' });
    const before = await page.evaluate(drawnState);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined, 'the core was not held back');
    release();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const after = await page.evaluate(drawnState);
    assert.deepEqual(errors, []);

    // Only the input it takes differs.
    assert.equal(before.inert, true);
    assert.equal(after.inert, false);
    delete before.inert;
    delete after.inert;
    assert.deepEqual(before, after);
    // German, as it starts.
    for (const c of mainCaptions()) {
      if (c.control === 'lcd') assert.equal(before.title, c.german);
      else assert.equal(before[c.control].text, c.german, c.control);
    }
  });
});
