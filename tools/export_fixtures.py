#!/usr/bin/python3
"""Reference responses for the cascade exports (scipy sos, CMSIS-DSP headers, rounding).

Run with Debian's python3-scipy:  /usr/bin/python3 tools/export_fixtures.py
Writes tests/fixtures/export_reference.txt.

Each case holds the options of one `vorin design` run and, for the same filter as scipy
makes it, "response x re im" on a grid (x: rad/s for a continuous design, the angle on
the unit circle for a digital one) and, for digital designs, the first samples of the
impulse response ("impulse v"), from sosfilt on scipy's own sections (or lfilter on the
transfer function where zeros at infinity make the degrees differ). Any correct cascade of the
design gives these, whatever its pairing.

The case "quantized" states a pairing of the seventh-order elliptic low-pass by root
numbers (sorted by imaginary part from the largest down), scales each section so that
the cascade up to its output peaks at 1, rounds the coefficients to q15 with the
smallest shift shared by all, and gives the stored integers ("q15 k b0 b1 b2 a1 a2"),
the shift, the output gain, the format the multipliers are rounded to (16 bits, as many
of them integer bits as they need: "multipliers qM.N"), the gain in dB of the rounded
direct form and of the rounded multiplier structure
("qresponse theta direct structure"), and the impulse response of the rounded sections
times the output gain ("qimpulse v", sosfilt).

Numbers are written with twelve significant digits, so running the script again changes
nothing.
"""
import pathlib

import numpy as np
from scipy import optimize, signal

OUT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures" / "export_reference.txt"
HZ = 2 * np.pi
IMPULSE = 256


def g(v):
    """Twelve significant digits: the last bits of numpy's vectorised arithmetic vary from run to run."""
    return f"{float(v):.12g}"


def butterworth_prototype(n, amax):
    z, p, k = signal.buttap(n)
    scale = (10 ** (0.1 * amax) - 1) ** (-1 / (2 * n))
    return signal.lp2lp_zpk(z, p, k, scale)


def ldi(z, p, k, fs):
    """s T = z^(1/2) - z^(-1/2): each root maps to u^2 with u = (sT + sqrt((sT)^2 + 4)) / 2; zeros at
    infinity stay there, and the gain matches the magnitude at z = -1, where s = 2j fs."""
    def image(r):
        st = r / fs
        return ((st + np.sqrt(st * st + 4)) / 2) ** 2
    zd, pd = np.array([image(r) for r in z]), np.array([image(r) for r in p])
    _, ha = signal.freqs_zpk(z, p, k, worN=[2 * fs])
    gd = abs(np.prod(-1 - zd) / np.prod(-1 - pd))
    return zd, pd, np.sign(k) * abs(ha[0]) / gd


def analog_case(name, options, zpk):
    w = np.logspace(-1, 1, 41)
    _, h = signal.freqs_zpk(*zpk, worN=w)
    return name, options, w, h, None


def digital_case(name, options, zpk):
    z, p, k = zpk
    theta = np.concatenate([np.linspace(0, np.pi, 33), np.logspace(-3, -1, 9)])
    _, h = signal.freqz_zpk(z, p, k, worN=theta)
    x = np.zeros(IMPULSE)
    x[0] = 1
    if len(z) == len(p):
        impulse = signal.sosfilt(signal.zpk2sos(z, p, k), x)
    else:
        # Zeros at infinity are delays: the numerator starts as many samples late.
        b, a = signal.zpk2tf(z, p, k)
        impulse = signal.lfilter(np.concatenate([np.zeros(len(a) - len(b)), b]), a, x)
    return name, options, theta, h, impulse


def elliptic7():
    return signal.ellip(7, 0.5, 60, 10, fs=1000, output="zpk")


def cases():
    yield analog_case("elliptic_lowpass_5", "--approx elliptic --order 5 --amax 1 --amin 40",
                      signal.ellip(5, 1, 40, 1, analog=True, output="zpk"))
    z, p, k = butterworth_prototype(4, 1)
    yield analog_case("butterworth_bandpass_4", "--type bandpass --approx butterworth --order 4 --amax 1",
                      signal.lp2bp_zpk(z, p, k, np.sqrt(0.8 * 1.25), 1.25 - 0.8))
    yield digital_case("chebyshev_highpass_6_bilinear", "--type highpass --approx chebyshev --order 6 --amax 0.5 "
                       "--edges 0.8,1.2 --time bilinear --fs 10",
                       signal.cheby1(6, 0.5, 1.2 / HZ, "highpass", fs=10, output="zpk"))
    z, p, k = butterworth_prototype(3, 1)
    warped = 2 * 10 * np.tan(1 / (2 * 10))
    yield digital_case("butterworth_lowpass_3_bilinear", "--approx butterworth --order 3 --amax 1 --time bilinear "
                       "--fs 10", signal.bilinear_zpk(*signal.lp2lp_zpk(z, p, k, warped), fs=10))
    yield digital_case("elliptic_lowpass_7_bilinear", "--approx elliptic --order 7 --amax 0.5 --amin 60 "
                       "--time bilinear --fs 1000 --unit hz --edges 10,12", elliptic7())
    warped = 2 * 10 * np.sin(1 / (2 * 10))
    yield digital_case("chebyshev_lowpass_4_ldi", "--approx chebyshev --order 4 --amax 1 --time ldi --fs 10",
                       ldi(*signal.cheby1(4, 1, warped, analog=True, output="zpk"), fs=10))


# The quantised case.
PAIRING = [([4], [4]), ([3, 5], [1, 7]), ([2, 6], [2, 6]), ([1, 7], [3, 5])]
BITS = 15


def numbered(roots):
    roots = sorted(roots, key=lambda r: -r.imag)
    return {i + 1: (complex(r.real, 0) if abs(r.imag) < 1e-12 else r) for i, r in enumerate(roots)}


def section_rows(zeros, poles):
    """b, a in z^-1 from the roots, padded to three coefficients."""
    b = np.real(np.poly(zeros)) if zeros else np.array([1.0])
    a = np.real(np.poly(poles))
    b = np.concatenate([np.zeros(len(a) - len(b)), b])
    return np.pad(b, (0, 3 - len(b))), np.pad(a, (0, 3 - len(a)))


def response(rows, theta):
    q = np.exp(-1j * theta)
    h = np.ones_like(q)
    for b, a in rows:
        h = h * np.polyval(b[::-1], q) / np.polyval(a[::-1], q)
    return h


def peak(rows):
    theta = np.linspace(0, np.pi, 1 << 18)
    m = np.abs(response(rows, theta))
    i = int(np.argmax(m))
    lo, hi = theta[max(i - 1, 0)], theta[min(i + 1, len(theta) - 1)]
    best = optimize.minimize_scalar(lambda t: -abs(response(rows, np.array([t]))[0]), bounds=(lo, hi),
                                    method="bounded", options={"xatol": 1e-14})
    return max(m[i], -best.fun)


def round_fixed(v, step):
    return np.sign(v) * np.floor(abs(v) / step + 0.5) * step


def fits(v, step, shift):
    r = round_fixed(v, step)
    return -(2.0 ** shift) <= r <= 2.0 ** shift - step


def multipliers(b, a, first_order):
    if first_order:
        return {"A": 1.0, "C": 0.0, "F": a[1] + 1, "L": 0.0, "B": b[0] + b[1], "H": b[0]}
    b2, b1, b0 = b
    A = np.sqrt(a[2] + 1 + a[1])
    return {"A": A, "C": A, "F": (a[1] + 2) / A, "L": (b2 + b1 + b0) / A ** 2, "B": (b1 + 2 * b2) / A, "H": b2}


def structure_response(ms, theta):
    x = np.exp(1j * theta) - 1
    h = np.ones_like(x)
    for m, first in ms:
        if first:
            h = h * (m["H"] * x + m["B"]) / (x + m["F"])
        else:
            h = h * (m["H"] * x * x + m["A"] * m["B"] * x + m["A"] * m["C"] * m["L"]) / (
                x * x + m["A"] * m["F"] * x + m["A"] * m["C"])
    return h


def quantized(out):
    z, p, k = elliptic7()
    poles, zeros = numbered(p), numbered(z)
    rows, scaled, before = [], [], 1.0
    for pole_set, zero_set in PAIRING:
        rows.append(section_rows([zeros[i] for i in zero_set], [poles[i] for i in pole_set]))
        top = peak(rows)
        b, a = rows[-1]
        scaled.append((b * before / top, a, len(pole_set) == 1))
        before = top
    gain = k * before
    step = 2.0 ** -BITS
    shift = 0
    values = [v for b, a, _ in scaled for v in (*b, a[1], a[2], -a[1], -a[2])]
    while not all(fits(v, step * 2 ** shift, shift) for v in values):
        shift += 1
    out.write("case quantized\n")
    out.write("options --approx elliptic --order 7 --amax 0.5 --amin 60 --time bilinear --fs 1000 --unit hz "
              "--edges 10,12\n")
    out.write(f"pairing {' '.join(','.join(map(str, s[0])) + ';' + ','.join(map(str, s[1])) for s in PAIRING)}\n")
    out.write(f"shift {shift}\ngain {g(gain)}\n")
    q = 2.0 ** (shift - BITS)
    rounded = []
    for i, (b, a, first) in enumerate(scaled, 1):
        rb, ra = round_fixed(b, q), np.array([1.0, round_fixed(a[1], q), round_fixed(a[2], q)])
        rounded.append((rb, ra))
        ints = [int(round(v / q)) for v in (*rb, ra[1], ra[2])]
        out.write(f"q15 {i} {' '.join(map(str, ints))}\n")
    exact = [(multipliers(b, a, first), first) for b, a, first in scaled]
    # The multipliers keep the 16-bit word and take the integer bits they need.
    for integer_bits in range(BITS):
        m_step = 2.0 ** (integer_bits - BITS)
        if all(fits(m[name], m_step, integer_bits) for m, first in exact for name in "ACFLBH"
               if not (first and name in "AC")):
            break
    out.write(f"multipliers q{integer_bits}.{BITS - integer_bits}\n")
    ms = []
    for m, first in exact:
        ms.append(({name: (v if first and name in "AC" else round_fixed(v, m_step)) for name, v in m.items()},
                   first))
    x = np.zeros(IMPULSE)
    x[0] = 1
    for v in gain * signal.sosfilt(np.array([np.concatenate([b, a]) for b, a in rounded]), x):
        out.write(f"qimpulse {g(v)}\n")
    theta = HZ * np.linspace(0.5, 15, 30) / 1000
    direct = gain * response(rounded, theta)
    structure = gain * structure_response(ms, theta)
    for t, d, s in zip(theta, direct, structure):
        out.write(f"qresponse {g(t)} {g(20 * np.log10(abs(d)))} {g(20 * np.log10(abs(s)))}\n")
    out.write("end\n")


def main():
    with OUT.open("w") as out:
        out.write("# Generated by tools/export_fixtures.py with scipy.signal; do not edit.\n")
        for name, options, x, h, impulse in cases():
            out.write(f"case {name}\noptions {options}\n")
            for xi, hi in zip(x, h):
                out.write(f"response {g(xi)} {g(hi.real)} {g(hi.imag)}\n")
            if impulse is not None:
                for v in impulse:
                    out.write(f"impulse {g(v)}\n")
            out.write("end\n")
        quantized(out)


if __name__ == "__main__":
    main()
