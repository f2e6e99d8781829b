// The page tests' browser: Debian's chromium, headless, with the flags that
// keep it off the network (it would wait on connections this machine
// cannot make), a fresh profile each launch, and the built page served on a
// free port of this machine.
import { after, before } from 'node:test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve/serve.mjs';

export const pageFolder = resolve(process.env.WEB_BUILD ?? '../build-web');

const FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Sets up a browser and the server for the tests of one file; the returned
// object's fields are filled before the first test runs.
export function useBrowser() {
  const session = {};
  before(async () => {
    session.server = await serve(pageFolder);
    session.url = `http://localhost:${session.server.address().port}/`;
    session.profile = mkdtempSync(join(tmpdir(), 'ro400-page-'));
    session.context = await chromium.launchPersistentContext(session.profile, {
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: FLAGS,
      viewport: { width: 1030, height: 800 },
      locale: 'de-DE',
    });
  });
  after(async () => {
    await session.context?.close();
    session.server?.close();
    if (session.profile) rmSync(session.profile, { recursive: true, force: true });
  });
  return session;
}

// A page of the context with the page loaded and started; a script error
// fails the test that opened it.
export async function openPage(session, query = '') {
  const page = await session.context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(session.url + query);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: 10000 })
    .catch((e) => { throw new Error(`the page did not start: ${errors.join('; ') || e.message}`); });
  page.scriptErrors = errors;
  return page;
}
