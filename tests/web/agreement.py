"""Texts that must agree in their words and, to a relative tolerance, in their numbers."""
import re
from decimal import Decimal

NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


# A quantity that is a residual of rounding on both sides (the largest deviation from the
# specification, a real root's imaginary part) agrees below this whatever its values: the
# desktop's 80 bits leave some 1e-15, the web's 113 some 1e-30.
NOISE = 1e-12


def split(line):
    return [" ".join(w.split()) for w in NUMBER.split(line)], NUMBER.findall(line)


def last_place(token):
    """One unit in the last digit the token prints."""
    mantissa, _, exponent = token.lower().partition("e")
    decimals = len(mantissa.partition(".")[2])
    return Decimal(1).scaleb(int(exponent or 0) - decimals)


ROOT_LINE = re.compile(r"^(x|w,Q)\(\s*\d+\):|^\s*" + NUMBER.pattern + r"\s+" + NUMBER.pattern + r"\s*$")


def canonical(text):
    """The text with every run of root lines in one order. Which of two conjugates a root
    finder meets first, and so the numbering, is decided by the last bits of rounding."""
    lines, out, run = text.splitlines(), [], []

    def flush():
        labelled = [re.sub(r"\(\s*\d+\)", "(#)", line) for line in run]
        out.extend(sorted(labelled, key=lambda line: [round(float(v), 9) for v in NUMBER.findall(line.split(":")[-1])]))
        run.clear()

    for line in lines:
        if ROOT_LINE.match(line):
            run.append(line)
        else:
            flush()
            out.append(line)
    flush()
    return out


def largest_difference(ours, theirs):
    """The largest difference of two texts' numbers relative to the largest magnitude on
    their line (a root's parts, a coefficient row), or None when their words differ. Two
    numbers one unit apart in their last printed digit differ only in how they were
    rounded for printing, and count as equal. Runs of root lines may come in any order."""
    ours, theirs = canonical(ours), canonical(theirs)
    if len(ours) != len(theirs):
        return None
    worst = 0.0
    for a, b in zip(ours, theirs):
        (words_a, numbers_a), (words_b, numbers_b) = split(a), split(b)
        if words_a != words_b or len(numbers_a) != len(numbers_b):
            return None
        scale = max([abs(float(v)) for v in numbers_a + numbers_b] + [1e-300])
        for x, y in zip(numbers_a, numbers_b):
            difference = abs(Decimal(x) - Decimal(y))
            if max(abs(float(x)), abs(float(y))) < NOISE:
                continue
            if difference > max(last_place(x), last_place(y)):
                worst = max(worst, float(difference) / scale)
    return worst
