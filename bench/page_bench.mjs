// The browser page's figures, measured in one headless Chromium session
// (Debian's chromium). Not a test: run it by hand on a quiet machine, after
// make web:   node bench/page_bench.mjs [RUNS]   (make bench-web)
//
// - Weight: every file the page loads on its first visit, gzipped.
// - First render: from navigation to the first frame in which the main
//   window is drawn (its pictures arrived, its captions written), against a
//   bare page of the same size showing the banner picture, the two measured
//   in turn by the same observer, with the service worker kept out so both
//   come from the server. The page's texts at that frame must be those the
//   model has drawn once it runs, or the run counts as an error. Also the
//   time until the page takes events (its model running).
// - Load and Send against the simulated supply (paced at 9600 baud), from
//   the click to the end of the exchange, against the desktop program's
//   figure for the same simulated line (build/bench/link_bench).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const repo = resolve(fileURLToPath(new URL('..', import.meta.url)));
const { chromium } = createRequire(join(repo, 'web/package.json'))('playwright-core');
const { serve } = await import(join(repo, 'web/serve/serve.mjs'));
const runs = Number(process.argv[2] ?? 15);
const folder = resolve(process.env.WEB_BUILD ?? join(repo, 'build-web'));

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

// The bare page: a client area of the main window's size with the banner.
writeFileSync(join(folder, 'bench-bare.html'), `<!doctype html><meta charset="utf-8"><title>bare</title>
<body style="margin:0"><div id="bare" style="width:1007px;height:671px;background:#efefef">
<img src="pictures/banner-1007x129.jpg" width="1007" height="129" alt=""></div>`);

// Runs in both pages before their own scripts. Each frame in which the
// window (#lcd, or the bare page's #bare) has all its shown pictures, its
// state (texts, values, ticks, shown, enabled, colours) is noted whenever it
// differs from the frame before, with the time that frame's drawing was
// done (the first task after it); the time the page says it is ready and
// its state then too. The first render is the first frame from which on
// the window shows the state the running model has drawn.
function observeFirstRender() {
  const stateOf = (root) => [root.textContent, ...[...root.querySelectorAll('[id]')].map((e) =>
    [e.id, e.hidden, e.style.color, e.value, e.disabled, e.checked, e.indeterminate].join('|'))].join('\n');
  const afterFrame = (noteTime) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => noteTime(performance.now());
    channel.port2.postMessage(null);
  };
  const seen = [];
  window.firstRender = { seen };
  const frame = () => {
    const root = document.getElementById('lcd') ?? document.getElementById('bare');
    const pictures = root ? [...root.querySelectorAll('img[src]')].filter((img) => !img.closest('[hidden]')) : [];
    if (pictures.length && pictures.every((img) => img.complete && img.naturalWidth > 0)) {
      const state = stateOf(root);
      if (seen.at(-1)?.state !== state) {
        const entry = { state };
        seen.push(entry);
        afterFrame((at) => { entry.at = at; });
      }
      if (root.id === 'bare') return;
    }
    if (window.firstRender.ready) afterFrame(() => { window.firstRender.frameAfterReady = true; });
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  new MutationObserver((_, observer) => {
    if (document.documentElement.dataset.ready !== 'true') return;
    window.firstRender.ready = { at: performance.now(), state: stateOf(document.getElementById('lcd')) };
    observer.disconnect();
  }).observe(document, { subtree: true, attributeFilter: ['data-ready'] });
}

// The first render's time in the page open in `tab`, and when it was ready.
async function firstRenderOf(tab, bare) {
  await tab.waitForFunction((bare) => {
    const { seen, frameAfterReady } = window.firstRender;
    return bare ? seen[0]?.at !== undefined : frameAfterReady;
  }, bare);
  return tab.evaluate((bare) => {
    const { seen, ready } = window.firstRender;
    if (bare) return { drawn: seen[0].at };
    let first = seen.length;
    while (first > 0 && seen[first - 1].state === ready.state) first--;
    if (first === seen.length) throw new Error('the main window never showed the state its model drew');
    return { drawn: seen[first].at, ready: ready.at };
  }, bare);
}

const server = await serve(folder);
const url = `http://localhost:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'ro400-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  viewport: { width: 1030, height: 800 },
  locale: 'de-DE',
  serviceWorkers: 'block',
});
await context.addInitScript(observeFirstRender);

try {
  // ---- Weight ----
  const page = await context.newPage();
  const bodies = [];
  page.on('response', async (response) => {
    bodies.push(response.body().then((b) => ({ url: response.url(), raw: b.length, gz: gzipSync(b, { level: 9 }).length })).catch(() => null));
  });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.waitForLoadState('networkidle');
  const files = (await Promise.all(bodies)).filter(Boolean);
  const gz = files.reduce((sum, f) => sum + f.gz, 0);
  const raw = files.reduce((sum, f) => sum + f.raw, 0);
  console.log(`weight: ${files.length} files, ${(raw / 1024).toFixed(1)} KB, gzipped ${(gz / 1024).toFixed(1)} KB (goal at most 300 KB)`);
  for (const f of files.sort((a, b) => b.gz - a.gz).slice(0, 5))
    console.log(`    ${(f.gz / 1024).toFixed(1).padStart(6)} KB  ${f.url.slice(url.length) || 'index.html'}`);
  await page.close();

  // ---- First render ----
  const pageTimes = [];
  const bareTimes = [];
  const readyTimes = [];
  const tab = await context.newPage();
  for (let i = 0; i < runs; i++) {
    await tab.goto(url);
    const page = await firstRenderOf(tab, false);
    pageTimes.push(page.drawn);
    readyTimes.push(page.ready);
    await tab.goto(`${url}bench-bare.html`);
    bareTimes.push((await firstRenderOf(tab, true)).drawn);
  }
  const pageMs = median(pageTimes);
  const bareMs = median(bareTimes);
  console.log(`first render: page ${pageMs.toFixed(1)} ms, bare page ${bareMs.toFixed(1)} ms, ratio ${(pageMs / bareMs).toFixed(2)} (goal at most 1.5), median of ${runs} each`);
  console.log(`ready: the page takes events after ${median(readyTimes).toFixed(1)} ms`);

  // ---- Load and Send ----
  await tab.goto(`${url}?simulated=COM1`);
  await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const timed = (button) => tab.evaluate(async (id) => {
    const start = performance.now();
    document.querySelector(`#lcd #${id}`).click();
    await window.ro400.driver.idle();
    return performance.now() - start;
  }, button);
  const loads = [];
  const sends = [];
  for (let i = 0; i < runs; i++) {
    loads.push(await timed('Button1'));
    sends.push(await timed('BTNexit'));
  }
  const load = median(loads);
  const send = median(sends);

  const linkBench = join(repo, 'build/bench/link_bench');
  let desktop = {};
  if (existsSync(linkBench)) {
    const out = execFileSync(linkBench, [String(runs)], { encoding: 'utf8' });
    const figure = (name) => Number(new RegExp(`${name}.*median\\s+([\\d.]+) ms`).exec(out)?.[1]);
    desktop = { load: figure('identification \\+ read-out'), send: figure('identification \\+ write') };
  }
  const versus = (mine, theirs) => (theirs ? `, desktop ${theirs.toFixed(1)} ms, ratio ${(mine / theirs).toFixed(3)}` : ' (build/bench/link_bench not built)');
  console.log(`Load: page ${load.toFixed(1)} ms${versus(load, desktop.load)} (goal at most 1.1)`);
  console.log(`Send: page ${send.toFixed(1)} ms${versus(send, desktop.send)} (goal at most 1.1)`);
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(join(folder, 'bench-bare.html'), { force: true });
}
