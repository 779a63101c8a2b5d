#!/usr/bin/python3
"""Reference values for the web build's binary128 long double.

tests/fixtures/binary128_division.txt: "a b q" as 32-digit hex bit patterns, q = a / b
rounded to nearest even from the exact quotient (Python fractions).
tests/fixtures/binary128_functions.txt: "name x [y] value" with the arguments as hex bit
patterns and the value from mpmath at 256 bits, to 40 significant digits.
Deterministic: running it again writes the same files.
"""
import random
from fractions import Fraction
from pathlib import Path

import mpmath

MANT = 112          # stored fraction bits
BIAS = 16383
EMIN = 1 - BIAS     # exponent of the smallest normal


def encode(v: Fraction) -> int:
    """The binary128 bit pattern nearest to v (ties to even), with subnormals and infinity."""
    sign = 0
    if v < 0:
        sign, v = 1 << 127, -v
    if v == 0:
        return sign
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    e = max(e, EMIN)
    scaled = v / Fraction(2) ** (e - MANT)          # significand in units of the last place
    q, r = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * r
    if twice > scaled.denominator or (twice == scaled.denominator and q & 1):
        q += 1
    if q >> (MANT + 1):                              # rounding carried into a new binade
        q >>= 1
        e += 1
    if e - EMIN + 1 >= 0x7FFF:
        return sign | 0x7FFF << MANT
    if q >> MANT:
        return sign | (e + BIAS) << MANT | (q & ((1 << MANT) - 1))
    return sign | q                                  # subnormal


def decode(bits: int) -> Fraction:
    sign = -1 if bits >> 127 else 1
    exponent = bits >> MANT & 0x7FFF
    fraction = bits & ((1 << MANT) - 1)
    if exponent == 0:
        return sign * Fraction(fraction, 1) * Fraction(2) ** (EMIN - MANT)
    return sign * Fraction(fraction | 1 << MANT) * Fraction(2) ** (exponent - BIAS - MANT)


def number(rng, low, high):
    """A binary128 with a random full significand and a random exponent in [low, high]."""
    significand = 1 << MANT | rng.getrandbits(MANT)
    return encode(Fraction(significand) * Fraction(2) ** (rng.randint(low, high) - MANT)) | rng.getrandbits(1) << 127


def division_cases(rng):
    one = Fraction(1)
    ulp = Fraction(2) ** -113
    cases = [(encode(one), encode(one - ulp)),            # 1 / (1 - 2^-113)
             (encode(one), encode(Fraction(3))),
             (encode(Fraction(10)), encode(Fraction(3))),
             (encode(one + 2 * ulp), encode(one - ulp)),
             (encode(Fraction(2) ** -16000), encode(Fraction(2) ** 400 * 3)),   # subnormal result
             (encode(Fraction(2) ** 16000), encode(Fraction(2) ** -500))]        # overflow
    for _ in range(120):
        cases.append((number(rng, -40, 40), number(rng, -40, 40)))
    for _ in range(60):   # divisors within a few units in the last place of 1 or 2
        cases.append((number(rng, -3, 3), encode(Fraction(1 << MANT | rng.getrandbits(1), 1 << MANT)
                                                  + Fraction(rng.randint(-4, 4), 1 << 113))))
    return [(a, b, encode(decode(a) / decode(b))) for a, b in cases]


def hexbits(bits):
    return f"{bits:032x}"


def mp(bits):
    v = decode(bits)
    return mpmath.mpf(v.numerator) / v.denominator


FUNCTIONS = {
    "exp": (mpmath.exp, [(-60, 60)]),
    "expm1": (mpmath.expm1, [(-2, 2), (-1e-12, 1e-12)]),
    "log": (mpmath.log, [(1e-30, 1e30), (0.5, 2)]),
    "log1p": (mpmath.log1p, [(-0.5, 2), (-1e-12, 1e-12)]),
    "log10": (mpmath.log10, [(1e-30, 1e30)]),
    "log2": (lambda x: mpmath.log(x, 2), [(1e-30, 1e30)]),
    "sinh": (mpmath.sinh, [(-30, 30), (-1e-3, 1e-3)]),
    "cosh": (mpmath.cosh, [(-30, 30)]),
    "tanh": (mpmath.tanh, [(-20, 20), (-1e-3, 1e-3)]),
    "asinh": (mpmath.asinh, [(-1e6, 1e6), (-1e-3, 1e-3)]),
    "acosh": (mpmath.acosh, [(1, 1e6)]),
    "atanh": (mpmath.atanh, [(-0.99, 0.99)]),
    "sqrt": (mpmath.sqrt, [(1e-20, 1e20)]),
    "sin": (mpmath.sin, [(-10, 10)]),
    "cos": (mpmath.cos, [(-10, 10)]),
    "tan": (mpmath.tan, [(-1.5, 1.5)]),
    "atan": (mpmath.atan, [(-100, 100)]),
    "asin": (mpmath.asin, [(-1, 1)]),
}
POWERS = [(0.1, 10, -20, 20), (0.5, 2, -300, 300), (1e-5, 1e5, -3.5, 3.5)]


def uniform(rng, low, high):
    return encode(Fraction(rng.uniform(low, high)) * (1 + Fraction(rng.getrandbits(60), 1 << 113)))


def function_lines(rng):
    lines = []
    for name, (f, ranges) in FUNCTIONS.items():
        for low, high in ranges:
            for _ in range(8):
                x = uniform(rng, low, high)
                lines.append(f"{name} {hexbits(x)} {mpmath.nstr(f(mp(x)), 40, strip_zeros=False)}")
    for name, two in (("pow", lambda x, y: mpmath.power(x, y)), ("atan2", mpmath.atan2), ("hypot", mpmath.hypot)):
        for xl, xh, yl, yh in POWERS:
            for _ in range(8):
                x, y = uniform(rng, xl, xh), uniform(rng, yl, yh)
                if name != "pow" and rng.getrandbits(1):
                    x |= 1 << 127
                lines.append(f"{name} {hexbits(x)} {hexbits(y)} {mpmath.nstr(two(mp(x), mp(y)), 40, strip_zeros=False)}")
    return lines


def main():
    mpmath.mp.prec = 256
    root = Path(__file__).resolve().parent.parent / "tests" / "fixtures"
    rng = random.Random(128)
    with open(root / "binary128_division.txt", "w") as out:
        out.write("# a b a/b: binary128 bit patterns, the quotient rounded to nearest even (tools/binary128_fixtures.py)\n")
        for a, b, q in division_cases(rng):
            out.write(f"{hexbits(a)} {hexbits(b)} {hexbits(q)}\n")
    with open(root / "binary128_functions.txt", "w") as out:
        out.write("# function x [y] value: arguments as binary128 bit patterns, values from mpmath at 256 bits"
                  " (tools/binary128_fixtures.py)\n")
        out.write("\n".join(function_lines(rng)) + "\n")


if __name__ == "__main__":
    main()
