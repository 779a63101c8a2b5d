#!/usr/bin/env python3
"""The web build's numbers against the desktop's, on a table of designs covering every
family, type and domain: `vorin design` natively and the same batch designer under node,
each saving its files; the Messages text and every file must have the same words and
numbers that agree to 1e-15 relative (a number counts against the largest on its line).
Which of two conjugate roots the root finder meets first is decided by the last bits of
rounding, so root lists are compared in any order. The poles of a band-pass or
band-reject design come in pairs of equal Q, and which of two the automatic pairing
serves first is decided the same way: their cascades are not compared.

usage: compare_designs.py VORIN VORIN_BATCH_JS
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from agreement import largest_difference  # noqa: E402

TOLERANCE = 1e-15
NODE = ["node", "--no-experimental-fetch"]
DESIGNS = [
    "--approx butterworth --type lowpass --time continuous --order 5",
    "--approx butterworth --type highpass --time bilinear --order 7",
    "--approx butterworth --type bandpass --time ldi --order 4",
    "--approx butterworth --type bandreject --time continuous --order 3",
    "--approx chebyshev --type lowpass --time bilinear --order 6 --amax 0.5",
    "--approx chebyshev --type highpass --time ldi --order 5",
    "--approx chebyshev --type bandpass --time continuous --order 4",
    "--approx chebyshev --type bandreject --time bilinear --order 3",
    "--approx inverse-chebyshev --type lowpass --time ldi --order 7 --amin 60",
    "--approx inverse-chebyshev --type highpass --time continuous --order 6",
    "--approx inverse-chebyshev --type bandpass --time bilinear --order 4",
    "--approx inverse-chebyshev --type bandreject --time ldi --order 5",
    "--approx elliptic --type lowpass --time continuous --order 5",
    "--approx elliptic --type highpass --time bilinear --order 6 --amin 60",
    "--approx elliptic --type bandpass --time ldi --order 4",
    "--approx elliptic --type bandreject --time continuous --order 4",
    "--approx elliptic --type lowpass --time bilinear --order 10 --amax 0.1 --amin 80 --multipliers",
    "--approx irregular --type lowpass --time bilinear --order 5 --multipliers",
    "--approx irregular --type bandpass --time continuous --order 6 --nx 2 --ny 2",
]


def run(command, directory):
    os.makedirs(directory)
    done = subprocess.run(command + ["--save", "--dir", directory], capture_output=True, text=True)
    files = {name: open(os.path.join(directory, name)).read() for name in sorted(os.listdir(directory))}
    return done.returncode, done.stdout, files


def main():
    vorin, batch = sys.argv[1], sys.argv[2]
    failures, overall = 0, 0.0
    with tempfile.TemporaryDirectory(prefix="vorin-compare-") as work:
        for n, options in enumerate(DESIGNS):
            args = options.split() + ([] if "--multipliers" in options else ["--biquads"])
            desktop = run([vorin, "design"] + args, os.path.join(work, f"desktop{n}"))
            web = run(NODE + [batch] + args, os.path.join(work, f"web{n}"))
            problems = []
            if desktop[0] != web[0]:
                problems.append(f"exit status {desktop[0]} on the desktop, {web[0]} on the web")
            if sorted(desktop[2]) != sorted(web[2]):
                problems.append(f"files {sorted(desktop[2])} on the desktop, {sorted(web[2])} on the web")
            worst = 0.0
            band = "--type band" in options
            compared = [f for f in desktop[2] if not (band and f.endswith((".biq", ".mul")))]
            for name, ours, theirs in [("messages", desktop[1], web[1])] + [
                    (f, desktop[2][f], web[2].get(f, "")) for f in compared]:
                d = largest_difference(ours, theirs)
                if d is None:
                    problems.append(f"{name}: the words differ")
                elif d > TOLERANCE:
                    problems.append(f"{name}: numbers differ by {d:.1e}")
                else:
                    worst = max(worst, d)
            overall = max(overall, worst)
            failures += bool(problems)
            print(f"{options}: " + ("; ".join(problems) if problems else
                                    f"status {desktop[0]}, {len(compared)} of {len(desktop[2])} files compared,"
                                    f" numbers within {worst:.1e}"))
    print(f"{len(DESIGNS) - failures} of {len(DESIGNS)} designs agree, largest difference {overall:.1e}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
