// The closed-form elliptic functions against mpmath (tests/fixtures/elliptic_functions.txt).
#include "approx/elliptic_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using approx::Modulus;
using Value = std::complex<long double>;

// Some units of the last place of an extended real (1.1e-19): the Landen and theta
// routes round a dozen times, and a complementary nome exp(-pi/tau) at order 40 carries
// the rounding of its exponent (57) into the complement.
constexpr long double kTolerance = 5e-18L;
// sn at an imaginary argument of a modulus within 1e-16 of 1 is a tangent far out on a
// steep branch (condition about 140): the rounding of K grows by that much.
constexpr long double kComplexTolerance = 1e-16L;

std::vector<std::string> fixture_lines(const std::string& kind)
{
    std::ifstream in(std::string(VORIN_FIXTURES) + "/elliptic_functions.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(kind + " ", 0) == 0)
            lines.push_back(line.substr(kind.size() + 1));
    }
    return lines;
}

long double relative(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }
long double relative(Value got, Value want) { return std::abs(got - want) / std::abs(want); }

// The sine and cosine of u pi/2, the one that is small near u = 1 taken as the sine of the
// complement, as the closed forms keep them.
numeric::SinCos quarter_angle(long double u)
{
    const long double x = (u > 0.5L ? 1 - u : u) * std::acos(-1.0L) / 2;
    return u > 0.5L ? numeric::SinCos{std::cos(x), std::sin(x)} : numeric::SinCos{std::sin(x), std::cos(x)};
}

TEST(EllipticK, MatchesTheReferenceFromTinyModuliToModuliWithinUlpsOfOne)
{
    const auto cases = fixture_lines("K");
    ASSERT_FALSE(cases.empty());
    for (const auto& text : cases) {
        std::istringstream in(text);
        long double k, kc, want;
        in >> k >> kc >> want;
        EXPECT_LT(relative(approx::EllipticK(k, kc), want), kTolerance) << text;
    }
}

TEST(EllipticK, OfTheZeroModulusIsAQuarterTurn)
{
    EXPECT_EQ(approx::EllipticK(0, 1), std::acos(-1.0L) / 2);
}

TEST(JacobiFunctions, CdAtRealQuarterPeriodsKeepsItsDigitsNearTheZero)
{
    const auto cases = fixture_lines("cd");
    ASSERT_FALSE(cases.empty());
    for (const auto& text : cases) {
        std::istringstream in(text);
        long double k, kc, u, want;
        in >> k >> kc >> u >> want;
        const long double w = quarter_angle(u).cos;
        EXPECT_LT(relative(approx::cd_of_cosine(w, approx::landen_moduli({k, kc})), want), kTolerance) << text;
    }
}

// The row form the elliptic poles are taken with: cd((u - j v) K) with v = -Im u.
TEST(JacobiFunctions, CdAlongARowAgreesWithTheReference)
{
    for (const auto& text : fixture_lines("cdc")) {
        std::istringstream in(text);
        long double k, kc, ur, ui, re, im;
        in >> k >> kc >> ur >> ui >> re >> im;
        const numeric::SinCos angle = quarter_angle(ur);
        Value got;
        approx::cd_quarter_row(&angle, 1, -ui, approx::landen_moduli({k, kc}), &got);
        EXPECT_LT(relative(got, Value(re, im)), kComplexTolerance) << text;
    }
}

// The real pole of an odd order: sn(j v K) = j y, read the other way round. Near the
// pole of sn (y = 1e6) the rounding of v itself is magnified about y times.
TEST(JacobiFunctions, SnOfAnImaginaryArgument)
{
    const auto cases = fixture_lines("asn");
    ASSERT_FALSE(cases.empty());
    for (const auto& text : cases) {
        std::istringstream in(text);
        long double k, kc, y, v;
        in >> k >> kc >> y >> v;
        EXPECT_LT(relative(approx::sn_imaginary_quarter(v, approx::landen_moduli({k, kc})), y),
                  kComplexTolerance * (1 + y))
            << text;
    }
}

TEST(JacobiFunctions, InverseSnOfAnImaginaryValue)
{
    const auto cases = fixture_lines("asn");
    ASSERT_FALSE(cases.empty());
    for (const auto& text : cases) {
        std::istringstream in(text);
        long double k, kc, y, want;
        in >> k >> kc >> y >> want;
        EXPECT_LT(relative(approx::inverse_sn_imaginary(y, approx::landen_moduli({k, kc})), want), kTolerance)
            << text;
    }
}

TEST(DegreeEquation, GivesTheSelectivityAndItsComplementWithTheirDigits)
{
    const auto cases = fixture_lines("degree");
    ASSERT_FALSE(cases.empty());
    for (const auto& text : cases) {
        std::istringstream in(text);
        int n;
        long double k1, k1c, k, kc;
        in >> n >> k1 >> k1c >> k >> kc;
        const Modulus got = approx::degree_equation(n, {k1, k1c});
        EXPECT_LT(relative(got.k, k), kTolerance) << text;
        EXPECT_LT(relative(got.kc, kc), kTolerance) << text;
    }
}

}  // namespace
