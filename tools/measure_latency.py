#!/usr/bin/python3
"""Click-to-frame latency and idle CPU of the desktop window, measured on a virtual X server.

Usage: /usr/bin/python3 tools/measure_latency.py [build/vorin] [clicks]

Starts Xvfb with its screen kept in a file, starts Vorin at scale 1, and clicks alternately on
"Chebyshev" and "Butterworth" of the Approximation window through the XTest extension. The time
from the click to the first change of the screen file under the choice is one sample. Idle CPU is
the program's user and system time over ten seconds without input.
"""
import ctypes
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/vorin"
CLICKS = int(sys.argv[2]) if len(sys.argv) > 2 else 40
DISPLAY = None  # chosen by the server when it starts


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.02)
    return False


def window_origin():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorin$"],
                         capture_output=True, text=True, env=dict(os.environ, DISPLAY=DISPLAY)).stdout.split()
    if not out:
        return None
    geo = subprocess.run(["xdotool", "getwindowgeometry", out[0]], capture_output=True, text=True,
                         env=dict(os.environ, DISPLAY=DISPLAY)).stdout
    pos = geo.split("Position: ")[1].split()[0]
    x, y = pos.split(",")
    return int(x), int(y)


class Screen:
    """The Xvfb screen file, read in place."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header, = struct.unpack(">I", self.map[0:4])
        self.line, = struct.unpack(">I", self.map[48:52])
        colours, = struct.unpack(">I", self.map[76:80])
        self.base = header + 12 * colours

    def row(self, x, y, width):
        at = self.base + y * self.line + 4 * x
        return self.map[at:at + 4 * width]


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    global DISPLAY
    fbdir = tempfile.mkdtemp(prefix="vorin-latency-")
    # The server picks a free display and names it on the pipe once it accepts clients;
    # -noreset keeps it from refusing a client that connects as the last one leaves.
    announce, announced = os.pipe()
    server = subprocess.Popen(["Xvfb", "-noreset", "-displayfd", str(announced), "-screen", "0", "1280x1024x24",
                               "-fbdir", fbdir, "-nolisten", "tcp"], stderr=subprocess.DEVNULL,
                              pass_fds=(announced,))
    os.close(announced)
    program = None
    try:
        with os.fdopen(announce) as pipe:
            DISPLAY = ":" + pipe.readline().strip()
        env = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
        program = subprocess.Popen([PROGRAM, "--scale", "1"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        origin = [None]
        wait_for(lambda: origin.__setitem__(0, window_origin()) or origin[0] is not None, 15)
        left, top = origin[0]
        time.sleep(1.0)
        xlib = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(DISPLAY.encode()))
        screen = Screen(os.path.join(fbdir, "Xvfb_screen0"))
        # "Butterworth" and "Chebyshev" of the Approximation choice, in picture pixels; the
        # probe row crosses both boxes.
        targets = [(250, 63), (150, 63)]
        samples = []
        for i in range(CLICKS):
            x, y = targets[i % 2]
            xtst.XTestFakeMotionEvent(display, 0, left + x, top + y, 0)
            xlib.XFlush(display)
            time.sleep(0.15)
            before = screen.row(left + 100, top + 63, 200)
            start = time.monotonic()
            xtst.XTestFakeButtonEvent(display, 1, 1, 0)
            xtst.XTestFakeButtonEvent(display, 1, 0, 0)
            xlib.XFlush(display)
            while screen.row(left + 100, top + 63, 200) == before and time.monotonic() - start < 1:
                pass
            samples.append((time.monotonic() - start) * 1000)
            time.sleep(0.15)
        time.sleep(1.0)
        used = cpu_seconds(program.pid)
        time.sleep(10)
        idle = (cpu_seconds(program.pid) - used) / 10 * 100
        print("clicks %d: median %.1f ms, max %.1f ms, min %.1f ms" %
              (len(samples), statistics.median(samples), max(samples), min(samples)))
        print("idle CPU over 10 s: %.2f %% of a core" % idle)
    finally:
        if program:
            program.kill()
            program.wait()
        server.terminate()
        server.wait()
        for name in os.listdir(fbdir):
            os.remove(os.path.join(fbdir, name))
        os.rmdir(fbdir)


main()
