// Save and Open in the page: the file saved after a Load is the desktop
// program's file of the same supply byte for byte (written by ro400ctl load
// against the simulator, kept in tests/data), a file opened fills the
// window and saves back unchanged, an incorrect file is refused as the
// desktop refuses it. The browser's save picker is taken away in these
// tests, so Save takes the download road, which a test can catch.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openPage, useBrowser } from './browser.mjs';
import { RED, chooseSupply, exchangesDone, fieldText, isShown, lcd, load, statusLine } from './simulated_supply.mjs';

const desktopFile = (name) => readFileSync(fileURLToPath(new URL(`../../tests/data/${name}`, import.meta.url)));

async function saveByMenu(page) {
  const downloaded = page.waitForEvent('download');
  await lcd(page, 'oeffnen1').click();
  await lcd(page, 'speicher_datei').click();
  const download = await downloaded;
  const path = await download.path();
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

async function openByMenu(page, name, bytes) {
  const chooser = page.waitForEvent('filechooser');
  await lcd(page, 'oeffnen1').click();
  await lcd(page, 'oeffne_datei').click();
  await (await chooser).setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(bytes) });
  await exchangesDone(page);
}

async function pageWithoutSavePicker(session) {
  const page = await openPage(session, '?simulated=COM1');
  await page.evaluate(() => { window.showSaveFilePicker = undefined; });
  return page;
}

describe('files', () => {
  const session = useBrowser();

  const desktopCases = [
    { supply: 'KTM 400/24-10 with line monitor', flags: 0x85, file: 'desktop-load-ktm-400-24-10.txt' },
    { supply: 'adjustable 20 A', flags: 0x18, file: 'desktop-load-adjustable-20a.txt' },
  ];
  for (const c of desktopCases) {
    test(`after a Load of the ${c.supply} supply, Save writes the desktop's file`, async () => {
      const page = await pageWithoutSavePicker(session);
      await chooseSupply(page, { flags: c.flags });
      await load(page);
      const saved = await saveByMenu(page);
      assert.equal(saved.name, 'config.txt');
      assert.equal(saved.bytes.toString('latin1'), desktopFile(c.file).toString('latin1'));
    });
  }

  test('a file opened fills the window, saves back byte for byte and sends what it holds', async () => {
    const page = await pageWithoutSavePicker(session);
    const file = 'config\r\n008760,21.6,1,030,1,380,420,0,1,--;\r\n007,128,000,064,001;\r\nAE081DDD12F256\r\n';
    await load(page); // a supply with line monitor: the limits are shown
    await openByMenu(page, 'plant-a.txt', Buffer.from(file, 'latin1'));
    assert.equal(await fieldText(page, 'bst'), '8760');
    assert.equal(await fieldText(page, 'pgood'), '21.6');
    assert.equal(await fieldText(page, 'umin'), '380');
    assert.equal(await lcd(page, 'fus').evaluate((s) => s.selectedIndex), 1);
    assert.equal(await isShown(page, 'uab'), false, 'no switch-off time in the second over-current mode');
    assert.equal(await lcd(page, 'prog').locator('input').isChecked(), false);
    assert.equal((await saveByMenu(page)).bytes.toString('latin1'), file);

    await lcd(page, 'BTNexit').click();
    await exchangesDone(page);
    assert.equal((await statusLine(page)).text, 'Übertragung erfolgreich!');
    await load(page);
    assert.equal(await fieldText(page, 'bst'), '8760', 'the supply holds what the file held');
    assert.equal((await saveByMenu(page)).bytes.toString('latin1'), file);
  });

  const incorrect = [
    { name: 'first line Config with a capital C', text: 'Config\r\n005000,20.4,0,020,1,370,430,1,1,--;\r\n000,000,000,064,001;\r\nAE081DDD12F256\r\n' },
    { name: 'a wrong separator at position 20', text: 'config\r\n005000,20.4,0,020,1x370,430,1,1,--;\r\n000,000,000,064,001;\r\nAE081DDD12F256\r\n' },
    { name: 'an empty file', text: '' },
  ];
  for (const c of incorrect) {
    test(`an incorrect file (${c.name}) is refused in red and the fields are reset`, async () => {
      const page = await pageWithoutSavePicker(session);
      await load(page);
      await openByMenu(page, 'bad.txt', Buffer.from(c.text, 'latin1'));
      assert.deepEqual(await statusLine(page), { text: 'Datei fehlerhaft!', colour: RED, shown: true });
      assert.equal(await fieldText(page, 'bst'), '');
      assert.equal(await isShown(page, 'umin'), false);
      assert.equal(await lcd(page, 'fus').evaluate((s) => s.selectedIndex), -1);
    });
  }

  test('a file dropped on the main window is opened', async () => {
    const page = await pageWithoutSavePicker(session);
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      const text = 'config\r\n000123,22.0,0,045,0,000,000,1,1,--;\r\n000,000,000,000,000;\r\nAE081DDD12F256\r\n';
      transfer.items.add(new File([text], 'dropped.txt', { type: 'text/plain' }));
      document.getElementById('lcd').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => document.querySelector('#lcd #bst').value === '123');
    assert.equal(await fieldText(page, 'uab'), '45');
  });

  test('Save with an invalid field writes nothing and says why', async () => {
    const page = await pageWithoutSavePicker(session);
    let downloads = 0;
    page.on('download', () => { downloads += 1; });
    await lcd(page, 'oeffnen1').click();
    await lcd(page, 'speicher_datei').click();
    assert.deepEqual(await statusLine(page), { text: 'Bitte alle Felder korrekt ausfüllen', colour: RED, shown: true });
    assert.equal(downloads, 0);
  });

  test('a file the browser cannot read is reported in a message box, the window unchanged', async () => {
    const page = await pageWithoutSavePicker(session);
    await load(page);
    await page.evaluate(() => {
      const broken = new File(['x'], 'gone.txt');
      broken.arrayBuffer = () => Promise.reject(new DOMException('The file could not be read.', 'NotReadableError'));
      const transfer = new DataTransfer();
      transfer.items.add(broken);
      // The drop hands the page this File object itself.
      Object.defineProperty(transfer, 'files', { value: [broken] });
      document.getElementById('lcd').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    const box = page.locator('#message_box');
    await box.waitFor();
    assert.equal(await box.locator('.message-text').textContent(), 'The file could not be read.');
    await box.locator('button').click();
    assert.equal(await fieldText(page, 'bst'), '5000');
  });
});
