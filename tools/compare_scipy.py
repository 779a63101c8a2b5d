#!/usr/bin/python3
"""Times the designs of bench/batch.cpp with scipy.signal and prints the ratio to Vorin.

Run with Debian's python3-scipy after building the benchmarks:
    /usr/bin/python3 tools/compare_scipy.py [build/bench/bench_batch [build/vorin]]

Both sides run in this one invocation. Vorin's figure is a whole `vorin design` run in
process (panels, "Design", response on the 300-point grid, the plot drawn); scipy's is
the same filter as zeros, poles and gain plus its response on the same grid. scipy has
no LDI transformation: that case is timed with the bilinear one. The peak memory of one
`vorin design` run of each case (GNU time's maximum resident set) follows.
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
ARGUMENTS = {
    "EllipticLowPass5Continuous": "--order 5",
    "EllipticLowPass10Continuous": "--order 10",
    "EllipticBandPass10Bilinear": "--type bandpass --order 10 --time bilinear",
    "EllipticBandReject8LDI": "--type bandreject --order 8 --time ldi",
}


def scipy_microseconds(run):
    timer = timeit.Timer(run)
    count, _ = timer.autorange()
    return min(timer.repeat(5, count)) / count * 1e6


def vorin_microseconds(program):
    out = subprocess.run([program, "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    return {b["name"]: b["real_time"] for b in json.loads(out)["benchmarks"] if b["time_unit"] == "us"}


def peak_kib(program, arguments):
    """Peak resident memory of one run, measured by GNU time: a child forked from this
    interpreter would be charged the interpreter's own pages."""
    command = ["/usr/bin/time", "-f", "%M", program, "design", "--approx", "elliptic", "--amax", str(AMAX),
               "--amin", str(AMIN)] + arguments.split()
    run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return int(run.stderr.split()[-1])


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_batch"
    program = sys.argv[2] if len(sys.argv) > 2 else "build/vorin"
    vorin = vorin_microseconds(bench)
    print(f"{'design':30} {'Vorin (us)':>11} {'scipy (us)':>11} {'scipy/Vorin':>12} {'peak (KiB)':>11}")
    for name, run in CASES.items():
        s = scipy_microseconds(run)
        print(f"{name:30} {vorin[name]:11.1f} {s:11.1f} {s / vorin[name]:12.1f} {peak_kib(program, ARGUMENTS[name]):11d}")


if __name__ == "__main__":
    main()
