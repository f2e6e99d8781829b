// A click in a track bar's channel moves the slider one page (1 V) toward
// the click, as the desktop's track bar does, in the main window and in the
// instructions window; it never sets the clicked value at once.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';
import { chooseSupply, lcd, load } from './simulated_supply.mjs';

// Clicks the track bar where the browser draws the slider for `value`.
async function clickAtValue(track, value) {
  const { min, max, width } = await track.evaluate((t) => ({ min: Number(t.min), max: Number(t.max), width: t.getBoundingClientRect().width }));
  const slider = 16;
  const box = await track.boundingBox();
  await track.click({ position: { x: slider / 2 + ((value - min) / (max - min)) * (width - slider), y: box.height / 2 } });
}

describe('track bar', () => {
  const session = useBrowser();

  test('main window: a click far along the channel sets the next page, and the set point follows', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await chooseSupply(page, { flags: 0x94 }); // adjustable output
    await load(page);
    const track = lcd(page, 'TrackBar1');
    const start = Number(await track.inputValue());
    await clickAtValue(track, 290);
    assert.equal(Number(await track.inputValue()), start + 10);
    assert.equal(await lcd(page, 'Uout').textContent(), `${((start + 10) / 10).toFixed(1).replace('.', ',')} Vdc`);
    await clickAtValue(track, 210);
    assert.equal(Number(await track.inputValue()), start);
  });

  test('instructions window: a second click where the slider now stands explains nothing', async () => {
    const page = await openPage(session);
    await page.click('#lcd #Hilfe1');
    await page.click('#lcd #Bedienung1');
    const track = page.locator('#anleitung #TrackBar1');
    const heading = page.locator('#anleitung #ueberschrift');
    await clickAtValue(track, 250);
    assert.equal(await track.inputValue(), '250');
    assert.equal(await heading.textContent(), 'Ausgangspannung verändern');
    await page.click('#anleitung #bst');
    await clickAtValue(track, 250); // on the slider: grabbed, not moved
    assert.equal(await track.inputValue(), '250');
    assert.equal(await heading.textContent(), 'Betriebsstundensignalgeber');
  });
});
