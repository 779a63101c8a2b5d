#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <complex>
#include <string>

#include "numeric/precision.h"
#include "numeric/random.h"
#include "numeric/roots.h"
#include "tests/numeric/root_fixture.h"
#include "tests/support/message_capture.h"
#include "tests/numeric/workspace_names.h"

namespace {

using namespace numeric;
using namespace testing_support::registers;

// Each finder on polynomials built from known roots. A root may differ from the
// reference by what the rounding of the coefficients allows (its condition number
// times LDBL_EPSILON, with a margin) plus a floor set by the convergence test.
// With the default parameters a restart relaxes the tolerance to about 1e-8, and an
// inexact factor taken out perturbs the roots found after it; without relaxation the
// well-conditioned cases must come out of RootsBiv at the starting tolerance.
// Bairstow takes out its factors in the order it finds them, and an early factor's
// error is amplified in what remains: its floor is looser either way.
struct AccuracyCase {
    const char* fixture;
    int16_t flag;                 // RootsBiv's multiple-root flag, as the callers pass it
    bool relaxed;                 // default parameters, or the tolerance held at 1e-11
    long double biv_floor, lib_floor;
};

const AccuracyCase kAccuracy[] = {
    {"ring40", 0, true, 1e-7L, 1e-5L},              // degree 40, well conditioned
    {"mixed20", 1, true, 1e-7L, 1e-5L},             // sizes from 0.1 to 7
    {"cluster", 1, true, 1e-7L, 1e-5L},             // three real roots 1e-3 apart, close pairs
    {"chebyshev_zeros30", 1, true, 1e-7L, 1e-5L},   // attenuation zeros on the imaginary axis
    {"feldtkeller20", 0, true, 1e-7L, 1e-5L},       // E(s)E(-s) of a Chebyshev prototype of order 20
    {"ring40", 0, false, 1e-14L, 1e-5L},
    {"mixed20", 1, false, 1e-14L, 1e-5L},
    {"cluster", 1, false, 1e-12L, 1e-5L},
};

Precision held_tolerance()
{
    Precision p;
    p.ttolrmax = p.ttolr;
    return p;
}

class RootAccuracy : public ::testing::TestWithParam<AccuracyCase> {
protected:
    void SetUp() override
    {
        error = 0;
        numeric::seed_random(1);
        set_precision_source(GetParam().relaxed ? nullptr : held_tolerance);
        fixture = testing_support::read_root_fixture(GetParam().fixture);
        x.degree = static_cast<int16_t>(fixture.coefficients.size() - 1);
        std::copy(fixture.coefficients.begin(), fixture.coefficients.end(), x.a);
    }
    void TearDown() override { set_precision_source(nullptr); }
    void expect_reference_roots(long double floor) const
    {
        for (size_t j = 0; j < fixture.roots.size(); ++j) {
            const auto& r = fixture.roots[j];
            long double nearest = 1e9;
            for (int k = 1; k <= x.degree; ++k) {
                nearest = std::min(nearest, std::abs(std::complex<long double>(zt.re[k], zt.im[k]) - r));
            }
            const long double allowed = floor + 1000 * fixture.condition[j] * LDBL_EPSILON;
            EXPECT_LT(nearest / std::max(1.0L, std::abs(r)), allowed) << GetParam().fixture << " root " << j;
        }
    }
    testing_support::RootFixture fixture;
    testing_support::MessageCapture messages;
};

TEST_P(RootAccuracy, BirgeVieta)
{
    EXPECT_TRUE(RootsBiv(GetParam().flag));
    EXPECT_EQ(messages.text().find('+'), std::string::npos) << messages.text();
    EXPECT_EQ(messages.text().find('*'), std::string::npos) << messages.text();
    expect_reference_roots(GetParam().biv_floor);
}

TEST_P(RootAccuracy, Bairstow)
{
    EXPECT_TRUE(RootsLib());
    EXPECT_EQ(messages.text(), "");
    expect_reference_roots(GetParam().lib_floor);
}

INSTANTIATE_TEST_SUITE_P(KnownRoots, RootAccuracy, ::testing::ValuesIn(kAccuracy),
                         [](const auto& info) {
                             return std::string(info.param.fixture) + (info.param.relaxed ? "" : "_held");
                         });

}  // namespace
