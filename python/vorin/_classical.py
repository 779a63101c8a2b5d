"""scipy.signal's classical IIR designs, argument for argument, made by Vorin."""
import numpy as np

from . import _vorin
from ._errors import raise_for

_BANDS = {"band": "bandpass", "bandpass": "bandpass", "pass": "bandpass", "bp": "bandpass",
          "bs": "bandstop", "bandstop": "bandstop", "bands": "bandstop", "stop": "bandstop",
          "l": "lowpass", "low": "lowpass", "lowpass": "lowpass", "lp": "lowpass",
          "high": "highpass", "highpass": "highpass", "h": "highpass", "hp": "highpass"}
_FAMILIES = {"butter": "butter", "butterworth": "butter",
             "cheby1": "cheby1", "chebyshev1": "cheby1", "chebyshevi": "cheby1",
             "cheby2": "cheby2", "chebyshev2": "cheby2", "chebyshevii": "cheby2",
             "ellip": "ellip", "elliptic": "ellip", "cauer": "ellip"}
_TYPES = {"lowpass": _vorin.Type.lowpass, "highpass": _vorin.Type.highpass,
          "bandpass": _vorin.Type.bandpass, "bandstop": _vorin.Type.bandreject}
# Butterworth's Wn is where the gain is 1/sqrt(2): Vorin's passband edge at 10 log10(2) dB.
_HALF_POWER_DB = 10 * np.log10(np.longdouble(2))
# A digital design is made at fs = 2, where the normalised Wn is in Hz.
_FS = 2.0


def _checked(N, Wn, rp, rs, btype, analog, ftype, output, fs):
    ftype, btype, output = str(ftype).lower(), str(btype).lower(), str(output).lower()
    # A plain number is checked without numpy: the checks would cost a third of a design.
    if isinstance(Wn, (int, float)):
        Wn = [float(Wn)]
    else:
        Wn = [float(w) for w in np.atleast_1d(np.asarray(Wn, dtype=float))]
    if fs is not None:
        if analog:
            raise ValueError("fs cannot be specified for an analog filter")
        Wn = [2 * w / fs for w in Wn]
    if any(w <= 0 for w in Wn):
        raise ValueError("filter critical frequencies must be greater than 0")
    if len(Wn) > 1 and not Wn[0] < Wn[1]:
        raise ValueError("Wn[0] must be less than Wn[1]")
    if btype not in _BANDS:
        raise ValueError("'%s' is an invalid bandtype for filter." % btype)
    if ftype not in _FAMILIES:
        if ftype == "bessel":
            raise ValueError("'bessel' is not a design Vorin makes")
        raise ValueError("'%s' is not a valid basic IIR filter." % ftype)
    if output not in ("ba", "zpk", "sos"):
        raise ValueError("'%s' is not a valid output form." % output)
    family, btype = _FAMILIES[ftype], _BANDS[btype]
    if family in ("cheby1", "ellip") and rp is None:
        raise ValueError("passband ripple (rp) must be provided to design a %s filter."
                         % ("Chebyshev I" if family == "cheby1" else "elliptic"))
    if family in ("cheby2", "ellip") and rs is None:
        raise ValueError("stopband attenuation (rs) must be provided to design a %s filter."
                         % ("Chebyshev II" if family == "cheby2" else "elliptic"))
    if not analog and any(w <= 0 or w >= 1 for w in Wn):
        if fs is not None:
            raise ValueError("Digital filter critical frequencies must be 0 < Wn < fs/2 (fs={} -> fs/2={})"
                             .format(fs, fs / 2))
        raise ValueError("Digital filter critical frequencies must be 0 < Wn < 1")
    if btype in ("lowpass", "highpass") and len(Wn) != 1:
        raise ValueError("Must specify a single critical frequency Wn for lowpass or highpass filter")
    if btype in ("bandpass", "bandstop") and len(Wn) != 2:
        raise ValueError("Wn must specify start and stop frequencies for bandpass or bandstop filter")
    if int(N) != N:
        raise ValueError("Order of low-pass prototype must be an integer from 1 to 40")
    return int(N), Wn, family, btype, output


def _warp(w, analog):
    """Edges as the analog prototype sees them (rad/s): the bilinear map's prewarp at fs = 2."""
    w = np.asarray(w, dtype=np.longdouble)
    return w if analog else 2 * _FS * np.tan(np.pi * w / _FS)


def _unwarp(w, analog):
    w = np.asarray(w, dtype=np.longdouble)
    return w if analog else _FS / np.pi * np.arctan(w / (2 * _FS))


def _inverse_chebyshev_passband(N, rs, amax, Wn, btype, analog):
    """scipy's cheby2 Wn are stopband edges (attenuation first reaching rs); Vorin shapes the
    design by its passband edges (attenuation amax). The two sit apart by the ratio of the
    inverse Chebyshev response, in the analog prototype's frequencies."""
    ten = np.longdouble(10)
    ratio = np.cosh(np.arccosh(np.sqrt((ten ** (rs / ten) - 1) / (ten ** (amax / ten) - 1))) / N)
    s = _warp(Wn, analog)
    if btype == "lowpass":
        p = s / ratio
    elif btype == "highpass":
        p = s * ratio
    else:
        width = (s[1] - s[0]) / ratio if btype == "bandpass" else (s[1] - s[0]) * ratio
        low = (-width + np.sqrt(width * width + 4 * s[0] * s[1])) / 2
        p = np.array([low, low + width], dtype=np.longdouble)
    return _unwarp(p, analog)


def specification(N, Wn, rp, rs, family, btype, analog):
    s = _vorin.Specification()
    s.family = {"butter": _vorin.Family.butterworth, "cheby1": _vorin.Family.chebyshev,
                "cheby2": _vorin.Family.inverse_chebyshev, "ellip": _vorin.Family.elliptic}[family]
    s.type = _TYPES[btype]
    s.domain = _vorin.Domain.continuous if analog else _vorin.Domain.bilinear
    s.unit = _vorin.Unit.radians_per_second if analog else _vorin.Unit.hertz
    s.order = N
    s.fs = _FS
    s.keep_messages = False
    edges = Wn
    if family == "butter":
        s.amax, s.amin = float(_HALF_POWER_DB), float(_HALF_POWER_DB) + 40
    elif family == "cheby1":
        s.amax, s.amin = float(rp), float(rp) + 40
    elif family == "ellip":
        s.amax, s.amin = float(rp), float(rs)
    else:
        s.amax = float(min(_HALF_POWER_DB, rs / 2))
        s.amin = float(rs)
        edges = _inverse_chebyshev_passband(N, np.longdouble(rs), np.longdouble(s.amax), Wn, btype, analog)
    s.passband = [float(e) for e in edges]
    return s


def _ba(result):
    """b and a in descending powers, a[0] = 1: Vorin's own polynomials of H = P/E, built in
    80 bits from the roots, the constants folded in."""
    E, P = result.E, result.P
    lead = E["constant"] * E["a"][-1]
    return P["constant"] * P["a"][::-1] / lead, E["constant"] * E["a"][::-1] / lead


def output_of(result, output, dtype=np.float64):
    z, p = result.zeros, result.poles
    k = result.gain[0]
    real = np.dtype(dtype)
    complex_type = np.result_type(real, np.complex64)
    if output == "zpk":
        return z.astype(complex_type), p.astype(complex_type), real.type(k)
    if output == "ba":
        b, a = _ba(result)
        return b.astype(real), a.astype(real)
    sos, reasons = result.cascade(scaled=False)
    if reasons:
        raise ValueError("; ".join(reasons))
    return sos.astype(real)


def iirfilter(N, Wn, rp=None, rs=None, btype="band", analog=False, ftype="butter", output="ba", fs=None):
    """scipy.signal.iirfilter's design of order N with critical frequencies Wn."""
    N, Wn, family, btype, output = _checked(N, Wn, rp, rs, btype, analog, ftype, output, fs)
    result = _vorin.design(specification(N, Wn, rp, rs, family, btype, analog))
    raise_for(result)
    return output_of(result, output)


def butter(N, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, btype=btype, analog=analog, output=output, ftype="butter", fs=fs)


def cheby1(N, rp, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rp=rp, btype=btype, analog=analog, output=output, ftype="cheby1", fs=fs)


def cheby2(N, rs, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rs=rs, btype=btype, analog=analog, output=output, ftype="cheby2", fs=fs)


def ellip(N, rp, rs, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rs=rs, rp=rp, btype=btype, analog=analog, output=output, ftype="elliptic", fs=fs)
