#!/usr/bin/python3
"""Exact poles and transmission zeros of the normalised low-pass prototypes.

Run with Debian's python3-mpmath and python3-scipy:
    /usr/bin/python3 tools/make_prototype_fixtures.py
Writes tests/fixtures/prototypes.txt, and tests/fixtures/extreme_prototypes.txt at 120
digits for specifications at the edge of extended precision: stopbands of 150 to 1000
dB, whose transmission zeros lie up to 1e25 rad/s out, and the elliptic 3/10 and 1/20
dB, whose selectivity comes within 1e-16 of 1 from order 19 and 33. The band-pass images
for the relative bandwidth 0.45 (the borders 0.8 and 1.25) follow each design of order
20 or less of the wide stopbands.

The closed forms are evaluated by mpmath at 50 digits in Vorin's normalisation: the
passband edge, where the attenuation equals Amax, at 1 rad/s. Butterworth: the circle
of radius epsilon^(-1/n). Chebyshev: the ellipse of asinh(1/epsilon)/n. Inverse
Chebyshev: xi over the Chebyshev poles of ripple 1/epsilon_s, xi = cosh(acosh(alpha^2)/n)
the stopband edge. Elliptic: j cd((u_i - j v0) K, k) with k from the degree equation,
sn(j n v0 K1, k1) = j/epsilon, k1 = epsilon/epsilon_s; zeros at j/(k cd(u_i K, k)).
scipy (float64, its own normalisations rescaled) is compared at low orders, where it is
accurate, so that the normalisation is known to be right.

Format, after the header lines starting with '#':
    design <family> <order> <Amax> <Amin>
    poles <count>            the poles with an imaginary part of at least 0
    <re> <im>
    zeros <count>            the transmission zeros on the upper imaginary axis
    <im>
    azeros <count>           the attenuation zeros there; the other n - 2 count are at 0
    <im>
    bandpass <count>         (extreme_prototypes.txt) images of the poles, then of the
    <re> <im>                finite transmission zeros, each complete list
    bandzeros <count>
    <re> <im>
The lower half of each list is the conjugate of the upper.
"""
import os

import mpmath as mp
import numpy as np
from scipy import signal

mp.mp.dps = 50
FAMILIES = ("butterworth", "chebyshev", "inverse_chebyshev", "elliptic")
SPECIFICATIONS = ((1.0, 40.0), (0.1, 80.0), (0.5, 60.0), (3.0, 30.0), (0.01, 100.0))
HIGHEST_ORDER = 40
CHECKED_ORDERS = 8


def number(x):
    return mp.nstr(mp.mpf(x), 21, min_fixed=0, max_fixed=0)


def epsilons(amax, amin):
    return mp.sqrt(mp.power(10, mp.mpf(amax) / 10) - 1), mp.sqrt(mp.power(10, mp.mpf(amin) / 10) - 1)


def angle(i, n):
    return (2 * i - 1) * mp.pi / (2 * n)


def chebyshev_poles(n, ripple):
    a = mp.asinh(1 / ripple) / n
    return [mp.mpc(-mp.sinh(a) * mp.sin(angle(i, n)), mp.cosh(a) * mp.cos(angle(i, n))) for i in range(1, n + 1)]


def complete(k):
    return mp.ellipk(k * k)


def selectivity(n, k1):
    """k with n K'(k)/K(k) = K'(k1)/K(k1), from the nome or the complementary nome."""
    k1c = mp.sqrt(1 - k1 * k1)
    tau = complete(k1c) / complete(k1) / n
    if tau >= 1:
        # theta_2 by its series: mp.jtheta returns 0 for a nome as small as 1e-50
        # (order 2 at 1000 dB).
        q = mp.exp(-mp.pi * tau)
        theta2 = 2 * mp.root(q, 4) * mp.nsum(lambda m: q ** (m * (m + 1)), [0, mp.inf])
        return (theta2 / mp.jtheta(3, 0, q)) ** 2
    q = mp.exp(-mp.pi / tau)
    return (mp.jtheta(4, 0, q) / mp.jtheta(3, 0, q)) ** 2


def attenuation_zeros(family, n, amax, amin):
    """The upper half of the roots of F off the origin."""
    if family == "chebyshev":
        return [mp.cos(angle(i, n)) for i in range(1, n // 2 + 1)]
    if family != "elliptic":
        return []
    eps, eps_s = epsilons(amax, amin)
    k = selectivity(n, eps / eps_s)
    return [mp.ellipfun("cd", mp.mpf(2 * i - 1) / n * complete(k), m=k * k) for i in range(1, n // 2 + 1)]


def prototype(family, n, amax, amin):
    """Poles and finite transmission zeros, both complete lists."""
    eps, eps_s = epsilons(amax, amin)
    if family == "butterworth":
        r = mp.power(eps, mp.mpf(-1) / n)
        return [r * mp.mpc(-mp.sin(angle(i, n)), mp.cos(angle(i, n))) for i in range(1, n + 1)], []
    if family == "chebyshev":
        return chebyshev_poles(n, eps), []
    if family == "inverse_chebyshev":
        xi = mp.cosh(mp.acosh(eps_s / eps) / n)
        poles = [xi / p for p in chebyshev_poles(n, 1 / eps_s)]
        zeros = [mp.mpc(0, s * xi / mp.cos(angle(i, n))) for i in range(1, n // 2 + 1) for s in (1, -1)]
        return poles, zeros
    k1 = eps / eps_s
    k = selectivity(n, k1)
    m = k * k
    K = complete(k)
    k1c = mp.sqrt(1 - k1 * k1)
    v0 = mp.ellipf(mp.atan(1 / eps), k1c * k1c) / (n * complete(k1))
    poles, zeros = [], []
    for i in range(1, n // 2 + 1):
        u = mp.mpf(2 * i - 1) / n
        p = 1j * mp.ellipfun("cd", (u - 1j * v0) * K, m=m)
        p = mp.mpc(-abs(p.real), abs(p.imag))
        poles += [p, mp.conj(p)]
        z = 1 / (k * mp.ellipfun("cd", u * K, m=m))
        zeros += [mp.mpc(0, z), mp.mpc(0, -z)]
    if n % 2:
        p = 1j * mp.ellipfun("sn", 1j * v0 * K, m=m)
        poles.append(mp.mpc(-abs(p.real), 0))
    return poles, zeros


def scipy_prototype(family, n, amax, amin):
    """scipy's filter in Vorin's normalisation."""
    eps, eps_s = (float(e) for e in epsilons(amax, amin))
    if family == "butterworth":
        z, p, _ = signal.buttap(n)
        return np.asarray(p) * eps ** (-1 / n), np.asarray(z)
    if family == "chebyshev":
        z, p, _ = signal.cheb1ap(n, amax)
        return np.asarray(p), np.asarray(z)
    if family == "inverse_chebyshev":
        z, p, _ = signal.cheb2ap(n, amin)
        xi = np.cosh(np.arccosh(eps_s / eps) / n)
        return np.asarray(p) * xi, np.asarray(z) * xi
    z, p, _ = signal.ellipap(n, amax, amin)
    return np.atleast_1d(p), np.atleast_1d(z)


def snap(roots):
    """Real poles come out of the closed forms with an imaginary part of rounding size."""
    return [mp.mpc(r.real, 0) if abs(r.imag) < mp.mpf(10) ** -40 * abs(r) else r for r in roots]


def worst_match(ours, theirs):
    ours = [complex(r) for r in ours]
    if len(ours) != len(theirs):
        return float("inf")
    return max((min(abs(o - t) / abs(o) for t in theirs) for o in ours), default=0.0)


EXTREME_SPECIFICATIONS = ((0.05, 150.0), (0.5, 200.0), (0.1, 500.0), (0.5, 1000.0), (3.0, 10.0), (1.0, 20.0))
BAND_WIDTH = mp.mpf("0.45")
HIGHEST_BAND_ORDER = 20


def band_images(roots):
    """Both roots of S^2 - B r S + 1 for each root r: s -> (s^2 + 1) / (B s)."""
    images = []
    for r in roots:
        root = mp.sqrt(BAND_WIDTH ** 2 * r * r - 4)
        images += [(BAND_WIDTH * r + root) / 2, (BAND_WIDTH * r - root) / 2]
    return images


def design_lines(family, order, amax, amin, poles, zeros, band):
    lines = ["design %s %d %r %r" % (family, order, amax, amin)]
    upper = sorted((p for p in poles if p.imag >= 0), key=lambda p: float(p.imag))
    lines.append("poles %d" % len(upper))
    lines.extend("%s %s" % (number(p.real), number(p.imag)) for p in upper)
    upper_zeros = sorted((z.imag for z in zeros if z.imag > 0), key=float)
    lines.append("zeros %d" % len(upper_zeros))
    lines.extend(number(z) for z in upper_zeros)
    azeros = sorted(attenuation_zeros(family, order, amax, amin))
    lines.append("azeros %d" % len(azeros))
    lines.extend(number(z) for z in azeros)
    if band:
        for word, roots in (("bandpass", poles), ("bandzeros", zeros)):
            images = band_images(roots)
            lines.append("%s %d" % (word, len(images)))
            lines.extend("%s %s" % (number(r.real), number(r.imag)) for r in images)
    return lines


def write_extremes(root):
    mp.mp.dps = 120
    path = os.path.join(root, "tests", "fixtures", "extreme_prototypes.txt")
    lines = ["# generated by tools/make_prototype_fixtures.py: mpmath closed forms at 120 digits",
             "# passband edge (attenuation = Amax) at 1 rad/s; band-pass images for B = 0.45"]
    for amax, amin in EXTREME_SPECIFICATIONS:
        for family in FAMILIES:
            for order in range(1, HIGHEST_ORDER + 1):
                band = amin >= 150 and order <= HIGHEST_BAND_ORDER
                poles, zeros = (snap(r) for r in prototype(family, order, amax, amin))
                lines.extend(design_lines(family, order, amax, amin, poles, zeros, band))
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "tests", "fixtures", "prototypes.txt")
    lines = ["# generated by tools/make_prototype_fixtures.py: mpmath closed forms at 50 digits",
             "# passband edge (attenuation = Amax) at 1 rad/s"]
    for amax, amin in SPECIFICATIONS:
        for family in FAMILIES:
            for order in range(1, HIGHEST_ORDER + 1):
                poles, zeros = (snap(r) for r in prototype(family, order, amax, amin))
                if order <= CHECKED_ORDERS:
                    p, z = scipy_prototype(family, order, amax, amin)
                    off = max(worst_match(poles, p), worst_match(zeros, z))
                    assert off < 1e-9, (family, order, amax, amin, off)
                lines.extend(design_lines(family, order, amax, amin, poles, zeros, False))
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    write_extremes(root)
    return 0


if __name__ == "__main__":
    main()
