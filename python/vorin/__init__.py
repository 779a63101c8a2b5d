"""Vorin's filter designs from Python, in 80-bit extended precision.

scipy.signal's classical designs with scipy's conventions (butter, cheby1, cheby2, ellip,
iirfilter and the order estimators), and vorin.design for what scipy lacks: LDI, irregular
filters, the mask report, long double results and Vorin's exports.
"""
from ._classical import butter, cheby1, cheby2, ellip, iirfilter
from ._errors import DesignError
from ._order import buttord, cheb1ord, cheb2ord, ellipord
from ._design import design, Design

__all__ = ["butter", "cheby1", "cheby2", "ellip", "iirfilter", "buttord", "cheb1ord", "cheb2ord", "ellipord",
           "design", "Design", "DesignError"]
