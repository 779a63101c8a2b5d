#include "plots/evaluate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "design/table.h"
#include "numeric/pi.h"
#include "plots/views.h"
#include "tests/plots/reference_designs.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using plots::FrequencyParameters;
using plots_test::ReferenceDesign;

using numeric::kPi;

// The reference file is read once, on first use, and shared by the tests. It is const, so a test
// changes only the copy that load_into puts in the design table.
const std::map<std::string, ReferenceDesign>& references()
{
    static const auto designs = plots_test::load_reference_designs();
    return designs;
}

// Carries over the unit and the response function the reference was computed for; the other fields
// keep their defaults.
FrequencyParameters settings_for(const ReferenceDesign& r)
{
    FrequencyParameters s;
    s.sHertz = static_cast<int16_t>(r.unit);
    s.sfunction = static_cast<int16_t>(r.function);
    return s;
}

class Evaluation : public ::testing::Test {
protected:
    void SetUp() override
    {
        design::PrepareDesignTable();
        plots::set_frequency_parameter_hooks({});
        plots::views().frequency.ultpt = -1;
    }
    design::Design& load(const std::string& name)
    {
        references().at(name).load_into(design::table().filter[0]);
        return design::table().filter[0];
    }
};

// The difference folded into -180..180, so that phases on either side of the wrap compare as
// close. For a = -179 and b = 179, fmod leaves -358, which is below -180, and adding 360 gives 2.
long double phase_difference(long double a, long double b)
{
    long double d = std::fmod(a - b, 360.0L);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

class ReferenceResponse : public Evaluation, public ::testing::WithParamInterface<const char*> {};

// Butterworth through its edge, an elliptic filter through its notches, "1/K(jw)" with
// every attenuation zero at the origin, and a digital band-pass over more than a period.
TEST_P(ReferenceResponse, MatchesScipy)
{
    const ReferenceDesign& r = references().at(GetParam());
    design::Design& d = load(GetParam());
    FrequencyParameters s = settings_for(r);
    ASSERT_FALSE(r.points.empty());
    for (const auto& p : r.points) {
        SCOPED_TRACE(testing::Message() << "w = " << static_cast<double>(p.w));
        plots::Response got = plots::EvaluateResponse(d, p.w, s);
        // An infinite reference marks a transmission zero. No tolerance can be met against
        // infinity and the phase jumps there, so only a bound on the gain and the delay are
        // checked.
        if (std::isinf(p.gain)) {
            EXPECT_LT(got.gain, -150);   // the grid point sits on the zero up to rounding
        } else {
            EXPECT_NEAR(static_cast<double>(got.gain), static_cast<double>(p.gain), 1e-9);
            EXPECT_NEAR(static_cast<double>(phase_difference(got.phase, p.phase)), 0, 1e-9);
        }
        EXPECT_NEAR(static_cast<double>(got.delay), static_cast<double>(p.delay),
                    1e-6 * std::fabs(static_cast<double>(p.delay)) + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReferenceResponse,
                         ::testing::Values("butterworth5", "elliptic5", "butterworth4_k", "chebyshev3_bp"),
                         [](const auto& info) { return testing_support::case_name(info.param); });

TEST_F(Evaluation, ButterworthEdgeIsThreeDecibelsDown)
{
    design::Design& d = load("butterworth5");
    plots::Response edge = plots::EvaluateResponse(d, 2, settings_for(references().at("butterworth5")));
    EXPECT_NEAR(static_cast<double>(edge.gain), -10 * std::log10(2.0), 1e-12);
    // The five poles add up to -225 degrees, which is 135 after one turn. The comparison does not
    // fold, so it also fixes the range in which the phase is returned.
    EXPECT_NEAR(static_cast<double>(edge.phase), 135, 1e-9);   // five poles, 45 degrees each short of the edge
}

TEST_F(Evaluation, DigitalResponseRepeatsWithTheSamplingFrequency)
{
    design::Design& d = load("chebyshev3_bp");
    FrequencyParameters hz = settings_for(references().at("chebyshev3_bp"));
    FrequencyParameters rad = hz;
    rad.sHertz = 2;
    for (long double w : {0.3L, 1.7L, 4.9L}) {
        plots::Response base = plots::EvaluateResponse(d, w, hz);
        // Adding 10 Hz moves on by whole periods of the digital response. The same point in rad/s
        // is 2 pi (w + 10), about 73.5 for w = 1.7, and its delay must come out the same in either
        // unit.
        plots::Response in_hz = plots::EvaluateResponse(d, w + 10, hz);
        plots::Response in_rad = plots::EvaluateResponse(d, 2 * kPi * (w + 10), rad);
        for (const plots::Response& other : {in_hz, in_rad}) {
            EXPECT_NEAR(static_cast<double>(other.gain), static_cast<double>(base.gain), 1e-9);
            EXPECT_NEAR(static_cast<double>(phase_difference(other.phase, base.phase)), 0, 1e-9);
            EXPECT_NEAR(static_cast<double>(other.delay), static_cast<double>(base.delay), 1e-12);
        }
    }
}

TEST_F(Evaluation, HertzMeansTwoPiTimesHigherFrequencies)
{
    design::Design& d = load("elliptic5");
    FrequencyParameters hz = settings_for(references().at("elliptic5"));
    FrequencyParameters rad = hz;
    rad.sHertz = 2;
    plots::Response a = plots::EvaluateResponse(d, 0.1, hz);
    plots::Response b = plots::EvaluateResponse(d, 2 * kPi * 0.1L, rad);
    EXPECT_NEAR(static_cast<double>(a.gain), static_cast<double>(b.gain), 1e-12);
    EXPECT_NEAR(static_cast<double>(a.phase), static_cast<double>(b.phase), 1e-12);
    EXPECT_NEAR(static_cast<double>(a.delay), static_cast<double>(b.delay), 1e-12);
}

// A grid point exactly on a root: the gain is infinite one way or the other, and
// nothing else is lost.
struct OnRootCase {
    const char* what;
    int anadig;
    long double re, im;
    bool pole;
    long double w;
    long double gain;
};

std::ostream& operator<<(std::ostream& out, const OnRootCase& c) { return out << c.what; }

// The roots are hit without rounding: w = 1 gives s = j, and w = 0 gives z = 1. All the
// coordinates are exact in binary, so the distance to the root is exactly zero.
const OnRootCase kOnRoot[] = {
    {"continuous pole on the axis", 1, 0, 1, true, 1, HUGE_VALL},
    {"continuous zero on the axis", 1, 0, 1, false, 1, -HUGE_VALL},
    {"digital pole at z = 1", 2, 1, 0, true, 0, HUGE_VALL},
    {"digital zero at z = 1", 2, 1, 0, false, 0, -HUGE_VALL},
};

class OnRoot : public Evaluation, public ::testing::WithParamInterface<OnRootCase> {};

TEST_P(OnRoot, StoresAnInfiniteGainAndFiniteRest)
{
    const OnRootCase& c = GetParam();
    design::Design& d = design::table().filter[0];
    d.anadig = static_cast<int16_t>(c.anadig);
    d.sampling = 10;
    bool digital = c.anadig > 1;
    numeric::Polynomial& p = digital ? d.Pz : d.Ps;
    numeric::Polynomial& e = digital ? d.Ez : d.Es;
    // A second root off the axis keeps the delay non-trivial.
    d.poles.re[1] = digital ? 0.5L : -1;
    d.poles.im[1] = 0;
    e.degree = 1;
    numeric::RootList& list = c.pole ? d.poles : d.tzeros;
    int index = c.pole ? 2 : 1;
    list.re[index] = c.re;
    list.im[index] = c.im;
    (c.pole ? e : p).degree = static_cast<int16_t>(index);
    plots::Response r = plots::EvaluateResponse(d, c.w, FrequencyParameters{});
    EXPECT_EQ(r.gain, c.gain) << c.what;
    EXPECT_FALSE(std::isnan(r.phase)) << c.what;
    EXPECT_TRUE(std::isfinite(r.delay)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Roots, OnRoot, ::testing::ValuesIn(kOnRoot),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

struct GridCase {
    const char* what;
    double twmin, twmax;
    int16_t slog, tsegmf;
    int16_t slog_after;
    int points;
    long double first, last;
};

std::ostream& operator<<(std::ostream& out, const GridCase& c) { return out << c.what; }

// The number of points is the segments, held within 1..399, plus one: 299 gives 300, 0 and -7 give
// 2, and 1000 gives 400. A logarithmic scale (2) falls back to linear (1) when the minimum is zero
// or negative.
const GridCase kGrid[] = {
    {"defaults", 0.2, 5, 2, 299, 2, 300, 0.2, 5},
    {"minimum 0 on the logarithmic scale", 0, 5, 2, 10, 1, 11, 0, 5},
    {"limits of opposite sign", -1, 5, 2, 6, 1, 7, -1, 5},
    {"399 segments", 1, 400, 1, 399, 1, 400, 1, 400},
    {"no segments", 1, 3, 1, 0, 1, 2, 1, 3},
    {"negative segments", 1, 100, 2, -7, 2, 2, 1, 100},
    {"more segments than the buffers hold", 1, 2, 1, 1000, 1, 400, 1, 2},
};

class Grid : public Evaluation, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grid, WalksFromMinimumToMaximum)
{
    const GridCase& c = GetParam();
    FrequencyParameters s;
    s.twmin = c.twmin;
    s.twmax = c.twmax;
    s.slog = c.slog;
    s.tsegmf = c.tsegmf;
    plots::store_frequency_parameters(s);
    plots::apply_scale_rule(s);
    EXPECT_EQ(s.slog, c.slog_after) << c.what;
    EXPECT_EQ(plots::frequency_parameters().slog, c.slog_after) << c.what;   // the window shows it
    plots::PrepareGrid(s, 50, 635);
    design::table().filter[0].designed = 1;
    design::table().frequency_valid = 0;
    plots::EvaluationPass(s);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.ultpt, c.points - 1) << c.what;
    EXPECT_EQ(design::table().frequency_valid, 1);
    EXPECT_EQ(fv.Frq[0], c.first) << c.what;
    EXPECT_NEAR(static_cast<double>(fv.Frq[c.points - 1]), static_cast<double>(c.last), 1e-15 * c.last) << c.what;
    EXPECT_NEAR(static_cast<double>(fv.ah * (c.points - 1) + fv.bh), 635, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Settings, Grid, ::testing::ValuesIn(kGrid),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST_F(Evaluation, PassComputesOnlyWhatIsNotCached)
{
    design::Design& d = load("butterworth5");
    FrequencyParameters s;
    design::table().inuse = 1;
    plots::EvaluationPass(s);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(fv.ultpt, -1);   // the current design is not completed: nothing at all
    EXPECT_EQ(design::table().frequency_valid, 0);

    design::table().inuse = 0;
    plots::PrepareGrid(s, 50, 635);
    plots::EvaluationPass(s);
    ASSERT_EQ(fv.ultpt, 299);
    long double first = d.gain[0];
    EXPECT_EQ(first, plots::EvaluateResponse(d, 0.2, s).gain);   // the field's double, widened

    d.normalization = 10;   // a changed design is not seen while the cache is valid
    plots::EvaluationPass(s);
    EXPECT_EQ(d.gain[0], first);

    design::table().frequency_valid = 0;
    plots::EvaluationPass(s);
    EXPECT_NE(d.gain[0], first);
    EXPECT_EQ(d.gain[299], plots::EvaluateResponse(d, fv.Frq[299], s).gain);
}

// A limit field holds whatever strtod made of the text, "1e999" and "nan" included; such a
// grid has no points, and nan must not reach the curves, the readout or a file.
TEST_F(Evaluation, GridWithALimitThatIsNotFiniteIsRefused)
{
    load("butterworth5");
    const double kNotFinite[][2] = {{0.2, INFINITY}, {NAN, 5}, {-INFINITY, 5}};
    for (const auto& limits : kNotFinite) {
        FrequencyParameters s;
        s.twmin = limits[0];
        s.twmax = limits[1];
        s.slog = 1;
        plots::PrepareGrid(s, 50, 635);
        design::table().frequency_valid = 0;
        testing_support::MessageCapture messages;
        plots::EvaluationPass(s);
        EXPECT_EQ(plots::views().frequency.ultpt, -1) << limits[0] << " " << limits[1];
        EXPECT_EQ(design::table().frequency_valid, 0);
        EXPECT_EQ(messages.text(), "* Minimum and maximum frequency must be finite numbers\n");
    }
}

TEST_F(Evaluation, EveryCompletedDesignSharesTheGrid)
{
    design::Design* filter = design::table().filter;
    references().at("butterworth5").load_into(filter[0]);
    references().at("chebyshev3_bp").load_into(filter[3]);
    filter[3].gain[5] = 1234;   // stays unless design 4 is evaluated
    filter[2].gain[5] = 1234;
    FrequencyParameters s;
    plots::PrepareGrid(s, 50, 635);
    plots::EvaluationPass(s);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(filter[3].gain[5], plots::EvaluateResponse(filter[3], fv.Frq[5], s).gain);
    EXPECT_EQ(filter[2].gain[5], 1234);
}

}  // namespace
