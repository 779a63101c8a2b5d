#pragma once
// An even or odd polynomial of w held by its roots. Coefficients of a characteristic
// function lose the roots' digits beyond order 12 (rounding them alone moves the peaks
// of an order-14 design by 1e-6), so the design works in this form and multiplies it
// out only for listings and files.
#include <cstdint>

#include "numeric/polynomial.h"

namespace numeric {

// c w^origin (w^2 - u[0]) ... (w^2 - u[count-1]), the u ascending, a double root
// entered twice.
struct ProductForm {
    static constexpr int capacity = kMaxDegree / 2;
    int16_t origin = 0;
    int16_t count = 0;
    long double u[capacity] = {};
    long double c = 1;
};

inline int16_t degree_of(const ProductForm& p) { return static_cast<int16_t>(p.origin + 2 * p.count); }

// The coefficients with c folded in and cte 1. Each coefficient is a sum of products
// of roots of one sign, so it keeps its relative precision.
void expand(const ProductForm& p, Polynomial& out);

}  // namespace numeric
