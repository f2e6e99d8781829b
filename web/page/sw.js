// Keeps the page for use without a network: every file of the build is
// cached at installation, and requests are answered from the cache first.
// make web writes the cache's name and the file list.
const CACHE = '__CACHE_NAME__';
const FILES = __FILES__;

// On the first visit the page has just fetched most of the files: they are
// taken from the browser's own cache rather than moved a second time. A
// new build replacing an older cache asks the server for each file, since
// the browser's cache may hold the older build's.
async function fillCache() {
  const first = (await caches.keys()).length === 0;
  const cache = await caches.open(CACHE);
  await cache.addAll(FILES.map((file) => new Request(file, { cache: first ? 'force-cache' : 'no-cache' })));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fillCache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // Older builds' caches go; this worker takes over open pages at once.
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)),
  );
});
