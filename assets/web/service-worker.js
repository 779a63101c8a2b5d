// The page works offline once it has been loaded: every file of it is kept, refreshed from
// the network whenever the network answers, and served from the copy when it does not.
'use strict';
var kept = 'vorin-page';
var files = ['./', 'index.html', 'index.js', 'index.wasm', 'touch.js', 'delivery.js', 'link.js', 'favicon.svg',
             'manifest.webmanifest'];

self.addEventListener('install', function (ev) {
  ev.waitUntil(caches.open(kept).then(function (c) { return c.addAll(files); }).then(function () {
    return self.skipWaiting();
  }));
});
self.addEventListener('activate', function (ev) { ev.waitUntil(self.clients.claim()); });
self.addEventListener('fetch', function (ev) {
  var request = ev.request;
  if (request.method != 'GET' || new URL(request.url).origin != location.origin) return;
  ev.respondWith(fetch(request).then(function (answer) {
    if (answer.ok && answer.type == 'basic') {
      var copy = answer.clone();
      caches.open(kept).then(function (c) { c.put(request, copy); });
    }
    return answer;
  }, function () {
    // The page's address carries arguments and a design; its copy is the same page.
    return caches.match(request, {ignoreSearch: request.mode == 'navigate'}).then(function (copy) {
      return copy || Response.error();
    });
  }));
});
