"""vorin's classical designs against scipy.signal's, live in the same process: the same
arguments give the same filter, roots as sets to 1e-10 relative."""
import itertools

import numpy as np
import pytest
from scipy import signal

import vorin
from conftest import assert_same_roots

RTOL = 1e-10

FAMILIES = {
    "butter": lambda m, n, wn, **kw: m.butter(n, wn, **kw),
    "cheby1": lambda m, n, wn, **kw: m.cheby1(n, 0.5, wn, **kw),
    "cheby2": lambda m, n, wn, **kw: m.cheby2(n, 50, wn, **kw),
    "ellip": lambda m, n, wn, **kw: m.ellip(n, 0.5, 50, wn, **kw),
}
BANDS = {"lowpass": 0.3, "highpass": 0.3, "bandpass": [0.2, 0.45], "bandstop": [0.2, 0.45]}
CASES = [(f, b, analog, n) for f, b, analog, n in itertools.product(FAMILIES, BANDS, (False, True), (3, 6))]


def case_id(case):
    family, band, analog, order = case
    return "%s-%s-%s-%d" % (family, band, "analog" if analog else "digital", order)


def edges(band, analog):
    wn = np.asarray(BANDS[band], dtype=float)
    return wn * 2 if analog else wn


@pytest.mark.parametrize("case", CASES, ids=case_id)
def test_zpk_is_scipys(case):
    family, band, analog, order = case
    kw = dict(btype=band, analog=analog, output="zpk")
    z, p, k = FAMILIES[family](vorin, order, edges(band, analog), **kw)
    zs, ps, ks = FAMILIES[family](signal, order, edges(band, analog), **kw)
    assert_same_roots(p, ps, RTOL)
    assert_same_roots(z, zs, RTOL, floor=1e-6)
    assert k == pytest.approx(ks, rel=RTOL)


@pytest.mark.parametrize("case", [c for c in CASES if c[3] == 3], ids=case_id)
def test_ba_is_scipys(case):
    family, band, analog, order = case
    b, a = FAMILIES[family](vorin, order, edges(band, analog), btype=band, analog=analog)
    bs, as_ = FAMILIES[family](signal, order, edges(band, analog), btype=band, analog=analog)
    np.testing.assert_allclose(a, as_, rtol=0, atol=RTOL * np.abs(as_).max())
    np.testing.assert_allclose(b, bs, rtol=0, atol=RTOL * np.abs(bs).max())


@pytest.mark.parametrize("case", [c for c in CASES if not c[2]], ids=case_id)
def test_sos_gives_scipys_response(case):
    # The sections are Vorin's own pairing and scaling; the filter they make is scipy's.
    family, band, _, order = case
    sos = FAMILIES[family](vorin, order, edges(band, False), btype=band, output="sos")
    zs, ps, ks = FAMILIES[family](signal, order, edges(band, False), btype=band, output="zpk")
    assert sos.shape == ((len(ps) + 1) // 2, 6)
    assert np.all(sos[:, 3] == 1)
    w = np.linspace(0.01, 3.1, 64)
    _, h = signal.sosfreqz(sos, worN=w)
    _, hs = signal.freqz_zpk(zs, ps, ks, worN=w)
    np.testing.assert_allclose(h, hs, rtol=0, atol=RTOL * np.abs(hs).max())


def test_fs_gives_the_edges_in_its_unit():
    z, p, k = vorin.ellip(5, 1, 40, [100, 200], btype="bandpass", fs=1000, output="zpk")
    z2, p2, k2 = vorin.ellip(5, 1, 40, [0.2, 0.4], btype="bandpass", output="zpk")
    assert_same_roots(p, p2, 1e-14)
    assert k == pytest.approx(k2, rel=1e-14)


def test_iirfilter_names_the_family():
    z, p, k = vorin.iirfilter(4, [0.1, 0.3], rp=1, rs=60, ftype="cauer", output="zpk")
    zs, ps, ks = signal.iirfilter(4, [0.1, 0.3], rp=1, rs=60, ftype="cauer", output="zpk")
    assert_same_roots(p, ps, RTOL)
    assert k == pytest.approx(ks, rel=RTOL)


BAD_ARGUMENTS = [
    ("wn above nyquist", dict(N=4, Wn=1.2)),
    ("wn zero", dict(N=4, Wn=0)),
    ("wn not ascending", dict(N=4, Wn=[0.4, 0.2])),
    ("two edges for a low-pass", dict(N=4, Wn=[0.2, 0.4], btype="low")),
    ("one edge for a band-pass", dict(N=4, Wn=0.2, btype="bandpass")),
    ("unknown btype", dict(N=4, Wn=0.2, btype="comb")),
    ("unknown output", dict(N=4, Wn=0.2, output="ss")),
    ("fs with analog", dict(N=4, Wn=0.2, analog=True, fs=10)),
    ("wn above fs/2", dict(N=4, Wn=600, fs=1000)),
]


@pytest.mark.parametrize("name,kwargs", BAD_ARGUMENTS, ids=[b[0] for b in BAD_ARGUMENTS])
def test_bad_arguments_are_scipys_value_errors(name, kwargs):
    with pytest.raises(ValueError) as theirs:
        signal.butter(**kwargs)
    with pytest.raises(ValueError, match=None) as ours:
        vorin.butter(**kwargs)
    assert str(ours.value) == str(theirs.value)


def test_an_order_the_window_refuses_is_refused_in_its_words():
    with pytest.raises(ValueError, match="^\\* ?Order of low-pass prototype must be an integer from 1 to 40$|"
                                         "^Order of low-pass prototype must be an integer from 1 to 40$"):
        vorin.ellip(41, 1, 40, 0.3)


ORDER_MASKS = [(0.2, 0.3), (0.3, 0.2), ([0.2, 0.5], [0.1, 0.6])]
ESTIMATORS = ["buttord", "cheb1ord", "cheb2ord", "ellipord"]


@pytest.mark.parametrize("estimator", ESTIMATORS)
@pytest.mark.parametrize("analog", [False, True], ids=["digital", "analog"])
@pytest.mark.parametrize("mask", ORDER_MASKS, ids=["low", "high", "bandpass"])
def test_order_estimators_are_scipys(estimator, analog, mask):
    wp, ws = (np.asarray(m) * (3 if analog else 1) for m in mask)
    n, wn = getattr(vorin, estimator)(wp, ws, 1, 40, analog=analog)
    ns, wns = getattr(signal, estimator)(wp, ws, 1, 40, analog=analog)
    assert n == ns
    np.testing.assert_allclose(wn, wns, rtol=1e-12)


@pytest.mark.parametrize("estimator", ESTIMATORS)
def test_band_stop_order_estimators_find_scipys_order(estimator):
    # Both move the passband edges to the least order by a bounded search to 1e-5, scipy's
    # own tolerance there: the orders agree, the edges to that tolerance.
    n, wn = getattr(vorin, estimator)([0.1, 0.6], [0.2, 0.5], 1, 40)
    ns, wns = getattr(signal, estimator)([0.1, 0.6], [0.2, 0.5], 1, 40)
    assert n == ns
    np.testing.assert_allclose(wn, wns, rtol=1e-4)
