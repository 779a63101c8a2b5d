#pragma once
// What the two root finders keep while they work on one polynomial: the tolerance both
// relax, Bairstow's factor and polynomials (RootsLib, Resolve), and Birge-Vieta's
// deflated polynomial and current root (RootsBiv). Each call sets it up afresh; it lives
// in the call's workspace.
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/polynomial.h"

namespace numeric {

struct BirgeVieta {
    int n = 0;
    int m = 0;                            // derivative steps taken at the current root
    Complex A[kRegisterDegree + 1];
    Complex saved[kRegisterDegree + 1];   // the coefficients before the first derivative step
    Complex z;
};

struct RootFinderState {
    long double tolr1 = 0;       // current convergence tolerance
    long double ul = 0, vl = 0;  // Bairstow's factor s^2 + ul s + vl
    long double dl = 0;          // discriminant in Resolve; determinant in RootsLib
    long double tl = 0;          // size of the last Bairstow correction
    int16_t nl = 0;              // degree still to be factored in RootsLib
    // The polynomial being factored, its quotient by the factor and the quotient's own.
    long double a[kRegisterDegree + 1] = {}, b[kRegisterDegree + 1] = {}, g[kRegisterDegree + 1] = {};
    BirgeVieta bv;
};

}  // namespace numeric
