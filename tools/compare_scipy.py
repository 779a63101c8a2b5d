#!/usr/bin/python3
"""Times the designs of bench/batch.cpp and bench/design.cpp with scipy.signal and prints
the ratio to Vorin.

Run with Debian's python3-scipy after building the benchmarks (OpenBLAS tuning variables,
if the environment sets them for another machine, are best left out of scipy's run):
    env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 tools/compare_scipy.py \
        [build/bench/bench_batch [build/vorin [build/bench/bench_design]]]

Both sides run in this one invocation. Vorin's figure is a whole `vorin design` run in
process (panels, "Design", response on the 300-point grid, the plot drawn); scipy's is
the same filter as zeros, poles and gain plus its response on the same grid. scipy has
no LDI transformation: that case is timed with the bilinear one. The peak memory of one
`vorin design` run of each case (GNU time's maximum resident set) follows.

The second table is the complete design as the Design button makes it (bench_design:
no response, no plot) beside scipy's design of the same filter in-process, as zeros, poles
and gain. The band-pass design is timed once more with the second-order sections `--sos`
writes (paired and each scaled to peak at 0 dB) beside scipy's output="sos" (paired, not
scaled). Vorin's figure is the median of five repetitions, scipy's the best of five.

The third table, printed when the Python module imports (PYTHONPATH=build/python), is the
same call made through `vorin` and through scipy.signal in this process, best of five each.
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


def scipy_microseconds(run, namespace=None):
    timer = timeit.Timer(run, globals=namespace)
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
    run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    # 3: designed, but these orders miss the default mask, which is not what is measured.
    if run.returncode not in (0, 3):
        raise RuntimeError(" ".join(command) + " ended with status %d" % run.returncode)
    return int(run.stderr.split()[-1])


def butterworth_edge(order):
    """scipy's Butterworth has its 3 dB point at Wn; Vorin's has Amax at 1 rad/s."""
    return (10 ** (0.1 * AMAX) - 1) ** (-0.5 / order)


def design_cases():
    cases = {}
    for n in (3, 5, 8, 10, 12, 16, 20, 30, 40):
        cases["elliptic_lowpass_continuous/%d" % n] = \
            lambda n=n: signal.ellip(n, AMAX, AMIN, 1, analog=True, output="zpk")
    for n in (10, 20, 30):
        cases["chebyshev_lowpass_continuous/%d" % n] = \
            lambda n=n: signal.cheby1(n, AMAX, 1, analog=True, output="zpk")
        cases["butterworth_lowpass_continuous/%d" % n] = \
            lambda n=n: signal.butter(n, butterworth_edge(n), analog=True, output="zpk")
    band = np.array([0.8, 1.25]) / (2 * np.pi)

    cases["elliptic_bandpass_bilinear/10"] = \
        lambda: signal.ellip(10, AMAX, AMIN, band, "bandpass", fs=FS, output="zpk")
    cases["elliptic_bandpass_bilinear_sections/10"] = \
        lambda: signal.ellip(10, AMAX, AMIN, band, "bandpass", fs=FS, output="sos")
    return cases


def vorin_median_microseconds(program):
    out = subprocess.run([program, "--benchmark_format=json", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    return {b["run_name"]: b["real_time"] for b in json.loads(out)["benchmarks"]
            if b.get("aggregate_name") == "median"}


def design_table(program):
    vorin = vorin_median_microseconds(program)
    print(f"\n{'design':40} {'Vorin (us)':>11} {'scipy (us)':>11} {'scipy/Vorin':>12}")
    for name, run in design_cases().items():
        s = scipy_microseconds(run)
        print(f"{name:40} {vorin[name]:11.1f} {s:11.1f} {s / vorin[name]:12.1f}")


MODULE_CALLS = {
    "ellip(10, 0.5, 60, 0.3, output='zpk')": "ellip(10, 0.5, 60, 0.3, output='zpk')",
    "ellip(10, 0.5, 60, 0.3) (ba)": "ellip(10, 0.5, 60, 0.3)",
    "ellip(10, 0.5, 60, 0.3, output='sos')": "ellip(10, 0.5, 60, 0.3, output='sos')",
    "ellip(10, 0.5, 60, 1, analog=True, output='zpk')": "ellip(10, 0.5, 60, 1, analog=True, output='zpk')",
    "butter(10, 0.3, output='zpk')": "butter(10, 0.3, output='zpk')",
}


def module_table():
    try:
        import vorin
    except ImportError:
        return
    print(f"\n{'call':50} {'vorin (us)':>11} {'scipy (us)':>11} {'scipy/vorin':>12}")
    for name, call in MODULE_CALLS.items():
        namespace = {"vorin": vorin, "signal": signal}
        ours = scipy_microseconds("vorin." + call, namespace)
        theirs = scipy_microseconds("signal." + call, namespace)
        print(f"{name:50} {ours:11.1f} {theirs:11.1f} {theirs / ours:12.1f}")


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_batch"
    program = sys.argv[2] if len(sys.argv) > 2 else "build/vorin"
    designs = sys.argv[3] if len(sys.argv) > 3 else "build/bench/bench_design"
    vorin = vorin_microseconds(bench)
    print(f"{'design':30} {'Vorin (us)':>11} {'scipy (us)':>11} {'scipy/Vorin':>12} {'peak (KiB)':>11}")
    for name, run in CASES.items():
        s = scipy_microseconds(run)
        if not vorin.get(name):
            # A case the benchmark skipped (its design was refused) has no time.
            print(f"{name:30} {'-':>11} {s:11.1f} {'-':>12} {'-':>11}")
            continue
        print(f"{name:30} {vorin[name]:11.1f} {s:11.1f} {s / vorin[name]:12.1f} {peak_kib(program, ARGUMENTS[name]):11d}")
    design_table(designs)
    module_table()


if __name__ == "__main__":
    main()
