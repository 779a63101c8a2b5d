"""scipy.signal's order estimators: the least order that meets a mask, and the critical
frequencies to give the design of that order."""
import numpy as np


def _validate(wp, ws, gpass, gstop, analog, fs):
    if gpass <= 0.0:
        raise ValueError("gpass should be larger than 0.0")
    if gstop <= 0.0:
        raise ValueError("gstop should be larger than 0.0")
    if gpass > gstop:
        raise ValueError("gpass should be smaller than gstop")
    wp, ws = np.atleast_1d(np.asarray(wp, dtype=float)), np.atleast_1d(np.asarray(ws, dtype=float))
    if wp.shape != ws.shape:
        raise ValueError("wp and ws must have one or two elements each, and the same shape")
    if fs is not None:
        if analog:
            raise ValueError("fs cannot be specified for an analog filter")
        wp, ws = 2 * wp / fs, 2 * ws / fs
    kind = 2 * (len(wp) - 1) + 1 + (1 if wp[0] >= ws[0] else 0)   # 1 low, 2 high, 3 band-stop, 4 band-pass
    if analog:
        return wp * 1.0, ws * 1.0, kind
    return np.tan(np.pi * wp / 2.0), np.tan(np.pi * ws / 2.0), kind


def _post_warp(wn, analog, fs):
    wn = wn if analog else (2.0 / np.pi) * np.arctan(wn)
    if len(wn) == 1:
        wn = wn[0]
    return wn * fs / 2 if fs is not None else wn


def _ellipk(m):
    """The complete elliptic integral of the first kind, parameter m, by the arithmetic-
    geometric mean."""
    if not 0 <= m < 1:
        return np.nan
    a, b = 1.0, np.sqrt(1.0 - m)
    for _ in range(64):
        if abs(a - b) <= 1e-16 * a:
            break
        a, b = (a + b) / 2, np.sqrt(a * b)
    return np.pi / (2 * a)


def _order_for(nat, gpass, gstop, family):
    gs, gp = 10 ** (0.1 * abs(gstop)), 10 ** (0.1 * abs(gpass))
    if family == "butter":
        return np.log10((gs - 1.0) / (gp - 1.0)) / (2 * np.log10(nat))
    if family == "cheby":
        return np.arccosh(np.sqrt((gs - 1.0) / (gp - 1.0))) / np.arccosh(nat)
    arg1, arg0 = np.sqrt((gp - 1.0) / (gs - 1.0)), 1.0 / nat
    return _ellipk(arg0 ** 2) * _ellipk(1 - arg1 ** 2) / (_ellipk(1 - arg0 ** 2) * _ellipk(arg1 ** 2))


def _stop_nat(passb, stopb):
    return np.min(np.abs(stopb * (passb[0] - passb[1]) / (stopb ** 2 - passb[0] * passb[1])))


def _least(f, low, high, tol=1e-5):
    """The minimum of f on [low, high] by golden sections, to tol."""
    g = (np.sqrt(5) - 1) / 2
    a, b = low, high
    c, d = b - g * (b - a), a + g * (b - a)
    while abs(b - a) > tol * (abs(a) + abs(b)) / 2 + 1e-12:
        if f(c) < f(d):
            b, d = d, c
            c = b - g * (b - a)
        else:
            a, c = c, d
            d = a + g * (b - a)
    return (a + b) / 2


def _natural(passb, stopb, kind, gpass, gstop, family):
    if kind == 1:
        return np.min(np.abs(stopb / passb)), passb
    if kind == 2:
        return np.min(np.abs(passb / stopb)), passb
    if kind == 4:
        return np.min(np.abs((stopb ** 2 - passb[0] * passb[1]) / (stopb * (passb[0] - passb[1])))), passb
    # A band-stop mask leaves the passband edges free inside it: each is moved to where the
    # order is least.
    passb = passb.copy()

    def order_at(index):
        def f(w):
            trial = passb.copy()
            trial[index] = w
            return _order_for(_stop_nat(trial, stopb), gpass, gstop, family)
        return f
    passb[0] = _least(order_at(0), passb[0], stopb[0] - 1e-12)
    passb[1] = _least(order_at(1), stopb[1] + 1e-12, passb[1])
    return _stop_nat(passb, stopb), passb


def buttord(wp, ws, gpass, gstop, analog=False, fs=None):
    passb, stopb, kind = _validate(wp, ws, gpass, gstop, analog, fs)
    nat, passb = _natural(passb, stopb, kind, gpass, gstop, "butter")
    gs, gp = 10 ** (0.1 * abs(gstop)), 10 ** (0.1 * abs(gpass))
    order = int(np.ceil(np.log10((gs - 1.0) / (gp - 1.0)) / (2 * np.log10(nat))))
    w0 = (gp - 1.0) ** (-1.0 / (2.0 * order))
    if kind == 1:
        wn = w0 * passb
    elif kind == 2:
        wn = passb / w0
    elif kind == 3:
        discr = np.sqrt((passb[1] - passb[0]) ** 2 + 4 * w0 ** 2 * passb[0] * passb[1])
        wn = np.sort(np.abs([((passb[1] - passb[0]) + discr) / (2 * w0), ((passb[1] - passb[0]) - discr) / (2 * w0)]))
    else:
        w0 = np.array([-w0, w0])
        wn = np.sort(np.abs(-w0 * (passb[1] - passb[0]) / 2.0 +
                            np.sqrt(w0 ** 2 / 4.0 * (passb[1] - passb[0]) ** 2 + passb[0] * passb[1])))
    return order, _post_warp(np.atleast_1d(wn), analog, fs)


def cheb1ord(wp, ws, gpass, gstop, analog=False, fs=None):
    passb, stopb, kind = _validate(wp, ws, gpass, gstop, analog, fs)
    nat, passb = _natural(passb, stopb, kind, gpass, gstop, "cheby")
    order = int(np.ceil(_order_for(nat, gpass, gstop, "cheby")))
    return order, _post_warp(passb, analog, fs)


def cheb2ord(wp, ws, gpass, gstop, analog=False, fs=None):
    passb, stopb, kind = _validate(wp, ws, gpass, gstop, analog, fs)
    nat, passb = _natural(passb, stopb, kind, gpass, gstop, "cheby")
    order = int(np.ceil(_order_for(nat, gpass, gstop, "cheby")))
    gs, gp = 10 ** (0.1 * abs(gstop)), 10 ** (0.1 * abs(gpass))
    new = 1.0 / np.cosh(1.0 / order * np.arccosh(np.sqrt((gs - 1.0) / (gp - 1.0))))
    if kind == 1:
        wn = passb / new
    elif kind == 2:
        wn = passb * new
    else:
        half = new / 2.0 if kind == 3 else 1.0 / (2.0 * new)
        low = half * (passb[0] - passb[1]) + np.sqrt(half ** 2 * (passb[1] - passb[0]) ** 2 + passb[1] * passb[0])
        wn = np.array([low, passb[0] * passb[1] / low])
    return order, _post_warp(np.atleast_1d(wn), analog, fs)


def ellipord(wp, ws, gpass, gstop, analog=False, fs=None):
    passb, stopb, kind = _validate(wp, ws, gpass, gstop, analog, fs)
    nat, passb = _natural(passb, stopb, kind, gpass, gstop, "ellip")
    order = int(np.ceil(_order_for(nat, gpass, gstop, "ellip")))
    return order, _post_warp(passb, analog, fs)
