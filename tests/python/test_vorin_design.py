"""vorin.design and what scipy lacks: exact high orders against the mpmath closed forms,
long double results, the mask report, refusals and the exports of the command line."""
import os
import subprocess
import tempfile
import threading

import numpy as np
import pytest
from scipy import signal

import vorin
from conftest import assert_same_roots

HIGH_ORDERS = [("elliptic", 40, 1.0, 40.0), ("elliptic", 33, 0.1, 80.0), ("chebyshev", 40, 0.5, 60.0),
               ("inverse_chebyshev", 36, 3.0, 30.0), ("butterworth", 40, 0.01, 100.0)]


def upper_half(roots):
    return [r for r in roots if r.imag >= 0]


@pytest.mark.parametrize("family,order,amax,amin", HIGH_ORDERS, ids=lambda v: str(v))
def test_high_orders_are_the_closed_forms(prototypes, family, order, amax, amin):
    poles, zeros = prototypes[(family, order, amax, amin)]
    d = vorin.design(family.replace("_", "-"), order, amax=amax, amin=amin, passband=[1], dtype=np.longdouble)
    assert_same_roots(upper_half(d.poles), poles, 1e-14)
    assert_same_roots(upper_half(d.zeros), zeros, 1e-14)


def test_ellip_40_is_exact_where_scipy_is_not(prototypes):
    poles, _ = prototypes[("elliptic", 40, 1.0, 40.0)]
    z, p, k = vorin.ellip(40, 1, 40, 1, analog=True, output="zpk")
    assert_same_roots(upper_half(p), poles, 1e-12)
    # scipy's own design of the same filter misses its passband edge by decibels.
    zs, ps, ks = signal.ellip(40, 1, 40, 1, analog=True, output="zpk")
    _, h = signal.freqs_zpk(zs, ps, ks, worN=[1.0])
    assert abs(-20 * np.log10(abs(h[0])) - 1) > 0.1


def test_long_double_keeps_the_digits_float64_rounds_away(prototypes):
    poles, _ = prototypes[("elliptic", 20, 0.5, 60.0)]
    d = vorin.design("elliptic", 20, amax=0.5, amin=60, passband=[1], dtype=np.longdouble)
    assert d.poles.dtype == np.clongdouble and d.gain.dtype == np.longdouble
    exact = np.array(poles, dtype=np.clongdouble)
    # The fixture's 21 digits are read through float64 here, so compare within its rounding.
    ours = np.array(upper_half(d.poles))
    assert_same_roots(ours, exact, 1e-15)


def test_a_mask_reading_nan_is_a_design_error():
    with pytest.raises(vorin.DesignError) as e:
        vorin.design("inverse-chebyshev", 12, amax=0.1, amin=60, passband=[1e-300], stopband=[100])
    assert e.value.reasons[-1] == "The specified design was not possible"
    assert "Design complete\n" in e.value.messages


REFUSALS = [
    (dict(approx="elliptic", amax=-1), "Max passband attenuation must be positive"),
    (dict(approx="elliptic", amax=1, amin=0.5), "Min stopband attenuation must be above the max passband attenuation"),
    (dict(approx="butterworth", time="bilinear", unit="hz", fs=1, passband=[0.6]),
     "Passband border must be below half the sampling frequency"),
    (dict(approx="butterworth", passband=[float("nan")]), "passband border must be a number"),
    (dict(approx="butterworth", order=0), "Order of low-pass prototype must be an integer from 1 to 40"),
    (dict(approx="irregular", order=5, nx=2), "Wrong parity in X(w) roots at 0"),
]


@pytest.mark.parametrize("kwargs,words", REFUSALS, ids=[r[1] for r in REFUSALS])
def test_refusals_are_value_errors_in_the_windows_words(kwargs, words):
    with pytest.raises(ValueError) as e:
        vorin.design(**kwargs)
    assert str(e.value) == words


def test_mask_report_and_ldi():
    d = vorin.design("elliptic", 7, time="ldi", fs=10, unit="rad", amax=0.5, amin=60, passband=[1],
                     stopband=[1.3])
    assert d.digital
    assert d.mask["passband_max"] == 0.5 and d.mask["stopband_min"] == 60
    border = d.mask["stopband"][0]
    # The report's attenuation is the response's at the border.
    h = d.response([1.3])[0]
    assert border["attenuation"] == pytest.approx(-20 * np.log10(abs(h)), abs=1e-9)
    assert d.mask["met"] == (border["attenuation"] >= 60 - 1e-3)


def test_irregular_filter_takes_its_peaks():
    d = vorin.design("irregular", 6, amax=0.25, amin=60, fx=[0.25, 0.25, 0.25], fy=[60, 1000])
    assert d.mask["met"]
    assert len(d.poles) == 6


def cli(*args, cwd):
    return subprocess.run([os.environ.get("VORIN_BINARY", "vorin"), "design", *args], cwd=cwd,
                          capture_output=True, text=True, timeout=120)


# (export, the command line's options for it, the file they write): the same design, its
# title naming the file and written in it.
EXPORTS = [
    ("sos.csv", ["--sos", "out"], "out"),
    ("m", ["--matlab", "out.m"], "out.m"),
    ("cmsis-q15", ["--c-header", "out.h", "--c-format", "cmsis-q15"], "out.h"),
    ("mul", ["--multipliers"], "bp6.mul"),
]
DESIGNS = [
    (dict(approx="elliptic", order=6, time="bilinear", fs=10, unit="hz", amax=0.5, amin=60, passband=[1],
          stopband=[1.2], title="bp6"),
     ["--approx", "elliptic", "--order", "6", "--time", "bilinear", "--fs", "10", "--unit", "hz", "--amax", "0.5",
      "--amin", "60", "--edges", "1,1.2", "--title", "bp6"]),
    (dict(approx="chebyshev", order=4, type="bandpass", time="ldi", fs=10, passband=[0.8, 1.25],
          stopband=[0.5, 2], title="bp6"),
     ["--approx", "chebyshev", "--order", "4", "--type", "bandpass", "--time", "ldi", "--fs", "10",
      "--edges", "0.5,0.8,1.25,2", "--title", "bp6"]),
]


@pytest.mark.skipif(not os.environ.get("VORIN_BINARY"), reason="the program is not named in VORIN_BINARY")
@pytest.mark.parametrize("kind,options,written", EXPORTS, ids=[e[0] for e in EXPORTS])
@pytest.mark.parametrize("kwargs,design_options", DESIGNS, ids=["elliptic-bilinear-hz", "chebyshev-bandpass-ldi"])
def test_exports_are_the_command_lines_files(kind, options, written, kwargs, design_options):
    d = vorin.design(**kwargs)
    with tempfile.TemporaryDirectory() as where:
        run = cli(*design_options, *options, cwd=where)
        assert run.returncode in (0, 3), run.stdout + run.stderr
        assert d.export(kind) == open(os.path.join(where, written)).read()


FILE_NAMES = [("sos.csv", "bp6", "bp6.sos.csv"), ("m", "bp6", "bp6.m"), ("m", "filter", "filter_sos.m"),
              ("cmsis-q31", "bp6", "bp6.h"), ("mul", "bp6", "bp6.mul"), ("listing", "bp6", "bp6.txt")]


@pytest.mark.parametrize("kind,title,name", FILE_NAMES, ids=[n for _, _, n in FILE_NAMES])
def test_an_export_to_a_directory_is_named_from_the_title_as_the_window_names_it(kind, title, name):
    d = vorin.design("elliptic", 4, time="bilinear", title=title)
    with tempfile.TemporaryDirectory() as where:
        text = d.export(kind, where)
        assert os.listdir(where) == [name]
        assert open(os.path.join(where, name)).read() == text


def test_a_continuous_design_has_no_multipliers():
    with pytest.raises(ValueError, match="^Multipliers are only for digital filters.$"):
        vorin.design("elliptic", 5).export("mul")


def test_the_title_is_taken_as_its_field_takes_it():
    listing = vorin.design("butterworth", 3, title="  longtitle").export("listing")
    assert "Design #1 - longtitl:" in listing.splitlines()


def test_designs_on_threads_are_the_designs_alone():
    args = [(n, 0.5, 40 + n, 0.1 + 0.02 * n) for n in range(2, 12)]
    alone = [vorin.ellip(*a, output="zpk") for a in args]
    together = [None] * len(args)

    def work(i):
        together[i] = vorin.ellip(*args[i], output="zpk")
    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(args))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for (z, p, k), (z2, p2, k2) in zip(alone, together):
        assert np.array_equal(p, p2) and np.array_equal(z, z2) and k == k2
