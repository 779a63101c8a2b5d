#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/panel.h"
#include "design/table.h"
#include "numeric/pi.h"
#include "tests/approx/prototype_fixtures.h"
#include "tests/support/message_capture.h"
#include "tests/support/test_panel.h"
#include "tests/support/case_name.h"

using namespace approx;
using design::Design;
using testing_support::MessageCapture;
using testing_support::TestPanel;

namespace {

using numeric::kPi;

// The record as the driver leaves it for an elliptic-like family with the given counts.
Design& prepared(int16_t n, int16_t nx, int16_t ny, long double amax = 1, long double amin = 40, int16_t anadig = 1)
{
    design::PrepareDesignTable();
    design::table().inuse = 0;
    Design& d = design::table().filter[0];
    d.n = d.order = n;
    d.nx = nx;
    d.ny = ny;
    d.anadig = anadig;
    d.Amax = amax;
    d.Amin = amin;
    d.polynomial = nx == n && ny == n ? 1 : 0;
    d.rational = d.polynomial ? 0 : 1;
    d.epsilon = std::sqrt(std::pow(10.0L, 0.1L * amax) - 1);
    d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * amin) - 1) / d.epsilon);
    FDefault(n, nx, d.fx);
    FDefault(n, ny, d.fy);
    return d;
}

// At namespace scope because the lambda given to set_redraw_frequency captures nothing and could
// not reach a member of the fixture.
int redraws = 0;

class Completion : public ::testing::Test {
protected:
    void SetUp() override
    {
        redraws = 0;
        set_redraw_frequency([] { ++redraws; });
    }
    // Without this the counting callback would stay connected after the test that installed it.
    void TearDown() override { set_redraw_frequency(nullptr); }
    TestPanel panel_;
};

// The lines a message text holds that are not listings or root-finder progress.
std::string stages(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts; start then moves past the end of the text
        // and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const bool stage = line.rfind("X(w): ", 0) == 0 || line.rfind("Y(w): ", 0) == 0 || line.rfind("Doing", 0) == 0 ||
                           line.rfind("Preparing", 0) == 0 || line.rfind("Design complete", 0) == 0 ||
                           line.rfind("Largest deviation", 0) == 0 || line.rfind("Mask:", 0) == 0 ||
                           line.rfind("* ", 0) == 0;
        // The figures of a deviation, a mask and a modulus are checked elsewhere.
        const std::size_t modulus = line.find(" modulus ");
        // The numbers are the lengths kept: 17 is "Largest deviation", 5 is "Mask:", and 8 is "
        // modulus" without the blank before the figure.
        const std::size_t cut = line.rfind("Largest deviation", 0) == 0 ? 17
                                : line.rfind("Mask:", 0) == 0            ? 5
                                : modulus != std::string::npos           ? modulus + 8
                                                                         : line.size();
        if (stage)
            out += line.substr(0, cut) + "\n";
        start = end + 1;
    }
    return out;
}

TEST_F(Completion, FirstDigitalHighPassDesignAnnouncesEveryStage)
{
    Design& d = prepared(5, 1, 1, 1, 40, 2);
    panel_.values().stype = 2;
    panel_.values().thpf1 = 0.5;   // a stopband border the design reaches
    MessageCapture messages;
    CompleteDesign(d);
    EXPECT_EQ(stages(messages.text()),
              "X(w): Initial approximation: elliptic, modulus\n"
              "Y(w): Initial approximation: elliptic, modulus\n"
              "Doing LP-HP transformation...\n"
              "Doing bilinear transformation...\n"
              "Largest deviation\n"
              "Mask:\n"
              "Preparing cascade design...\n"
              "Design complete\n");
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(design::table().frequency_valid, 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(Completion, SecondCompletionReusesTheCharacteristicFunction)
{
    Design& d = prepared(5, 1, 1);
    CompleteDesign(d);
    ASSERT_EQ(d.designed, 1);
    // A copy, since d refers to the record that the second completion writes again.
    const numeric::Polynomial first = d.Es;
    MessageCapture messages;
    CompleteDesign(d);
    // The missing prefixes show that the roots of X and Y were not searched for a second time,
    // although the rest of the design was rebuilt.
    EXPECT_EQ(messages.text().find("X(w): "), std::string::npos);
    EXPECT_EQ(messages.text().find("Y(w): "), std::string::npos);
    EXPECT_EQ(d.designed, 1);
    // The tolerance is relative to each coefficient, so one that was exactly 0 has to come out as
    // 0 again.
    for (int i = 0; i <= first.degree; ++i)
        EXPECT_NEAR(d.Es.a[i], first.a[i], 1e-9L * std::fabs(first.a[i]));
}

TEST_F(Completion, CascadeStartsEmptyWithTheGainSpreadEvenly)
{
    Design& d = prepared(5, 1, 1);
    CompleteDesign(d);
    ASSERT_EQ(d.designed, 1);
    EXPECT_EQ(d.npoles, 5);
    EXPECT_EQ(d.nzeros, 4);
    // Five poles make two conjugate pairs and one real pole, hence three sections; the four finite
    // zeros fill two of them.
    EXPECT_EQ(d.nbiquads, 3);
    for (int i = 1; i <= 3; ++i) {
        // The sections exist but hold no pole or zero numbers yet.
        EXPECT_EQ(d.biquad[i].pole[0] + d.biquad[i].pole[1] + d.biquad[i].zero[0] + d.biquad[i].zero[1], 0);
        // Each of the three sections gets the cube root of the constant, so the product of the
        // gains is the gain of the whole filter.
        EXPECT_NEAR(std::pow(d.biquad[i].gain, 3), d.Ps.cte, 1e-15L * d.Ps.cte);
    }
    // Poles and zeros are numbered from 1 in order of falling imaginary part, equal values
    // allowed.
    for (int i = 1; i < d.npoles; ++i)
        EXPECT_GE(d.poles.im[i], d.poles.im[i + 1]);
    for (int i = 1; i < d.nzeros; ++i)
        EXPECT_GE(d.tzeros.im[i], d.tzeros.im[i + 1]);
    // A continuous design leaves the digital polynomials as they were.
    EXPECT_EQ(d.Ez.degree, 0);
    EXPECT_EQ(d.Ez.a[0], 1);
}

// The band types double the order: 20 becomes 40 poles in 20 sections, while 21 would need 42
// poles. A low-pass of order 39 has 19 pairs and one real pole, 20 sections as well.
struct OrderCase {
    int16_t type, order;
    bool possible;
    int16_t sections;
};

class OrderLimit : public Completion, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderLimit, BandDesignsStopAboveTwentyAndTheLargestFit)
{
    const OrderCase& c = GetParam();
    Design& d = prepared(c.order, c.order, c.order);
    panel_.values().stype = c.type;
    panel_.values().torder = c.order;
    MessageCapture messages;
    CompleteDesign(d);
    EXPECT_EQ(d.designed, c.possible ? 1 : 0) << messages.text();
    const std::string& text = messages.text();
    if (c.possible) {
        EXPECT_EQ(d.nbiquads, c.sections);
        for (int i = 1; i <= c.sections; ++i)
            EXPECT_GT(d.biquad[i].gain, 0) << i;
        return;
    }
    // The refusal does not cut the run short: the cascade and "Design complete" lines still follow
    // it, and only the last line and the designed flag tell that there is no design.
    const std::string ending =
        "* Too high order\nPreparing cascade design...\nDesign complete\n* The specified design was not possible\n";
    // An assertion rather than an expectation: with a shorter text the unsigned subtraction below
    // would wrap round and substr would throw.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

INSTANTIATE_TEST_SUITE_P(Table, OrderLimit,
                         ::testing::Values(OrderCase{3, 21, false, 0}, OrderCase{4, 21, false, 0},
                                           OrderCase{3, 20, true, 20}, OrderCase{1, 39, true, 20}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Type", p.type, "Order", p.order);
                         });

TEST_F(Completion, HertzMultipliesTheNormalisationByTwoPi)
{
    // With unit 2 the panel's band-pass borders give a normalisation of 1; with unit 1 the same
    // figures are read as hertz and it becomes 2 pi, about 6.283.
    for (int16_t unit : {2, 1}) {
        Design& d = prepared(4, 0, 0);
        panel_.values().stype = 3;
        panel_.values().sHertz = unit;
        CompleteDesign(d);
        ASSERT_EQ(d.designed, 1);
        EXPECT_NEAR(d.normalization, unit == 2 ? 1 : 2 * kPi, 1e-15L);
    }
}

// spoil gets both the record and the panel values, because a refusal can come from either; message
// is the complete text expected, newline included.
struct RefusalCase {
    const char* what;
    void (*spoil)(Design&, PanelValues&);
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"digital sampling 0", [](Design& d, PanelValues&) { d.anadig = 2; d.sampling = 0; },
     "* Sampling frequency must be positive\n"},
    {"digital sampling nan", [](Design& d, PanelValues&) { d.anadig = 3; d.sampling = NAN; },
     "* Sampling frequency must be a finite number\n"},
    {"low-pass border 0", [](Design&, PanelValues& v) { v.tlpf1 = 0; }, "* Passband border must be positive\n"},
    {"high-pass border inf", [](Design&, PanelValues& v) { v.stype = 2; v.thpf2 = INFINITY; },
     "* Passband border must be a finite number\n"},
    {"band-pass borders reversed", [](Design&, PanelValues& v) { v.stype = 3; v.tbpf2 = 2; v.tbpf3 = 1; },
     "* Lower passband border must be below the upper passband border\n"},
    {"band-reject border negative", [](Design&, PanelValues& v) { v.stype = 4; v.tbrf1 = -1; },
     "* Lower passband border must be positive\n"},
    {"border at half the sampling frequency", [](Design& d, PanelValues& v) { d.anadig = 2; v.sHertz = 1; v.tlpf1 = 5; },
     "* Passband border must be below half the sampling frequency\n"},
    {"border beyond the fold in rd/s", [](Design& d, PanelValues& v) { d.anadig = 3; v.stype = 3; v.tbpf3 = 40; },
     "* Upper passband border must be below half the sampling frequency\n"},
    {"record never prepared", [](Design& d, PanelValues&) { d.n = 0; },
     "* The approximation is not prepared: press Design first\n"},
    {"peak value nan", [](Design& d, PanelValues&) { d.fx[1] = NAN; },
     "* Peak values of the characteristic function must be finite numbers\n"},
};

class Refusal : public Completion, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, IsOneLineAndLeavesTheDesignNotValid)
{
    Design& d = prepared(5, 1, 1);
    // Set beforehand so that the 0 at the end shows that the refusal cleared the flag, not that it
    // was never set.
    d.designed = 1;
    GetParam().spoil(d, panel_.values());
    MessageCapture messages;
    CompleteDesign(d);
    // Equality with the whole text also shows that no stage was announced before the refusal.
    EXPECT_EQ(messages.text(), GetParam().message) << GetParam().what;
    EXPECT_EQ(d.designed, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Refusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST_F(Completion, BorderJustBelowHalfTheSamplingFrequencyIsDesigned)
{
    Design& d = prepared(5, 1, 1, 1, 40, 2);
    panel_.values().sHertz = 1;
    // Together with the refused border of 5 Hz in the table above, this places the limit between
    // 4.9 and 5 and shows that the limit itself is excluded.
    panel_.values().tlpf1 = 4.9;
    CompleteDesign(d);
    EXPECT_EQ(d.designed, 1);
}

// Extremes accepted after a single pass of the optimisation leave the peaks off their
// values: the finished design must not be presented as complete.
TEST_F(Completion, LooseOptimisationToleranceIsCaughtByTheCheck)
{
    // Counts without a closed form start from w^(n-r) C(r)(w), which a tolerance of 10
    // accepts after one pass.
    Design& d = prepared(7, 3, 1, 0.1L, 60);
    // prepared() has set 1 for these counts, so the change has to come after it.
    d.rational = 2;
    panel_.precision().ttolo = 10;
    MessageCapture messages;
    CompleteDesign(d);
    EXPECT_EQ(d.designed, 0);
    const std::string& text = messages.text();
    // The leading newline ties the match to the start of a line: it is the accuracy check that
    // speaks, after other messages.
    EXPECT_NE(text.find("\n* Attenuation "), std::string::npos) << text;
    const std::string ending = "Design complete\n* The specified design was not possible\n";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(Completion, AccurateDesignsReportASmallDeviation)
{
    // Twelve combinations, three domains by four filter types, all from the same order 6
    // specification of 0.5 dB and 50 dB.
    for (int16_t anadig : {1, 2, 3}) {
        for (int16_t type : {1, 2, 3, 4}) {
            Design& d = prepared(6, 0, 0, 0.5L, 50, anadig);
            panel_.values().stype = type;
            MessageCapture messages;
            CompleteDesign(d);
            EXPECT_EQ(d.designed, 1) << "type " << type << " domain " << anadig << "\n" << messages.text();
            const std::string prefix = "Largest deviation from the specification: ";
            const std::size_t at = messages.text().find(prefix);
            // Has to hold before the number is read, since the position is used to cut the text;
            // stold then stops at the first character after the figure.
            ASSERT_NE(at, std::string::npos);
            EXPECT_LT(std::stold(messages.text().substr(at + prefix.size())), 1e-6L);
        }
    }
}

}  // namespace

namespace {

// fx1 and fy1 replace the first peak value of X and of Y; further peaks keep the defaults from
// prepared().
struct IrregularCase {
    int16_t n, nx, ny;
    long double fx1, fy1;
};

class Irregular : public Completion, public ::testing::WithParamInterface<IrregularCase> {};

// Peaks other than +-1 are checked against the attenuations they imply.
TEST_P(Irregular, UserPeaksAreMetAndChecked)
{
    const IrregularCase& c = GetParam();
    Design& d = prepared(c.n, c.nx, c.ny, 0.5L, 45);
    d.rational = 2;
    d.fx[1] = c.fx1;
    d.fy[1] = c.fy1;
    MessageCapture messages;
    CompleteDesign(d);
    EXPECT_EQ(d.designed, 1) << messages.text();
    // A design can be marked as designed and still have logged a problem on the way, so the text
    // is examined as well.
    EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
}

INSTANTIATE_TEST_SUITE_P(Table, Irregular,
                         ::testing::Values(IrregularCase{5, 1, 1, 0.5L, 1}, IrregularCase{5, 3, 1, -0.7L, 0.5L},
                                           IrregularCase{7, 1, 3, 0, 1}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("N", p.n, "Nx", p.nx, "Ny", p.ny, "Fx", p.fx1);
                         });

// The sanitizer build completes every fifth order and the last.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kOrderStep = 5;
#else
constexpr int kOrderStep = 1;
#endif

// Every low-pass order the panel accepts completes and passes the accuracy check, for
// the four families at five specifications; only what an extended real cannot hold is
// refused (the elliptic selectivity rounds to 1 at 3 / 30 dB from order 33), and then
// with its reason.
TEST_F(Completion, EveryOrderThePanelAcceptsCompletes)
{
    struct Family {
        const char* name;
        bool x_at_origin, y_at_origin;   // all n roots of X (of Y) at the origin
    };
    const Family families[] = {{"butterworth", true, true}, {"chebyshev", false, true},
                               {"inverse Chebyshev", true, false}, {"elliptic", false, false}};
    const double specifications[][2] = {{1, 40}, {0.1, 80}, {0.5, 60}, {3, 30}, {0.01, 100}};
    for (const Family& f : families) {
        for (const auto& spec : specifications) {
            for (int16_t n = 1; n <= 40; ++n) {
                // With a step of 5 the orders run 1, 5, 10 and so on to 40; order 1 is no multiple
                // of 5 and is let through by the second condition.
                if (n % kOrderStep != 0 && n != 1)
                    continue;
                const int16_t odd = static_cast<int16_t>(n % 2);
                // The counts alone select the family: n puts all roots at the origin, otherwise an
                // odd order keeps the one root it cannot avoid there (7 gives 1, 8 gives 0).
                Design& d = prepared(n, f.x_at_origin ? n : odd, f.y_at_origin ? n : odd, spec[0], spec[1]);
                MessageCapture messages;
                CompleteDesign(d);
                const bool may_refuse = !f.x_at_origin && !f.y_at_origin && spec[0] == 3 && n >= 32;
                // A refusal is tolerated here, not demanded: where the design does succeed it goes
                // on to the same expectation as the others, and a refusal anywhere else fails.
                if (may_refuse && !d.designed) {
                    EXPECT_NE(messages.text().find("\n* "), std::string::npos);
                    continue;
                }
                EXPECT_EQ(d.designed, 1) << f.name << " " << spec[0] << "/" << spec[1] << " order " << n << "\n"
                                         << messages.text().substr(messages.text().rfind("Largest"));
            }
        }
    }
}

// Stopbands of 150 to 1000 dB put the transmission zeros, and an even order's limit at
// infinity, far beyond any finite frequency that could stand for it; the band images of
// those zeros lie up to 1e25 times apart. Every one completes, its roots equal
// to the exact ones; the precision edge of the elliptic 3/10 and 1/20 dB completes to the
// last order an extended real can solve for, and after it completes only with the exact
// roots of its closed form.
TEST_F(Completion, WideStopbandsAndThePrecisionEdgeCompleteWithExactRoots)
{
    struct Counts {
        const char* name;
        bool x_at_origin, y_at_origin;
    };
    const Counts families[] = {{"butterworth", true, true}, {"chebyshev", false, true},
                               {"inverse_chebyshev", true, false}, {"elliptic", false, false}};
    for (const prototype_fixtures::Reference& r : prototype_fixtures::load("extreme_prototypes.txt")) {
        const bool edge = r.amin < 150;
        if (edge ? r.family != "elliptic" || r.order < 16 : r.order % kOrderStep != 0)
            continue;
        const Counts& f = *std::find_if(std::begin(families), std::end(families),
                                        [&](const Counts& c) { return r.family == c.name; });
        const bool may_refuse = edge && r.order >= (r.amax == 3 ? 19 : 33);
        // A band-reject design puts the images of the far zeros within their rounding of
        // the band centre: it must complete too, its roots checked by the synthesis.
        for (int16_t type : {1, 3, 4}) {
            if (type > 2 && r.band_poles.empty() && !(edge && r.order <= 20))
                continue;
            const auto n = static_cast<int16_t>(r.order), odd = static_cast<int16_t>(r.order % 2);
            Design& d = prepared(n, f.x_at_origin ? n : odd, f.y_at_origin ? n : odd, r.amax, r.amin);
            panel_.values().stype = type;
            MessageCapture messages;
            CompleteDesign(d);
            const std::string what = r.family + " " + std::to_string(r.order) + " " + std::to_string(r.amax) + "/" +
                                     std::to_string(r.amin) + (type == 3 ? " band-pass" : " low-pass");
            if (may_refuse && !d.designed) {
                EXPECT_NE(messages.text().find("\n* "), std::string::npos) << what;
                continue;
            }
            ASSERT_EQ(d.designed, 1) << what << "\n" << messages.text().substr(messages.text().rfind("Solving"));
            if (type == 1 || (type == 3 && !r.band_poles.empty())) {
                const long double error = type == 1 ? prototype_fixtures::prototype_error(d, r)
                                                    : prototype_fixtures::band_pass_error(d, r);
                EXPECT_LE(error, r.order <= 20 ? 1e-15L : r.order <= 30 ? 1e-12L : 1e-9L) << what;
            }
        }
    }
}

// Same input, same design: nothing of a design depends on what was designed before it in
// the run, the root finders' restarts included.
TEST_F(Completion, TheSameDesignIsBitIdenticalAfterOthers)
{
    auto elliptic_13 = [] {
        Design& d = prepared(13, 1, 1, 0.5L, 60);
        MessageCapture messages;
        CompleteDesign(d);
        EXPECT_EQ(d.designed, 1);
        // The lambda's deduced return type is a plain Design, so this copies the record; a
        // reference would make first and again the same object.
        return d;
    };
    const Design first = elliptic_13();
    // Smaller and larger orders than 13, odd and even, pass through the same record, so values
    // left over from them would show in the second run.
    for (int16_t n : {7, 22, 40}) {
        Design& other = prepared(n, 0, n % 2 ? 1 : 0, 1, 40);
        if (n % 2)
            other.nx = 1;
        MessageCapture messages;
        CompleteDesign(other);
    }
    const Design again = elliptic_13();
    // Compared as numbers: the padding of an extended real holds no value.
    auto same = [](const long double* a, const long double* b, int count) {
        // Exact equality without a tolerance; a NaN in either run fails too, as it equals nothing.
        return std::equal(a, a + count, b);
    };
    // Poles are numbered from 1, so 14 entries reach the thirteenth; for Es.a the same count
    // covers the powers 0 to 13.
    EXPECT_TRUE(same(first.poles.re, again.poles.re, 14) && same(first.poles.im, again.poles.im, 14));
    EXPECT_TRUE(same(first.tzeros.im, again.tzeros.im, 13) && same(first.azeros.im, again.azeros.im, 14));
    EXPECT_TRUE(same(first.Es.a, again.Es.a, 14) && first.Es.cte == again.Es.cte);
    EXPECT_TRUE(same(first.Xroots.u, again.Xroots.u, 6) && same(first.wy, again.wy, 7));
}

}  // namespace
