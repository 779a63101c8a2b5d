#include "approx/transform.h"

#include <cmath>
#include <complex>

#include "numeric/complex.h"
#include "numeric/pi.h"
#include "numeric/workspace.h"

namespace approx {

using design::Design;
using numeric::coefficients_at;
using numeric::Polynomial;
using numeric::RootList;

namespace {

// The image of a real root with the positive imaginary part always comes first: a
// negative real q gives +j sqrt|q| whatever the sign of its zero imaginary part.
numeric::Complex complex_sqrt(long double re, long double im)
{
    const std::complex<long double> root = numeric::principal_sqrt({re, im});
    return {root.real(), root.imag()};
}

// Keeps every entry a stored list can hold; the count is the polynomial's business.
void keep(RootList& list) { numeric::store_roots(list, numeric::workspace().zt, numeric::kMaxDegree); }

void set_root(numeric::WorkRootList& zt, int i, long double re, long double im)
{
    zt.re[i] = re;
    zt.im[i] = im;
}

void set_root(int i, long double re, long double im) { set_root(numeric::workspace().zt, i, re, im); }

// The two images of a root multiply to 1: the smaller is taken as the reciprocal of the
// larger, since as a difference it cancels for a root far from the band (a transmission
// zero at 1e25 leaves nothing of its image near the origin).
void set_band_pair(numeric::WorkRootList& zt, int i, std::complex<long double> first,
                   std::complex<long double> second)
{
    if (std::norm(first) >= std::norm(second))
        second = 1.0L / first;
    else
        first = 1.0L / second;
    set_root(zt, i, first.real(), first.imag());
    set_root(zt, i + 1, second.real(), second.imag());
}

// |v - r_1| |v - r_2| ... over the first count roots, v = (re, im).
long double distance_product(const RootList& roots, int count, long double re, long double im)
{
    long double pr = 1, pi = 0;
    for (int i = 1; i <= count; ++i) {
        long double r = numeric::Cmult(pr, pi, re - roots.re[i], im - roots.im[i]);
        pi = numeric::Imag;
        pr = r;
    }
    return std::hypot(pr, pi);
}

// F's roots at the origin are nx, plus two for every zero peak an irregular design has
// next to them; they are the coefficients below the first one that is not zero.
int roots_at_origin(const Polynomial& p)
{
    int k = 0;
    while (k < p.degree && p.a[k] == 0)
        ++k;
    return k;
}

// P or F in z: the mapped roots, each zero at infinity of the continuous function at
// z = -1, so that the degree is E's; gain is the constant that keeps H and K.
void bilinear_numerator(const Design& d, const Polynomial& p, RootList& roots, Polynomial& to, int nE,
                        long double gain)
{
    bilinear_roots(d, p, roots);
    for (int i = p.degree + 1; i <= nE; ++i)
        set_root(i, -1, 0);
    numeric::BuildPolynomial(static_cast<int16_t>(nE), 1);
    numeric::MultC(gain);
    keep(roots);
    numeric::store_register(to, numeric::workspace().x);
}

// Zeros at infinity stay there: the z polynomial has the degree of the s one, and its
// constant is set once all three are mapped.
void ldi_monic(const Design& d, const Polynomial& p, RootList& roots, Polynomial& to)
{
    ldi_roots(d, p, roots);
    numeric::BuildPolynomial(p.degree, 1);
    keep(roots);
    numeric::store_register(to, numeric::workspace().x);
}

}  // namespace

void InvertRoots(Polynomial& p, const RootList& r)
{
    int16_t count = p.degree;
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (std::fabs(r.re[i]) <= 1e-12L && std::fabs(r.im[i]) <= 1e-12L) {
            --p.degree;
            continue;
        }
        ++kept;
        numeric::workspace().zt.re[kept] = numeric::Cdiv(1, 0, r.re[i], r.im[i]);
        numeric::workspace().zt.im[kept] = numeric::Imag;
    }
}

void LpBpRoots(const Polynomial& p, const RootList& r, long double b)
{
    numeric::WorkRootList& zt = numeric::workspace().zt;
    for (int i = 1; i <= p.degree; ++i) {
        const std::complex<long double> bs(b * r.re[i], b * r.im[i]);
        const std::complex<long double> q = numeric::plain_product(bs, bs) - 4.0L;
        numeric::Complex root = complex_sqrt(q.real(), q.imag());
        set_band_pair(zt, 2 * i - 1, {(bs.real() + root.re) / 2, (bs.imag() + root.im) / 2},
                      {(bs.real() - root.re) / 2, (bs.imag() - root.im) / 2});
    }
}

void bilinear_roots(const Design& d, const Polynomial& p, const RootList& r)
{
    // (1 + k s) / (1 - k s) as the product with the conjugate over its norm: one division
    // where the overflow-guarded quotient takes five, for k s far inside the extended range.
    const long double k = d.normalization / (2 * d.sampling);
    numeric::WorkRootList& zt = numeric::workspace().zt;
    for (int i = 1; i <= p.degree; ++i) {
        const long double kr = k * r.re[i], ki = k * r.im[i];
        const long double g = 1 - kr, m = 1 / (g * g + ki * ki);
        zt.re[i] = ((1 + kr) * g - ki * ki) * m;
        zt.im[i] = (ki * g + (1 + kr) * ki) * m;
    }
}

void ldi_roots(const Design& d, const Polynomial& p, const RootList& r)
{
    long double k = d.normalization / d.sampling;
    for (int i = 1; i <= p.degree; ++i) {
        long double sr = k * r.re[i], si = k * r.im[i];
        long double qr = numeric::Cmult(sr, si, sr, si) + 4;
        numeric::Complex root = complex_sqrt(qr, numeric::Imag);
        long double ur = (sr + root.re) / 2, ui = (si + root.im) / 2;
        numeric::workspace().zt.re[i] = numeric::Cmult(ur, ui, ur, ui);
        numeric::workspace().zt.im[i] = numeric::Imag;
    }
}

long double warp_for(long double f, int16_t anadig, long double sampling, bool hertz)
{
    if (anadig <= design::kContinuous)
        return f;
    long double period = 1 / sampling;
    if (hertz)
        period *= 2 * numeric::kPi;
    if (anadig == design::kBilinear)
        return (2 / period) * std::tan(f * period / 2);
    return (2 / period) * std::sin(f * period / 2);
}

void LowPassToHighPass(Design& d)
{
    long double e0 = d.Es.cte * d.Es.a[0];
    long double gP = d.Ps.cte * d.Ps.a[0] / e0;
    long double gF = d.Fs.cte * d.Fs.a[roots_at_origin(d.Fs)] / e0;

    InvertRoots(d.Es, d.poles);
    numeric::BuildPolynomial(d.Es.degree, 1);
    numeric::store_register(d.Es, numeric::workspace().x);
    keep(d.poles);

    InvertRoots(d.Ps, d.tzeros);
    numeric::BuildPolynomial(d.Ps.degree, gP);
    // Each zero at infinity of the prototype becomes a zero at the origin.
    while (numeric::workspace().x.degree < d.Es.degree) {
        numeric::MultS();
        set_root(numeric::workspace().x.degree, 0, 0);
    }
    numeric::store_register(d.Ps, numeric::workspace().x);
    keep(d.tzeros);

    InvertRoots(d.Fs, d.azeros);
    numeric::BuildPolynomial(d.Fs.degree, gF);
    numeric::store_register(d.Fs, numeric::workspace().x);
    keep(d.azeros);
}

void LowPassToBandPass(Design& d, long double b)
{
    long double gP = d.Ps.cte / d.Es.cte;
    long double gF = d.Fs.cte / d.Es.cte;
    int zeros_at_infinity = d.Es.degree - d.Ps.degree;

    LpBpRoots(d.Es, d.poles, b);
    numeric::BuildPolynomial(2 * d.Es.degree, 1);
    keep(d.poles);
    numeric::store_register(d.Es, numeric::workspace().x);

    LpBpRoots(d.Ps, d.tzeros, b);
    numeric::BuildPolynomial(2 * d.Ps.degree, gP);
    // A zero at infinity gives one zero at the origin and keeps one at infinity.
    for (int i = 0; i < zeros_at_infinity; ++i) {
        numeric::MultS();
        numeric::MultC(b);
        set_root(numeric::workspace().x.degree, 0, 0);
    }
    numeric::store_register(d.Ps, numeric::workspace().x);
    keep(d.tzeros);

    LpBpRoots(d.Fs, d.azeros, b);
    numeric::BuildPolynomial(2 * d.Fs.degree, gF);
    keep(d.azeros);
    numeric::store_register(d.Fs, numeric::workspace().x);
}

void LowPassToBandReject(Design& d, long double b)
{
    long double e0 = d.Es.cte * d.Es.a[0];
    long double gP = d.Ps.cte * d.Ps.a[0] / e0;
    const int f_origin = roots_at_origin(d.Fs);
    long double gF = d.Fs.cte * d.Fs.a[f_origin] / e0 * std::pow(b, static_cast<long double>(f_origin));
    int zeros_at_infinity = d.Es.degree - d.Ps.degree;

    InvertRoots(d.Es, d.poles);
    keep(d.poles);
    LpBpRoots(d.Es, d.poles, b);
    keep(d.poles);
    numeric::BuildPolynomial(2 * d.Es.degree, 1);
    keep(d.poles);
    numeric::store_register(d.Es, numeric::workspace().x);

    InvertRoots(d.Ps, d.tzeros);
    keep(d.tzeros);
    LpBpRoots(d.Ps, d.tzeros, b);
    // A zero at infinity of the prototype lands in the centre of the rejected band.
    for (int i = 1; i <= zeros_at_infinity; ++i) {
        set_root(2 * d.Ps.degree + 2 * i - 1, 0, 1);
        set_root(2 * d.Ps.degree + 2 * i, 0, -1);
    }
    numeric::BuildPolynomial(d.Es.degree, gP);
    numeric::store_register(d.Ps, numeric::workspace().x);
    keep(d.tzeros);

    InvertRoots(d.Fs, d.azeros);
    keep(d.azeros);
    LpBpRoots(d.Fs, d.azeros, b);
    for (int i = 1; i <= f_origin; ++i)
        set_root(2 * d.Fs.degree + i, 0, 0);
    keep(d.azeros);
    numeric::BuildPolynomial(2 * d.Fs.degree + f_origin, gF);
    keep(d.azeros);
    numeric::store_register(d.Fs, numeric::workspace().x);
}

void BilinearTransformation(Design& d)
{
    long double k = 2 * d.sampling / d.normalization;
    long double e_at_k = d.Es.cte * coefficients_at(d.Es, k);

    bilinear_roots(d, d.Es, d.poles);
    numeric::BuildPolynomial(d.Es.degree, 1);
    keep(d.poles);
    numeric::store_register(d.Ez, numeric::workspace().x);

    bilinear_numerator(d, d.Ps, d.tzeros, d.Pz, d.Es.degree, d.Ps.cte * coefficients_at(d.Ps, k) / e_at_k);
    bilinear_numerator(d, d.Fs, d.azeros, d.Fz, d.Es.degree, d.Fs.cte * coefficients_at(d.Fs, k) / e_at_k);
}

void LDITransformation(Design& d)
{
    // The point s = j 2 fs / wn is where z = -1 lands; the gains are matched there.
    long double w = 2 * d.sampling / d.normalization;
    long double pE = distance_product(d.poles, d.Es.degree, 0, w);
    long double gP = distance_product(d.tzeros, d.Ps.degree, 0, w) / pE * d.Ps.cte / d.Es.cte;
    long double gF = distance_product(d.azeros, d.Fs.degree, 0, w) / pE * d.Fs.cte / d.Es.cte;

    ldi_monic(d, d.Es, d.poles, d.Ez);
    ldi_monic(d, d.Ps, d.tzeros, d.Pz);
    ldi_monic(d, d.Fs, d.azeros, d.Fz);

    long double qE = distance_product(d.poles, d.Ez.degree, -1, 0);
    long double qP = distance_product(d.tzeros, d.Pz.degree, -1, 0);
    long double qF = distance_product(d.azeros, d.Fz.degree, -1, 0);
    d.Pz.cte = gP / (qP / qE);
    d.Fz.cte = gF * qE / qF;
}

}  // namespace approx
