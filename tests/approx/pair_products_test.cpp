#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "approx/axis_product.h"
#include "approx/circle_product.h"
#include "numeric/pi.h"

namespace {

using Cx = std::complex<long double>;

// The product of the squared distances root by root, as the pairs must reproduce it.
long double every_distance(const numeric::RootList& roots, int count, Cx v)
{
    long double product = 1;
    for (int i = 1; i <= count; ++i)
        product *= std::norm(v - Cx(roots.re[i], roots.im[i]));
    return product;
}

struct PairRootTable {
    const char* name;
    numeric::RootList roots;
    int count;
};

void put_root(numeric::RootList& r, int i, long double re, long double im) { r.re[i] = re, r.im[i] = im; }

// Conjugates next to each other, at mirror places, far apart, one whose partner is off by
// a rounding (not a pair: it keeps its own distances), real roots and roots at the origin.
PairRootTable pair_root_table(int which)
{
    PairRootTable t{};
    numeric::RootList& r = t.roots;
    switch (which) {
    case 0:
        t.name = "AdjacentPairsAndARealRoot";
        put_root(r, 1, -0.3L, 0.9L), put_root(r, 2, -0.3L, -0.9L), put_root(r, 3, -0.05L, 1.01L), put_root(r, 4, -0.05L, -1.01L),
            put_root(r, 5, -0.7L, 0);
        t.count = 5;
        break;
    case 1:
        t.name = "SortedByImaginaryPart";
        put_root(r, 1, -0.01L, 1.2L), put_root(r, 2, -0.2L, 0.6L), put_root(r, 3, -0.5L, 0), put_root(r, 4, -0.2L, -0.6L),
            put_root(r, 5, -0.01L, -1.2L);
        t.count = 5;
        break;
    case 2:
        t.name = "PartnersFarApartAndOneOffByARounding";
        put_root(r, 1, 0.6L, 0.7L), put_root(r, 2, -0.9L, 0.1L), put_root(r, 3, 0.2L, -0.3L), put_root(r, 4, 0.6L, -0.7L),
            put_root(r, 5, -0.9L, -0.1L), put_root(r, 6, 0.2L, 0.3L * (1 + 1e-18L));
        t.count = 6;
        break;
    default:
        t.name = "AxisZerosAndTheOrigin";
        put_root(r, 1, 0, 0), put_root(r, 2, 0, 0), put_root(r, 3, 0, 1.3L), put_root(r, 4, 0, -1.3L), put_root(r, 5, 0, 2.5L),
            put_root(r, 6, 0, -2.5L), put_root(r, 7, 0, 4);
        t.count = 7;
        break;
    }
    return t;
}

class PairProducts : public testing::TestWithParam<int> {};

TEST_P(PairProducts, EqualTheProductOfEveryDistance)
{
    const PairRootTable t = pair_root_table(GetParam());
    const approx::AxisProduct axis(t.roots, t.count);
    const approx::CircleProduct circle(t.roots, t.count);
    for (long double w : {0.0L, 0.3L, 0.9L, 1.01L, 1.3L, 2.4999L, 7.0L}) {
        const long double on_axis = every_distance(t.roots, t.count, Cx(0, w));
        // On a root the product is 0 either way.
        if (on_axis == 0)
            EXPECT_EQ(axis.at(w), 0) << t.name << " w " << static_cast<double>(w);
        else
            EXPECT_NEAR(axis.at(w) / on_axis, 1, 1e-15L) << t.name << " w " << static_cast<double>(w);
        const Cx v = std::polar(1.0L, w);
        EXPECT_NEAR(circle.at(v) / every_distance(t.roots, t.count, v), 1, 1e-15L) << t.name << " theta " << static_cast<double>(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, PairProducts, testing::Range(0, 4),
                         [](const auto& info) { return std::string(pair_root_table(info.param).name); });

}  // namespace
