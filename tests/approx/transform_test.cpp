#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "approx/panel.h"
#include "approx/transform.h"
#include "design/table.h"
#include "numeric/pi.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"
#include "tests/support/root_matching.h"
#include "tests/numeric/workspace_names.h"
#include "tests/support/case_name.h"

using namespace approx;
using design::Design;
using testing_support::FixtureCase;
using Cx = std::complex<long double>;

namespace {

using numeric::kPi;

// The fixture entry holds the constant in word 0, the degree in word 1 and then the coefficients
// from a[0] upwards. The polynomial is reset first so that no coefficient of an earlier case
// remains above the new degree.
void load_polynomial(numeric::Polynomial& p, const FixtureCase& c, const std::string& name)
{
    p = numeric::Polynomial{};
    p.cte = c.number("poly " + name, 0);
    p.degree = static_cast<int16_t>(std::stoi(c.word("poly " + name, 1)));
    for (int i = 0; i <= p.degree; ++i)
        p.a[i] = c.number("poly " + name, 2 + i);
}

void load_roots(numeric::RootList& list, const FixtureCase& c, const std::string& name)
{
    list = numeric::RootList{};
    // Root lists count from 1, so the first fixture root goes to entry 1.
    int i = 1;
    for (const Cx& r : c.roots("roots " + name)) {
        list.re[i] = r.real();
        list.im[i] = r.imag();
        ++i;
    }
}

Design& load_prototype(const FixtureCase& c)
{
    design::PrepareDesignTable();
    design::table().inuse = 0;
    Design& d = design::table().filter[0];
    load_polynomial(d.Es, c, "E");
    load_polynomial(d.Ps, c, "P");
    load_polynomial(d.Fs, c, "F");
    load_roots(d.poles, c, "E");
    load_roots(d.tzeros, c, "P");
    load_roots(d.azeros, c, "F");
    d.nx = static_cast<int16_t>(c.number("nx"));
    d.normalization = c.number("normalization");
    d.sampling = c.number("sampling");
    d.anadig = c.word("domain") == "bilinear" ? 2 : 1;
    return d;
}

// Product of (v - root) over entries 1 to count, which is 1 when count is 0. The polynomial's
// constant is left out, so callers multiply by cte themselves.
Cx product_at(const numeric::RootList& roots, int count, Cx v)
{
    Cx product = 1;
    for (int i = 1; i <= count; ++i)
        product *= v - Cx(roots.re[i], roots.im[i]);
    return product;
}

// Horner's rule from the highest coefficient down, with cte applied at the end. For a = {1, 2, 3},
// cte = 1 and v = 2 the sum runs 3, 8, 17.
Cx coefficients_at(const numeric::Polynomial& p, Cx v)
{
    Cx sum = 0;
    for (int i = p.degree; i >= 0; --i)
        sum = sum * v + p.a[i];
    return p.cte * sum;
}

std::vector<FixtureCase> transform_cases()
{
    return testing_support::read_fixture_cases(VORIN_FIXTURES "/transforms.txt");
}

class TransformReference : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(TransformReference, MatchesScipy)
{
    const FixtureCase& c = GetParam();
    testing_support::MessageCapture messages;
    Design& d = load_prototype(c);
    // A recipe other than these three leaves the low-pass as loaded. The band transformation has
    // to come before the bilinear one, as it works on the s-plane design.
    const std::string recipe = c.word("recipe");
    if (recipe == "hp")
        LowPassToHighPass(d);
    else if (recipe == "bp")
        LowPassToBandPass(d, c.number("b"));
    else if (recipe == "br")
        LowPassToBandReject(d, c.number("b"));
    const bool digital = c.word("domain") == "bilinear";
    if (digital)
        BilinearTransformation(d);

    // Both domains use the same root lists but separate polynomials, so the degrees that say how
    // many roots count must come from the matching set.
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = digital ? d.Fz : d.Fs;
    using testing_support::roots_of;
    using testing_support::same_roots;
    EXPECT_TRUE(same_roots(roots_of(d.poles, E.degree), c.roots("expect poles"), 1e-9L));
    EXPECT_TRUE(same_roots(roots_of(d.tzeros, P.degree), c.roots("expect tzeros"), 1e-9L));
    // Scaling E, P and F by a common factor changes no response, so the quotient of the constants
    // is compared and not each constant.
    EXPECT_NEAR(P.cte / E.cte, c.number("expect gain"), 1e-9L * std::fabs(c.number("expect gain")));
    EXPECT_EQ(messages.text(), "");

    if (digital) {
        EXPECT_TRUE(same_roots(roots_of(d.azeros, F.degree), c.roots("expect azeros"), 1e-9L));
        EXPECT_NEAR(F.cte / E.cte, c.number("expect fgain"), 1e-9L * std::fabs(c.number("expect fgain")));
        return;
    }
    // The polynomial coefficients and the root lists must describe the same F/E.
    const std::size_t points = std::stoul(c.word("expect fmag"));
    // Word 0 is the number of points and pairs of w and magnitude follow: point 0 is in words 1
    // and 2, point 1 in words 3 and 4.
    for (std::size_t i = 0; i < points; ++i) {
        const Cx s(0, c.number("expect fmag", 1 + 2 * i));
        const long double want = c.number("expect fmag", 2 + 2 * i);
        const Cx by_roots = F.cte / E.cte * product_at(d.azeros, F.degree, s) / product_at(d.poles, E.degree, s);
        // The tolerance is relative for magnitudes above 1 and absolute below, so that values near
        // a zero of F do not ask for impossible precision.
        EXPECT_NEAR(std::abs(by_roots), want, 1e-9L * std::max(1.0L, want)) << "w = " << s.imag();
        EXPECT_NEAR(std::abs(coefficients_at(F, s) / coefficients_at(E, s)), want, 1e-9L * std::max(1.0L, want));
    }
}

INSTANTIATE_TEST_SUITE_P(Scipy, TransformReference, ::testing::ValuesIn(transform_cases()),
                         [](const auto& info) { return info.param.name; });

// The LDI map has no scipy counterpart: on the unit circle it must reproduce the
// continuous magnitude at the frequency s' = j 2 sin(theta / 2) maps from.
TEST(LDITransformation, UnitCircleMagnitudesEqualTheContinuousOnes)
{
    testing_support::MessageCapture messages;
    for (const FixtureCase& c : transform_cases()) {
        if (c.name != "elliptic5_bandpass")
            continue;
        Design& d = load_prototype(c);
        LowPassToBandPass(d, c.number("b"));
        // Values other than 1, and different from each other, make a swapped or forgotten factor
        // show up in the magnitudes.
        d.normalization = 3;
        d.sampling = 2.5;
        d.anadig = 3;
        // A full copy is needed because the transformation replaces the root lists in place.
        const Design continuous = d;
        LDITransformation(d);
        for (long double theta : {0.05L, 0.4L, 1.0L, 1.9L, 2.7L, 3.1L, kPi}) {
            // Undoes the scaling s' = s * normalization / sampling. At theta = pi, s' is 2j and w
            // = 2 * 2.5 / 3 = 1.667.
            const long double w = 2 * std::sin(theta / 2) * d.sampling / d.normalization;
            const Cx s(0, w), z = std::polar(1.0L, theta);
            // The poles come from the design, while numerator, its roots and denominator are
            // passed in, so one function serves P/E and F/E in both domains.
            auto ratio = [](const Design& x, const numeric::Polynomial& n, const numeric::RootList& nr,
                            const numeric::Polynomial& e, Cx v) {
                return std::abs(n.cte / e.cte * product_at(nr, n.degree, v) / product_at(x.poles, e.degree, v));
            };
            const long double h_c = ratio(continuous, continuous.Ps, continuous.tzeros, continuous.Es, s);
            const long double h_z = ratio(d, d.Pz, d.tzeros, d.Ez, z);
            const long double k_c = ratio(continuous, continuous.Fs, continuous.azeros, continuous.Es, s);
            const long double k_z = ratio(d, d.Fz, d.azeros, d.Ez, z);
            EXPECT_NEAR(h_z, h_c, 1e-12L * std::max(1.0L, h_c)) << "theta " << theta;
            EXPECT_NEAR(k_z, k_c, 1e-12L * std::max(1.0L, k_c)) << "theta " << theta;
        }
        EXPECT_EQ(messages.text(), "");
        return;
    }
    // Reached when no fixture has the wanted name; without it the test would pass having compared
    // nothing.
    FAIL() << "prototype missing from the fixtures";
}

struct RootMapCase {
    const char* what;
    int map;   // 0 invert, 1 lp-bp with b, 2 bilinear, 3 LDI
    Cx root;
    long double b, normalization, sampling;
    std::vector<Cx> expect;
};

// Worked by hand: a root p goes to the solutions of s^2 - p B s + 1 = 0, so -1 with B = 1 gives
// s^2 + s + 1 = 0. Inverting -0.5 + j0.5 gives (-0.5 - j0.5) / 0.5 = -1 - j. For LDI the root 5j
// is scaled by 2/5 to s' = 2j, and 2 sin(theta/2) = 2 puts z at angle pi, that is at -1.
const RootMapCase kRootMaps[] = {
    {"lp-bp of -1 with B = 1", 1, {-1, 0}, 1, 1, 1, {{-0.5L, std::sqrt(3.0L) / 2}, {-0.5L, -std::sqrt(3.0L) / 2}}},
    {"lp-bp of a root at the origin", 1, {0, 0}, 0.45L, 1, 1, {{0, 1}, {0, -1}}},
    {"invert -0.5 + j0.5", 0, {-0.5L, 0.5L}, 0, 1, 1, {{-1, -1}}},
    {"bilinear with k = 1 of -1", 2, {-1, 0}, 0, 2, 1, {{0, 0}}},
    {"bilinear of the origin", 2, {0, 0}, 0, 3, 7, {{1, 0}}},
    {"LDI of the origin", 3, {0, 0}, 0, 2, 5, {{1, 0}}},
    {"LDI of s' = 2j", 3, {0, 5}, 0, 2, 5, {{-1, 0}}},
};

class RootMap : public ::testing::TestWithParam<RootMapCase> {};

TEST_P(RootMap, GivesTheMappedRoots)
{
    const RootMapCase& c = GetParam();
    design::Design d;
    d.normalization = c.normalization;
    d.sampling = c.sampling;
    numeric::Polynomial p;
    p.degree = 1;
    numeric::RootList r;
    r.re[1] = c.root.real();
    r.im[1] = c.root.imag();
    switch (c.map) {
    case 0: InvertRoots(p, r); break;
    case 1: LpBpRoots(p, r, c.b); break;
    case 2: bilinear_roots(d, p, r); break;
    default: ldi_roots(d, p, r); break;
    }
    std::vector<Cx> got;
    for (std::size_t i = 1; i <= c.expect.size(); ++i)
        got.emplace_back(testing_support::registers::zt.re[i], testing_support::registers::zt.im[i]);
    for (std::size_t i = 0; i < c.expect.size(); ++i)
        EXPECT_LT(std::abs(got[i] - c.expect[i]), 1e-15L) << c.what << ", entry " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Table, RootMap, ::testing::ValuesIn(kRootMaps),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST(InvertRoots, DropsRootsAtTheOriginAndPacksTheRest)
{
    numeric::Polynomial p;
    p.degree = 4;
    numeric::RootList r;
    const Cx roots[] = {{0, 0}, {0, 2}, {1e-13L, -1e-13L}, {0, -2}};
    for (int i = 0; i < 4; ++i) {
        r.re[i + 1] = roots[i].real();
        r.im[i + 1] = roots[i].imag();
    }
    InvertRoots(p, r);
    EXPECT_EQ(p.degree, 2);
    EXPECT_EQ(testing_support::registers::zt.re[1], 0);
    EXPECT_NEAR(testing_support::registers::zt.im[1], -0.5L, 1e-18L);
    EXPECT_NEAR(testing_support::registers::zt.im[2], 0.5L, 1e-18L);
}

struct WarpCase {
    int16_t anadig;
    int16_t unit;
    long double f, expect;
};

// The sampling rate is 10, so 2.5 Hz is a quarter of it and pi f / fs is pi/4, whose tangent is 1.
const WarpCase kWarp[] = {
    {1, 1, 2.5L, 2.5L},                                        // continuous: unchanged
    {2, 1, 2.5L, 10 / kPi},                                    // bilinear, Hz: (10/pi) tan(pi/4)
    {3, 1, 2.5L, 10 / kPi * std::sin(kPi / 4)},                // LDI, Hz
    {2, 2, 2.5L, 20 * std::tan(2.5L / 20)},                    // bilinear, rd/s: T = 1/fs
};

class Warp : public ::testing::TestWithParam<WarpCase> {};

TEST_P(Warp, PrewarpsForTheDomain)
{
    const WarpCase& c = GetParam();
    EXPECT_NEAR(warp_for(c.f, c.anadig, 10, c.unit == 1), c.expect, 1e-17L);
}

INSTANTIATE_TEST_SUITE_P(Table, Warp, ::testing::ValuesIn(kWarp),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Domain", p.anadig, "Unit", p.unit, "F", p.f);
                         });

}  // namespace
