#!/usr/bin/python3
"""Reference impulse and step responses of designs given by their roots, for the time
response tests.

Run with Debian's python3-scipy and python3-mpmath:  /usr/bin/python3 tools/time_fixtures.py
Writes tests/fixtures/time_reference.txt.

The designs are scipy.signal's (zpk). A continuous design is written with its roots
divided by a normalisation factor, as the design record holds them, and its response is
the exact sum of its partial fractions evaluated in mpmath at 50 digits from the very
numbers written (scipy.signal.impulse and step, which integrate the state-space model
by matrix exponentials in float64, are printed beside it for comparison only). A digital
design's response is scipy.signal.sosfilt of its second-order sections.

The cases named Batch... hold the options of one `vorin design` run instead of roots,
with the responses of the same filter as scipy makes it in closed form (Butterworth, so
that both designs agree to rounding), at the times or samples those options ask for.

scipy's analog ellip() is not used at order 20: its poles there are far from the
elliptic ones (see the README's benchmark notes).
"""
import math
import pathlib

import mpmath
import numpy as np
import scipy
from scipy import signal
from fixture_number import number

mpmath.mp.dps = 50
OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "time_reference.txt"
POINTS = 60
SAMPLES = 300
SETTLED = 1e-6

CONTINUOUS = [
    ("Butterworth5LowPass", 2 * math.pi, signal.butter(5, 1.3, analog=True, output="zpk")),
    ("Chebyshev4HighPass", 1.0, signal.cheby1(4, 1, 2.0, "highpass", analog=True, output="zpk")),
    ("InverseChebyshev3BandPass", 1.0, signal.cheby2(3, 40, [0.8, 1.25], "bandpass", analog=True, output="zpk")),
    ("Elliptic6LowPass", 2.0, signal.ellip(6, 0.5, 60, 1.0, analog=True, output="zpk")),
    ("Elliptic3BandReject", 1.0, signal.ellip(3, 1, 40, [0.8, 1.25], "bandstop", analog=True, output="zpk")),
    ("Butterworth20BandPass", 1.0, signal.butter(20, [1.0, 2.0], "bandpass", analog=True, output="zpk")),
    ("Chebyshev20BandPass", 1.0, signal.cheby1(20, 0.5, [0.8, 1.25], "bandpass", analog=True, output="zpk")),
    ("Elliptic10BandPass", 1.0, signal.ellip(10, 0.5, 60, [0.9, 1.1], "bandpass", analog=True, output="zpk")),
]

FS = 10.0
DIGITAL = [
    ("Butterworth5LowPassDigital", signal.butter(5, 1.0, fs=FS, output="zpk")),
    ("Chebyshev4BandPassDigital", signal.cheby1(4, 1, [1.0, 2.0], "bandpass", fs=FS, output="zpk")),
    ("Elliptic5HighPassDigital", signal.ellip(5, 0.5, 50, 2.0, "highpass", fs=FS, output="zpk")),
    ("Elliptic20BandPassDigital", signal.ellip(20, 0.5, 60, [1.8, 2.2], "bandpass", fs=FS, output="zpk")),
]


def as_written(values):
    """The roots as the fixture holds them, conjugates exactly mirrored."""
    return [complex(float(number(v.real)), float(number(v.imag))) for v in values]


def roots_line(name, values):
    words = [str(len(values))]
    for v in values:
        words += [number(v.real), number(v.imag)]
    return "roots %s %s\n" % (name, " ".join(words))


def partial_fractions(z, p, k):
    zs = [mpmath.mpc(v.real, v.imag) for v in z]
    ps = [mpmath.mpc(v.real, v.imag) for v in p]
    residues = []
    for i, pi in enumerate(ps):
        r = mpmath.mpf(k)
        for zj in zs:
            r *= pi - zj
        for j, pj in enumerate(ps):
            if j != i:
                r /= pi - pj
        residues.append(r)
    direct = mpmath.mpf(k) if len(zs) == len(ps) else mpmath.mpf(0)
    return ps, residues, direct


def impulse_at(ps, rs, t):
    return mpmath.re(sum(r * mpmath.exp(p * t) for p, r in zip(ps, rs)))


def step_at(ps, rs, direct, t):
    return direct + mpmath.re(sum(r / p * (mpmath.exp(p * t) - 1) for p, r in zip(ps, rs)))


def step_final(ps, rs, direct):
    """H(0): what the step response settles to."""
    return complex(direct - sum(r / p for p, r in zip(ps, rs))).real


def settling(ps, rs, step, final, tail):
    """The last time on a grid of a fifth of a radian of the fastest pole where the
    response is further than SETTLED of its peak from its final value (0 for the
    impulse). The partial fractions from mpmath are summed in float64 here: the residues
    carry their cancellation only to 1e-13 of the peak, well below the level sought."""
    p = np.array([complex(v) for v in ps])
    r = np.array([complex(v) for v in rs])
    c = r / p if step else r
    grid = np.arange(0, tail, 0.2 / max(abs(p)))
    transient = np.zeros(len(grid))
    for start in range(0, len(grid), 20000):
        t = grid[start:start + 20000]
        transient[start:start + len(t)] = np.real(np.exp(np.outer(t, p)) @ c)
    response = transient + final
    peak = max(abs(response))
    above = np.nonzero(abs(transient) > SETTLED * peak)[0]
    return grid[above[-1]] if len(above) else 0.0


def continuous_case(out, name, normalization, zpk):
    z, p, k = zpk
    zn = as_written(np.asarray(z) / normalization)
    pn = as_written(np.asarray(p) / normalization)
    kn = float(number(k * normalization ** (len(z) - len(p))))
    n = mpmath.mpf(normalization)
    ps, rs, direct = partial_fractions([v * 1 for v in zn], [v * 1 for v in pn], kn)
    ps = [v * n for v in ps]
    rs = [r * n for r in rs]   # H(s) = sum N r / (s - N p) in rad/s
    slowest = min(-float(mpmath.re(v)) for v in ps)
    tail = 40 / slowest
    impulse = lambda t: impulse_at(ps, rs, t)
    step = lambda t: step_at(ps, rs, direct, t)
    settle_impulse = settling(ps, rs, False, 0.0, tail)
    settle_step = settling(ps, rs, True, step_final(ps, rs, direct), tail)
    times = [mpmath.mpf(settle_impulse) * i / (POINTS - 1) for i in range(POINTS)]
    hs = [impulse(t) for t in times]
    ss = [step(t) for t in times]
    tt = np.array([float(t) for t in times])
    zk, pk = np.asarray(zn) * normalization, np.asarray(pn) * normalization
    kk = kn * normalization ** (len(pn) - len(zn))
    _, h_scipy = signal.impulse((zk, pk, kk), T=tt)
    _, s_scipy = signal.step((zk, pk, kk), T=tt)
    peak = max(abs(float(v)) for v in hs)
    print("%-28s scipy.signal.impulse off by %.1e of the peak, step by %.1e" % (
        name, max(abs(h_scipy - [float(v) for v in hs])) / peak,
        max(abs(s_scipy - [float(v) for v in ss])) / max(abs(float(v)) for v in ss)))
    out.write("case %s\ndomain 1\nnormalization %s\nsampling 0\ngain %s\n" % (name, number(normalization), number(kn)))
    out.write(roots_line("zeros", zn))
    out.write(roots_line("poles", pn))
    out.write("direct %s\nsettle_impulse %s\nsettle_step %s\n" % (
        number(direct), number(settle_impulse), number(settle_step)))
    out.write("impulse %d %s\n" % (POINTS, " ".join(number(t) + " " + number(v) for t, v in zip(times, hs))))
    out.write("step %d %s\n" % (POINTS, " ".join(number(t) + " " + number(v) for t, v in zip(times, ss))))
    out.write("end\n")


def digital_case(out, name, zpk):
    z, p, k = zpk
    zn, pn = as_written(z), as_written(p)
    kn = float(number(k))
    sos = signal.zpk2sos(np.asarray(zn), np.asarray(pn), kn)
    x = np.zeros(SAMPLES)
    x[0] = 1
    h = signal.sosfilt(sos, x)
    s = signal.sosfilt(sos, np.ones(SAMPLES))
    out.write("case %s\ndomain 2\nnormalization 1\nsampling %s\ngain %s\n" % (name, number(FS), number(kn)))
    out.write(roots_line("zeros", zn))
    out.write(roots_line("poles", pn))
    out.write("impulse %d %s\n" % (SAMPLES, " ".join(number(v) for v in h)))
    out.write("step %d %s\n" % (SAMPLES, " ".join(number(v) for v in s)))
    out.write("end\n")


def butterworth_prototype(n, amax):
    z, p, k = signal.buttap(n)
    return signal.lp2lp_zpk(z, p, k, (10 ** (0.1 * amax) - 1) ** (-1 / (2 * n)))


def ldi(z, p, k, fs):
    """s T = z^(1/2) - z^(-1/2), each root to u^2 with u = (sT + sqrt((sT)^2 + 4)) / 2, the gain
    matching the magnitude at z = -1, where s = 2j fs."""
    image = lambda r: ((r / fs + np.sqrt((r / fs) ** 2 + 4)) / 2) ** 2
    zd, pd = np.array([image(r) for r in z]), np.array([image(r) for r in p])
    _, ha = signal.freqs_zpk(z, p, k, worN=[2 * fs])
    return zd, pd, np.sign(k) * abs(ha[0]) / abs(np.prod(-1 - zd) / np.prod(-1 - pd))


def batch_continuous(out, name, options, zpk, tmax, points):
    z, p, k = zpk
    ps, rs, direct = partial_fractions(z, p, k)
    times = [mpmath.mpf(tmax) * i / (points - 1) for i in range(points)]
    out.write("case %s\noptions %s --tmax %s --samples %d\n" % (name, options, tmax, points))
    out.write("impulse %d %s\n" % (points, " ".join(number(t) + " " + number(impulse_at(ps, rs, t)) for t in times)))
    out.write("step %d %s\n" % (points, " ".join(number(t) + " " + number(step_at(ps, rs, direct, t)) for t in times)))
    out.write("end\n")


def batch_digital(out, name, options, zpk, samples):
    z, p, k = zpk
    b, a = signal.zpk2tf(z, p, k)
    # Zeros at infinity are delays: the numerator starts as many samples late.
    b = np.concatenate([np.zeros(len(a) - len(b)), b])
    x = np.zeros(samples)
    x[0] = 1
    out.write("case %s\noptions %s --samples %d\n" % (name, options, samples))
    out.write("impulse %d %s\n" % (samples, " ".join(number(v) for v in signal.lfilter(b, a, x))))
    out.write("step %d %s\n" % (samples, " ".join(number(v) for v in signal.lfilter(b, a, np.ones(samples)))))
    out.write("end\n")


def batch_cases(out):
    batch_continuous(out, "BatchButterworth5LowPass", "--approx butterworth --order 5 --amax 1",
                     butterworth_prototype(5, 1), 20, 41)
    z, p, k = butterworth_prototype(4, 1)
    batch_continuous(out, "BatchButterworth4BandPass", "--type bandpass --approx butterworth --order 4 --amax 1",
                     signal.lp2bp_zpk(z, p, k, np.sqrt(0.8 * 1.25), 1.25 - 0.8), 60, 31)
    warped = 2 * 10 * np.tan(1 / (2 * 10))
    batch_digital(out, "BatchButterworth3LowPassBilinear", "--approx butterworth --order 3 --amax 1 --time bilinear "
                  "--fs 10", signal.bilinear_zpk(*signal.lp2lp_zpk(*butterworth_prototype(3, 1), warped), fs=10), 64)
    warped = 2 * 10 * np.sin(1 / (2 * 10))
    batch_digital(out, "BatchButterworth4LowPassLdi", "--approx butterworth --order 4 --amax 1 --time ldi --fs 10",
                  ldi(*signal.lp2lp_zpk(*butterworth_prototype(4, 1), warped), fs=10), 80)


def main():
    with open(OUT, "w") as out:
        out.write("# generated by tools/time_fixtures.py with scipy %s and mpmath %s\n" % (
            scipy.__version__, mpmath.__version__))
        for name, normalization, zpk in CONTINUOUS:
            continuous_case(out, name, normalization, zpk)
        for name, zpk in DIGITAL:
            digital_case(out, name, zpk)
        batch_cases(out)


if __name__ == "__main__":
    main()
