#!/usr/bin/python3
"""Reference sines and cosines of whole fractions of pi, by mpmath at 50 digits.

Run with Debian's python3-mpmath:  /usr/bin/python3 tools/pi_fractions_fixtures.py
Writes tests/fixtures/pi_fractions.txt, one case a line, 25 significant digits:
    <m> <d> <sin(m pi / d)> <cos(m pi / d)>
The cases cover every octant, a whole turn and more, negative m and the odd fractions
the closed-form roots and poles use up to order 40.
"""
import os

import mpmath as mp

mp.mp.dps = 50
OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "pi_fractions.txt")


def g(x):
    return mp.nstr(mp.mpf(x), 25, min_fixed=0, max_fixed=0)


def main():
    cases = [(m, 80) for m in (1, 13, 19, 21, 39, 41, 79, 81, 119, 159, 161, 321, -1, -41)]
    cases += [(2, 7), (3, 7), (5, 11), (1, 3), (2, 3)]
    cases += [(2 * i - 1, 2 * n) for n in (7, 40) for i in range(1, n + 1)]
    with open(OUT, "w") as out:
        for m, d in cases:
            x = mp.mpf(m) / d
            out.write("%d %d %s %s\n" % (m, d, g(mp.sinpi(x)), g(mp.cospi(x))))


if __name__ == "__main__":
    main()
