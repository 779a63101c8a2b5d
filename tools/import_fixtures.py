"""Coefficient files for the import tests, from scipy.signal designs, and the response
scipy computes from the same coefficients (sosfreqz for digital, freqs for continuous):
tests/fixtures/imported/NAME.* and tests/fixtures/imported/NAME.response.txt, one line
per frequency: w (rad/s, with fs = 1 Hz for digital designs), gain in dB, phase in
degrees within +-180. Run with /usr/bin/python3 tools/import_fixtures.py."""

import os

import numpy as np
import scipy.signal as signal

from fixture_number import number

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "fixtures", "imported")
GRID = np.linspace(0.05, 3.0, 60)   # rad/s; rad/sample for the digital ones (fs = 1 Hz)


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def response(name, h):
    lines = ["# w gain_db phase_deg, from scipy.signal\n"]
    for w, v in zip(GRID, h):
        lines.append("%s %s %s\n" % (number(w), number(20 * np.log10(abs(v))), number(np.angle(v, deg=True))))
    write(name + ".response.txt", "".join(lines))


def sos_rows(sos):
    return "".join(",".join("%.17g" % c for c in row) + "\n" for row in sos)


def polynomial_file(coefficients_descending, factor):
    """Our polynomial file: degree, coefficients in ascending powers, cte, factor."""
    a = list(reversed([float(c) for c in coefficients_descending]))
    text = "%d\n" % (len(a) - 1)
    text += "".join("%.17g\n" % c for c in a)
    return text + "1\n%.17g\n" % factor


def digital_sos():
    # As scipy writes it: no comment lines, a first-order section padded with zeros.
    sos = signal.ellip(5, 0.5, 60, 0.2, output="sos")
    write("ellip5.sos.csv", sos_rows(sos))
    response("ellip5.sos.csv", signal.sosfreqz(sos, worN=GRID)[1])


def analog_sos():
    # The layout of our own analog export: b2,b1,b0,a2,a1,a0 in descending powers of s.
    z, p, k = signal.cheby1(4, 1, [0.8, 1.25], btype="bandpass", analog=True, output="zpk")
    sos = signal.zpk2sos(z, p, k, analog=True)
    rows = [[r[0], r[1], r[2], r[3], r[4], r[5]] for r in sos]
    write("cheby4bp.sos.csv", "# Vorin cascade, scipy.signal analog sections: one row b2,b1,b0,a2,a1,a0 per "
          "section, descending powers of s in rad/s, for freqs(row[:3], row[3:])\n" + sos_rows(rows))
    b, a = signal.zpk2tf(z, p, k)
    response("cheby4bp.sos.csv", signal.freqs(b, a, worN=GRID)[1])


def analog_pair():
    # Continuous polynomials in s normalised by the factor 2: P(s) = B(2 s), E(s) = A(2 s).
    b, a = signal.ellip(4, 1, 40, 2.0, btype="highpass", analog=True)
    factor = 2.0
    scale = lambda c: [ci * factor ** (len(c) - 1 - i) for i, ci in enumerate(c)]
    write("ellip4hp.ps", polynomial_file(scale(b), factor))
    write("ellip4hp.es", polynomial_file(scale(a), factor))
    response("ellip4hp.ps", signal.freqs(b, a, worN=GRID)[1])


def digital_pair():
    b, a = signal.butter(6, 0.3, btype="lowpass")
    # In positive powers of z: the coefficients of z^-k are those of z^(n-k).
    write("butter6.pz", polynomial_file(b, 1))
    write("butter6.ez", polynomial_file(a, 1))
    response("butter6.pz", signal.freqz(b, a, worN=GRID)[1])


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    digital_sos()
    analog_sos()
    analog_pair()
    digital_pair()
