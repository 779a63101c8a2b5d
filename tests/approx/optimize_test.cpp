#include "approx/optimize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "approx/characteristic.h"
#include "approx/closed_form.h"
#include "design/design.h"
#include "numeric/pi.h"
#include "numeric/precision.h"
#include "numeric/workspace.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {


struct SystemCase {
    const char* name;
    std::vector<std::vector<long double>> rows;   // coefficients then right-hand side
    std::vector<long double> solution;            // empty: singular
};

const SystemCase kSystems[] = {
    {"needs a row swap", {{0, 1, 2}, {1, 1, 3}}, {1, 2}},
    {"three unknowns", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, {2, 3, -1}},
    {"one unknown", {{4, 2}}, {0.5L}},
    {"dependent rows", {{1, 2, 3}, {2, 4, 6}}, {}},
    {"pivot below 1e-12", {{1e-13L, 0, 1}, {0, 1, 1}}, {}},
};

class ResolverSistemaTable : public testing::TestWithParam<SystemCase> {};

TEST_P(ResolverSistemaTable, SolvesInPlaceOrRefusesASingularSystem)
{
    const SystemCase& c = GetParam();
    approx::LinearSystem m = {};
    const int q = static_cast<int>(c.rows.size());
    for (int i = 1; i <= q; ++i) {
        for (int j = 1; j <= q + 1; ++j)
            m[i][j] = c.rows[i - 1][j - 1];
    }
    testing_support::MessageCapture messages;
    const bool solved = approx::ResolverSistema(m, static_cast<int16_t>(q));
    if (c.solution.empty()) {
        EXPECT_EQ(messages.text(), "* Singular system of equations\n");
        EXPECT_FALSE(solved);
        return;
    }
    EXPECT_EQ(messages.text(), "");
    EXPECT_TRUE(solved);
    for (int j = 1; j <= q; ++j)
        EXPECT_NEAR(m[j][q + 1], c.solution[j - 1], 1e-18L) << c.name << " unknown " << j;
}

INSTANTIATE_TEST_SUITE_P(Systems, ResolverSistemaTable, testing::ValuesIn(kSystems),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

// A design record with the given counts and alpha, its peaks at their defaults and its
// start w^(n-r) C(r)(w).
design::Design cold_design(int16_t n, int16_t nx, int16_t ny, long double alpha)
{
    design::Design d;
    d.n = n;
    d.nx = nx;
    d.ny = ny;
    d.alpha = alpha;
    approx::FDefault(n, nx, d.fx);
    approx::FDefault(n, ny, d.fy);
    testing_support::MessageCapture discarded;
    approx::AproxInic(n, nx, d.Xroots);
    approx::AproxInic(n, ny, d.Yroots);
    approx::InicW(n, nx, d.wx);
    approx::InicW(n, ny, d.wy);
    return d;
}

// |alpha p / q reflected| at u = w^2 from the roots alone; q reflected, w^n q(1/w), is
// c prod(1 - u_j w^2). Evaluated in u: the roots of an order-40 design lie within 1e-12
// of 1, closer than a frequency in w keeps its square.
long double side_value(const numeric::ProductForm& p, const numeric::ProductForm& q, long double alpha, long double u)
{
    long double value = alpha * p.c / q.c * std::pow(u, p.origin / 2.0L);
    for (int j = 0; j < p.count; ++j)
        value *= u - p.u[j];
    for (int j = 0; j < q.count; ++j)
        value /= 1 - q.u[j] * u;
    return std::fabs(value);
}

// The largest value of the side between two neighbouring roots, by golden sections.
long double peak_between(const numeric::ProductForm& p, const numeric::ProductForm& q, long double alpha,
                         long double a, long double b)
{
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const long double m1 = b - ratio * (b - a), m2 = a + ratio * (b - a);
        if (side_value(p, q, alpha, m1) > side_value(p, q, alpha, m2))
            b = m2;
        else
            a = m1;
    }
    return side_value(p, q, alpha, (a + b) / 2);
}

struct Peak {
    long double value;
    long double gap;   // between the roots around it
};

// The peaks of the side in (0, 1) in ascending order: at the origin when p has no root
// there, then between each pair of distinct neighbouring roots.
std::vector<Peak> peaks_of(const numeric::ProductForm& p, const numeric::ProductForm& q, long double alpha)
{
    std::vector<long double> roots;
    if (p.origin > 0)
        roots.push_back(0);
    for (int j = 0; j < p.count; ++j) {
        if (roots.empty() || p.u[j] > roots.back())
            roots.push_back(p.u[j]);
    }
    std::vector<Peak> peaks;
    if (p.origin == 0)
        peaks.push_back({side_value(p, q, alpha, 0), roots.empty() ? 1 : roots[0]});
    for (std::size_t j = 1; j < roots.size(); ++j)
        peaks.push_back({peak_between(p, q, alpha, roots[j - 1], roots[j]), roots[j] - roots[j - 1]});
    return peaks;
}

class OptimizeTest : public testing::Test {
protected:
    void TearDown() override { numeric::set_precision_source(nullptr); }
    testing_support::MessageCapture messages;
};

TEST_F(OptimizeTest, ButterworthHasNothingToMove)
{
    design::Design d = cold_design(5, 5, 5, 3);
    ASSERT_TRUE(approx::OptimizeCharacteristic(d));
    EXPECT_EQ(numeric::workspace().optiter, 1);
    EXPECT_EQ(d.Xw.degree, 5);
    EXPECT_EQ(d.Xw.a[5], 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.Xw.a[i], 0);
    EXPECT_EQ(messages.text(), "Optimizing characteristic function...\n");
}

TEST_F(OptimizeTest, EvenChebyshevConvergesToTheScaledChebyshevPolynomial)
{
    const long double alpha = 10;
    design::Design d = cold_design(4, 0, 4, alpha);
    ASSERT_TRUE(approx::OptimizeCharacteristic(d));
    EXPECT_EQ(messages.text(), "Optimizing characteristic function...\n");
    // X(w) = T4(c w)/alpha with T4(c) = alpha: X(1) = 1, -1/alpha at the inner extreme.
    const long double c = std::cosh(std::acosh(alpha) / 4);
    const long double expect[] = {1 / alpha, 0, -8 * c * c / alpha, 0, 8 * c * c * c * c / alpha};
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(d.Xw.a[i], expect[i], 1e-16L * std::fabs(expect[4])) << i;
    EXPECT_EQ(d.wx[1], 0);
    EXPECT_NEAR(d.wx[2], std::cos(numeric::kPi / 4) / c, 1e-18L);
}

// Irregular characteristic functions: counts of zeros at the origin, peak values
// (unequal, of either sign, zero) of both sides. Each case is checked by its own peak
// values and by its extremes being extremes.
struct IrregularOptimumCase {
    const char* name;
    int16_t n, nx, ny;
    double amax, amin;
    std::vector<long double> fx, fy;   // peaks set, from 1; empty: the defaults
    int fx_zero = 0;                   // one more peak of fx set to 0
};

std::ostream& operator<<(std::ostream& out, const IrregularOptimumCase& c) { return out << c.name; }

std::vector<long double> ramp(int count, long double first, long double last)
{
    std::vector<long double> v;
    for (int i = 0; i < count; ++i)
        v.push_back((i % 2 ? -1 : 1) * (first + (last - first) * i / std::max(1, count - 1)));
    return v;
}

const IrregularOptimumCase kIrregular[] = {
    {"elliptic counts, unequal peaks", 9, 1, 1, 1, 40, {0.3L, -0.6L, 0.9L, -1}, {0.5L, -1, 0.5L, -1}},
    {"zeros at the origin and at infinity", 10, 4, 2, 0.5, 60, {}, {}},
    {"a zero passband peak in the middle", 7, 1, 1, 1, 40, {1, 0, -1}, {}},
    {"a zero stopband peak and a leading zero", 8, 0, 0, 1, 40, {0, 1, -1, 1}, {1, 0, 1, -1}},
    {"order 20, ramped peaks", 20, 0, 2, 0.5, 60, ramp(10, 0.2L, 1), ramp(9, 1, 0.4L)},
    {"order 30, odd counts", 30, 2, 4, 0.1, 80, {}, ramp(13, 0.5L, 1)},
    {"order 40, default peaks", 40, 0, 0, 1, 40, {}, {}},
    {"order 40, unequal peaks and a double zero", 40, 2, 0, 1, 40, ramp(19, 1, 0.5L), {}, 7},
};

class IrregularOptimum : public testing::TestWithParam<IrregularOptimumCase> {};

TEST_P(IrregularOptimum, ConvergesToItsOwnPeakValues)
{
    const IrregularOptimumCase& c = GetParam();
    const long double epsilon = std::sqrt(std::pow(10.0L, c.amax / 10) - 1);
    const long double alpha = std::sqrt(std::sqrt(std::pow(10.0L, c.amin / 10) - 1) / epsilon);
    design::Design d = cold_design(c.n, c.nx, c.ny, alpha);
    for (std::size_t i = 0; i < c.fx.size(); ++i)
        d.fx[i + 1] = c.fx[i];
    for (std::size_t i = 0; i < c.fy.size(); ++i)
        d.fy[i + 1] = c.fy[i];
    if (c.fx_zero)
        d.fx[c.fx_zero] = 0;
    testing_support::MessageCapture captured;
    ASSERT_TRUE(approx::OptimizeCharacteristic(d));
    EXPECT_EQ(captured.text(), "Optimizing characteristic function...\n") << numeric::workspace().optiter << " passes";
    for (int side = 0; side < 2; ++side) {
        const numeric::ProductForm& p = side ? d.Yroots : d.Xroots;
        const numeric::ProductForm& q = side ? d.Xroots : d.Yroots;
        const long double* v = side ? d.fy : d.fx;
        const int peaks = (d.n - (side ? d.ny : d.nx)) / 2;
        std::vector<long double> expect;
        int i = 1;
        while (i <= peaks && v[i] == 0)
            ++i;   // leading zero peaks: their roots have joined the origin
        for (; i <= peaks; ++i) {
            if (v[i] != 0)
                expect.push_back(std::fabs(v[i]));
        }
        const std::vector<Peak> got = peaks_of(p, q, alpha);
        ASSERT_EQ(got.size(), expect.size()) << (side ? "fy" : "fx");
        if (got.empty())
            continue;
        // Roots near 1 are held to the rounding of u, 1e-19: a peak between roots 1e-12
        // apart cannot be met better than 1e-7 of that, and the constant that makes the
        // other polynomial 1 at w = 1 scales every peak of the side alike by as much.
        const long double scale = got[0].value / expect[0];
        EXPECT_NEAR(scale, 1, 1e-7L) << (side ? "fy" : "fx");
        for (std::size_t j = 0; j < got.size(); ++j)
            EXPECT_NEAR(got[j].value / scale, expect[j], (1e-14L + 1e-17L / got[j].gap) * expect[j])
                << (side ? "fy" : "fx") << " peak " << j + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IrregularOptimum, testing::ValuesIn(kIrregular),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name);
                         });

}  // namespace
