// The page is kept for use offline: the service worker serves its copy when the network does not answer.
'use strict';
if ('serviceWorker' in navigator && window.isSecureContext)
  navigator.serviceWorker.register('service-worker.js').catch(function (e) {
    console.warn('Vorin will not work offline: ' + e.message);
  });
