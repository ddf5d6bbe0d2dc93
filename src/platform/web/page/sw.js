// Keeps the app for visits without a network: all of it when it is installed, and each game's movie
// once it has been fetched. A new build comes with a new version, whose keeping replaces the old.
'use strict';

const version = '@VERSION@';
const app = @FILES@;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(version).then(kept => kept.addAll(app)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== version).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith(caches.open(version).then(async kept => {
    const found = await kept.match(request, {ignoreSearch: true});
    if (found) return found;
    const response = await fetch(request);
    if (response.ok && url.pathname.endsWith('.movie'))
      kept.put(request, response.clone()).catch(() => {}); // A fetch called off is not kept.
    return response;
  }));
});
