#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "design/driver.h"
#include "design/table.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"
#include "tests/support/root_matching.h"
#include "tests/support/test_panel.h"

using namespace design;
using testing_support::FixtureCase;
using Cx = std::complex<long double>;

namespace {

void set_panel(approx::PanelValues& v, const FixtureCase& c)
{
    v.stype = static_cast<int16_t>(c.number("type"));
    // Any family other than "ellip" is run as Chebyshev, polynomial 2.
    const bool elliptic = c.word("family") == "ellip";
    v.spolynomial = elliptic ? 0 : 2;
    v.srational = elliptic ? 1 : 0;
    v.torder = static_cast<int16_t>(c.number("order"));
    v.tamax = static_cast<double>(c.number("amax"));
    v.tamin = static_cast<double>(c.number("amin"));
    v.sanadig = static_cast<int16_t>(c.number("anadig"));
    v.tsampling = static_cast<double>(c.number("sampling"));
    v.sHertz = c.number("hertz") == 1 ? 1 : 2;
    const double first = static_cast<double>(c.number("edges", 1));
    // The first word of the edges entry is their count, so the edges themselves start at index 1
    // and a second one is read only for a count of 2.
    const double second = c.word("edges") == "2" ? static_cast<double>(c.number("edges", 2)) : 0;
    switch (v.stype) {
    case 1: v.tlpf1 = first; break;
    case 2: v.thpf2 = first; break;
    case 3: v.tbpf2 = first, v.tbpf3 = second; break;
    default: v.tbrf1 = first, v.tbrf4 = second; break;
    }
}

// Takes the roots by value, so the caller's list keeps its own scale.
std::vector<Cx> scaled(std::vector<Cx> roots, long double factor)
{
    for (Cx& r : roots)
        r *= factor;
    return roots;
}

class DesignReference : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(DesignReference, MatchesScipy)
{
    const FixtureCase& c = GetParam();
    testing_support::TestPanel panel;
    set_panel(panel.values(), c);
    PrepareDesignTable();
    testing_support::MessageCapture messages;
    ApplyApprox();
    const Design& d = table().filter[0];
    ASSERT_EQ(d.designed, 1) << messages.text();
    const bool digital = d.anadig > 1;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    // The continuous polynomials are normalised; scipy's are in rad/s.
    const long double factor = digital ? 1 : d.normalization;
    using testing_support::roots_of;
    EXPECT_TRUE(testing_support::same_roots(scaled(roots_of(d.poles, E.degree), factor), c.roots("expect poles"), 1e-8L));
    EXPECT_TRUE(testing_support::same_roots(scaled(roots_of(d.tzeros, P.degree), factor), c.roots("expect tzeros"), 1e-8L));
    const long double gain = P.cte / E.cte * std::pow(factor, static_cast<long double>(E.degree - P.degree));
    EXPECT_NEAR(gain, c.number("expect gain"), 1e-8L * std::fabs(c.number("expect gain")));
}

INSTANTIATE_TEST_SUITE_P(Scipy, DesignReference,
                         ::testing::ValuesIn(testing_support::read_fixture_cases(VORIN_FIXTURES "/designs.txt")),
                         [](const auto& info) { return info.param.name; });

}  // namespace
