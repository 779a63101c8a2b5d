#!/usr/bin/python3
"""References for the cascade as a fixed-point or float32 target runs it.

Run with Debian's python3-scipy:  /usr/bin/python3 tools/fixed_point_fixtures.py
Writes tests/fixtures/fixed_point_reference.txt.

Each case is one `vorin design` run ("options") and the same filter as scipy designs it,
paired by zpk2sos and each section scaled so that the cascade up to its output peaks at
0 dB (a dense grid, then a bounded search about its largest point). "norms k l1 l2" are
the L1 and L2 norms of the impulse response from the input to section k's output
(sosfilt over 2^21 samples, long after every pole has decayed).

The cases with a "format" are also rounded as that target stores them: q15 and q31 with
the smallest shift shared by every coefficient (the feedback ones negated too) that lets
them fit, f32 with the gain folded into the first section. Their test vectors (an
impulse and a step at half full scale, 1024 samples each, then a log chirp at half full
scale from 1e-4 to 0.45 of the sampling rate over 8192 samples, the input rounded to the
target's samples) go through sosfilt on the rounded coefficients in float64: "reference n
input output" every 97th sample, in the target's units (integers for fixed point), the
output gain apart. "noise rms dc" is the round-off the standard model predicts for a
fixed-point direct form I truncating each section's output to its step q: a source of
mean -q/2 and variance q^2/12 there, seen through that section's feedback and every
later section (sosfilt impulse responses over 2^21 samples).
"""
import pathlib

import numpy as np
from scipy import optimize, signal

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "fixed_point_reference.txt"
HZ = 2 * np.pi
SAMPLES = 1 << 21


def g(v):
    return f"{float(v):.12g}"


def response(sos, theta):
    _, h = signal.sosfreqz(sos, worN=theta)
    return h


def peak(sos):
    theta = np.linspace(0, np.pi, 1 << 18)
    m = np.abs(response(sos, theta))
    i = int(np.argmax(m))
    lo, hi = theta[max(i - 1, 0)], theta[min(i + 1, len(theta) - 1)]
    best = optimize.minimize_scalar(lambda t: -abs(response(sos, np.array([t]))[0]), bounds=(lo, hi),
                                    method="bounded", options={"xatol": 1e-14})
    return max(m[i], -best.fun)


def cascade_peak_scaled(z, p, k):
    """The sections with the gain apart, each scaled so that the cascade up to it peaks at 1, and the gain."""
    sos = signal.zpk2sos(z, p, 1.0)
    gain = k
    for i in range(len(sos)):
        top = peak(sos[: i + 1])
        sos[i, :3] /= top
        gain *= top
    return sos, gain


def norms(sos):
    x = np.zeros(SAMPLES)
    x[0] = 1
    rows = []
    for i in range(len(sos)):
        h = signal.sosfilt(sos[: i + 1], x)
        rows.append((np.sum(np.abs(h)), np.sqrt(np.sum(h * h))))
    return rows


E7 = "--approx elliptic --order 7 --amax 0.5 --amin 60 --time bilinear --fs 1000 --unit hz --edges 10,12"
CHEBYSHEV6 = "--type highpass --approx chebyshev --order 6 --amax 0.5 --edges 0.8,1.2 --time bilinear --fs 10"
CASES = [
    ("elliptic_lowpass_7_q15_example", E7, signal.ellip(7, 0.5, 60, 10, fs=1000, output="zpk"), None),
    ("chebyshev_highpass_6_bilinear", CHEBYSHEV6, signal.cheby1(6, 0.5, 1.2 / HZ, "highpass", fs=10, output="zpk"),
     None),
    ("elliptic_lowpass_7_cmsis_q15", E7, signal.ellip(7, 0.5, 60, 10, fs=1000, output="zpk"), "q15"),
    ("elliptic_lowpass_7_cmsis_q31", E7, signal.ellip(7, 0.5, 60, 10, fs=1000, output="zpk"), "q31"),
    ("chebyshev_highpass_6_cmsis_q15", CHEBYSHEV6,
     signal.cheby1(6, 0.5, 1.2 / HZ, "highpass", fs=10, output="zpk"), "q15"),
    ("chebyshev_highpass_6_cmsis_f32", CHEBYSHEV6,
     signal.cheby1(6, 0.5, 1.2 / HZ, "highpass", fs=10, output="zpk"), "f32"),
]


IMPULSE, STEP, CHIRP, LEVEL, EVERY = 1024, 1024, 8192, 0.5, 97


def log_chirp(n):
    i = np.arange(n)
    f0, f1 = 1e-4, 0.45
    rate = np.log(f1 / f0) / n
    return LEVEL * np.sin(2 * np.pi * f0 * (np.exp(rate * i) - 1) / rate)


def vector_input():
    impulse = np.zeros(IMPULSE)
    impulse[0] = LEVEL
    return np.concatenate([impulse, np.full(STEP, LEVEL), log_chirp(CHIRP)])


def round_fixed(v, step):
    return np.floor(np.asarray(v) / step + 0.5) * step


def rounded(sos, k, fmt):
    """The stored values and the output gain; fixed point also the shift."""
    if fmt == "f32":
        folded = sos.copy()
        folded[0, :3] *= k
        return folded.astype(np.float32).astype(float), 1.0, 0
    bits = 15 if fmt == "q15" else 31
    values = np.concatenate([sos[:, [0, 1, 2, 4, 5]].ravel(), -sos[:, [4, 5]].ravel()])
    shift = 0
    while True:
        step = 2.0 ** (shift - bits)
        r = round_fixed(values, step)
        if np.all(r >= -(2.0 ** shift)) and np.all(r <= 2.0 ** shift - step):
            break
        shift += 1
    out = sos.copy()
    for col in (0, 1, 2, 4, 5):
        out[:, col] = round_fixed(sos[:, col], 2.0 ** (shift - bits))
    return out, k, shift


def predicted_round_off(sos, q):
    x = np.zeros(SAMPLES)
    x[0] = 1
    variance, dc = 0.0, 0.0
    for i in range(len(sos)):
        feedback = np.array([[1, 0, 0, *sos[i, 3:]]])
        g = signal.sosfilt(np.vstack([feedback, sos[i + 1:]]), x)
        variance += q * q / 12 * np.sum(g * g)
        dc += -q / 2 * np.sum(g)
    return np.sqrt(variance), dc


def write_format(out, sos, k, fmt):
    stored, gain, shift = rounded(sos, k, fmt)
    unit = 1.0 if fmt == "f32" else 2.0 ** (15 if fmt == "q15" else 31)
    x = np.clip(np.round(vector_input() * unit), -unit, unit - 1) / unit if fmt != "f32" else \
        vector_input().astype(np.float32).astype(float)
    y = signal.sosfilt(stored, x)
    out.write(f"format {fmt}\nshift {shift}\ngain {g(gain)}\n")
    for n in range(0, len(x), EVERY):
        out.write(f"reference {n} {g(x[n] * unit)} {g(y[n] * unit)}\n")
    if fmt != "f32":
        rms, dc = predicted_round_off(stored, 1 / unit)
        out.write(f"noise {g(rms)} {g(dc)}\n")


def main():
    with OUT.open("w") as out:
        out.write("# Generated by tools/fixed_point_fixtures.py with scipy.signal; do not edit.\n")
        for name, options, (z, p, k), fmt in CASES:
            out.write(f"case {name}\noptions {options}\n")
            sos, gain = cascade_peak_scaled(z, p, k)
            if fmt is None:
                for i, (l1, l2) in enumerate(norms(sos), 1):
                    out.write(f"norms{i} {g(l1)} {g(l2)}\n")
            else:
                write_format(out, sos, gain, fmt)
            out.write("end\n")


if __name__ == "__main__":
    main()
