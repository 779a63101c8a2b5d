#pragma once
// Two small designs filled in by hand, with values every format prints exactly.
#include <cstdio>

#include "design/table.h"


namespace testing_support {

// Design 2, continuous: P(s) = 0.5, E(s) = s^2 + 2s + 2 with poles -1 +- j.
inline design::Design& small_continuous_design()
{
    design::PrepareDesignTable();
    design::Design& d = design::table().filter[1];
    d.designed = 1;
    d.anadig = 1;
    d.Ps = {};
    d.Ps.cte = 0.5L;
    d.Ps.a[0] = 1;
    d.Es = {};
    d.Es.degree = 2;
    d.Es.cte = 1;
    d.Es.a[0] = 2;
    d.Es.a[1] = 2;
    d.Es.a[2] = 1;
    d.poles.re[1] = -1;
    d.poles.im[1] = 1;
    d.poles.re[2] = -1;
    d.poles.im[2] = -1;
    d.normalization = 6.25L;
    return d;
}

// Design 3, digital, titled "digital": P(z) = 3.5 (z - 0.25), E(z) = z with its pole at 0.
inline design::Design& small_digital_design()
{
    design::PrepareDesignTable();
    design::Design& d = design::table().filter[2];
    std::snprintf(d.title, sizeof d.title, "digital");
    d.designed = 1;
    d.anadig = 2;
    d.Pz = {};
    d.Pz.degree = 1;
    d.Pz.cte = 3.5L;
    d.Pz.a[0] = -0.25L;
    d.Pz.a[1] = 1;
    d.tzeros.re[1] = 0.25L;
    d.Ez = {};
    d.Ez.degree = 1;
    d.Ez.cte = 1;
    d.Ez.a[1] = 1;
    d.normalization = 6.25L;
    return d;
}

}  // namespace testing_support
