#include "approx/synthesis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "approx/optimize.h"
#include "numeric/precision.h"
#include "numeric/random.h"
#include "numeric/workspace.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"
#include "tests/support/text_files.h"
#include "tests/support/case_name.h"

namespace {

using prototype_setup::Family;
using testing_support::lines_of;

// The precision source is installed as a plain function, which cannot reach fixture members, so
// the value it returns lives at namespace scope. Tests change a field here before they run the
// synthesis.
numeric::Precision chosen_precision;
numeric::Precision read_chosen_precision() { return chosen_precision; }

class SynthesisTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As at start-up: the root finders' restarts are then the same on every run.
        numeric::seed_random(1);
        // Undoes what an earlier test chose, such as a timax of 1, which would otherwise carry
        // over.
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
    // Compares whole lines, not substrings: a text with more after it on the same line does not
    // count as found.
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
        {"Roots of E(s):"},
        {"x( 1):-0.707107 0.707107j", "x( 1):-0.707107 -0.707107j"},
        {"x( 2):-0.707107 0.707107j", "x( 2):-0.707107 -0.707107j"},
        {"w,Q( 1):1 0.707107", "w,Q( 2):1 0.707107"},
        {"Polynomial E(s):"}, {"a(0): 1"}, {"a(1): 1.41421"}, {"a(2): 1"}, {"cte: 1"},
        {"Computing attenuation zeros..."},
        {"LP filter optimized in 1 iterations"},
    };
    const std::vector<std::string> got = lines_of(messages.text());
    // Stops here on a wrong count, because the loop and the fixed indices below read got without a
    // range check.
    ASSERT_EQ(got.size(), expect.size()) << messages.text();
    for (std::size_t i = 0; i < expect.size(); ++i)
        EXPECT_THAT(expect[i], testing::Contains(got[i])) << "line " << i;
    EXPECT_NE(got[22].ends_with(" -0.707107j"), got[23].ends_with(" -0.707107j")) << "a conjugate pair";
    EXPECT_NE(d.poles.im[1], d.poles.im[2]);
    EXPECT_GT(d.poles.im[1], d.poles.im[2]) << "poles sorted by descending imaginary part";
}

TEST_F(SynthesisTest, ThirdOrderButterworth)
{
    prepare(Family::butterworth, 3, 1, 40);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    // 1 dB gives epsilon^2 = 10^0.1 - 1 = 0.2589, so epsilon is about 0.509 and the constant of P
    // about 1.965.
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
        // With F = s^3 and P = 1/epsilon, the roots of E satisfy |s|^6 = 1/epsilon^2, so they lie
        // on a circle of radius epsilon^(-1/3), about 1.253.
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
    // F and P both have degree 4, so both leading terms enter |E|^2 = |F|^2 + |P|^2 and the
    // constant is sqrt(1^2 + cte^2). In the third-order case above P has the lower degree and the
    // constant of F stands alone.
    EXPECT_NEAR(d.Es.cte, std::sqrt(1 + d.Ps.cte * d.Ps.cte), 1e-18L);
    EXPECT_TRUE(has_line("Computing transmission zeros..."));
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(d.tzeros.re[i], 0, 1e-15L) << "transmission zeros on the imaginary axis";
}

// The start w^(n-r) C(r)(w) instead of the closed form, as for counts that have none.
void start_cold(design::Design& d)
{
    testing_support::MessageCapture discarded;
    approx::AproxInic(d.n, d.nx, d.Xroots);
    approx::AproxInic(d.n, d.ny, d.Yroots);
}

TEST_F(SynthesisTest, TheClosedFormIsConfirmedInOnePass)
{
    for (Family family : {Family::chebyshev, Family::inverse_chebyshev, Family::elliptic}) {
        prepare(family, 12, 0.5, 60);
        ASSERT_TRUE(approx::NormalizedLPApproximation(d)) << messages.text();
        EXPECT_EQ(numeric::workspace().optiter, 1) << static_cast<int>(family);
    }
}

TEST_F(SynthesisTest, ASecondRunStartsFromTheOptimisedPolynomials)
{
    prepare(Family::elliptic, 5, 1, 40);
    start_cold(d);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    const int first_passes = numeric::workspace().optiter;
    const design::Design first = d;
    approx::InicW(d.n, d.nx, d.wx);
    approx::InicW(d.n, d.ny, d.wy);
    ASSERT_TRUE(approx::NormalizedLPApproximation(d));
    EXPECT_EQ(numeric::workspace().optiter, 1);
    EXPECT_GT(first_passes, 2);
    for (int i = 1; i <= d.Es.degree; ++i) {
        EXPECT_NEAR(d.poles.re[i], first.poles.re[i], 1e-15L);
        EXPECT_NEAR(d.poles.im[i], first.poles.im[i], 1e-15L);
    }
}

TEST_F(SynthesisTest, PassesAreLimitedToOneMoreThanTheIterationLimit)
{
    chosen_precision.timax = 1;
    prepare(Family::elliptic, 12, 0.5, 60);
    start_cold(d);
    EXPECT_TRUE(approx::NormalizedLPApproximation(d)) << messages.text();
    EXPECT_EQ(numeric::workspace().optiter, 2);
    EXPECT_TRUE(has_line("* Precision not attained"));
    EXPECT_TRUE(has_line("LP filter optimized in 2 iterations"));
}

struct FailureCase {
    const char* name;
    Family family;
    int order;
    long double epsilon, alpha;   // replace the driver's values when not zero
    double ttolr;
    // When null, the test asks just that the last line starts with "* ", whatever its text.
    const char* reason;           // the "* " line expected
};

// Lets gtest print the case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

const FailureCase kFailures[] = {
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
    const std::vector<std::string> lines = lines_of(messages.text());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("* ")) << c.name << ": " << messages.text();
    if (c.reason) {
        EXPECT_EQ(lines.back(), c.reason);
    }
    EXPECT_FALSE(has_line("LP filter optimized in 1 iterations"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, SynthesisFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

}  // namespace
