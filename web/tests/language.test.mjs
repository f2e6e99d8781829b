// The flags switch every caption of the main window, its menu and title,
// the instructions window and the ports bar; the captions are those the
// desktop tests expect, written out by hand in tests/data/.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { explanations, instructionsTexts, mainCaptions } from './expected_texts.mjs';
import { openPage, useBrowser } from './browser.mjs';

// What the user reads on each control of the main window.
function shownCaptions(names) {
  const shown = {};
  for (const name of names) {
    const element = document.getElementById(name);
    shown[name] = element.classList.contains('window')
      ? element.querySelector('.title').textContent
      : (element.querySelector('.caption') ?? element).textContent;
  }
  return shown;
}

// The instructions window stands over the main window, as on the desktop:
// a click on the main window's title bar brings it to the front.
const frontMain = (page) => page.click('#lcd > .title-bar');
const frontInstructions = async (page) => {
  await page.click('#lcd #Hilfe1');
  await page.click('#lcd #Bedienung1');
  // The window's first tick once shown takes the language over and puts
  // the resting text back; a click before it would be written over.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 250)));
};

const expected = (language) =>
  Object.fromEntries(mainCaptions().map((c) => [c.control, language === 'en' ? c.english : c.german]));

describe('language switch', () => {
  const session = useBrowser();

  test('German at start-up, English by the English flag, German again by the German flag', async () => {
    const page = await openPage(session);
    const names = mainCaptions().map((c) => c.control);
    assert.deepEqual(await page.evaluate(shownCaptions, names), expected('de'));
    await page.click('#lcd #englisch');
    assert.deepEqual(await page.evaluate(shownCaptions, names), expected('en'));
    // Space on the focused flag switches too, as a click does.
    await page.focus('#lcd #deutsch');
    await page.keyboard.press('Space');
    assert.deepEqual(await page.evaluate(shownCaptions, names), expected('de'));
  });

  test('the over-current list is rebuilt in the language and keeps its chosen item', async () => {
    const page = await openPage(session);
    await page.selectOption('#lcd #fus', { index: 1 });
    await page.click('#lcd #englisch');
    const items = await page.locator('#lcd #fus option').allTextContents();
    assert.deepEqual(items, ['Constant current', 'Fuse mode']);
    assert.equal(await page.locator('#lcd #fus').evaluate((s) => s.selectedIndex), 1);
  });

  test('the instructions window follows the language while it is open', async () => {
    const page = await openPage(session);
    await page.click('#lcd #Hilfe1');
    await page.click('#lcd #Bedienung1');
    const texts = instructionsTexts();
    const heading = page.locator('#anleitung #ueberschrift');
    assert.equal(await heading.textContent(), texts['ueberschrift text'].german);
    await page.click('#anleitung #umin');
    await frontMain(page);
    await page.click('#lcd #englisch');
    // The window's next tick takes the language over: the resting text
    // comes back in the new language.
    await page.waitForFunction((english) =>
      document.getElementById('anleitung').shadowRoot.getElementById('ueberschrift').textContent === english,
    texts['ueberschrift text'].english);
    assert.equal(await page.locator('#anleitung .title').textContent(), texts['anleitung windowTitle'].english);
    assert.equal(await page.locator('#connect_adapter').textContent(), 'Connect USB adapter');
  });

  test('a click on an explained element shows its explanation, as the desktop window does', async () => {
    const page = await openPage(session);
    await page.click('#lcd #Hilfe1');
    await page.click('#lcd #Bedienung1');
    // The elements a press or a click reaches; the keyboard cases are the
    // desktop tests'.
    const cases = explanations().filter((e) => e.ways.includes('press') || e.ways.includes('click'));
    assert.ok(cases.length > 0);
    for (const c of cases) {
      const flag = c.language === 'en' ? '#lcd #englisch' : '#lcd #deutsch';
      if (c.language !== 'de' && c.language !== 'en') continue; // no such flag value in a page
      await frontMain(page);
      await page.click(flag);
      await frontInstructions(page);
      const target = page.locator(`#anleitung #${c.control}`);
      if (!(await target.isVisible())) continue; // hidden by the over-current step
      await target.click();
      const shown = await page.evaluate(() => {
        const root = document.getElementById('anleitung').shadowRoot;
        return [root.getElementById('ueberschrift').textContent,
          ...[1, 2, 3, 4, 5, 6, 7, 8].map((i) => root.getElementById(`z${i}`).textContent)];
      });
      assert.deepEqual(shown, [c.heading, ...c.lines], `${c.control} ${c.language}`);
    }
  });

  test('a mouse click on the port list ends with the click\'s explanation, Tab with the focus\'s', async () => {
    const page = await openPage(session);
    await frontInstructions(page);
    const lines = () => page.evaluate(() => {
      const root = document.getElementById('anleitung').shadowRoot;
      return [root.getElementById('z1').textContent, root.getElementById('z2').textContent];
    });
    await page.click('#anleitung #comport');
    await page.keyboard.press('Escape'); // the list's popup
    assert.deepEqual(await lines(), ['Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation aktiviert', 'werden soll.']);
    await page.click('#anleitung #bst');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.getElementById('anleitung').shadowRoot.activeElement?.id), 'comport');
    assert.deepEqual(await lines(), ['Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation', 'aktiviert werden soll.']);
  });
});
