#include "plots/time_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "design/table.h"
#include "numeric/roots.h"
#include "plots/time_series.h"
#include "plots/time_span.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"

namespace {

using plots::TimeKind;
using testing_support::FixtureCase;

const std::vector<FixtureCase>& time_references()
{
    static const auto cases = testing_support::read_fixture_cases(VORIN_FIXTURES "/time_reference.txt");
    return cases;
}

const FixtureCase& reference(const std::string& name)
{
    for (const FixtureCase& c : time_references())
        if (c.name == name)
            return c;
    throw std::runtime_error("no case " + name);
}

void load_roots(const FixtureCase& c, const std::string& key, numeric::RootList& list, numeric::Polynomial& p)
{
    const auto roots = c.roots("roots " + key);
    p = {};
    p.degree = static_cast<int16_t>(roots.size());
    p.cte = 1;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        list.re[i + 1] = roots[i].real();
        list.im[i + 1] = roots[i].imag();
    }
    // Sorted as completion leaves them, so that each conjugate sits opposite its pair.
    numeric::SortRoots(list, p.degree, 2);
}

// The record as completion leaves it, from the roots and gain of the fixture.
design::Design& load(const FixtureCase& c)
{
    design::PrepareDesignTable();
    design::Design& d = design::table().filter[0];
    const bool digital = c.number("domain") > 1;
    d.anadig = static_cast<int16_t>(digital ? design::kBilinear : design::kContinuous);
    d.normalization = c.number("normalization");
    d.sampling = c.number("sampling");
    numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    numeric::Polynomial& E = digital ? d.Ez : d.Es;
    load_roots(c, "zeros", d.tzeros, P);
    load_roots(c, "poles", d.poles, E);
    P.cte = c.number("gain");
    d.npoles = E.degree;
    d.nzeros = P.degree;
    d.nbiquads = static_cast<int16_t>((d.npoles + 1) / 2);
    d.designed = 1;
    return d;
}

struct Sample {
    long double t, value;
};

std::vector<Sample> continuous_samples(const FixtureCase& c, const std::string& key)
{
    std::vector<Sample> out;
    const std::size_t count = std::stoul(c.word(key));
    for (std::size_t i = 0; i < count; ++i)
        out.push_back({c.number(key, 1 + 2 * i), c.number(key, 2 + 2 * i)});
    return out;
}

long double peak_of(const std::vector<long double>& values)
{
    long double peak = 0;
    for (long double v : values)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

std::string case_name(const testing::TestParamInfo<const char*>& info) { return info.param; }

class ContinuousTimeResponse : public ::testing::TestWithParam<const char*> {};

// The exact sum of exponentials against mpmath's at 50 digits, to a few units of the
// 17 digits the reference is written with: far closer than scipy's impulse and step,
// which miss the band-pass designs of order 10 and 20 altogether.
TEST_P(ContinuousTimeResponse, MatchesExactPartialFractions)
{
    const FixtureCase& c = reference(GetParam());
    const design::Design& d = load(c);
    plots::PartialFractions f;
    ASSERT_TRUE(plots::partial_fractions(d, f));
    EXPECT_NEAR(static_cast<double>(f.direct), static_cast<double>(c.number("direct")), 1e-15);
    for (const auto& [kind, key] : {std::pair{TimeKind::impulse, "impulse"}, std::pair{TimeKind::step, "step"}}) {
        const std::vector<Sample> expected = continuous_samples(c, key);
        std::vector<long double> values;
        for (const Sample& s : expected)
            values.push_back(s.value);
        const long double peak = peak_of(values);
        for (const Sample& s : expected) {
            SCOPED_TRACE(testing::Message() << key << " at t = " << static_cast<double>(s.t));
            EXPECT_NEAR(static_cast<double>(plots::continuous_response(f, kind, s.t)), static_cast<double>(s.value),
                        static_cast<double>(1e-13L * peak));
        }
    }
}

// The table's values, carried from point to point, are those of the closed form at each
// time to rounding (a hundredth of what the reference comparison allows), over a long
// table of the order-20 band-passes too.
TEST_P(ContinuousTimeResponse, TableEqualsTheClosedForm)
{
    plots::PartialFractions f;
    ASSERT_TRUE(plots::partial_fractions(load(reference(GetParam())), f));
    for (TimeKind kind : {TimeKind::impulse, TimeKind::step}) {
        const long double tmax = plots::settling_time(f, kind);
        const int count = 5000;
        const std::vector<long double> table = plots::continuous_samples(f, kind, tmax, count);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(count));
        long double peak = 0, worst = 0;
        for (int n = 0; n < count; ++n) {
            const long double exact = plots::continuous_response(f, kind, tmax * n / (count - 1));
            peak = std::max(peak, std::fabs(exact));
            worst = std::max(worst, std::fabs(table[static_cast<std::size_t>(n)] - exact));
        }
        EXPECT_LT(worst, 1e-14L * peak) << (kind == TimeKind::impulse ? "impulse" : "step");
    }
}

// The span the table and the window take by default reaches past the last time the
// response is above 1e-6 of its peak, and not by much more than that time again.
TEST_P(ContinuousTimeResponse, SettlesWhereTheReferenceDoes)
{
    const FixtureCase& c = reference(GetParam());
    plots::PartialFractions f;
    ASSERT_TRUE(plots::partial_fractions(load(c), f));
    for (const auto& [kind, key] :
         {std::pair{TimeKind::impulse, "settle_impulse"}, std::pair{TimeKind::step, "settle_step"}}) {
        SCOPED_TRACE(key);
        const long double settled = c.number(key), ours = plots::settling_time(f, kind);
        EXPECT_GE(ours, settled * (1 - 1e-3L));
        EXPECT_LE(ours, 2 * settled);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ContinuousTimeResponse,
                         ::testing::Values("Butterworth5LowPass", "Chebyshev4HighPass", "InverseChebyshev3BandPass",
                                           "Elliptic6LowPass", "Elliptic3BandReject", "Butterworth20BandPass",
                                           "Chebyshev20BandPass", "Elliptic10BandPass"),
                         case_name);

class DigitalTimeResponse : public ::testing::TestWithParam<const char*> {};

// The cascade's recurrence against scipy's sosfilt of its own pairing of the same roots.
TEST_P(DigitalTimeResponse, MatchesSosfilt)
{
    const FixtureCase& c = reference(GetParam());
    const design::Design& d = load(c);
    for (const auto& [kind, key] : {std::pair{TimeKind::impulse, "impulse"}, std::pair{TimeKind::step, "step"}}) {
        const int count = std::stoi(c.word(key));
        std::vector<long double> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(c.number(key, static_cast<std::size_t>(1 + i)));
        const long double peak = peak_of(expected);
        const std::vector<long double> got = plots::digital_response(d, kind, count);
        ASSERT_EQ(got.size(), expected.size());
        for (int n = 0; n < count; ++n)
            EXPECT_NEAR(static_cast<double>(got[n]), static_cast<double>(expected[n]), static_cast<double>(1e-11L * peak))
                << key << " at n = " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, DigitalTimeResponse,
                         ::testing::Values("Butterworth5LowPassDigital", "Chebyshev4BandPassDigital",
                                           "Elliptic5HighPassDigital", "Elliptic20BandPassDigital"),
                         case_name);

// A digital series is as long as asked, in samples or in seconds, and 200 samples
// otherwise; no series is longer than the most a table holds.
TEST(TimeSeries, DigitalLengths)
{
    const design::Design& d = load(reference("Butterworth5LowPassDigital"));
    struct Case {
        plots::TimeRequest request;
        std::size_t expected;
    };
    for (const Case& k : {Case{{0, 0}, 200}, Case{{0, 37}, 37}, Case{{2.5L, 0}, 26}, Case{{1e9L, 0}, 100000}}) {
        plots::TimeSeries s;
        ASSERT_TRUE(plots::time_series(d, TimeKind::impulse, k.request, s));
        EXPECT_EQ(s.value.size(), k.expected);
        EXPECT_TRUE(s.digital);
        EXPECT_DOUBLE_EQ(static_cast<double>(s.t[1]), 0.1);
    }
}

// A continuous series runs from 0 to its last time with the points asked for; by
// default until it settles, with the unit impulse of a proper elliptic filter noted.
TEST(TimeSeries, ContinuousSpan)
{
    const FixtureCase& c = reference("Elliptic6LowPass");
    const design::Design& d = load(c);
    plots::TimeSeries s;
    ASSERT_TRUE(plots::time_series(d, TimeKind::impulse, {3, 7}, s));
    ASSERT_EQ(s.t.size(), 7u);
    EXPECT_EQ(s.t.front(), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.t.back()), 3);
    EXPECT_NEAR(static_cast<double>(s.impulse_at_zero), static_cast<double>(c.number("direct")), 1e-15);
    ASSERT_TRUE(plots::time_series(d, TimeKind::step, {}, s));
    EXPECT_GE(s.t.back(), c.number("settle_step") * (1 - 1e-3L));
    EXPECT_LE(s.t.size(), static_cast<std::size_t>(plots::kMostTimePoints));
    EXPECT_EQ(s.impulse_at_zero, 0);
}

// More zeros than poles, or two poles in one place, have no sum of exponentials: one
// refusal line, and no response.
TEST(TimeSeries, RefusesWhatHasNoExponentials)
{
    design::Design& d = load(reference("Butterworth5LowPass"));
    testing_support::MessageCapture capture;
    d.poles.re[2] = d.poles.re[1];
    d.poles.im[2] = d.poles.im[1];
    plots::TimeSeries s;
    EXPECT_FALSE(plots::time_series(d, TimeKind::impulse, {}, s));
    d.Ps.degree = 6;
    EXPECT_FALSE(plots::time_series(d, TimeKind::step, {}, s));
    EXPECT_NE(capture.text().find("* Pole 1 coincides with another"), std::string::npos) << capture.text();
    EXPECT_NE(capture.text().find("* The transfer function has more zeros than poles"), std::string::npos);
}

}  // namespace
