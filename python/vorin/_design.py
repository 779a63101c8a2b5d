"""vorin.design: a design in Vorin's own terms, as the command line's `vorin design` takes it."""
import os

import numpy as np

from . import _vorin
from ._errors import raise_for

_WORDS = {
    "approx": {"butterworth": _vorin.Family.butterworth, "chebyshev": _vorin.Family.chebyshev,
               "inverse-chebyshev": _vorin.Family.inverse_chebyshev, "elliptic": _vorin.Family.elliptic,
               "irregular": _vorin.Family.irregular},
    "type": {"lowpass": _vorin.Type.lowpass, "highpass": _vorin.Type.highpass,
             "bandpass": _vorin.Type.bandpass, "bandreject": _vorin.Type.bandreject},
    "time": {"continuous": _vorin.Domain.continuous, "bilinear": _vorin.Domain.bilinear,
             "ldi": _vorin.Domain.ldi},
    "unit": {"hz": _vorin.Unit.hertz, "rad": _vorin.Unit.radians_per_second},
}
_EXPORTS = {"listing": _vorin.Export.listing, "sos.csv": _vorin.Export.sos_csv, "m": _vorin.Export.matlab,
            "cmsis-df1-f32": _vorin.Export.cmsis_df1_f32, "cmsis-df2t-f32": _vorin.Export.cmsis_df2t_f32,
            "cmsis-q15": _vorin.Export.cmsis_q15, "cmsis-q31": _vorin.Export.cmsis_q31,
            "mul": _vorin.Export.multipliers}


def _word(kind, value):
    words = _WORDS[kind]
    if value not in words:
        raise ValueError("%s %r: the value must be one of %s" % (kind, value, ", ".join(words)))
    return words[value]


def _count(value):
    """A root count as its field reads it: one that is not whole is out of its range, -1."""
    value = float(value)
    return int(value) if value.is_integer() and abs(value) <= 1000 else -1


class Design:
    """A completed design: roots, gain, polynomials, mask report and messages, in the dtype
    asked for (numpy.longdouble keeps all 64 bits of the mantissa)."""

    def __init__(self, result, dtype):
        self._result = result
        self.dtype = np.dtype(dtype)
        complex_type = np.result_type(self.dtype, np.complex64)
        self.zeros = result.zeros.astype(complex_type)
        self.poles = result.poles.astype(complex_type)
        self.attenuation_zeros = result.attenuation_zeros.astype(complex_type)
        self.gain = self.dtype.type(result.gain[0])
        self.E, self.P, self.F = (self._polynomial(p) for p in (result.E, result.P, result.F))
        self.epsilon, self.alpha = result.epsilon, result.alpha
        self.normalization = result.normalization
        self.digital = result.digital
        self.mask = result.mask
        self.messages = result.messages
        self.reasons = result.reasons

    def _polynomial(self, p):
        return {"constant": self.dtype.type(p["constant"]), "a": p["a"].astype(self.dtype)}

    def zpk(self):
        return self.zeros, self.poles, self.gain

    def sos(self):
        """scipy's second-order sections, each scaled to peak at 0 dB, the gain in the first."""
        sos, reasons = self._result.cascade()
        if reasons:
            raise ValueError("; ".join(reasons))
        return sos.astype(self.dtype)

    def response(self, frequencies):
        """H at the frequencies, in the design's unit."""
        h = self._result.response([float(f) for f in np.atleast_1d(frequencies)])
        return h.astype(np.result_type(self.dtype, np.complex64))

    def export(self, kind="listing", path=None):
        """The text of one of Vorin's files ("listing", "sos.csv", "m", "cmsis-df1-f32",
        "cmsis-df2t-f32", "cmsis-q15", "cmsis-q31", and "mul": the multipliers of a digital
        design's biquad cascade as the window's "biquad multipliers" saves them after the
        pairing window's "Auto"); written to path when one is given, and to a directory
        under the name the window gives it from the design's title (TITLE.sos.csv,
        TITLE.m, TITLE.h, TITLE.mul; TITLE.txt for the listing)."""
        if kind not in _EXPORTS:
            raise ValueError("export %r: the value must be one of %s" % (kind, ", ".join(_EXPORTS)))
        text, reasons = _vorin.export_text(self._result, _EXPORTS[kind])
        if reasons:
            raise ValueError("; ".join(reasons))
        if path is not None:
            if os.path.isdir(path):
                path = os.path.join(path, _vorin.export_file_name(self._result, _EXPORTS[kind]))
            with open(path, "w") as f:
                f.write(text)
        return text


def specification(approx="butterworth", order=5, *, type="lowpass", time="continuous", unit="rad", amax=1.0,
                  amin=40.0, fs=10.0, passband=(1.0,), stopband=(), nx=None, ny=None, fx=(), fy=(), precision=None,
                  title="vorin"):
    """The library's specification of design()'s arguments (dtype apart)."""
    s = _vorin.Specification()
    s.family = _word("approx", approx)
    s.type = _word("type", type)
    s.domain = _word("time", time)
    s.unit = _word("unit", unit)
    s.order = _vorin.whole_order(float(order))
    s.amax, s.amin, s.fs = float(amax), float(amin), float(fs)
    s.passband = [float(e) for e in np.atleast_1d(passband)]
    s.stopband = [float(e) for e in np.atleast_1d(stopband)] if len(np.atleast_1d(stopband)) else []
    s.nx = None if nx is None else _count(nx)
    s.ny = None if ny is None else _count(ny)
    s.fx = [float(v) for v in fx]
    s.fy = [float(v) for v in fy]
    s.title = str(title)
    if precision is not None:
        s.precision = dict(precision)
    return s


def design(approx="butterworth", order=5, *, type="lowpass", time="continuous", unit="rad", amax=1.0, amin=40.0,
           fs=10.0, passband=(1.0,), stopband=(), nx=None, ny=None, fx=(), fy=(), precision=None,
           title="vorin", dtype=np.float64):
    """One design with everything Vorin has, in the words of `vorin design`: approx, type,
    time (continuous, bilinear, ldi) and unit (hz, rad) as its options; passband and
    stopband the band edges; nx, ny, fx, fy an irregular filter's shape; title the
    design's title, which names its files and heads its listing. Raises ValueError for a
    refused value, in the window's words, and DesignError for a design that is not
    possible."""
    result = _vorin.design(specification(approx, order, type=type, time=time, unit=unit, amax=amax, amin=amin, fs=fs,
                                         passband=passband, stopband=stopband, nx=nx, ny=ny, fx=fx, fy=fy,
                                         precision=precision, title=title))
    raise_for(result)
    return Design(result, dtype)
