// Load and Send against the page's simulated supply, for every model the
// simulator can be: what the window shows and what reaches the supply.
// Then the line's troubles: a silent supply and a refused write run the
// retry cycle to its red message.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';
import {
  BLACK, RED, chooseSupply, exchangesDone, fieldText, lcd, load, statusLine, supplyModels, supplyRequests,
  waitForStatus,
} from './simulated_supply.mjs';

const kinds = (requests) => requests.map((r) => r.kind);

// The factory configuration of the default model (KTM 400/24-10 with line
// monitor) as its write message: what a Send after a Load writes back.
const FACTORY_WRITE = [0xf1, 0x00, 0x50, 0x00, 0xcc, 0xc0, 0x20, 0x00, 0x00, 0x00, 0x40, 0x01, 0xe2, 0x1e, 0xc1, 0x28];

describe('Load and Send on the simulated supply', () => {
  const session = useBrowser();

  test('each model: Load fills the window, Send stores a changed value, a new Load reads it back', async () => {
    const page = await openPage(session, '?simulated=COM1');
    const models = await supplyModels(page);
    assert.ok(models.length >= 12, 'line monitor or not, fixed or adjustable, 10/20/40 A, 400/500 V');
    for (const { flags, designation } of models) {
      const which = `${designation} (flags ${flags.toString(16)})`;
      await chooseSupply(page, { flags });
      await load(page);
      assert.equal((await statusLine(page)).text, designation, which);
      assert.equal(await fieldText(page, 'bst'), '5000', which);
      assert.equal(await fieldText(page, 'pgood'), '20,4', which);
      assert.equal(await fieldText(page, 'uab'), '20', which);
      // The model's name heads its designation on the status line.
      const modell = await lcd(page, 'modell').textContent();
      assert.ok(modell.length > 0 && designation.startsWith(modell), `${which}: ${modell}`);
      assert.deepEqual(kinds(await supplyRequests(page)), ['identification', 'read-out'], which);

      await page.fill('#lcd #bst', '8760');
      await lcd(page, 'BTNexit').click();
      await exchangesDone(page);
      const sent = await statusLine(page);
      assert.deepEqual(sent, { text: 'Übertragung erfolgreich!', colour: BLACK, shown: true }, which);
      const afterSend = await supplyRequests(page);
      assert.deepEqual(kinds(afterSend).slice(2), ['identification', 'write'], which);
      assert.equal(afterSend[3].bytes.length, 16, which);

      await load(page);
      assert.equal(await fieldText(page, 'bst'), '8760', `${which}: the supply kept what was sent`);
    }
  });

  test('a Send after a Load writes the supply\'s own configuration back byte for byte', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await load(page);
    await lcd(page, 'BTNexit').click();
    await exchangesDone(page);
    const requests = await supplyRequests(page);
    assert.deepEqual(requests.at(-1), { kind: 'write', bytes: FACTORY_WRITE });
  });

  test('a silent supply: the retry cycle runs its ticks, then "Kommunikation fehlgeschlagen!" in red', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await chooseSupply(page, { fault: 'silence' });
    await lcd(page, 'Button1').click();
    const failing = await waitForStatus(page, 'Kommunikation fehlgeschlagen!');
    assert.equal(failing.colour, RED);
    await exchangesDone(page);
    // The first try and one for each of the fifteen ticks.
    assert.deepEqual(kinds(await supplyRequests(page)), Array(16).fill('identification'));
    assert.equal(await fieldText(page, 'bst'), '');
    assert.equal(await page.evaluate(() => window.ro400.model.retryCycleActive()), false);
  });

  test('a write answered with a bad acknowledgement is repeated until the cycle gives up', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await load(page);
    await chooseSupply(page, { fault: 'bad-ack' });
    await lcd(page, 'BTNexit').click();
    const failing = await waitForStatus(page, 'Kommunikation fehlgeschlagen!');
    assert.equal(failing.colour, RED);
    await exchangesDone(page);
    const requests = await supplyRequests(page);
    assert.equal(requests.filter((r) => r.kind === 'write').length, 16);
    assert.equal(requests.length, 32, 'each try identifies the supply before it writes');
  });

  test('a click made during an exchange runs after it: the second Load waits for the first', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await page.evaluate(() => {
      document.querySelector('#lcd #Button1').click();
      document.querySelector('#lcd #Button1').click();
    });
    await exchangesDone(page);
    assert.deepEqual(kinds(await supplyRequests(page)), ['identification', 'read-out', 'identification', 'read-out']);
    assert.equal(await fieldText(page, 'bst'), '5000');
  });

  test('Send with an empty field is refused before anything reaches the supply', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await lcd(page, 'BTNexit').click();
    await exchangesDone(page);
    assert.deepEqual(await statusLine(page), { text: 'Bitte alle Felder korrekt ausfüllen', colour: RED, shown: true });
    assert.deepEqual(await supplyRequests(page), []);
  });
});
