#!/usr/bin/python3
"""Reference values of the closed-form elliptic functions, by mpmath at 80 digits.

Run with Debian's python3-mpmath:  /usr/bin/python3 tools/elliptic_fixtures.py
Writes tests/fixtures/elliptic_functions.txt, one case a line, 25 significant digits:
    K <k> <kc> <K(k)>
    cd <k> <kc> <u> <cd(u K, k)>                  (real u, in quarter periods)
    cdc <k> <kc> <ur> <ui> <re> <im>               (cd at complex u)
    asn <k> <kc> <y> <v>                           (sn(j v K, k) = j y)
    degree <n> <k1> <k1c> <k> <kc>                 (n K'(k)/K(k) = K'(k1)/K(k1))
Every modulus is given beside its complement. The free input of each case is a binary
fraction (read exactly as an extended real); the other one is computed here.
"""
import os

import mpmath as mp

mp.mp.dps = 80
OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "elliptic_functions.txt")


def g(x):
    return mp.nstr(mp.mpf(x), 25, min_fixed=0, max_fixed=0)


def from_k(k):
    k = mp.mpf(k)
    return k, mp.sqrt(1 - k * k)


def from_kc(kc):
    kc = mp.mpf(kc)
    return mp.sqrt(1 - kc * kc), kc


# Moduli from tiny to within 1e-15 of 1, each given by its exact half.
MODULI = [from_k(mp.mpf(2) ** -40), from_k(mp.mpf(2) ** -12), from_k(0.125), from_k(0.5), from_kc(0.5),
          from_kc(mp.mpf(2) ** -10), from_kc(mp.mpf(2) ** -30), from_kc(mp.mpf(2) ** -52)]
QUARTERS = [mp.mpf(1) / 64, mp.mpf(1) / 3, mp.mpf(5) / 8, mp.mpf(39) / 40, mp.mpf(1) - mp.mpf(2) ** -20]
COMPLEX_QUARTERS = [(mp.mpf(1) / 8, mp.mpf(1) / 16), (mp.mpf(39) / 40, mp.mpf(3) / 32), (0, mp.mpf(1) / 4)]
IMAGINARY = [mp.mpf(2) ** -30, mp.mpf(1) / 4, mp.mpf(3), mp.mpf(2) ** 20]
DEGREES = [1, 2, 5, 12, 20, 40]
DISCRIMINATIONS = [from_k(mp.mpf(2) ** -3), from_k(mp.mpf(2) ** -17), from_k(mp.mpf(2) ** -34)]


def K(k, kc):
    return mp.ellipk(k * k) if k < 0.5 else mp.ellipk(1 - kc * kc)


def Kc(k, kc):
    return K(kc, k)


def selectivity(n, k1, k1c):
    tau = Kc(k1, k1c) / K(k1, k1c) / n
    if tau >= 1:
        q = mp.exp(-mp.pi * tau)
        k = (mp.jtheta(2, 0, q) / mp.jtheta(3, 0, q)) ** 2
        kc = (mp.jtheta(4, 0, q) / mp.jtheta(3, 0, q)) ** 2
    else:
        q = mp.exp(-mp.pi / tau)
        kc = (mp.jtheta(2, 0, q) / mp.jtheta(3, 0, q)) ** 2
        k = (mp.jtheta(4, 0, q) / mp.jtheta(3, 0, q)) ** 2
    # The series are one route; the defining ratio checks them.
    assert abs(n * Kc(k, kc) / K(k, kc) - n * tau) < mp.mpf(10) ** -35
    return k, kc


def main():
    lines = ["# Made by tools/elliptic_fixtures.py (mpmath, 80 digits); do not edit."]
    for k, kc in MODULI:
        lines.append("K %s %s %s" % (g(k), g(kc), g(K(k, kc))))
    for k, kc in MODULI:
        m = k * k
        for u in QUARTERS:
            lines.append("cd %s %s %s %s" % (g(k), g(kc), g(u), g(mp.ellipfun("cd", u * K(k, kc), m=m))))
        for ur, ui in COMPLEX_QUARTERS:
            arg = mp.mpc(ur, ui) * K(k, kc)
            v = mp.ellipfun("cd", arg, m=m)
            lines.append("cdc %s %s %s %s %s %s" % (g(k), g(kc), g(ur), g(ui), g(v.real), g(v.imag)))
        for y in IMAGINARY:
            # sn(j x, k) = j sc(x, k'), and sc = tan of the amplitude.
            v = mp.ellipf(mp.atan(y), kc * kc) / K(k, kc)
            lines.append("asn %s %s %s %s" % (g(k), g(kc), g(y), g(v)))
    for n in DEGREES:
        for k1, k1c in DISCRIMINATIONS:
            k, kc = selectivity(n, k1, k1c)
            lines.append("degree %d %s %s %s %s" % (n, g(k1), g(k1c), g(k), g(kc)))
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
