// The page's service worker: keeps one build's files so the game starts with no network. The
// build writes BUILD (a hash of the files below), so a new build is a new worker: it fetches the
// new files on the next visit with a network, then drops the old build's.
"use strict";
const CACHE = "pairpath-@BUILD@";
const FILES = ["./", "index.js", "index.wasm", "index.data", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  // First install: the page that registered this worker has just loaded these same files, so the
  // browser's own cache has them (whatever its freshness rules say) and nothing is downloaded
  // twice. An update fetches the new files.
  const update = !!self.registration.active;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (file) => {
      const response = await fetch(new Request(file, { cache: update ? "no-cache" : "force-cache" }));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }));
    await self.skipWaiting();
  })().catch(async (e) => {
    for (const client of await self.clients.matchAll()) client.postMessage({ offlineError: String(e) });
    throw e;
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("pairpath-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
    for (const client of await self.clients.matchAll()) client.postMessage({ offlineCopy: CACHE });
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    // The page at any address (its flags ride in ?args=) is the one page. (caches.match, not
    // open: an old worker still serving its page must not bring back the cache dropped for a new one.)
    const options = { cacheName: CACHE, ignoreSearch: true, ignoreVary: true };
    const kept = await caches.match(request.mode === "navigate" ? "./" : request, options);
    return kept || fetch(request);
  })());
});
