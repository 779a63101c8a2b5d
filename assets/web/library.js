// The program's calls into its page (page.html keeps the page's own state in Module).
mergeInto(LibraryManager.library, {
  web_take_event: function (kind, a, b, name, size) {
    var e = Module.vorinEvents.shift();
    if (!e) return 0;
    HEAP32[kind >> 2] = e.kind;
    HEAP32[a >> 2] = e.a || 0;
    HEAP32[b >> 2] = e.b || 0;
    stringToUTF8(e.name || '', name, size);
    return 1;
  },
  web_present: function (rgba) {
    Module.vorinPresent(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
  },
  web_wait__deps: ['$Asyncify'],
  web_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      var woken = false, timer;
      function done() {
        if (woken) return;
        woken = true;
        Module.vorinResting = false;
        clearTimeout(timer);
        Module.vorinWake = null;
        // The program's exit unwinds through here; it is its end, not an error of the page.
        try {
          wakeUp();
        } catch (e) {
          if (!(e instanceof ExitStatus)) throw e;
        }
      }
      var idle = ms > 0 && Module.vorinEvents.length == 0;
      // What the page test waits for: the program has nothing to do until the next event.
      if (idle) Module.vorinIdle++;
      Module.vorinResting = idle;
      timer = setTimeout(done, idle ? ms : 0);
      Module.vorinWake = done;
    });
  },
  web_beep: function (hz, ms) {
    Module.vorinBeep(hz, ms);
  },
  web_text_entry: function (x, y, width, height) {
    Module.vorinTextEntry(x, y, width, height);
  },
  web_share_design: function (text, changed) {
    Module.vorinShareDesign(UTF8ToString(text), changed != 0);
  },
  web_offer_files: function () {
    Module.vorinOfferFiles();
  },
});
