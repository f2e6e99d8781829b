// The main window's fields as a technician types into them, and the
// factory settings for each mains system. What is shown (the field's text,
// its warning mark, the status line) and what reaches the supply count.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';
import { RED, chooseSupply, exchangesDone, fieldText, isShown, lcd, load, statusLine, supplyRequests } from './simulated_supply.mjs';

describe('field checks while typing', () => {
  const session = useBrowser();

  // typed: keys pressed one by one into the emptied field (a Load of the
  // line-monitor supply first, so the limit fields are shown).
  const cases = [
    { field: 'bst', mark: 'bst_warnung', typed: '8760', shows: '8760', marked: false },
    { field: 'bst', mark: 'bst_warnung', typed: '12a', shows: '', marked: true },
    { field: 'bst', mark: 'bst_warnung', typed: '1234567', shows: '123456', marked: false }, // six at most
    { field: 'pgood', mark: 'pgood_warnung', typed: '21,6', shows: '21,6', marked: false },
    { field: 'pgood', mark: 'pgood_warnung', typed: '21.6', shows: '21.6', marked: false },
    { field: 'pgood', mark: 'pgood_warnung', typed: '2x', shows: '', marked: true },
    { field: 'pgood', mark: 'pgood_warnung', typed: '216', shows: '', marked: true }, // third place is the separator
    { field: 'pgood', mark: 'pgood_warnung', typed: '21,65', shows: '21,6', marked: false }, // four at most
    { field: 'uab', mark: 'fus_warnung', typed: '30', shows: '30', marked: false },
    { field: 'uab', mark: 'fus_warnung', typed: '3-', shows: '', marked: true },
    { field: 'uab', mark: 'fus_warnung', typed: '1234', shows: '123', marked: false },
    { field: 'umin', mark: 'umin_warnung', typed: '38o', shows: '', marked: true },
    { field: 'umin', mark: 'umin_warnung', typed: '380', shows: '380', marked: false },
    { field: 'umax', mark: 'umax_warnung', typed: '4200', shows: '420', marked: false },
    { field: 'umax', mark: 'umax_warnung', typed: '42 ', shows: '', marked: true },
  ];

  for (const c of cases) {
    test(`${c.field}: typing "${c.typed}" leaves "${c.shows}"${c.marked ? ', marked' : ''}`, async () => {
      const page = await openPage(session, '?simulated=COM1');
      await load(page);
      const field = lcd(page, c.field);
      await field.fill('');
      await field.pressSequentially(c.typed);
      assert.equal(await fieldText(page, c.field), c.shows);
      assert.equal(await isShown(page, c.mark), c.marked);
    });
  }

  test('emptying pgood marks it, and Send is then refused', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await load(page);
    await lcd(page, 'pgood').fill('');
    assert.equal(await isShown(page, 'pgood_warnung'), true);
    await lcd(page, 'BTNexit').click();
    await exchangesDone(page);
    assert.deepEqual(await statusLine(page), { text: 'Bitte alle Felder korrekt ausfüllen', colour: RED, shown: true });
  });
});

describe('factory settings', () => {
  const session = useBrowser();

  // Loaded from: the supply read before the button (none: as started,
  // 400 V). Every system sends its factory settings to its own supply.
  const cases = [
    { name: 'as started (400 V)', flags: undefined, umin: '370', umax: '430' },
    { name: 'a 400 V supply with line monitor', flags: 0x85, umin: '370', umax: '430' },
    { name: 'a 500 V supply with line monitor', flags: 0x87, umin: '470', umax: '530' },
    { name: 'an adjustable supply with line monitor (445 V)', flags: 0x94, umin: '370', umax: '430' },
  ];
  for (const c of cases) {
    test(`after a Load from ${c.name}: the factory values, sent to that supply`, async () => {
      const page = await openPage(session, '?simulated=COM1');
      if (c.flags !== undefined) {
        await chooseSupply(page, { flags: c.flags });
        await load(page);
      }
      await lcd(page, 'ZELKO').click();
      assert.deepEqual(
        await Promise.all(['bst', 'pgood', 'uab', 'umin', 'umax'].map((f) => fieldText(page, f))),
        ['5000', '20,4', '20', c.umin, c.umax]);
      assert.equal(await lcd(page, 'fus').evaluate((s) => s.selectedIndex), 0);
      assert.equal(await lcd(page, 'prog').locator('input').isChecked(), true);
      assert.equal((await statusLine(page)).shown, false);
      if (c.flags === undefined) await chooseSupply(page, { flags: 0x85 });
      await lcd(page, 'BTNexit').click();
      await exchangesDone(page);
      assert.equal((await statusLine(page)).text, 'Übertragung erfolgreich!');
      assert.equal((await supplyRequests(page)).at(-1).kind, 'write');
    });
  }

  test('factory settings of the 400 V system are refused by a 500 V supply: nothing written', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await lcd(page, 'ZELKO').click();
    await chooseSupply(page, { flags: 0x87 });
    await lcd(page, 'BTNexit').click();
    await exchangesDone(page);
    // The designation replaces the refusal's words; its red stays.
    assert.deepEqual(await statusLine(page), { text: 'KTM 400/24-10  (500 V System)', colour: RED, shown: true });
    assert.equal(await fieldText(page, 'umin'), '');
    assert.equal(await isShown(page, 'umin_warnung'), true);
    assert.equal(await isShown(page, 'umax_warnung'), true);
    assert.deepEqual((await supplyRequests(page)).map((r) => r.kind), ['identification']);
  });
});
