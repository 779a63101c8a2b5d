#pragma once
// Small builders for polynomial records in the numeric tests.
#include <vector>

#include "numeric/polynomial.h"

namespace testing_support {

template <class P>
P make_polynomial(const std::vector<long double>& a, long double cte = 1)
{
    P p;
    p.degree = static_cast<int16_t>(a.size()) - 1;
    p.cte = cte;
    for (size_t i = 0; i < a.size(); ++i) {
        p.a[i] = a[i];
    }
    return p;
}

template <class P>
std::vector<long double> coefficients(const P& p)
{
    return std::vector<long double>(p.a, p.a + p.degree + 1);
}

// T_n by the recurrence T_{k+1} = 2v T_k - T_{k-1}; every coefficient of T_40 is an
// integer below 2^63, so the recurrence is exact in extended precision.
inline std::vector<long double> chebyshev(int n)
{
    std::vector<long double> previous{1}, current{0, 1};
    if (n == 0) {
        return previous;
    }
    for (int k = 1; k < n; ++k) {
        std::vector<long double> next(current.size() + 1, 0);
        for (size_t i = 0; i < current.size(); ++i) {
            next[i + 1] += 2 * current[i];
        }
        for (size_t i = 0; i < previous.size(); ++i) {
            next[i] -= previous[i];
        }
        previous = current;
        current = next;
    }
    return current;
}

}  // namespace testing_support
