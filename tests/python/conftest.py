"""Shared helpers of the module's tests: root lists compared as sets, and the mpmath
prototype fixtures (tools/make_prototype_fixtures.py)."""
import os

import numpy as np
import pytest

FIXTURES = os.path.join(os.path.dirname(__file__), "..", "fixtures")


def assert_same_roots(ours, theirs, rtol, floor=0.0):
    """Each root of ours matched to a distinct nearest one of theirs, within rtol of its size
    (or of floor, for roots at the origin)."""
    ours, theirs = np.asarray(ours, dtype=complex), list(np.asarray(theirs, dtype=complex))
    assert len(ours) == len(theirs), (ours, theirs)
    for r in ours:
        distances = [abs(r - t) for t in theirs]
        i = int(np.argmin(distances))
        assert distances[i] <= rtol * max(abs(theirs[i]), floor), (r, theirs[i], distances[i])
        theirs.pop(i)


def read_prototypes():
    """{(family, order, amax, amin): (poles, zeros)} with each list's upper half as given."""
    cases, lines = {}, open(os.path.join(FIXTURES, "prototypes.txt")).read().split("\n")
    i = 0
    while i < len(lines):
        words = lines[i].split()
        i += 1
        if not words or words[0] != "design":
            continue
        key = (words[1], int(words[2]), float(words[3]), float(words[4]))
        lists = {}
        for name in ("poles", "zeros", "azeros"):
            count = int(lines[i].split()[1])
            values = [lines[i + 1 + j].split() for j in range(count)]
            i += 1 + count
            lists[name] = [complex(float(v[0]), float(v[1])) if len(v) == 2 else complex(0, float(v[0]))
                           for v in values]
        cases[key] = (lists["poles"], lists["zeros"])
    return cases


@pytest.fixture(scope="session")
def prototypes():
    return read_prototypes()
