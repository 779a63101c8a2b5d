#include "circuit/design_response.h"

namespace circuit {

Complex design_response(const design::Design& d, long double w)
{
    const Complex s(0, w / d.normalization);
    Complex h = d.Ps.cte / d.Es.cte;
    for (int i = 1; i <= d.Ps.degree; ++i)
        h *= s - Complex(d.tzeros.re[i], d.tzeros.im[i]);
    for (int i = 1; i <= d.Es.degree; ++i)
        h /= s - Complex(d.poles.re[i], d.poles.im[i]);
    return h;
}

}  // namespace circuit
