#include "numeric/product_form.h"

namespace numeric {

void expand(const ProductForm& p, Polynomial& out)
{
    // Coefficients in v = w^2, lowest first, then spread to the even or odd powers.
    long double v[ProductForm::capacity + 1] = {1};
    for (int i = 0; i < p.count; ++i) {
        for (int j = i + 1; j >= 1; --j)
            v[j] = v[j - 1] - p.u[i] * v[j];
        v[0] = -p.u[i] * v[0];
    }
    out = Polynomial{};
    out.degree = degree_of(p);
    out.cte = 1;
    for (int j = 0; j <= p.count; ++j)
        out.a[p.origin + 2 * j] = p.c * v[j];
}

}  // namespace numeric
