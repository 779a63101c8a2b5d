#!/usr/bin/env python3
"""The web page against the desktop program: plays one script of input events on both.

The desktop program replays the script with --script and writes its snapshots and
files. The page is served on 127.0.0.1 and driven in headless Chromium with real mouse
and key events through the DevTools protocol, each one given once the program has gone
idle after the one before; at each snapshot of the script the canvas must equal the
desktop's picture pixel for pixel, and at the end the page must have offered every file
the desktop wrote, with the same words and numbers within 1e-15.

usage: page_test.py [--touch] PAGE_DIR VORIN SCRIPT [ARGUMENT...]
The arguments (such as --no-mouse) go to the desktop program and into the page's address.
With --touch the presses are touches (a right press a long one), a text is typed on the
field's on-screen keyboard, only the moves with no button held are the mouse's (a touch
screen has no hover); the page's other checks (page_checks.py) follow in the same browser.
Exit status 0 passed, 1 failed, 77 Chromium could not be started.
"""
import functools
import http.server
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from agreement import largest_difference  # noqa: E402
from devtools import DevTools  # noqa: E402
import page_checks  # noqa: E402
from serve_web import PageHandler  # noqa: E402

SKIPPED = 77
TOLERANCE = 1e-15   # relative, between the web build's binary128 and the desktop's 80 bits
KEYS = {"enter": ("Enter", 13), "esc": ("Escape", 27), "tab": ("Tab", 9), "backspace": ("Backspace", 8),
        "space": (" ", 32), "up": ("ArrowUp", 38), "down": ("ArrowDown", 40), "left": ("ArrowLeft", 37),
        "right": ("ArrowRight", 39), "home": ("Home", 36), "end": ("End", 35), "pgup": ("PageUp", 33),
        "pgdn": ("PageDown", 34), "ins": ("Insert", 45), "del": ("Delete", 46),
        **{f"f{i}": (f"F{i}", 111 + i) for i in range(1, 11)}}
BUTTONS = {"left": 1, "right": 2, "middle": 4}


def steps(script):
    """The script's lines as (command, words) in the order the program is given them."""
    for line in open(script):
        words = shlex.split(line, comments=True)
        if not words:
            continue
        command, rest = words[0].lower(), words[1:]
        if command == "click":
            yield "move", rest[:2]
            yield "press", rest[2:]
            yield "release", []
        elif command == "type":
            for c in rest[0]:
                yield "key", [c]
        else:
            yield command, rest


class Page:
    def __init__(self, tools):
        self.tools = tools
        self.buttons = 0
        self.x = self.y = 0

    def idle_waits(self):
        return self.tools.evaluate("Module.vorinIdle")

    def settle(self, idle):
        """Waits until the program has taken every event and has begun an idle wait since
        `idle` waits (counted before the events were given: a page event can wake the
        program and see it go idle again before the dispatch returns)."""
        deadline = time.time() + 20
        while time.time() < deadline:
            state = self.tools.evaluate("[Module.vorinEvents.length, Module.vorinIdle, Module.vorinEnded,"
                                        " Module.vorinResting]")
            if state[2] is not None:
                raise RuntimeError(f"the program ended with status {state[2]}")
            if state[0] == 0 and state[1] > idle and state[3]:
                return
            time.sleep(0.005)
        raise RuntimeError("the program did not go idle")

    def mouse(self, kind, button="none"):
        box = self.tools.evaluate("(function(){var r=canvas.getBoundingClientRect();return [r.left,r.top,scale]})()")
        idle = self.idle_waits()
        self.tools.call("Input.dispatchMouseEvent", type=kind, x=box[0] + (self.x + 0.5) * box[2],
                        y=box[1] + (self.y + 0.5) * box[2], button=button, buttons=self.buttons, clickCount=1)
        self.settle(idle)

    def key(self, name):
        if len(name) == 1:
            key, code, text = name, ord(name.upper()) if name.isalnum() else 0, name
        elif name.lower().startswith("ctrl+"):
            key, code, text = name[5:].lower(), ord(name[5:].upper()), ""
        else:
            (key, code), text = KEYS[name.lower()], ""
        modifiers = 2 if name.lower().startswith("ctrl+") else 0
        idle = self.idle_waits()
        self.tools.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key, text=text,
                        windowsVirtualKeyCode=code, modifiers=modifiers)
        self.tools.call("Input.dispatchKeyEvent", type="keyUp", key=key, windowsVirtualKeyCode=code,
                        modifiers=modifiers)
        self.settle(idle)

    def open(self, path):
        """Chooses the file with the page's "Open design..." file input, as a user would,
        and waits until the program has taken it."""
        handed, idle = self.tools.evaluate("Module.vorinHanded"), self.idle_waits()
        root = self.tools.call("DOM.getDocument")["root"]["nodeId"]
        node = self.tools.call("DOM.querySelector", nodeId=root, selector="#designfile")["nodeId"]
        self.tools.call("DOM.setFileInputFiles", files=[path], nodeId=node)
        deadline = time.time() + 20
        while self.tools.evaluate("Module.vorinHanded") == handed:
            if time.time() > deadline:
                raise RuntimeError(f"the page did not hand {path} to the program")
            time.sleep(0.01)
        self.settle(idle)

    def step(self, command, words):
        if command == "move":
            self.x, self.y = int(words[0]), int(words[1])
            self.mouse("mouseMoved")
        elif command == "press":
            button = words[0] if words else "left"
            self.buttons |= BUTTONS[button]
            self.mouse("mousePressed", button)
        elif command == "release":
            for button, bit in BUTTONS.items():
                if self.buttons & bit:
                    self.buttons &= ~bit
                    self.mouse("mouseReleased", button)
        elif command == "key":
            self.key(words[0])
        elif command == "open":
            self.open(words[0])
        else:
            raise RuntimeError(f"the page test does not play '{command}'")

    def differing_pixels(self, picture, page_picture=None):
        """Pixels of the desktop's picture that differ from the canvas, or from a picture
        the page wrote."""
        return self.tools.evaluate("""(async function () {
          async function pixels(url) {
            var image = new Image();
            image.src = url;
            await image.decode();
            var other = document.createElement('canvas');
            other.width = 640; other.height = 480;
            var c = other.getContext('2d');
            c.drawImage(image, 0, 0);
            return c.getImageData(0, 0, 640, 480).data;
          }
          var a = await pixels('/desktop/%s');
          var b = %s;
          var differ = 0;
          for (var i = 0; i < a.length; i += 4)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differ;
          return differ;
        })()""" % (picture, f"await pixels('/downloads/{page_picture}')" if page_picture else
                   "sourceContext.getImageData(0, 0, 640, 480).data"))

class TouchPage(Page):
    """The same steps by touch. A finger's place is the pointer's: a tap where the pointer
    was moved, a drag while the buttons are held."""

    def touch(self, kind, points, settle=True):
        idle = self.idle_waits()
        box = self.tools.evaluate("(function(){var r=canvas.getBoundingClientRect();return [r.left,r.top,scale]})()")
        self.tools.call("Input.dispatchTouchEvent", type=kind, touchPoints=[
            {"x": box[0] + (x + 0.5) * box[2], "y": box[1] + (y + 0.5) * box[2], "id": i}
            for i, (x, y) in enumerate(points)])
        if settle:
            self.settle(idle)
        return idle

    def typing(self):
        return self.tools.evaluate("document.activeElement.id") == "typing"

    def check_typing_over_field(self):
        """The on-screen keyboard's input has the focus and lies over the edited line."""
        if not self.typing():
            raise RuntimeError("the on-screen keyboard's input does not have the focus while a field is edited")
        over = self.tools.evaluate("""(function () {
          var t = typing.getBoundingClientRect(), c = canvas.getBoundingClientRect();
          return [(t.left - c.left) / scale, (t.top - c.top) / scale, t.width / scale, t.height / scale];
        })()""")
        inside = [round(v) for v in over]
        if not (inside[0] <= self.x <= inside[0] + inside[2] + 8 and inside[1] <= self.y <= inside[1] + inside[3]):
            raise RuntimeError(f"the on-screen keyboard's input lies at {inside}, not over the field at {self.x},{self.y}")

    def keyboard_comes_back(self):
        """The on-screen keyboard put away during an edit comes back with the next touch,
        which gives the program nothing."""
        if getattr(self, "put_away", False):
            return
        self.put_away = True
        self.tools.evaluate("typing.blur()")
        self.touch("touchStart", [(self.x, self.y)], settle=False)
        self.touch("touchEnd", [], settle=False)
        if not self.typing():
            raise RuntimeError("a touch during an edit did not bring the on-screen keyboard back")

    def long_press(self, points):
        before = self.tools.evaluate("Module.vorinLongPresses")
        idle = self.touch("touchStart", points, settle=False)
        deadline = time.time() + 10
        while self.tools.evaluate("Module.vorinLongPresses") == before:
            if time.time() > deadline:
                raise RuntimeError("a long press did not become a right press")
            time.sleep(0.02)
        self.settle(idle)

    def step(self, command, words):
        if command == "move" and self.buttons:
            self.x, self.y = int(words[0]), int(words[1])
            self.touch("touchMove", [(self.x, self.y)])
        elif command == "press" and (words or ["left"])[0] == "left":
            self.buttons = 1
            self.touch("touchStart", [(self.x, self.y)], settle=False)
        elif command == "press" and words[0] == "right":
            self.buttons = 2
            self.long_press([(self.x, self.y)])
        elif command == "release":
            self.buttons = 0
            self.touch("touchEnd", [])
        elif command == "key" and len(words[0]) == 1:
            self.check_typing_over_field()
            self.keyboard_comes_back()
            idle = self.idle_waits()
            self.tools.call("Input.insertText", text=words[0])
            self.settle(idle)
        elif command == "key" and words[0].lower() == "enter" and self.typing():
            super().step(command, words)
            if self.typing():
                raise RuntimeError("Enter on the on-screen keyboard did not end the edit")
        elif command in ("press", "key", "move"):
            super().step(command, words)
        else:
            raise RuntimeError(f"the touch test does not play '{command}'")


def serve(page_dir, work):
    """The page as the README's server serves it, and the test's own folders beside it."""
    class Handler(PageHandler):
        def translate_path(self, path):
            for folder in ("desktop", "downloads"):
                if path.startswith(f"/{folder}/"):
                    return os.path.join(work, folder, os.path.basename(path.split("?")[0]))
            return super().translate_path(path)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=page_dir))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_chromium(profile):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        return None, None
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--window-size=1400,1100",
             f"--user-data-dir={profile}", "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    process = subprocess.Popen([browser, *flags, "about:blank"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    deadline = time.time() + 20
    while time.time() < deadline and process.poll() is None:
        if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
            port = int(open(port_file).read().split()[0])
            return process, port
        time.sleep(0.05)
    process.kill()
    return None, None


def run(page_dir, vorin, script, arguments, work, touch):
    desktop = os.path.join(work, "desktop")
    downloads = os.path.join(work, "downloads")
    os.makedirs(desktop)
    os.makedirs(downloads)
    # A file the script opens lies beside it; the desktop program finds it in its directory.
    opened = [words[0] for command, words in steps(script) if command == "open"]
    for name in opened:
        shutil.copy(os.path.join(os.path.dirname(script), name), desktop)
    subprocess.run([vorin, *arguments, "--script", script], cwd=desktop, stdout=subprocess.DEVNULL, check=True)
    query = "".join("&" + urllib.parse.quote(a) for a in arguments)

    process, port = start_chromium(os.path.join(work, "profile"))
    if not process:
        print("page test skipped: headless Chromium could not be started")
        return SKIPPED
    server = serve(page_dir, work)
    try:
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        tools = DevTools(next(t for t in targets if t["type"] == "page")["webSocketDebuggerUrl"])
        tools.port = port
        tools.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        started = time.time()
        tools.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/index.html?{query[1:]}")
        while not tools.evaluate("typeof Module == 'object' && Module.vorinIdle > 0"):
            if time.time() - started > 20:
                raise RuntimeError("the page did not start the program")
            time.sleep(0.01)
        print(f"page: first idle wait {1000 * (time.time() - started):.0f} ms after navigation")
        if touch:
            tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
        page = (TouchPage if touch else Page)(tools)
        failures = 0
        for command, words in steps(script):
            if command == "snapshot":
                differ = page.differing_pixels(os.path.basename(words[0]))
                print(f"page: {words[0]}: {differ} of 307200 pixels differ from the desktop's")
                failures += differ != 0
            elif command == "open":
                page.step(command, [os.path.join(os.path.dirname(script), words[0])])
            else:
                page.step(command, words)
        print(f"page: script played in {time.time() - started:.1f} s")
        failures += check_beep(tools, page)
        failures += check_downloads(desktop, downloads, tools.evaluate("Module.vorinDownloads"), opened)
        if touch:
            failures += page_checks.run(tools, page, f"http://127.0.0.1:{server.server_address[1]}", page_dir, vorin)
            return 1 if failures else 0
        if opened:
            print("page: the script opens files, which an opened script has not beside it: not played opened")
            return 1 if failures else 0
        failures += play_opened_script(tools, page, script, downloads, f"{server.server_address[1]}/index.html?script{query}")
        return 1 if failures else 0
    finally:
        server.shutdown()
        process.terminate()
        process.wait(10)


def play_opened_script(tools, page, script, downloads, address):
    """The script opened on the page, as "Open script" does: its snapshots come back as
    downloads, pictures the page's own PNG writer made."""
    for name in os.listdir(downloads):
        os.remove(os.path.join(downloads, name))
    tools.evaluate("sessionStorage.setItem('vorin-script', JSON.stringify({name: 'session.vs', text: %s}))"
                   % json.dumps(open(script).read()))
    # The session's work was checked above: leaving it needs no question (beforeunload).
    tools.evaluate("unsaved = false")
    tools.call("Page.navigate", url=f"http://127.0.0.1:{address}")
    deadline = time.time() + 30
    while tools.evaluate("typeof Module == 'object' && Module.vorinEnded") is None:
        if time.time() > deadline:
            print("page: the opened script did not end")
            return 1
        time.sleep(0.02)
    failures = 0
    for command, words in steps(script):
        if command == "snapshot":
            name = os.path.basename(words[0])
            deadline = time.time() + 10
            while not os.path.exists(os.path.join(downloads, name)) and time.time() < deadline:
                time.sleep(0.05)
            differ = page.differing_pixels(name, name)
            print(f"page: {name} written by the opened script: {differ} of 307200 pixels differ from the desktop's")
            failures += differ != 0
    return failures


def check_beep(tools, page):
    """Forty keys at once overflow the keyboard buffer of 32, which beeps as the BIOS did.
    (A page event wakes the program at once: the keys are queued first, then it is woken.)"""
    before, idle = tools.evaluate("Module.vorinBeeps"), page.idle_waits()
    tools.evaluate("for (var i = 0; i < 40; ++i) events.push({kind: 3, name: 'PgDn'}); Module.vorinWake()")
    page.settle(idle)
    beeps = tools.evaluate("Module.vorinBeeps") - before
    print(f"page: forty keys at once beeped {beeps} times")
    return beeps != 8


def check_downloads(desktop, downloads, offered, opened):
    written = sorted(f for f in os.listdir(desktop) if not f.endswith(".png") and f not in opened)
    if sorted(offered) != written:
        print(f"page: offered {sorted(offered)}, the desktop wrote {written}")
        return 1
    deadline = time.time() + 10
    while time.time() < deadline and sorted(os.listdir(downloads)) != written:
        time.sleep(0.05)
    failures = 0
    for name in written:
        path = os.path.join(downloads, name)
        theirs = open(path).read() if os.path.exists(path) else ""
        worst = largest_difference(open(os.path.join(desktop, name)).read(), theirs)
        print(f"page: download {name}: " + ("DIFFERS from the desktop file" if worst is None else
                                             f"numbers within {worst:.1e} of the desktop file's"))
        failures += worst is None or worst > TOLERANCE
    return failures


def main():
    touch = sys.argv[1:2] == ["--touch"]
    given = sys.argv[2:] if touch else sys.argv[1:]
    page_dir, vorin, script = (os.path.abspath(a) for a in given[:3])
    arguments = given[3:]
    work = tempfile.mkdtemp(prefix="vorin-page-")
    try:
        return run(page_dir, vorin, script, arguments, work, touch)
    except Exception as error:  # one line that says what went wrong, then the failure
        print(f"page: {error}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
