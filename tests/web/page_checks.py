"""The page as a phone, a laptop and a slow link see it, in the browser of a page test.

Each check prints one line per case and returns the number of its failures.
"""
import base64
import gzip
import json
import os
import shutil
import subprocess
import time
import urllib.request

from devtools import DevTools

SIZES = [(390, 844), (844, 390), (1366, 768), (1920, 1080)]
RATIOS = [1, 1.25, 2, 3]


def wait_for(tools, expression, what, seconds=20):
    deadline = time.time() + seconds
    while not tools.evaluate(expression):
        if time.time() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.02)


def open_page(tools, address, started=True):
    """Navigates, and waits for the program's first idle wait (or its end)."""
    tools.evaluate("unsaved = false")
    if "#" in address:   # only a new document reads its address's design
        tools.call("Page.navigate", url="about:blank")
    tools.call("Page.navigate", url=address)
    time.sleep(0.1)
    condition = "Module.vorinIdle > 0" if started else "Module.vorinEnded !== null"
    wait_for(tools, f"typeof Module == 'object' && ({condition})", address)


def check_sizes(tools):
    """At each size and ratio the picture lies inside the viewport below the bar, as large as
    fits, on a canvas of one pixel per device pixel, with only the picture's own colours."""
    failures = 0
    for width, height in SIZES:
        for ratio in RATIOS:
            tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=ratio, mobile=width < height)
            # The emulated ratio reaches the page without the event a real change of screen
            # or zoom brings: the page is told, as the browser would tell it.
            box = tools.evaluate("""dispatchEvent(new Event('resize')), new Promise(function (done) {
              requestAnimationFrame(function () { requestAnimationFrame(function () {
                var r = canvas.getBoundingClientRect(), b = bar.getBoundingClientRect();
                var seen = {}, own = {}, data = context.getImageData(0, Math.floor(canvas.height / 2) - 20,
                                                                    canvas.width, 40).data;
                var mine = sourceContext.getImageData(0, 0, 640, 480).data;
                for (var i = 0; i < mine.length; i += 4) own[mine[i] + ',' + mine[i + 1] + ',' + mine[i + 2]] = 1;
                var foreign = 0;
                for (var i = 0; i < data.length; i += 4)
                  if (!own[data[i] + ',' + data[i + 1] + ',' + data[i + 2]]) ++foreign;
                done([innerWidth, innerHeight, b.bottom, r.left, r.top, r.right, r.bottom, canvas.width,
                      canvas.height, devicePixelRatio, foreign]);
              }); });
            })""")
            inner_w, inner_h, bar_bottom, left, top, right, bottom, cw, ch, dpr, foreign = box
            room = min(inner_w, (inner_h - bar_bottom) * 4 / 3)
            device = 1 / ratio
            problems = []
            if inner_w != width:
                problems.append(f"laid out {inner_w} px wide")
            if left < -1e-6 or right > inner_w + 1e-6 or top < bar_bottom - 1e-6 or bottom > inner_h + 1e-6:
                problems.append("outside the viewport")
            if right - left < room - 2 * device:
                problems.append(f"{right - left:.2f} px wide where {room:.2f} fit")
            if abs(cw - (right - left) * dpr) > 0.5 or abs(ch - (bottom - top) * dpr) > 0.5:
                problems.append(f"canvas {cw}x{ch} for {(right - left) * dpr:.1f} device pixels")
            if abs(cw * 3 - ch * 4) > 4:
                problems.append(f"canvas {cw}x{ch} is not 4:3")
            if foreign:
                problems.append(f"{foreign} blended pixels")
            print(f"page: {width}x{height} at {ratio}: picture {right - left:.1f}x{bottom - top:.1f} CSS px, "
                  f"{cw}x{ch} device px" + (": " + ", ".join(problems) if problems else ""))
            failures += bool(problems)
    tools.call("Emulation.clearDeviceMetricsOverride")
    return failures


def check_compression(address, page_dir):
    """The server sends each file precompressed to a browser that takes it, with the type of
    the file itself, and the plain file to one that does not."""
    failures = 0
    brotli = shutil.which("brotli")
    for name, kind in [("index.wasm", "application/wasm"), ("index.js", "text/javascript"),
                       ("index.html", "text/html")]:
        plain = open(os.path.join(page_dir, name), "rb").read()
        for accept, coding in [("gzip, deflate, br", "br" if brotli else "gzip"), ("gzip", "gzip"), ("", None),
                               ("br;q=0, gzip", "gzip")]:
            request = urllib.request.Request(f"{address}/{name}", headers={"Accept-Encoding": accept})
            with urllib.request.urlopen(request) as answer:
                body, headers = answer.read(), answer.headers
            got = headers.get("Content-Encoding")
            if got == "gzip":
                body = gzip.decompress(body)
            elif got == "br":
                body = subprocess.run([brotli, "-d", "-c"], input=body, capture_output=True, check=True).stdout
            ok = (got == coding and body == plain and headers.get_content_type() == kind
                  and "Accept-Encoding" in (headers.get("Vary") or ""))
            print(f"page: {name} for Accept-Encoding '{accept}': {got or 'plain'}, "
                  f"{headers.get('Content-Length')} bytes, {headers.get_content_type()}" + ("" if ok else ": WRONG"))
            failures += not ok
    return failures


def check_installable(address):
    """The icon and the web-app manifest are there, and the manifest names the icon."""
    with urllib.request.urlopen(f"{address}/manifest.webmanifest") as answer:
        kind, manifest = answer.headers.get_content_type(), json.load(answer)
    icons = [icon["src"] for icon in manifest.get("icons", [])]
    with urllib.request.urlopen(f"{address}/favicon.svg") as answer:
        icon = answer.headers.get_content_type(), answer.read()
    ok = (kind == "application/manifest+json" and manifest.get("name") and "favicon.svg" in icons
          and icon[0] == "image/svg+xml" and icon[1].startswith(b"<svg"))
    print(f"page: manifest '{manifest.get('name')}' ({kind}) with icons {icons}; favicon {icon[0]}"
          + ("" if ok else ": WRONG"))
    return not ok


def check_browser_compressed(tools):
    """What the browser itself fetched came compressed."""
    sizes = tools.evaluate("""(function () {
      var e = performance.getEntriesByType('resource').filter(function (e) { return /index\\.wasm$/.test(e.name); })[0];
      return e ? [e.encodedBodySize, e.decodedBodySize] : null;
    })()""")
    ok = sizes and 0 < sizes[0] < sizes[1] / 2
    print(f"page: the browser received index.wasm as {sizes} (encoded, decoded) bytes" + ("" if ok else ": NOT COMPRESSED"))
    return not ok


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def check_contrast(tools):
    """The bar's links and status text against the bar, by WCAG 2's contrast ratio (AA: 4.5)."""
    colours = tools.evaluate("""(function () {
      function rgb(s) { return s.match(/\\d+/g).slice(0, 3).map(Number); }
      var back = rgb(getComputedStyle(bar).backgroundColor);
      return Array.from(bar.querySelectorAll('a, #status')).map(function (e) {
        return [e.textContent.trim(), rgb(getComputedStyle(e).color), back];
      });
    })()""")
    failures = 0
    for text, fore, back in colours:
        a, b = sorted((luminance(fore), luminance(back)), reverse=True)
        ratio = (a + 0.05) / (b + 0.05)
        print(f"page: '{text[:20]}' contrast {ratio:.2f}:1")
        failures += ratio < 4.5
    return failures


def key(tools, name, code, kind="rawKeyDown", text=""):
    tools.call("Input.dispatchKeyEvent", type=kind, key=name, windowsVirtualKeyCode=code, text=text)
    tools.call("Input.dispatchKeyEvent", type="keyUp", key=name, windowsVirtualKeyCode=code)


def check_tab(tools):
    """Tab takes the keyboard from the screen to the bar."""
    tools.evaluate("canvas.focus()")
    key(tools, "Tab", 9)
    where = tools.evaluate("document.activeElement.id || document.activeElement.tagName")
    print(f"page: Tab on the screen moves the focus to {where}")
    return where == "screen"


def check_arguments(tools, address, vorin):
    """--version answers as the desktop program does; an unknown argument is named on the page."""
    failures = 0
    version = subprocess.run([vorin, "--version"], capture_output=True, text=True, check=True).stdout.strip()
    open_page(tools, f"{address}/index.html?--version", started=False)
    shown = tools.evaluate("[document.getElementById('printed').textContent, Module.vorinEnded]")
    print(f"page: ?--version shows '{shown[0]}' (status {shown[1]}), the desktop prints '{version}'")
    failures += shown != [version, 0]
    open_page(tools, f"{address}/index.html?--bogus", started=False)
    shown = tools.evaluate("[statusLine.textContent, document.getElementById('ended').className, Module.vorinEnded]")
    print(f"page: ?--bogus shows '{shown[0]}' ({shown[1]}, status {shown[2]})")
    failures += shown != ["* Unknown argument: --bogus", "shown", 2]
    tools.evaluate("document.getElementById('again').click()")
    time.sleep(0.1)
    wait_for(tools, "typeof Module == 'object' && Module.vorinIdle > 0", "the fresh run after Start again")
    again = tools.evaluate("location.search")
    print(f"page: Start again after it runs the program with '{again}'")
    failures += again != ""
    return failures


def check_script_refusal(tools, address):
    """A script's refusal names the file the user chose, not where the page put it."""
    tools.evaluate("sessionStorage.setItem('vorin-script', JSON.stringify({name: 'bad.vs', text: 'wiggle 1 2\\n'}))")
    open_page(tools, f"{address}/index.html?script", started=False)
    shown = tools.evaluate("statusLine.textContent")
    print(f"page: a bad script: '{shown}'")
    return not (shown.startswith("* ") and "bad.vs" in shown and "/scripts/" not in shown)


def exceptions_since(tools, mark):
    return [e for e in tools.events[mark:] if e["method"] == "Runtime.exceptionThrown" or
            (e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error")]


def check_quit(tools, page, address):
    """A design, the status line after it and after a save, a copy of the Messages text and of
    a saved file, the question before leaving a design not saved in a design file, then "quit" from the menu: no exception,
    the ended state shown, input ignored."""
    failures = 0
    open_page(tools, f"{address}/index.html")
    tools.call("Browser.grantPermissions", origin=address,
               permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    tools.call("Emulation.setFocusEmulationEnabled", enabled=True)
    mark = len(tools.events)
    leave = "(function(){var e=new Event('beforeunload',{cancelable:true});dispatchEvent(e);return e.defaultPrevented})()"
    for command, words in [("move", ["38", "187"]), ("press", []), ("release", [])]:
        page.step(command, words)
    status, asks = tools.evaluate("statusLine.textContent"), tools.evaluate(leave)
    print(f"page: after Design the status line says '{status}'; leaving asks first: {asks}")
    failures += not status.startswith("* Mask not met") or not asks
    for command, words in [("move", ["500", "120"]), ("press", ["right"]), ("release", []),
                           ("move", ["490", "170"]), ("press", []), ("release", [])]:
        page.step(command, words)
    status = tools.evaluate("statusLine.textContent")
    print(f"page: after save design the status line says '{status}'")
    failures += not status.startswith("Saved filter1.")
    failures += check_copy(tools, page)
    for command, words in [("move", ["500", "120"]), ("press", ["right"]), ("release", []),
                           ("move", ["490", "162"]), ("press", []), ("release", [])]:
        page.step(command, words)
    status = tools.evaluate("statusLine.textContent")
    print(f"page: after list design the status line says '{status}'")
    failures += status.startswith("Saved")
    for command, words in [("move", ["500", "120"]), ("press", ["right"]), ("release", []),
                           ("move", ["490", "235"]), ("press", []), ("release", []), ("move", ["297", "248"])]:
        page.step(command, words)
    # "yes" ends the run: nothing goes idle after it.
    page.touch("touchStart", [(297, 248)], settle=False)
    page.touch("touchEnd", [], settle=False)
    wait_for(tools, "Module.vorinEnded !== null", "the end of the run after yes")
    key(tools, "a", 65, "keyDown", "a")
    state = tools.evaluate("[Module.vorinEnded, document.getElementById('ended').className, events.length,"
                           " document.activeElement.id]")
    errors = exceptions_since(tools, mark)
    print(f"page: quit: status {state[0]}, ended state '{state[1]}', {state[2]} events taken after it, "
          f"{len(errors)} console errors or exceptions" + "".join(f"\n  {json.dumps(e)[:300]}" for e in errors))
    failures += state[:3] != [0, "shown", 0] or bool(errors)
    return failures


def click_element(tools, selector):
    x, y = tools.evaluate(f"(function(){{var r=document.querySelector('{selector}').getBoundingClientRect();"
                          "return [r.left + r.width / 2, r.top + r.height / 2]})()")
    for kind in ("mousePressed", "mouseReleased"):
        tools.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1 if kind == "mousePressed" else 0,
                   clickCount=1)


def check_copy(tools, page):
    """The Copy button puts the Messages text, or a file the program wrote, on the clipboard."""
    failures = 0
    for choice, source in [("", "messages"), ("filter1.ps", "written['filter1.ps']")]:
        tools.evaluate(f"document.getElementById('copywhat').value = '{choice}'; say('')")
        click_element(tools, "#copy")
        wait_for(tools, "statusLine.textContent.startsWith('Copied')", "the copy")
        copied, wanted = tools.evaluate(f"navigator.clipboard.readText().then(function (t) {{ return [t, {source}]; }})")
        ok = copied == wanted and len(copied) > 20
        print(f"page: Copy of '{choice or 'Messages'}': {len(copied)} characters" + ("" if ok else ": DIFFERS"))
        failures += not ok
    return failures


def check_two_finger_tap(tools, page, address):
    """Two fingers tapped on the plot open the menu there, as a right press does; Esc closes it."""
    open_page(tools, f"{address}/index.html")
    picture = "sourceContext.getImageData(0, 0, 640, 480).data.join()"
    page.step("move", ["500", "400"])
    before = tools.evaluate(picture)
    page.touch("touchStart", [(500, 400), (520, 410)])
    page.touch("touchEnd", [])
    menu = tools.evaluate(picture)
    tools.evaluate("canvas.focus()")
    page.key("esc")
    after = tools.evaluate(picture)
    print(f"page: a two-finger tap {'opened' if menu != before else 'did NOT open'} the menu; Esc "
          f"{'closed it' if after == before else 'left the picture changed'}")
    return (menu == before) + (after != before)


def check_offline(tools, address):
    """Once loaded the page starts again without the network."""
    open_page(tools, f"{address}/index.html")
    wait_for(tools, "navigator.serviceWorker.ready.then(function () { return !!navigator.serviceWorker.controller })",
             "the service worker")
    tools.call("Network.enable")
    tools.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
               uploadThroughput=-1)
    try:
        open_page(tools, f"{address}/index.html?--no-mouse")
        print("page: started again offline")
    finally:
        tools.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                   uploadThroughput=-1)
    return 0


def check_link(tools, page, address, port):
    """A design, "Copy link", the link opened in a new tab: the same design file, roots and
    all; then a visit without a link offers the design back."""
    failures = 0
    open_page(tools, f"{address}/index.html")
    links = tools.evaluate("Module.vorinLinks")
    for command, words in [("move", ["152", "97"]), ("press", []), ("release", []),
                           ("move", ["38", "187"]), ("press", []), ("release", [])]:
        page.step(command, words)
    wait_for(tools, f"Module.vorinLinks > {links}", "the link of the design")
    original = tools.evaluate("sharedText")
    click_element(tools, "#copylink")
    wait_for(tools, "statusLine.textContent.startsWith('Copied')", "the copied link")
    link = tools.evaluate("navigator.clipboard.readText()")
    print(f"page: the link of an elliptic design is {len(link)} characters for a design file of {len(original)}")
    failures += not (link.startswith(f"{address}/index.html#design=") and "\npole " in original)
    target = tools.call("Target.createTarget", url=link)["targetId"]
    try:
        listed = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        other = DevTools(next(t for t in listed if t["id"] == target)["webSocketDebuggerUrl"])
        try:
            wait_for(other, "typeof Module == 'object' && Module.vorinLinks > 0", "the design of the link in a new tab")
        finally:
            print("page: the new tab's Messages end with: " + other.evaluate("messages.trim().split('\\n').pop()"))
        opened = other.evaluate("sharedText")
        print(f"page: the link opened in a new tab {'completed the same design' if opened == original else 'DIFFERS'}"
              f" ({other.evaluate('statusLine.textContent')})")
        failures += opened != original
    finally:
        tools.call("Target.closeTarget", targetId=target)
    open_page(tools, f"{address}/index.html")
    offer = tools.evaluate("[document.getElementById('restore').hidden, document.getElementById('restore').textContent]")
    print(f"page: the next visit offers '{offer[1]}'" + (" (hidden)" if offer[0] else ""))
    failures += offer != [False, "Reopen filter1"]
    click_element(tools, "#restore")
    wait_for(tools, "Module.vorinLinks > 0", "the design offered back")
    failures += tools.evaluate("sharedText") != original
    # A link cut short, and one whose design file the program refuses: each says so.
    bad_file = base64.urlsafe_b64encode(b"vorin-design 1\ntitle cut\norder 99\nend\n").decode().rstrip("=")
    for fragment, expected in [("1AAAA", "* The link holds no design this page can read"),
                               ("0" + bad_file, "* cut.vorin line 3: order")]:
        open_page(tools, f"{address}/index.html#design={fragment}")
        wait_for(tools, "statusLine.textContent.startsWith('* ')", "the refusal of a bad link")
        said = tools.evaluate("statusLine.textContent")
        print(f"page: a bad link: '{said}'")
        failures += not said.startswith(expected)
    return failures


def run(tools, page, address, page_dir, vorin):
    tools.call("Runtime.enable")
    failures = check_browser_compressed(tools)
    failures += check_sizes(tools)
    failures += check_contrast(tools)
    failures += check_tab(tools)
    failures += check_compression(address, page_dir)
    failures += check_installable(address)
    failures += check_two_finger_tap(tools, page, address)
    failures += check_quit(tools, page, address)
    failures += check_arguments(tools, address, vorin)
    failures += check_script_refusal(tools, address)
    failures += check_link(tools, page, address, tools.port)
    failures += check_offline(tools, address)
    return failures
