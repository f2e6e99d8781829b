// The page for keyboard and screen-reader users as the desktop window is:
// axe-core finds nothing in either language, at start, after a Load and
// with each secondary window open; screen readers get the names the
// desktop gives; the whole work is done by keys alone.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';
import { chooseSupply, exchangesDone, fieldText, lcd, load, waitForStatus } from './simulated_supply.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The grey set-point texts keep the colour the window design gives them.
const ALLOWED = [{ rule: 'color-contrast', targets: ['#uout_text', '#Uout'] }];

async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const found = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => ({ rule: v.id, targets: v.nodes.map((n) => n.target.flat().join(' ')) })));
  return found
    .map((v) => ({ ...v, targets: v.targets.filter((t) => !ALLOWED.some((a) => a.rule === v.rule && a.targets.includes(t))) }))
    .filter((v) => v.targets.length);
}

const showWindowByMenu = (page, entry) => page.evaluate((id) => document.getElementById(id).click(), entry);

describe('accessibility', () => {
  const session = useBrowser();

  for (const language of ['german', 'english']) {
    test(`axe finds nothing in ${language}: at start, after a Load, with each secondary window open`, async () => {
      const page = await openPage(session, '?simulated=COM1');
      if (language === 'english') await lcd(page, 'englisch').click();
      assert.deepEqual(await violations(page), [], 'at start');
      await load(page);
      assert.equal(await fieldText(page, 'bst'), '5000');
      assert.deepEqual(await violations(page), [], 'after a Load');
      for (const [entry, window] of [['Bedienung1', 'anleitung'], ['Info1', 'Info']]) {
        await showWindowByMenu(page, entry);
        assert.equal(await page.locator(`#${window}`).isVisible(), true);
        assert.deepEqual(await violations(page), [], `with ${window} open`);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator(`#${window}`).isVisible(), false);
      }
      assert.deepEqual(page.scriptErrors, []);
    });
  }

  test('screen readers hear the desktop\'s names in the language shown, and the status line', async () => {
    const page = await openPage(session, '?simulated=COM1');
    const snapshot = () => page.locator('#lcd').ariaSnapshot();
    let tree = await snapshot();
    for (const line of ['textbox "Betriebsstundensignalgeber [h]"', 'combobox "Bitte Port wählen"',
      'checkbox "Port1: Ausgangsstrom zu hoch"', 'checkbox "Port3: Netzausfall" [disabled]',
      'slider "Ausgangsspannung (SOLL-Wert)"', 'button "Deutsch"', 'menuitem "Hilfe"'])
      assert.ok(tree.includes(line), `${line} in\n${tree}`);
    await lcd(page, 'englisch').click();
    tree = await snapshot();
    for (const line of ['textbox "Maintenance interval [hrs]"', 'combobox "Select port"',
      'checkbox "Port1: Output current too high"', 'button "English"', 'menuitem "Help"'])
      assert.ok(tree.includes(line), `${line} in\n${tree}`);
    // The status line is read out: a success politely, a failure at once.
    await load(page);
    assert.equal(await lcd(page, 'Label9').getAttribute('role'), 'status');
    assert.equal(await lcd(page, 'Label9').getAttribute('aria-live'), 'polite');
    await chooseSupply(page, { fault: 'silence' });
    await lcd(page, 'Button1').click();
    await waitForStatus(page, 'communication failing');
    assert.equal(await lcd(page, 'Label9').getAttribute('aria-live'), 'assertive');
    // What lies below the client area is for neither the keyboard nor a screen reader.
    for (const name of ['Button2', 'Button3', 'b1', 'fehler1', 'fehler4'])
      assert.equal(await lcd(page, name).evaluate((e) => e.inert), true, name);
  });
});

describe('keyboard', () => {
  const session = useBrowser();

  const focused = (page) => page.evaluate(() => {
    let e = document.activeElement;
    while (e?.shadowRoot?.activeElement) e = e.shadowRoot.activeElement;
    return { id: e.closest('[id]')?.id, ring: getComputedStyle(e).outlineWidth };
  });

  test('Load, Send, factory settings, the menu, both secondary windows and a signal box by keys alone', async () => {
    const page = await openPage(session, '?simulated=COM1');
    const { keyboard } = page;
    assert.equal((await focused(page)).id, 'Button1');
    await keyboard.press('Enter');
    await exchangesDone(page);
    assert.equal(await fieldText(page, 'bst'), '5000');

    await keyboard.press('Tab');
    assert.deepEqual(await focused(page), { id: 'BTNexit', ring: '2px' });
    await keyboard.press('Enter');
    await waitForStatus(page, 'Übertragung erfolgreich!');
    await keyboard.press('Tab');
    assert.equal((await focused(page)).id, 'ZELKO');
    await keyboard.press('Space');
    await exchangesDone(page);

    // A signal box: prog, then the first row's Port1 box.
    await keyboard.press('Tab');
    await keyboard.press('Tab');
    assert.deepEqual(await focused(page), { id: 'portx_01', ring: '2px' });
    const ticked = () => lcd(page, 'portx_01').locator('input').isChecked();
    const before = await ticked();
    await keyboard.press('Space');
    assert.equal(await ticked(), !before);

    // The menu bar comes before the window: Shift+Tab from the first control.
    await lcd(page, 'Button1').focus();
    await keyboard.press('Shift+Tab');
    assert.equal((await focused(page)).id, 'oeffnen1');
    await keyboard.press('ArrowRight');
    assert.equal((await focused(page)).id, 'Hilfe1');
    await keyboard.press('Enter');
    assert.equal((await focused(page)).id, 'Bedienung1');
    await keyboard.press('Escape');
    assert.equal((await focused(page)).id, 'Hilfe1');
    await keyboard.press('ArrowDown');
    await keyboard.press('Enter');
    // The instructions window takes the focus; Escape gives it back.
    assert.equal(await page.locator('#anleitung').isVisible(), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'anleitung');
    // The port list reached by Tab is explained, and a screen reader hears
    // the explanation as one sentence; the resting text at opening is not
    // read out. (The window's first tick once shown may put the resting
    // text back on screen; what was heard stays.)
    const heard = () => page.evaluate(() => {
      const root = document.getElementById('anleitung').shadowRoot;
      const spoken = root.getElementById('explanation_spoken');
      return { text: spoken.textContent, role: spoken.getAttribute('role'), focus: root.activeElement?.id };
    });
    assert.equal((await heard()).text, '');
    await keyboard.press('Tab');
    assert.deepEqual(await heard(), {
      text: 'Bitte Port wählen: Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation aktiviert werden soll.',
      role: 'status',
      focus: 'comport',
    });
    await keyboard.press('Escape');
    assert.equal(await page.locator('#anleitung').isVisible(), false);
    assert.equal((await focused(page)).id, 'Button1');

    // The about window by the menu's End key; its addresses are links, OK closes it.
    await keyboard.press('Shift+Tab');
    await keyboard.press('End');
    await keyboard.press('ArrowDown');
    await keyboard.press('End');
    assert.equal((await focused(page)).id, 'Info1');
    await keyboard.press('Enter');
    assert.equal(await page.locator('#Info').isVisible(), true);
    const visited = [];
    for (let i = 0; i < 3; i++) {
      await keyboard.press('Tab');
      visited.push((await focused(page)).id);
    }
    assert.deepEqual(visited, ['StaticText7', 'StaticText8', 'Button1']);
    await keyboard.press('Enter');
    assert.equal(await page.locator('#Info').isVisible(), false);
    assert.equal((await focused(page)).id, 'Button1');
    assert.deepEqual(page.scriptErrors, []);
  });
});
