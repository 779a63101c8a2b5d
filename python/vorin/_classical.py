"""scipy.signal's classical IIR designs, argument for argument, made by Vorin."""
import numpy as np

from . import _vorin

_BANDS = {"band": "bandpass", "bandpass": "bandpass", "pass": "bandpass", "bp": "bandpass",
          "bs": "bandstop", "bandstop": "bandstop", "bands": "bandstop", "stop": "bandstop",
          "l": "lowpass", "low": "lowpass", "lowpass": "lowpass", "lp": "lowpass",
          "high": "highpass", "highpass": "highpass", "h": "highpass", "hp": "highpass"}
_FAMILIES = {"butter": "butter", "butterworth": "butter",
             "cheby1": "cheby1", "chebyshev1": "cheby1", "chebyshevi": "cheby1",
             "cheby2": "cheby2", "chebyshev2": "cheby2", "chebyshevii": "cheby2",
             "ellip": "ellip", "elliptic": "ellip", "cauer": "ellip"}
# The compiled half's codes: its families in this order, vorin.Type's types, the outputs.
_FAMILY_CODES = {"butter": 0, "cheby1": 1, "cheby2": 2, "ellip": 3}
_TYPE_CODES = {"lowpass": 0, "highpass": 1, "bandpass": 2, "bandstop": 3}
_OUTPUT_CODES = {"zpk": 0, "ba": 1, "sos": 2}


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
    return float(N), Wn, family, btype, output


def iirfilter(N, Wn, rp=None, rs=None, btype="band", analog=False, ftype="butter", output="ba", fs=None):
    """scipy.signal.iirfilter's design of order N with critical frequencies Wn."""
    N, Wn, family, btype, output = _checked(N, Wn, rp, rs, btype, analog, ftype, output, fs)
    return _vorin.classical(_FAMILY_CODES[family], _TYPE_CODES[btype], bool(analog), N,
                            0.0 if rp is None else float(rp), 0.0 if rs is None else float(rs), Wn[0], Wn[-1],
                            _OUTPUT_CODES[output])


def butter(N, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, btype=btype, analog=analog, output=output, ftype="butter", fs=fs)


def cheby1(N, rp, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rp=rp, btype=btype, analog=analog, output=output, ftype="cheby1", fs=fs)


def cheby2(N, rs, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rs=rs, btype=btype, analog=analog, output=output, ftype="cheby2", fs=fs)


def ellip(N, rp, rs, Wn, btype="low", analog=False, output="ba", fs=None):
    return iirfilter(N, Wn, rs=rs, rp=rp, btype=btype, analog=analog, output=output, ftype="elliptic", fs=fs)
