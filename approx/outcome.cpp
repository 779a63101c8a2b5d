#include "approx/outcome.h"

#include <cmath>

namespace approx {

namespace {

bool finite(const numeric::Polynomial& p)
{
    if (!std::isfinite(p.cte))
        return false;
    for (int i = 0; i <= p.degree; ++i) {
        if (!std::isfinite(p.a[i]))
            return false;
    }
    return true;
}

bool finite(const numeric::RootList& r, int count)
{
    for (int i = 1; i <= count && i <= numeric::kMaxDegree; ++i) {
        if (!std::isfinite(r.re[i]) || !std::isfinite(r.im[i]))
            return false;
    }
    return true;
}

}  // namespace

bool design_finite(const design::Design& d)
{
    const bool digital = d.anadig > design::kContinuous;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = digital ? d.Fz : d.Fs;
    return finite(E) && finite(P) && finite(F) && finite(d.poles, E.degree) && finite(d.tzeros, P.degree) &&
           finite(d.azeros, F.degree) && std::isfinite(d.normalization);
}

}  // namespace approx
