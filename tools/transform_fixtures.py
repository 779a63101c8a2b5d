#!/usr/bin/python3
"""Reference data for the frequency transformations and for complete designs.

Run with Debian's python3-scipy:  /usr/bin/python3 tools/transform_fixtures.py
Writes tests/fixtures/transforms.txt and tests/fixtures/designs.txt.
"""
import os
import warnings
import numpy as np
import scipy
from scipy import signal
from fixture_number import number

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'tests', 'fixtures')


def roots_line(tag, name, r):
    r = np.asarray(r, dtype=complex)
    parts = [tag, name, str(len(r))]
    for v in r:
        parts += [number(v.real), number(v.imag)]
    return ' '.join(parts)


def poly_line(name, cte, r):
    """Monic coefficients in ascending powers from the roots."""
    c = np.real(np.poly(r))[::-1] if len(r) else np.array([1.0])
    return ' '.join(['poly', name, number(cte), str(len(c) - 1)] + [number(v) for v in c])


def chebyshev_roots(n):
    """Attenuation zeros of a Chebyshev-like F: j cos((2i-1) pi / 2n), one at 0 when n is odd."""
    w = np.cos((2 * np.arange(1, n + 1) - 1) * np.pi / (2 * n))
    w[np.abs(w) < 1e-15] = 0
    return 1j * w


def prototype(kind, n, rp, rs):
    if kind == 'butter':
        eps = np.sqrt(10 ** (0.1 * rp) - 1)
        _, p, _ = signal.buttap(n)
        p = p * eps ** (-1.0 / n)
        return np.array([]), p, 1 / eps, np.zeros(n, dtype=complex), 1.0, n
    if kind == 'cheby1':
        z, p, k = signal.cheb1ap(n, rp)
    else:
        z, p, k = signal.ellipap(n, rp, rs)
    return z, p, k, chebyshev_roots(n), 0.7, n % 2


def response(b, a, w):
    _, h = signal.freqs(b, a, worN=w)
    return np.abs(h)


def transform_case(out, name, kind, n, rp, rs, recipe, b=None, domain='analog', wn=1.0, fs=1.0):
    z, p, k, zf, kf, nx = prototype(kind, n, rp, rs)
    out.append('case ' + name)
    out.append('recipe ' + recipe)
    out.append('domain ' + domain)
    out.append('b ' + number(b if b is not None else 0))
    out.append('normalization ' + number(wn))
    out.append('sampling ' + number(fs))
    out.append('nx %d' % nx)
    out.append(poly_line('E', 1.0, p))
    out.append(roots_line('roots', 'E', p))
    out.append(poly_line('P', k, z))
    out.append(roots_line('roots', 'P', z))
    out.append(poly_line('F', kf, zf))
    out.append(roots_line('roots', 'F', zf))

    bF = kf * np.real(np.poly(zf))
    aE = np.real(np.poly(p))
    if recipe == 'hp':
        zz, pp, kk = signal.lp2hp_zpk(z, p, k, wo=1.0)
        bF, aE = signal.lp2hp(bF, aE, wo=1.0)
    elif recipe == 'bp':
        zz, pp, kk = signal.lp2bp_zpk(z, p, k, wo=1.0, bw=b)
        bF, aE = signal.lp2bp(bF, aE, wo=1.0, bw=b)
    elif recipe == 'br':
        zz, pp, kk = signal.lp2bs_zpk(z, p, k, wo=1.0, bw=b)
        bF, aE = signal.lp2bs(bF, aE, wo=1.0, bw=b)
    else:
        zz, pp, kk = z, p, k

    if domain == 'analog':
        w = np.array([0.05, 0.3, 0.77, 1.0, 1.3, 2.9, 7.5])
        mags = response(bF, aE, w)
        out.append(roots_line('expect', 'poles', pp))
        out.append(roots_line('expect', 'tzeros', zz))
        out.append('expect gain ' + number(kk))
        out.append(' '.join(['expect', 'fmag', str(len(w))] + [t for x in zip(w, mags) for t in (number(x[0]), number(x[1]))]))
    else:
        # The recipes work in s normalised by wn; scipy's bilinear map wants s in rad/s.
        dz, dp, dk = signal.bilinear_zpk(zz * wn, pp * wn, kk * wn ** (len(pp) - len(zz)), fs)
        fz = np.roots(bF) if len(bF) > 1 else np.array([])
        fk = bF[0] / aE[0]
        fz_d, _, fk_d = signal.bilinear_zpk(fz * wn, pp * wn, fk * wn ** (len(pp) - len(fz)), fs)
        out.append(roots_line('expect', 'poles', dp))
        out.append(roots_line('expect', 'tzeros', dz))
        out.append('expect gain ' + number(dk))
        out.append(roots_line('expect', 'azeros', fz_d))
        out.append('expect fgain ' + number(fk_d))
    out.append('end')


def design_case(out, name, family, ftype, n, rp, rs, edges, anadig=1, fs=10.0, hertz=False):
    """A complete design as scipy makes it; the edges are passband borders."""
    analog = anadig == 1
    btype = {1: 'lowpass', 2: 'highpass', 3: 'bandpass', 4: 'bandstop'}[ftype]
    wn = edges[0] if len(edges) == 1 else list(edges)
    kwargs = dict(analog=True) if analog else dict(fs=fs)
    if analog and hertz:
        wn = np.asarray(wn) * 2 * np.pi
    if family == 'ellip':
        z, p, k = signal.ellip(n, rp, rs, wn, btype, output='zpk', **kwargs)
    else:
        z, p, k = signal.cheby1(n, rp, wn, btype, output='zpk', **kwargs)
    out.append('case ' + name)
    out.append('family ' + family)
    out.append('type %d' % ftype)
    out.append('order %d' % n)
    out.append('amax ' + number(rp))
    out.append('amin ' + number(rs))
    out.append('anadig %d' % anadig)
    out.append('sampling ' + number(fs))
    out.append('hertz %d' % (1 if hertz else 0))
    out.append(' '.join(['edges', str(len(edges))] + [number(e) for e in edges]))
    out.append(roots_line('expect', 'poles', p))
    out.append(roots_line('expect', 'tzeros', z))
    out.append('expect gain ' + number(k))
    out.append('end')


def main():
    # The polynomial forms of F with multiple roots trip scipy's conditioning warning;
    # only their magnitudes are used, which are well conditioned.
    warnings.simplefilter('ignore', signal.BadCoefficients)
    header = '# Generated by tools/transform_fixtures.py with scipy %s' % scipy.__version__
    t = [header]
    transform_case(t, 'butterworth3_highpass', 'butter', 3, 1.0, 0, 'hp')
    transform_case(t, 'elliptic4_highpass', 'ellip', 4, 0.5, 50, 'hp')
    transform_case(t, 'chebyshev4_bandpass', 'cheby1', 4, 0.5, 0, 'bp', b=0.45)
    transform_case(t, 'elliptic5_bandpass', 'ellip', 5, 1.0, 40, 'bp', b=0.45)
    transform_case(t, 'butterworth3_bandpass', 'butter', 3, 1.0, 0, 'bp', b=1.0)
    transform_case(t, 'elliptic5_bandreject', 'ellip', 5, 1.0, 40, 'br', b=1.5)
    transform_case(t, 'butterworth3_bandreject', 'butter', 3, 1.0, 0, 'br', b=0.75)
    transform_case(t, 'elliptic4_bandreject', 'ellip', 4, 0.5, 50, 'br', b=1.5)
    transform_case(t, 'elliptic5_bilinear', 'ellip', 5, 1.0, 40, 'lp', domain='bilinear',
                   wn=2 * np.pi, fs=10.0)
    transform_case(t, 'butterworth3_bilinear', 'butter', 3, 1.0, 0, 'lp', domain='bilinear',
                   wn=3.0, fs=7.0)
    transform_case(t, 'chebyshev4_bandpass_bilinear', 'cheby1', 4, 0.5, 0, 'bp', b=0.45,
                   domain='bilinear', wn=4.0, fs=5.0)
    transform_case(t, 'elliptic4_highpass_bilinear', 'ellip', 4, 0.5, 50, 'hp',
                   domain='bilinear', wn=1.5, fs=2.0)
    # F loses roots in these, so azeros gains zeros at z = -1.
    transform_case(t, 'butterworth3_highpass_bilinear', 'butter', 3, 1.0, 0, 'hp',
                   domain='bilinear', wn=2.0, fs=3.0)
    transform_case(t, 'elliptic5_bandreject_bilinear', 'ellip', 5, 1.0, 40, 'br', b=1.5,
                   domain='bilinear', wn=2.5, fs=4.0)
    with open(os.path.join(OUT, 'transforms.txt'), 'w') as f:
        f.write('\n'.join(t) + '\n')

    d = [header]
    design_case(d, 'elliptic5_lowpass', 'ellip', 1, 5, 1.0, 40.0, [1.0])
    design_case(d, 'chebyshev4_highpass', 'cheby1', 2, 4, 0.5, 40.0, [1.2])
    design_case(d, 'elliptic4_bandpass', 'ellip', 3, 4, 0.5, 45.0, [0.8, 1.25])
    design_case(d, 'elliptic3_bandreject', 'ellip', 4, 3, 1.0, 30.0, [0.5, 2.0])
    design_case(d, 'elliptic5_lowpass_hertz', 'ellip', 1, 5, 1.0, 40.0, [1.0], hertz=True)
    design_case(d, 'elliptic5_lowpass_bilinear', 'ellip', 1, 5, 1.0, 40.0, [1.0], anadig=2,
                fs=10.0, hertz=True)
    design_case(d, 'chebyshev4_bandpass_bilinear', 'cheby1', 3, 4, 0.5, 40.0, [1.0, 2.0],
                anadig=2, fs=10.0, hertz=True)
    design_case(d, 'elliptic4_highpass_bilinear', 'ellip', 2, 4, 0.5, 50.0, [1.5], anadig=2,
                fs=8.0, hertz=True)
    with open(os.path.join(OUT, 'designs.txt'), 'w') as f:
        f.write('\n'.join(d) + '\n')


if __name__ == '__main__':
    main()
