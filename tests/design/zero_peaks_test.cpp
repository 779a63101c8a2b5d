// Irregular designs whose peaks touch zero, run as the user runs them: "Design" with the
// irregular approximation, a peak set to 0 in the editor, then "Complete design".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "approx/complete.h"
#include "design/driver.h"
#include "design/table.h"
#include "numeric/pi.h"
#include "tests/support/message_capture.h"
#include "tests/support/root_matching.h"
#include "tests/support/test_panel.h"

using namespace design;
using testing_support::MessageCapture;
using testing_support::TestPanel;

namespace {

using Cx = std::complex<long double>;

constexpr long double kAmax = 1, kAmin = 40;

Cx value_at(const numeric::Polynomial& p, Cx s)
{
    Cx v = 0;
    for (int i = p.degree; i >= 0; --i)
        v = v * s + p.a[i];
    return p.cte * v;
}

// Attenuation in dB of the continuous design at w rad/s, from its polynomials.
long double attenuation(const Design& d, long double w)
{
    const Cx s(0, w);
    return 20 * std::log10(std::abs(value_at(d.Es, s)) / std::abs(value_at(d.Ps, s)));
}

// The extreme of the attenuation over [lo, hi] (log scale), refined around the best grid point.
long double extreme_attenuation(const Design& d, long double lo, long double hi, bool maximum)
{
    const int points = 4000;
    const long double ratio = std::pow(hi / lo, 1.0L / points);
    const auto better = [&](long double a, long double b) { return maximum ? a > b : a < b; };
    long double best_w = lo, best = attenuation(d, lo);
    for (long double w = lo; w <= hi; w *= ratio) {
        if (better(attenuation(d, w), best))
            best = attenuation(d, best_w = w);
    }
    long double a = std::max(lo, best_w / ratio), b = std::min(hi, best_w * ratio);
    for (int i = 0; i < 200; ++i) {
        const long double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (better(attenuation(d, m1), attenuation(d, m2)))
            b = m2;
        else
            a = m1;
    }
    const long double refined = attenuation(d, (a + b) / 2);
    return better(refined, best) ? refined : best;
}

struct Pair {
    long double w;   // imaginary part of the upper root
    int multiplicity;
};

// Roots on the upper j axis, coincident ones merged; a root off the axis fails the test.
std::vector<Pair> axis_roots(const numeric::RootList& roots, int count, int& at_origin)
{
    std::vector<Pair> pairs;
    at_origin = 0;
    for (int i = 1; i <= count; ++i) {
        EXPECT_LT(std::fabs(roots.re[i]), 1e-12L) << "root " << i << " off the j axis";
        const long double w = roots.im[i];
        if (std::fabs(w) < 1e-12L)
            ++at_origin;
        if (w <= 1e-12L)
            continue;
        const auto same = std::find_if(pairs.begin(), pairs.end(),
                                       [&](const Pair& p) { return std::fabs(p.w - w) < 1e-8L * w; });
        if (same == pairs.end())
            pairs.push_back({w, 1});
        else
            ++same->multiplicity;
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.w < b.w; });
    return pairs;
}

struct ZeroPeakCase {
    const char* name;
    int16_t order;
    int fx_zero, fy_zero;                    // index of the peak set to 0, or 0
    int p_degree;                            // transmission zeros left finite
    std::vector<int> tzero_multiplicities;   // of the pairs on the upper j axis, by frequency
    int f_at_origin;                         // attenuation zeros at w = 0
    std::vector<int> azero_multiplicities;
};

const ZeroPeakCase kZeroPeaks[] = {
    // The lower stopband minimum of the order-5 elliptic closes into one double zero.
    {"fy2 of order 5", 5, 0, 2, 4, {2}, 1, {1, 1}},
    // The highest minimum lies next to the zero at infinity: two more zeros go there.
    {"fy1 of order 5", 5, 0, 1, 2, {1}, 1, {1, 1}},
    // The minimum at infinity of an even order: a double zero at infinity.
    {"fy1 of order 6", 6, 0, 1, 4, {1, 1}, 0, {1, 1, 1}},
    {"fx2 of order 5", 5, 2, 0, 4, {1, 1}, 1, {2}},
    // The lowest passband peak lies next to the zero at w = 0: two more zeros go there.
    {"fx1 of order 5", 5, 1, 0, 4, {1, 1}, 3, {1}},
    {"fx1 of order 6", 6, 1, 0, 6, {1, 1, 1}, 2, {1, 1}},
};

class ZeroPeaks : public testing::TestWithParam<ZeroPeakCase> {
protected:
    void SetUp() override { PrepareDesignTable(); }

    // Design, set the peak to 0, complete.
    Design& complete_with_zero_peak(const ZeroPeakCase& c, int16_t type, std::string& messages)
    {
        panel_.values().spolynomial = 0;
        panel_.values().srational = 2;
        panel_.values().torder = c.order;
        panel_.values().stype = type;
        MessageCapture capture;
        ApplyApprox();
        Design& d = current();
        if (c.fx_zero)
            d.fx[c.fx_zero] = 0;
        if (c.fy_zero)
            d.fy[c.fy_zero] = 0;
        approx::CompleteDesign(d);
        messages = capture.text();
        return d;
    }
    TestPanel panel_;
};

TEST_P(ZeroPeaks, CompletesWithTheDoubleZeroAndMeetsTheAttenuations)
{
    const ZeroPeakCase& c = GetParam();
    std::string messages;
    const Design& d = complete_with_zero_peak(c, 1, messages);
    ASSERT_EQ(d.designed, 1) << messages;
    EXPECT_EQ(testing_support::computation_problems(messages), "") << messages;

    ASSERT_EQ(d.Ps.degree, c.p_degree);
    int origin = 0;
    std::vector<int> got;
    const std::vector<Pair> tz = axis_roots(d.tzeros, d.Ps.degree, origin);
    for (const Pair& p : tz)
        got.push_back(p.multiplicity);
    EXPECT_EQ(got, c.tzero_multiplicities);
    EXPECT_EQ(origin, 0);

    got.clear();
    const std::vector<Pair> az = axis_roots(d.azeros, d.Fs.degree, origin);
    for (const Pair& p : az)
        got.push_back(p.multiplicity);
    EXPECT_EQ(got, c.azero_multiplicities);
    EXPECT_EQ(origin, c.f_at_origin);

    // Passband: the peaks left reach Amax; a zero peak is a double zero, 0 dB.
    EXPECT_NEAR(extreme_attenuation(d, 1e-3L, 1, true), kAmax, 1e-6L);
    for (const Pair& p : az) {
        if (p.multiplicity == 2) {
            EXPECT_NEAR(attenuation(d, p.w), 0, 1e-9L);
        }
    }
    // Stopband: above the highest finite zero the remaining minimum is Amin itself, and
    // from the first zero on nothing falls below it.
    ASSERT_FALSE(tz.empty());
    EXPECT_NEAR(extreme_attenuation(d, tz.back().w * 1.0001L, 1e4L, false), kAmin, 1e-6L);
    EXPECT_GE(extreme_attenuation(d, tz.front().w, 1e4L, false), kAmin - 1e-6L);
}

// High-pass and band-reject take F's zeros at the origin from F itself, so a zero peak
// that joins them keeps the Feldtkeller equation of the transformed filter.
TEST_P(ZeroPeaks, TransformedDesignsKeepTheFeldtkellerEquation)
{
    const ZeroPeakCase& c = GetParam();
    for (int16_t type : {2, 3, 4}) {
        PrepareDesignTable();
        std::string messages;
        const Design& d = complete_with_zero_peak(c, type, messages);
        ASSERT_EQ(d.designed, 1) << "type " << type << "\n" << messages;
        for (long double w : {0.3L, 0.9L, 1.1L, 3.0L}) {
            const Cx s(0, w);
            const long double e = std::norm(value_at(d.Es, s));
            const long double fp = std::norm(value_at(d.Fs, s)) + std::norm(value_at(d.Ps, s));
            EXPECT_NEAR(fp / e, 1, 1e-9L) << "type " << type << " at " << w;
        }
    }
}

// With every peak at 0 all the zeros join the origin and infinity: the Butterworth filter,
// whose poles lie on the circle of radius epsilon^(-1/n).
TEST(ZeroPeaksEverywhere, GiveTheButterworthFilter)
{
    PrepareDesignTable();
    TestPanel panel;
    panel.values().spolynomial = 0;
    panel.values().srational = 2;
    panel.values().torder = 5;
    MessageCapture messages;
    ApplyApprox();
    Design& d = current();
    for (int i = 1; i <= 2; ++i)
        d.fx[i] = d.fy[i] = 0;
    approx::CompleteDesign(d);
    ASSERT_EQ(d.designed, 1) << messages.text();
    EXPECT_EQ(d.Ps.degree, 0);
    const long double pi = numeric::kPi;
    const long double radius = std::pow(std::sqrt(std::pow(10.0L, 0.1L * kAmax) - 1), -1.0L / 5);
    std::vector<Cx> expected;
    for (int i = 1; i <= 5; ++i)
        expected.push_back(std::polar(radius, pi * (2 * i + 4) / 10));
    EXPECT_TRUE(testing_support::same_roots(testing_support::roots_of(d.poles, d.npoles), expected, 1e-12L));
}

INSTANTIATE_TEST_SUITE_P(Table, ZeroPeaks, testing::ValuesIn(kZeroPeaks),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
