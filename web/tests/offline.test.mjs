// The page works without a network after its first visit, and a picture of
// it goes into docs/ for the README.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openPage, useBrowser } from './browser.mjs';

describe('offline and installable', () => {
  const session = useBrowser();

  test('the manifest names the program\'s icons', async () => {
    const target = await openPage(session);
    const manifest = await target.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(manifest.icons.some((icon) => icon.sizes === '192x192'));
    for (const icon of manifest.icons) {
      const size = await target.evaluate(async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        return `${bitmap.width}x${bitmap.height}`;
      }, icon.src);
      assert.equal(size, icon.sizes, icon.src);
    }
  });

  test('after the first visit the page loads and switches language with the network gone', async () => {
    const page = await openPage(session);
    // The service worker has cached the build once it controls the page.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    await session.context.setOffline(true);
    session.server.close(); // nothing left to answer either
    try {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await page.click('#lcd #englisch');
      assert.equal(await page.locator('#lcd #Button1').textContent(), 'Load configuration');
      assert.equal(await page.locator('#lcd #Image1').evaluate((img) => img.naturalWidth), 1007);
    } finally {
      await session.context.setOffline(false);
    }
  });

});

describe('first visit', () => {
  const session = useBrowser();

  test('the service worker takes the files the page fetched from the browser: each file moves once', async () => {
    const asked = [];
    session.server.on('request', (request) => asked.push(new URL(request.url, 'http://localhost').pathname));
    const page = await openPage(session);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    const twice = asked.filter((path, i) => asked.indexOf(path) !== i);
    assert.deepEqual(twice, []);
    // Everything the worker keeps was fetched, the program's core among it.
    assert.ok(asked.includes('/ro400_page.wasm') && asked.includes('/pictures/icon-512.png'), asked.join(' '));
  });
});

describe('screenshot', () => {
  const session = useBrowser();

  test('the page after a Load from the simulated supply, saved into docs/', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await page.click('#lcd #Button1');
    await page.evaluate(() => window.ro400.driver.idle());
    assert.equal(await page.locator('#lcd #bst').inputValue(), '5000');
    const file = fileURLToPath(new URL('../../docs/page.png', import.meta.url));
    await page.screenshot({ path: file, fullPage: true });
    assert.equal(await page.locator('#lcd #comport option').first().getAttribute('title'), 'simulierter RO400');
  });
});
