"""Every value a field of the window refuses is refused in the same words by the library
(its reasons) and by the module (its ValueError): the window's line comes from the real
program, the values typed into its fields by an input script."""
import os
import subprocess
import tempfile

import pytest

import vorin
from vorin import _design, _vorin

# Frame corners and, per control, (frame, x, y, label) as the layout places them. A
# control sits 5 right of and 22 below its frame's corner; a field's text starts after its
# label, 8 pixels a character.
FRAMES = {"approximation": (7, 24), "limits": (7, 202), "precision": (0, 0), "irregular": (56, 63)}
FIELDS = {
    "order": ("approximation", 0, 60, "Order of low-pass prototype"),
    "fs": ("approximation", 0, 90, "Sampling frequency (Hz)"),
    "amin": ("approximation", 0, 105, "Min stopband attenuation (dB)"),
    "amax": ("approximation", 0, 120, "Max passband attenuation (dB)"),
    "title": ("approximation", 80, 135, "Title"),
    "passband": ("limits", 0, 0, "passband border"),
    "stopband": ("limits", 0, 15, "stopband border"),
    "lower passband": ("limits", 0, 15, "lower passband border"),
    "timax": ("precision", 0, 0, "Max. number of iterations"),
    "ttolr": ("precision", 0, 15, "Min. tol. for roots"),
    "ttolrmax": ("precision", 0, 30, "Max. tol. for roots"),
    "tikmax": ("precision", 0, 45, "Max. iter. before inversion"),
    "ttolo": ("precision", 0, 60, "Tol. for optimization"),
    "nx": ("irregular", 0, 0, "Atten. zeros at zero    "),
    "ny": ("irregular", 0, 15, "Trans. zeros at infinity"),
    "change fx": ("irregular", 0, 30, "Change fx"),
    "fx to": ("irregular", 112, 30, "to"),
    "change fy": ("irregular", 0, 60, "Change fy"),
}
# (frame, x, y, label, the choice's items before the one clicked)
CHOICES = {
    "chebyshev": ("approximation", 0, 15, "Approximation", ["Butterworth"]),
    "irregular": ("approximation", 104, 45, "", ["Elliptic"]),
    "bilinear": ("approximation", 0, 75, "Time", ["Continuous"]),
    "band-pass": ("approximation", 0, 0, "Filter type", ["low-pass", "high-pass"]),
}


def place(frame, x, y, dx):
    fx, fy = FRAMES[frame]
    return fx + 5 + x + dx, fy + 22 + y + 5


def click(at):
    return "click %d %d left\n" % at


def type_into(field, text):
    frame, x, y, label = FIELDS[field]
    return click(place(frame, x, y, 8 * len(label) + 12)) + 'type "%s"\nkey Enter\n' % text


def choose(name):
    frame, x, y, label, before = CHOICES[name]
    return click(place(frame, x, y, 8 * len(label) + 4 + sum(8 * len(s) + 5 for s in before) + 4))


DESIGN = click(place("approximation", 0, 135, 26))
PRECISION = "move 400 62\npress right\nrelease\nmove 420 %d\npress left\nrelease\n" % (62 + 8 * 10 + 11)
IRREGULAR_ORDER_5 = choose("irregular") + DESIGN

# (window steps, vorin.design's arguments, the words)
CASES = [
    (type_into("order", "41") + DESIGN, dict(order=41), "Order of low-pass prototype must be an integer from 1 to 40"),
    (type_into("order", "2.5") + DESIGN, dict(order=2.5), "Order of low-pass prototype must be an integer from 1 to 40"),
    (type_into("fs", "nan") + DESIGN, dict(fs=float("nan")), "Sampling frequency (Hz) must be a number"),
    (type_into("amin", "inf") + DESIGN, dict(amin=float("inf")), "Min stopband attenuation (dB) must be a number"),
    (type_into("amax", "1e999") + DESIGN, dict(amax=float("inf")), "Max passband attenuation (dB) must be a number"),
    (type_into("amax", "-1") + DESIGN, dict(amax=-1), "Max passband attenuation must be positive"),
    (choose("chebyshev") + type_into("amin", "0.5") + DESIGN, dict(approx="chebyshev", amin=0.5),
     "Min stopband attenuation must be above the max passband attenuation"),
    (choose("bilinear") + type_into("fs", "0") + DESIGN, dict(time="bilinear", fs=0),
     "Sampling frequency must be positive"),
    (type_into("passband", "nan") + DESIGN, dict(passband=[float("nan")]), "passband border must be a number"),
    (type_into("passband", "0") + DESIGN, dict(passband=[0]), "Passband border must be positive"),
    (choose("bilinear") + type_into("passband", "40") + DESIGN, dict(time="bilinear", passband=[40]),
     "Passband border must be below half the sampling frequency"),
    (type_into("stopband", "nan") + DESIGN, dict(stopband=[float("nan")]), "stopband border must be a number"),
    (choose("band-pass") + type_into("lower passband", "1.5") + DESIGN,
     dict(type="bandpass", passband=[1.5, 1.25]), "Lower passband border must be below the upper passband border"),
    (type_into("title", "a/b") + DESIGN, dict(title="a/b"), "Title a/b is not a file name: it holds a path separator"),
    (type_into("title", "   ") + DESIGN, dict(title="   "), "The design has no title to name its files"),
    (type_into("title", "  ..  ") + DESIGN, dict(title="  ..  "), "Title .. is not a file name: it is only dots"),
    (PRECISION + type_into("timax", "0"), dict(precision={"timax": 0}),
     "Max. number of iterations must be an integer from 1 to 32767"),
    (PRECISION + type_into("ttolr", "nan"), dict(precision={"ttolr": float("nan")}), "Min. tol. for roots must be a number"),
    (PRECISION + type_into("ttolrmax", "inf"), dict(precision={"ttolrmax": float("inf")}),
     "Max. tol. for roots must be a number"),
    (PRECISION + type_into("tikmax", "40000"), dict(precision={"tikmax": 40000}),
     "Max. iter. before inversion must be an integer from 1 to 32767"),
    (PRECISION + type_into("ttolo", "nan"), dict(precision={"ttolo": float("nan")}), "Tol. for optimization must be a number"),
    (IRREGULAR_ORDER_5 + type_into("nx", "2"), dict(approx="irregular", nx=2), "Wrong parity in X(w) roots at 0"),
    (IRREGULAR_ORDER_5 + type_into("nx", "7"), dict(approx="irregular", nx=7),
     "Atten. zeros at zero must be an integer from 0 to 5"),
    (IRREGULAR_ORDER_5 + type_into("nx", "-1"), dict(approx="irregular", nx=-1),
     "Atten. zeros at zero must be an integer from 0 to 5"),
    (IRREGULAR_ORDER_5 + type_into("ny", "1.5"), dict(approx="irregular", ny=1.5),
     "Trans. zeros at infinity must be an integer from 0 to 5"),
    (IRREGULAR_ORDER_5 + type_into("change fx", "3"), dict(approx="irregular", fx=[1, 1, 1]),
     "Change fx must be an integer from 1 to 2"),
    (IRREGULAR_ORDER_5 + type_into("change fy", "3"), dict(approx="irregular", fy=[1, 1, 1]),
     "Change fy must be an integer from 1 to 2"),
    (IRREGULAR_ORDER_5 + type_into("fx to", "nan"), dict(approx="irregular", fx=[float("nan")]), "to must be a number"),
]


def window_lines(steps):
    with tempfile.TemporaryDirectory() as where:
        script = os.path.join(where, "session.txt")
        with open(script, "w") as f:
            f.write(steps)
        run = subprocess.run([os.environ["VORIN_BINARY"], "--script", script], cwd=where, capture_output=True,
                             text=True, timeout=120)
    assert run.returncode == 0, run.stdout + run.stderr
    return run.stdout.splitlines()


@pytest.mark.skipif(not os.environ.get("VORIN_BINARY"), reason="the program is not named in VORIN_BINARY")
@pytest.mark.parametrize("steps,kwargs,words", CASES, ids=[c[2] + " " + repr(c[1]) for c in CASES])
def test_the_window_the_library_and_the_module_refuse_in_the_same_words(steps, kwargs, words):
    # The window's own line for a root count of the wrong parity is no "* " line.
    line = words if words.startswith("Wrong parity") else "* " + words
    assert line in window_lines(steps)
    assert _vorin.design(_design.specification(**kwargs)).reasons == [words]
    with pytest.raises(ValueError) as refused:
        vorin.design(**kwargs)
    assert str(refused.value) == words
