// The browser page's figures, measured in one headless Chromium session
// (Debian's chromium). Not a test: run it by hand on a quiet machine, after
// make web:   node bench/page_bench.mjs [RUNS]   (make bench-web)
//
// - Weight: every file the page loads on its first visit, gzipped.
// - First render: from navigation to the main window drawn, against a bare
//   page of the same size showing the banner picture, the two measured in
//   turn, with the service worker kept out so both come from the server.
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
<body style="margin:0"><div style="width:1007px;height:671px;background:#efefef">
<img id="banner" src="pictures/banner-1007x129.jpg" width="1007" height="129" alt=""></div>
<script>const img = document.getElementById('banner');
const drawn = () => requestAnimationFrame(() => { document.documentElement.dataset.drawn = performance.now(); });
img.complete ? drawn() : img.addEventListener('load', drawn);</script>`);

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
  const tab = await context.newPage();
  for (let i = 0; i < runs; i++) {
    await tab.goto(url);
    await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    pageTimes.push(await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now())))));
    await tab.goto(`${url}bench-bare.html`);
    await tab.waitForFunction(() => document.documentElement.dataset.drawn);
    bareTimes.push(Number(await tab.evaluate(() => document.documentElement.dataset.drawn)));
  }
  const pageMs = median(pageTimes);
  const bareMs = median(bareTimes);
  console.log(`first render: page ${pageMs.toFixed(1)} ms, bare page ${bareMs.toFixed(1)} ms, ratio ${(pageMs / bareMs).toFixed(2)} (goal at most 1.5), median of ${runs} each`);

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
