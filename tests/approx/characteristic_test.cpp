#include "approx/characteristic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using namespace numeric;

long double binomial(int n, int k)
{
    // The closed form below asks for C(n-1, -1) at k = 0, which has to count as 0.
    if (k < 0 || k > n)
        return 0;
    unsigned long long c = 1;
    // After step i, c is C(n-k+i, i), a whole number, so the division leaves no remainder as long
    // as the multiplication comes first.
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<unsigned long long>(n - k + i) / static_cast<unsigned long long>(i);
    return static_cast<long double>(c);
}

TEST(AproxInic, FortiethOrderMultipliesOutToTheClosedFormCoefficients)
{
    // Coefficient of w^(n-2k): (-1)^k 2^(n-2k-1) (C(n-k, k) + C(n-k-1, k-1)). Each is a
    // sum of products of roots of one sign, so it keeps its relative precision.
    const int n = 40;
    testing_support::MessageCapture messages;
    numeric::ProductForm roots;
    approx::AproxInic(n, 0, roots);
    Polynomial p;
    numeric::expand(roots, p);
    ASSERT_EQ(p.degree, n);
    for (int k = 0; 2 * k <= n; ++k) {
        // For n = 40: k = 0 gives 2^39, k = 1 gives -(39 + 1) * 2^37, and k = 20 gives (1 + 1) *
        // 2^-1 = 1.
        const long double magnitude = std::ldexp(binomial(n - k, k) + binomial(n - k - 1, k - 1), n - 2 * k - 1);
        const long double expect = k % 2 ? -magnitude : magnitude;
        EXPECT_NEAR(p.a[n - 2 * k], expect, 1e-16L * magnitude) << k;
        // At k = 20 there is no odd power below; the index would be -1.
        if (2 * k + 1 <= n) {
            EXPECT_EQ(p.a[n - 2 * k - 1], 0);
        }
    }
}

struct AproxInicCase {
    int16_t n, k;
    const char* message;
    std::vector<long double> expect;
};

// For {6, 2} the product is w^2 (8w^4 - 8w^2 + 1), hence 1, -8 and 8 at the powers 2, 4 and 6.
const AproxInicCase kAproxInic[] = {
    {5, 1, "Initial approximation: w^(0)*C(5)(w)\n", {0, 5, 0, -20, 0, 16}},
    {5, 5, "Initial approximation: w^(4)*C(1)(w)\n", {0, 0, 0, 0, 0, 1}},
    {6, 2, "Initial approximation: w^(2)*C(4)(w)\n", {0, 0, 1, 0, -8, 0, 8}},
    {6, 6, "Initial approximation: w^(6)*C(0)(w)\n", {0, 0, 0, 0, 0, 0, 1}},
};

class AproxInicTable : public testing::TestWithParam<AproxInicCase> {};

TEST_P(AproxInicTable, PowerTimesChebyshevWithItsMessage)
{
    testing_support::MessageCapture messages;
    numeric::ProductForm roots;
    approx::AproxInic(GetParam().n, GetParam().k, roots);
    EXPECT_EQ(messages.text(), GetParam().message);
    Polynomial p;
    numeric::expand(roots, p);
    ASSERT_EQ(p.degree + 1, static_cast<int>(GetParam().expect.size()));
    for (int i = 0; i <= p.degree; ++i)
        EXPECT_NEAR(p.a[i], GetParam().expect[i], 1e-17L * 20) << i;
    EXPECT_EQ(p.cte, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AproxInicTable, testing::ValuesIn(kAproxInic),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("N", p.n, "K", p.k);
                         });

struct FDefaultCase {
    int16_t n, k;
    std::vector<long double> expect;   // entries 1.., then the first entry left alone
};

// (n - k) / 2 entries are set: two for {5, 1}, three for {6, 0} and none for {5, 5}, where the
// marker 7 already stands at entry 1.
const FDefaultCase kFDefault[] = {
    {5, 1, {1, -1, 7}},
    {6, 0, {-1, 1, -1, 7}},
    {7, 1, {-1, 1, -1, 7}},
    {5, 5, {7}},
    {1, 1, {7}},
};

class FDefaultTable : public testing::TestWithParam<FDefaultCase> {};

TEST_P(FDefaultTable, AlternatesEndingWithMinusOneNearestTheEdge)
{
    numeric::PointList v;
    std::fill(std::begin(v), std::end(v), 7.0L);
    approx::FDefault(GetParam().n, GetParam().k, v);
    EXPECT_EQ(std::vector<long double>(v + 1, v + 1 + GetParam().expect.size()), GetParam().expect);
    EXPECT_EQ(v[0], 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, FDefaultTable, testing::ValuesIn(kFDefault),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("N", p.n, "K", p.k);
                         });

TEST(InicW, SetsOneMoreEntryThanThereAreExtremes)
{
    numeric::PointList w;
    std::fill(std::begin(w), std::end(w), 0.25L);
    approx::InicW(6, 0, w);
    EXPECT_EQ(std::vector<long double>(w, w + 6), (std::vector<long double>{0.25L, 1, 1, 1, 1, 0.25L}));
}

}  // namespace
