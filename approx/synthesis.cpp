#include "approx/synthesis.h"

#include <cmath>

#include "approx/listing.h"
#include "approx/optimize.h"
#include "approx/pole_refinement.h"
#include "approx/prototype_check.h"
#include "messages/messages.h"
#include "numeric/precision.h"
#include "numeric/roots.h"
#include "numeric/status.h"

namespace approx {

using namespace numeric;
using messages::XPRINTF;

namespace {

// Newton's method from w0 = 1 settles in a handful of steps on every function the
// optimisation produces; a hundred means it never will.
constexpr int kMaxNormalizationSteps = 100;

// Alternate passes on X and on Y until no extreme moves, at most timax + 1 passes.
bool optimize_characteristic_function(design::Design& d)
{
    error = 0;
    XPRINTF("Optimizing characteristic function...\n");
    optiter = 0;
    int pass = 0;
    do {
        convergiu_direto = 1;
        Optimize(d.Xw, d.Yw, d.fx, d.wx, d.n, d.nx, d.alpha);
        if (error)
            return false;
        Optimize(d.Yw, d.Xw, d.fy, d.wy, d.n, d.ny, d.alpha);
        if (error)
            return false;
        ++pass;
        ++optiter;
    } while (convergiu_direto == 0 && pass <= precision().timax);
    if (convergiu_direto == 0)
        XPRINTF("* Precision not attained\n");
    return true;
}

// Ends with F(s) in d.Fs and P(s) in d.Ps.
bool form_f_and_p(design::Design& d)
{
    load_register(x, d.Xw);
    load_register(y, d.Yw);
    MultC(d.alpha);
    Inverter(y);
    Limpar(y);
    XPRINTF("Normalizing LP filter...\n");
    if (!ReEscalar())
        return false;
    // Coefficients of high-order prototypes span more than twelve decades.
    Normalizar(x, kRoundingNoise);
    Normalizar(y, kRoundingNoise);
    y.cte = y.cte / x.cte / d.epsilon;
    x.cte = 1;
    ConverterParaS(x);
    ConverterParaS(y);
    if (!store_register(d.Fs, x) || !store_register(d.Ps, y))
        return false;
    ListPolynomial("F(s)", d.Fs);
    ListPolynomial("P(s)", d.Ps);
    return true;
}

// The roots of p into list, in the order found.
bool find_roots(const Polynomial& p, RootList& list)
{
    load_register(x, p);
    return RootsBiv(1) && store_roots(list, zt, p.degree);
}

}  // namespace

bool NormalizedLPApproximation(design::Design& d)
{
    if (!optimize_characteristic_function(d))
        return false;
    ListPolynomial("X(w)", d.Xw);
    ListPolynomial("Y(w)", d.Yw);
    if (!form_f_and_p(d))
        return false;
    XPRINTF("Solving FeldtKeller's equation...\n");
    if (!HdeK(d.Fs, d.Ps, d.Es))
        return false;
    SortRoots(zt, x.degree, 2);
    if (!store_roots(d.poles, zt, x.degree))
        return false;
    if (d.Ps.degree > 0) {
        XPRINTF("Computing transmission zeros...\n");
        if (!find_roots(d.Ps, d.tzeros))
            return false;
    }
    XPRINTF("Computing attenuation zeros...\n");
    if (!find_roots(d.Fs, d.azeros))
        return false;
    const long double mismatch = prototype_response_error(d);
    if (!(mismatch <= kPrototypeTolerance)) {
        XPRINTF("* Roots not accurate enough: response error %.1Le\n", mismatch);
        error = 1;
        return false;
    }
    XPRINTF("LP filter optimized in %ld iterations\n", static_cast<long>(optiter));
    return true;
}

bool ReEscalar()
{
    // D = alpha X - Yhat in x, alpha X kept in y and Yhat in z.
    copy_register(t, y);
    copy_register(z, x);
    copy_register(x, y);
    copy_register(y, z);
    Subtrair();
    long double w0 = 1;
    bool converged = false;
    for (int step = 0; step < kMaxNormalizationSteps && !converged; ++step) {
        long double slope;
        const long double value = coefficients_and_slope_at(x, w0, slope);
        const long double delta = value / slope;
        w0 -= delta;
        converged = std::fabs(delta) < precision().ttolr;
    }
    copy_register(x, y);
    copy_register(y, z);
    if (!converged || !std::isfinite(w0)) {
        XPRINTF("* Frequency normalization did not converge\n");
        error = 1;
        return false;
    }
    for (int i = 0; i < x.degree; ++i)
        x.a[i] /= std::pow(w0, static_cast<long double>(x.degree - i));
    for (int i = 0; i < y.degree; ++i)
        y.a[i] /= std::pow(w0, static_cast<long double>(y.degree - i));
    y.cte /= std::pow(w0, static_cast<long double>(x.degree - y.degree));
    return true;
}

bool HdeK(const Polynomial& f, const Polynomial& p, Polynomial& e)
{
    Produto(f);
    copy_register(y, x);
    Produto(p);
    Somar();
    if (!RootsBiv(0))
        return false;
    SortRoots(zt, x.degree, 1);
    // The root of E is the square root of u in the left half plane: theta lies in
    // (-pi/2, pi/2], so the real part is never positive.
    for (int i = 1; i <= x.degree; ++i) {
        const long double ur = zt.re[i], ui = zt.im[i];
        const long double rho = std::sqrt(std::sqrt(ur * ur + ui * ui));
        const long double theta = (ur == 0 && ui == 0) ? 0 : std::atan2(ui, ur) / 2;
        zt.re[i] = -rho * std::cos(theta);
        zt.im[i] = rho * std::sin(theta);
    }
    refine_poles(f, p, zt, x.degree);
    ListRoots("E(s)", zt, x);
    const long double k = f.degree == p.degree ? std::sqrt(f.cte * f.cte + p.cte * p.cte) : f.cte;
    BuildPolynomial(x.degree, 1);
    MultC(k);
    if (!store_register(e, x))
        return false;
    ListPolynomial("E(s)", e);
    return true;
}

}  // namespace approx
