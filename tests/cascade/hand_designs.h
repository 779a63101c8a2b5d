#pragma once
// Completed designs made by hand from a few roots, their cascades empty, on a freshly
// prepared design table.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "design/table.h"


namespace testing_support {

class HandDesigns : public ::testing::Test {
protected:
    void SetUp() override { design::PrepareDesignTable(); }
};

using Roots = std::vector<std::complex<long double>>;

// Design 1 with these poles and zeros, already numbered as the root lists are: for a
// continuous design (anadig 1) they lie in the normalised variable, here with factor 1.
inline design::Design& hand_design(const Roots& poles, const Roots& zeros, int16_t anadig = 2)
{
    design::Design& d = design::table().filter[0];
    d.designed = 1;
    d.anadig = anadig;
    d.sampling = 10;
    d.normalization = 1;
    numeric::Polynomial& E = anadig > 1 ? d.Ez : d.Es;
    numeric::Polynomial& P = anadig > 1 ? d.Pz : d.Ps;
    E = {};
    P = {};
    E.degree = static_cast<int16_t>(poles.size());
    P.degree = static_cast<int16_t>(zeros.size());
    E.cte = P.cte = 1;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        d.poles.re[i + 1] = poles[i].real();
        d.poles.im[i + 1] = poles[i].imag();
    }
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        d.tzeros.re[i + 1] = zeros[i].real();
        d.tzeros.im[i + 1] = zeros[i].imag();
    }
    d.npoles = E.degree;
    d.nzeros = P.degree;
    d.nbiquads = static_cast<int16_t>((d.npoles + 1) / 2);
    for (int k = 1; k <= design::kMaxSections; ++k)
        d.biquad[k] = {};
    for (int k = 1; k <= d.nbiquads; ++k)
        d.biquad[k].gain = 1;
    return d;
}

inline void pair(design::Design& d, int section, int pole0, int pole1, int zero0, int zero1)
{
    design::Section& s = d.biquad[section];
    s.pole[0] = static_cast<int16_t>(pole0);
    s.pole[1] = static_cast<int16_t>(pole1);
    s.zero[0] = static_cast<int16_t>(zero0);
    s.zero[1] = static_cast<int16_t>(zero1);
}

}  // namespace testing_support
