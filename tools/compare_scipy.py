#!/usr/bin/python3
"""Times the designs of bench/batch.cpp with scipy.signal and prints the ratio to Vorin.

Run with Debian's python3-scipy after building the benchmarks:
    /usr/bin/python3 tools/compare_scipy.py [build/bench/bench_batch]

Both sides run in this one invocation. Vorin's figure is a whole `vorin design` run in
process (panels, "Design", response on the 300-point grid, the plot drawn); scipy's is
the same filter as zeros, poles and gain plus its response on the same grid. scipy has
no LDI transformation: that case is timed with the bilinear one.
"""
import json
import subprocess
import sys
import timeit

import numpy as np
from scipy import signal

AMAX, AMIN, FS = 0.5, 60, 10
GRID = 0.2 * (5 / 0.2) ** (np.arange(300) / 299)


def analog(order, wn, btype):
    def run():
        z, p, k = signal.ellip(order, AMAX, AMIN, wn, btype, analog=True, output="zpk")
        signal.freqs_zpk(z, p, k, worN=GRID)
    return run


def digital(order, wn_rad, btype):
    def run():
        z, p, k = signal.ellip(order, AMAX, AMIN, np.asarray(wn_rad) / (2 * np.pi), btype, fs=FS, output="zpk")
        signal.freqz_zpk(z, p, k, worN=GRID / FS)
    return run


CASES = {
    "EllipticLowPass5Continuous": analog(5, 1, "lowpass"),
    "EllipticLowPass10Continuous": analog(10, 1, "lowpass"),
    "EllipticBandPass10Bilinear": digital(10, [0.8, 1.25], "bandpass"),
    "EllipticBandReject8LDI": digital(8, [0.5, 2], "bandstop"),
}


def scipy_microseconds(run):
    timer = timeit.Timer(run)
    count, _ = timer.autorange()
    return min(timer.repeat(5, count)) / count * 1e6


def vorin_microseconds(program):
    out = subprocess.run([program, "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    return {b["name"]: b["real_time"] for b in json.loads(out)["benchmarks"] if b["time_unit"] == "us"}


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_batch"
    vorin = vorin_microseconds(program)
    print(f"{'design':32} {'Vorin (us)':>12} {'scipy (us)':>12} {'scipy/Vorin':>12}")
    for name, run in CASES.items():
        s = scipy_microseconds(run)
        print(f"{name:32} {vorin[name]:12.1f} {s:12.1f} {s / vorin[name]:12.1f}")


if __name__ == "__main__":
    main()
