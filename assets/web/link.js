// The link that holds the design: after each design the page's address ends in
// #design= and the current design's file, deflated and in base64url; opening such an
// address completes that design. The last design is also kept in this browser and
// offered back on the next visit that brings none.
'use strict';
var kKept = 'vorin-last-design';
var sharedText = '', sharedLink = '';
var idleTasks = [];

function toBase64Url(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}
function fromBase64Url(text) {
  var plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(plain, function (c) { return c.charCodeAt(0); });
}
function through(stream, bytes) {
  return new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer().then(function (b) {
    return new Uint8Array(b);
  });
}
// Without the browser's compression streams the text goes as it is (marked so).
function packed(text) {
  var bytes = new TextEncoder().encode(text);
  if (!window.CompressionStream) return Promise.resolve('0' + toBase64Url(bytes));
  return through(new CompressionStream('deflate-raw'), bytes).then(function (b) { return '1' + toBase64Url(b); });
}
function unpacked(word) {
  var bytes = fromBase64Url(word.slice(1));
  if (word[0] == '0') return Promise.resolve(new TextDecoder().decode(bytes));
  if (word[0] != '1' || !window.DecompressionStream) return Promise.reject(new Error('a form this browser cannot read'));
  return through(new DecompressionStream('deflate-raw'), bytes).then(function (b) {
    return new TextDecoder('utf-8', {fatal: true}).decode(b);
  });
}

function titleOf(text) {
  var m = /^title (.*)$/m.exec(text);
  return m ? m[1] : '';
}
// The design goes into the program's directory under its title, as a file chosen with
// "Open design..." would.
function openDesignText(text) {
  var title = titleOf(text).replace(/[\/\\\x00-\x1f]/g, '_');
  handText((/^\.*$/.test(title) ? 'design' : title) + '.vorin', text);
}
function handText(name, text) {
  idleTasks.push(function () {
    var path = FS.cwd() + '/' + name;
    FS.writeFile(path, text);
    var st = FS.stat(path);
    known[name] = st.ino + ':' + st.mtime.getTime() + ':' + st.size;
    say('Opening ' + name);
    send({kind: 5, name: name});
    Module.vorinHanded++;
  });
  if (Module.vorinWake) Module.vorinWake();
}
function runIdleTasks() {
  if (known === null) return;   // the program's directory is not yet its own
  while (idleTasks.length) idleTasks.shift()();
}

// "Quit?" names changed designs exactly when leaving the page should ask first.
Module.vorinShareDesign = function (text, changed) {
  unsaved = changed;
  if (!text || text == sharedText) return;
  sharedText = text;
  packed(text).then(function (word) {
    sharedLink = location.origin + location.pathname + location.search + '#design=' + word;
    history.replaceState(null, '', sharedLink);
    try {
      localStorage.setItem(kKept, JSON.stringify({text: text, when: Date.now()}));
    } catch (e) {}
    Module.vorinLinks++;
  });
};
Module.vorinLinks = 0;

document.getElementById('copylink').onclick = function () {
  if (!sharedLink) {
    say('* No design to link to yet: press Design first');
    return;
  }
  copyText(sharedLink, 'a link to ' + titleOf(sharedText));
};

// A link's design, or else the one kept from the last visit, offered with a button.
(function () {
  var m = /^#design=([A-Za-z0-9_-]+)$/.exec(location.hash);
  if (m) {
    // The browser's own words for a broken stream say nothing to the user.
    unpacked(m[1]).then(openDesignText, function () {
      say('* The link holds no design this page can read (it may have been cut short)');
    });
    return;
  }
  var kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(kKept));
  } catch (e) {}
  if (!kept || !kept.text || script) return;
  var offer = document.getElementById('restore');
  offer.textContent = 'Reopen ' + titleOf(kept.text);
  offer.title = 'Opens the design of your last visit (' + new Date(kept.when).toLocaleString() + ')';
  offer.hidden = false;
  offer.onclick = function () {
    offer.hidden = true;
    openDesignText(kept.text);
  };
})();
