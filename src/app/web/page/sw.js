// Keeps the game playable offline. Each build's files are cached under a name made of the
// build's content hash, and each is asked for by its own hash ("zorbel.wasm?h=..."), so a
// cached copy is always the one the page asks for. A new build changes this file (its list
// below), so the browser installs the new worker, which caches the new files and, once in
// charge, drops the caches of older builds. The second language's words (words/) are cached
// when first fetched, not at install: they are not part of the first download. The icons are not kept: they are for installing,
// which needs the network anyway, and a launcher keeps its own copy.
"use strict";
const BUILD = {{build}};
const CACHE = "zorbel-" + BUILD.version;
const PAGE = "./";

function urlsOf(build) {
  const urls = [PAGE];
  for (const [path, file] of Object.entries(build.files)) {
    if (file.cached) urls.push(file.hashed ? path + "?h=" + file.hash : path);
  }
  return urls;
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(urlsOf(BUILD))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("zorbel-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The words of a second language are fetched when the player chooses it, and kept from then on.
  if (new URL(request.url).pathname.includes("/words/")) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(request).then((hit) => hit || fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    }))));
    return;
  }
  // The page is the same whatever its options (?autoplay=1 ...): one cached copy serves them all.
  const lookup = request.mode === "navigate" ? caches.match(PAGE, { cacheName: CACHE })
                                             : caches.match(request, { cacheName: CACHE });
  event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
