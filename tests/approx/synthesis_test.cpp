#include "approx/synthesis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "approx/optimize.h"
#include "numeric/precision.h"
#include "numeric/random.h"
#include "numeric/status.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"

namespace {

using prototype_setup::Family;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

numeric::Precision chosen_precision;
numeric::Precision read_chosen_precision() { return chosen_precision; }

class SynthesisTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As at start-up: the root finders' restarts are then the same on every run.
        numeric::seed_random(1);
        chosen_precision = numeric::Precision{};
        numeric::set_precision_source(read_chosen_precision);
    }
    void TearDown() override { numeric::set_precision_source(nullptr); }

    // The messages then hold the synthesis alone.
    void prepare(Family family, int order, double amax, double amin)
    {
        prototype_setup::prepare(d, family, order, amax, amin);
        messages.clear();
    }
    bool has_line(const std::string& line) const
    {
        for (const std::string& l : lines_of(messages.text())) {
            if (l == line)
                return true;
        }
        return false;
    }

    testing_support::MessageCapture messages;
    design::Design d;
};

TEST_F(SynthesisTest, MessagesOfASecondOrderButterworthDesign)
{
    // 10 log10(2) dB makes epsilon 1: F = s^2, P = 1, E = s^2 + sqrt(2) s + 1.
    prepare(Family::butterworth, 2, 10 * std::log10(2.0), 40);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    // Each line may take one of a few forms: the listing order of a conjugate pair
    // follows the root finder, and negating a zero coefficient to make the leading one
    // positive lists it as -0.
    const std::vector<std::vector<std::string>> expect = {
        {"Optimizing characteristic function..."},
        {"Polynomial X(w):"}, {"a(0): 0"}, {"a(1): 0"}, {"a(2): 1"}, {"cte: 1"},
        {"Polynomial Y(w):"}, {"a(0): 0"}, {"a(1): 0"}, {"a(2): 1"}, {"cte: 1"},
        {"Normalizing LP filter..."},
        {"Polynomial F(s):"}, {"a(0): 0", "a(0): -0"}, {"a(1): 0", "a(1): -0"}, {"a(2): 1"}, {"cte: 1"},
        {"Polynomial P(s):"}, {"a(0): 1"}, {"cte: 1"},
        {"Solving FeldtKeller's equation..."},
        {"Roots: [2 1 ]"},
        {"Roots of E(s):"},
        {"x( 1):-0.707107 0.707107j", "x( 1):-0.707107 -0.707107j"},
        {"x( 2):-0.707107 0.707107j", "x( 2):-0.707107 -0.707107j"},
        {"w,Q( 1):1 0.707107", "w,Q( 2):1 0.707107"},
        {"Polynomial E(s):"}, {"a(0): 1"}, {"a(1): 1.41421"}, {"a(2): 1"}, {"cte: 1"},
        {"Computing attenuation zeros..."},
        {"Roots: [2 1 ]"},
        {"LP filter optimized in 1 iterations"},
    };
    const std::vector<std::string> got = lines_of(messages.text());
    ASSERT_EQ(got.size(), expect.size()) << messages.text();
    for (std::size_t i = 0; i < expect.size(); ++i)
        EXPECT_THAT(expect[i], testing::Contains(got[i])) << "line " << i;
    EXPECT_NE(got[23].ends_with(" -0.707107j"), got[24].ends_with(" -0.707107j")) << "a conjugate pair";
    EXPECT_NE(d.poles.im[1], d.poles.im[2]);
    EXPECT_GT(d.poles.im[1], d.poles.im[2]) << "poles sorted by descending imaginary part";
}

TEST_F(SynthesisTest, ThirdOrderButterworth)
{
    prepare(Family::butterworth, 3, 1, 40);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    const long double epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
    EXPECT_EQ(d.Fs.degree, 3);
    EXPECT_EQ(d.Fs.a[3], 1);
    EXPECT_EQ(d.Fs.cte, 1);
    EXPECT_EQ(d.Ps.degree, 0);
    EXPECT_NEAR(d.Ps.cte, 1 / epsilon, 1e-17L);
    EXPECT_EQ(d.Es.degree, 3);
    EXPECT_EQ(d.Es.a[3], 1);
    EXPECT_EQ(d.Es.cte, 1) << "degrees differ: cte of F";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_LT(d.poles.re[i], 0);
        EXPECT_NEAR(std::hypot(d.poles.re[i], d.poles.im[i]), std::pow(epsilon, -1.0L / 3), 1e-17L);
    }
    EXPECT_FALSE(has_line("Computing transmission zeros..."));
}

TEST_F(SynthesisTest, FourthOrderEllipticScalesEByBothConstants)
{
    prepare(Family::elliptic, 4, 1, 40);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    EXPECT_EQ(d.Fs.degree, 4);
    EXPECT_EQ(d.Ps.degree, 4);
    EXPECT_EQ(d.Fs.cte, 1);
    EXPECT_NEAR(d.Es.cte, std::sqrt(1 + d.Ps.cte * d.Ps.cte), 1e-18L);
    EXPECT_TRUE(has_line("Computing transmission zeros..."));
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(d.tzeros.re[i], 0, 1e-15L) << "transmission zeros on the imaginary axis";
}

TEST_F(SynthesisTest, ASecondRunStartsFromTheOptimisedPolynomials)
{
    prepare(Family::elliptic, 5, 1, 40);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    const int first_passes = approx::optiter;
    const design::Design first = d;
    approx::InicW(d.n, d.nx, d.wx);
    approx::InicW(d.n, d.ny, d.wy);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    EXPECT_LE(approx::optiter, 2);
    EXPECT_GT(first_passes, 2);
    // The same filter, refined a little further than the optimisation tolerance.
    for (int i = 1; i <= d.Es.degree; ++i) {
        EXPECT_NEAR(d.poles.re[i], first.poles.re[i], 1e-10L);
        EXPECT_NEAR(d.poles.im[i], first.poles.im[i], 1e-10L);
    }
}

TEST_F(SynthesisTest, PassesAreLimitedToOneMoreThanTheIterationLimit)
{
    // The root finders read the same limit for their attempts and may give up below
    // about 8; a 2 dB / 25 dB elliptic design of order 6 needs over 40 passes.
    chosen_precision.timax = 10;
    prepare(Family::elliptic, 6, 2, 25);
    EXPECT_TRUE(approx::NormalizedLPApproximation(d)) << messages.text();
    EXPECT_EQ(approx::optiter, 11);
    EXPECT_TRUE(has_line("* Precision not attained"));
    EXPECT_TRUE(has_line("LP filter optimized in 11 iterations"));
}

TEST_F(SynthesisTest, SingularSystemStopsBeforeAnyListing)
{
    prepare(Family::elliptic, 4, 1, 40);
    // X = Y = w^4: the extremes of X over the reflected Y coincide at 0.
    d.Xw = d.Yw = numeric::Polynomial{};
    d.Xw.degree = d.Yw.degree = 4;
    d.Xw.cte = d.Yw.cte = 1;
    d.Xw.a[4] = d.Yw.a[4] = 1;
    d.Fs.degree = 7;
    d.poles.re[1] = 42;
    EXPECT_FALSE(approx::NormalizedLPApproximation(d));
    EXPECT_EQ(numeric::error, 1);
    EXPECT_EQ(messages.text(), "Optimizing characteristic function...\n* Singular system of equations\n");
    EXPECT_EQ(d.Fs.degree, 7);
    EXPECT_EQ(d.poles.re[1], 42);
}

struct FailureCase {
    const char* name;
    Family family;
    int order;
    long double epsilon, alpha;   // replace the driver's values when not zero
    double ttolr;
    const char* reason;           // the "* " line expected
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

const FailureCase kFailures[] = {
    {"normalisation never settles", Family::butterworth, 3, 0, 0, 0, "* Frequency normalization did not converge"},
    {"alpha not a number", Family::elliptic, 5, 0, kNaN, 1e-11, nullptr},
    {"epsilon not a number", Family::butterworth, 3, kNaN, 0, 1e-11, nullptr},
    {"infinite alpha", Family::chebyshev, 4, 0, kInfinity, 1e-11, nullptr},
};

class SynthesisFailure : public SynthesisTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SynthesisFailure, EndsCleanlyAsNotPossible)
{
    const FailureCase& c = GetParam();
    chosen_precision.ttolr = c.ttolr;
    prepare(c.family, c.order, 1, 40);
    if (c.epsilon != 0)
        d.epsilon = c.epsilon;
    if (c.alpha != 0)
        d.alpha = c.alpha;
    EXPECT_FALSE(approx::NormalizedLPApproximation(d)) << c.name;
    EXPECT_EQ(numeric::error, 1);
    const std::vector<std::string> lines = lines_of(messages.text());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("* ")) << c.name << ": " << messages.text();
    if (c.reason) {
        EXPECT_EQ(lines.back(), c.reason);
    }
    EXPECT_FALSE(has_line("LP filter optimized in 1 iterations"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, SynthesisFailure, testing::ValuesIn(kFailures));

TEST(ReEscalar, ScalesSoThatBothRegistersMeetAtOne)
{
    numeric::x = numeric::Register{};
    numeric::x.degree = 3;
    numeric::x.cte = 1;
    numeric::x.a[3] = 8;   // alpha X = 8 w^3 meets Yhat = 1 at w0 = 1/2
    numeric::y = numeric::Register{};
    numeric::y.cte = 1;
    numeric::y.a[0] = 1;
    ASSERT_TRUE(approx::ReEscalar());
    EXPECT_EQ(numeric::x.a[3], 8);
    EXPECT_NEAR(numeric::y.cte, 8, 1e-17L);
    EXPECT_EQ(numeric::y.a[0], 1);
}

TEST(ReEscalar, WithoutARealCrossingFailsAndLeavesTheRegisters)
{
    testing_support::MessageCapture messages;
    numeric::x = numeric::Register{};
    numeric::x.degree = 2;
    numeric::x.cte = 1;
    numeric::x.a[0] = 1;
    numeric::x.a[2] = 1;   // 1 + w^2 never meets the zero polynomial
    numeric::y = numeric::Register{};
    numeric::y.cte = 1;
    numeric::error = 0;
    EXPECT_FALSE(approx::ReEscalar());
    EXPECT_EQ(messages.text(), "* Frequency normalization did not converge\n");
    EXPECT_EQ(numeric::error, 1);
    EXPECT_EQ(numeric::x.a[0], 1);
    EXPECT_EQ(numeric::x.a[2], 1);
    EXPECT_EQ(numeric::y.cte, 1);
}

struct ConversionCase {
    std::vector<long double> a;
    long double cte;
    std::vector<long double> expect;
};

const ConversionCase kConversions[] = {
    {{1, 0, -2, 0, 1}, -3, {1, 0, 2, 0, 1}},             // even: w^2 = -s^2
    {{0, -3, 0, 4}, 2, {0, 3, 0, 4}},                     // T3, leading sign restored
    {{0, 5, 0, -20, 0, 16}, 1, {0, 5, 0, 20, 0, 16}},     // T5
    {{7}, -1, {7}},
};

class ConverterParaSTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConverterParaSTable, KeepsTheMagnitudeOnTheImaginaryAxis)
{
    numeric::Polynomial p;
    p.degree = static_cast<int16_t>(GetParam().a.size() - 1);
    p.cte = GetParam().cte;
    for (std::size_t i = 0; i < GetParam().a.size(); ++i)
        p.a[i] = GetParam().a[i];
    approx::ConverterParaS(p);
    EXPECT_EQ(std::vector<long double>(p.a, p.a + p.degree + 1), GetParam().expect);
    EXPECT_EQ(p.cte, std::fabs(GetParam().cte));
}

INSTANTIATE_TEST_SUITE_P(Polynomials, ConverterParaSTable, testing::ValuesIn(kConversions));

TEST(HdeK, SolvesTheFeldtkellerEquationWithAStableE)
{
    testing_support::MessageCapture messages;
    // F = s^2 + 1 and P = 0.5 (s^2 + 4), both of degree 2.
    numeric::Polynomial f, p;
    f.degree = p.degree = 2;
    f.cte = 1;
    f.a[0] = 1;
    f.a[2] = 1;
    p.cte = 0.5L;
    p.a[0] = 4;
    p.a[2] = 1;
    numeric::Polynomial e;
    ASSERT_TRUE(approx::HdeK(f, p, e));
    EXPECT_NEAR(e.cte, std::sqrt(1.25L), 1e-18L);
    for (int i = 1; i <= 2; ++i)
        EXPECT_LT(numeric::zt.re[i], 0);
    // E(jw)E(-jw) = |F(jw)|^2 + |P(jw)|^2 at a few frequencies.
    for (long double w : {0.0L, 0.5L, 1.0L, 3.0L}) {
        const long double er = e.a[0] - e.a[2] * w * w, ei = e.a[1] * w;
        const long double lhs = e.cte * e.cte * (er * er + ei * ei);
        const long double fw = 1 - w * w, pw = 0.5L * (4 - w * w);
        EXPECT_NEAR(lhs, fw * fw + pw * pw, 1e-17L * (1 + lhs)) << w;
    }
}

}  // namespace
