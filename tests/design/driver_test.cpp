#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "approx/complete.h"
#include "approx/panel.h"
#include "design/driver.h"
#include "design/table.h"
#include "tests/support/message_capture.h"
#include "tests/support/test_panel.h"
#include "tests/support/case_name.h"

using namespace design;
using approx::IrregularLimits;
using approx::PanelValues;
using testing_support::MessageCapture;
using testing_support::TestPanel;

namespace {

// Written by the hooks that SetUp installs. They live at namespace scope so that lambdas without
// captures can reach them.
IrregularLimits last_limits;
int limit_calls = 0;
int editor_openings = 0;

class Driver : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareDesignTable();
        last_limits = {};
        limit_calls = editor_openings = 0;
        // The first hook receives the limits for the editor's fields, the second stands for
        // opening the editor. Counting them apart shows when one runs without the other.
        approx::set_irregular_panel({[](const IrregularLimits& l) { last_limits = l, ++limit_calls; },
                                     [] { ++editor_openings; }});
    }
    // The hooks outlive the test object unless they are removed here.
    void TearDown() override { approx::set_irregular_panel({}); }
    PanelValues& panel() { return panel_.values(); }
    TestPanel panel_;
};

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool ends_with(const std::string& text, const std::string& suffix)
{
    // The size test must come first: with a text shorter than the suffix the subtraction would
    // wrap around.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST_F(Driver, ButterworthPrintsTheFamilyAndBothFactorsThenCompletes)
{
    std::snprintf(panel().ttitle, sizeof panel().ttitle, "lowpass");
    MessageCapture messages;
    ApplyApprox();
    EXPECT_TRUE(starts_with(messages.text(), "Butterworth filter\nepsilon:   0.508847\nalpha:    14.018304\n"))
        << messages.text();
    EXPECT_TRUE(ends_with(messages.text(), "Preparing cascade design...\nDesign complete\n"));
    const Design& d = table().filter[0];
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(std::string(d.title), "lowpass");
    EXPECT_EQ(d.n, 5);
    EXPECT_EQ(d.Amax, 1);
    EXPECT_EQ(d.Amin, 40);
}

// One panel choice, the message line it must begin with, and the counts of roots at zero expected
// in the record.
struct FamilyCase {
    int16_t polynomial, inverse, rational, order;
    const char* message;
    int16_t nx, ny;
};

class Family : public Driver, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(Family, SetsTheRootCountsAtZero)
{
    const FamilyCase& c = GetParam();
    panel().spolynomial = c.polynomial;
    panel().sinverse = c.inverse;
    panel().srational = c.rational;
    panel().torder = c.order;
    MessageCapture messages;
    ApplyApprox();
    EXPECT_TRUE(starts_with(messages.text(), c.message));
    const Design& d = table().filter[0];
    EXPECT_EQ(d.n, c.order);
    EXPECT_EQ(d.nx, c.nx);
    EXPECT_EQ(d.ny, c.ny);
    EXPECT_EQ(d.designed, c.rational == 2 ? 0 : 1) << messages.text();
    EXPECT_EQ(limit_calls, 1);
    EXPECT_EQ(last_limits.tpx, c.nx);
    EXPECT_EQ(last_limits.tpy, c.ny);
    EXPECT_EQ(last_limits.tpx_max, c.order);
    EXPECT_EQ(last_limits.tpy_max, c.order);
    EXPECT_EQ(last_limits.tchangefx_max, (c.order - c.nx) / 2);
    EXPECT_EQ(last_limits.tchangefy_max, (c.order - c.ny) / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, Family,
                         ::testing::Values(FamilyCase{1, 0, 0, 5, "Butterworth filter\n", 5, 5},
                                           FamilyCase{2, 0, 0, 4, "Chebyshev filter\n", 0, 4},
                                           FamilyCase{2, 0, 0, 5, "Chebyshev filter\n", 1, 5},
                                           FamilyCase{0, 1, 0, 4, "Inverse Chebyshev filter\n", 4, 0},
                                           FamilyCase{0, 1, 0, 5, "Inverse Chebyshev filter\n", 5, 1},
                                           FamilyCase{0, 0, 1, 5, "Elliptic filter\n", 1, 1},
                                           FamilyCase{0, 0, 1, 6, "Elliptic filter\n", 0, 0},
                                           FamilyCase{0, 0, 2, 5, "Irregular filter\n", 1, 1}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.message, "Order", p.order);
                         });

TEST_F(Driver, EllipticDefaultsAlternateTowardsTheBandEdge)
{
    panel().spolynomial = 0;
    panel().srational = 1;
    ApplyApprox();
    const Design& d = table().filter[0];
    EXPECT_EQ(d.fx[1], 1);
    EXPECT_EQ(d.fx[2], -1);
    EXPECT_EQ(d.fy[1], 1);
    EXPECT_EQ(d.fy[2], -1);
}

TEST_F(Driver, IrregularStopsBeforeCompletionAndOpensTheEditor)
{
    panel().spolynomial = 0;
    panel().srational = 2;
    MessageCapture messages;
    ApplyApprox();
    EXPECT_EQ(editor_openings, 1);
    EXPECT_EQ(messages.text().find("Design complete"), std::string::npos);
    EXPECT_EQ(messages.text().find("X(w)"), std::string::npos);
    EXPECT_EQ(table().filter[0].designed, 0);
}

TEST_F(Driver, DesignedIrregularKeepsTheUsersCountsAndPeaks)
{
    panel().spolynomial = 0;
    panel().srational = 2;
    Design& d = table().filter[0];
    d.designed = 1;
    d.nx = 3;
    d.ny = 1;
    d.fx[1] = 0.5L;
    d.fy[1] = 0;
    d.fy[2] = -0.7L;
    ApplyApprox();
    EXPECT_EQ(d.nx, 3);
    EXPECT_EQ(d.ny, 1);
    EXPECT_EQ(d.fx[1], 0.5L);
    EXPECT_EQ(d.fy[1], 0);
    EXPECT_EQ(d.fy[2], -0.7L);
    EXPECT_EQ(limit_calls, 0);
    EXPECT_EQ(editor_openings, 1);
}

// "Complete design" after the editor, with the defaults untouched, gives the elliptic filter.
TEST_F(Driver, IrregularWithDefaultPeaksCompletesAsTheElliptic)
{
    panel().spolynomial = 0;
    panel().srational = 1;
    ApplyApprox();
    const Design elliptic = table().filter[0];
    ASSERT_EQ(elliptic.designed, 1);
    PrepareDesignTable();
    panel().srational = 2;
    ApplyApprox();
    approx::CompleteDesign(current());
    const Design& d = table().filter[0];
    ASSERT_EQ(d.designed, 1);
    for (int i = 1; i <= elliptic.npoles; ++i) {
        EXPECT_NEAR(d.poles.re[i], elliptic.poles.re[i], 1e-12L);
        EXPECT_NEAR(d.poles.im[i], elliptic.poles.im[i], 1e-12L);
    }
}

TEST_F(Driver, PressingDesignAgainReusesTheValidApproximation)
{
    panel().spolynomial = 0;
    panel().srational = 1;
    ApplyApprox();
    ASSERT_EQ(table().filter[0].designed, 1);
    table().filter[0].fx[1] = 0.999L;   // kept: only a design that is not valid gets the defaults
    MessageCapture messages;
    ApplyApprox();
    EXPECT_EQ(messages.text().find("X(w): "), std::string::npos);
    EXPECT_EQ(table().filter[0].fx[1], 0.999L);
    EXPECT_EQ(limit_calls, 1);
}

struct BadInputCase {
    const char* what;
    int16_t polynomial, rational;
    double amax, amin;
    const char* messages;
};

// The expected text is the whole output. The family line comes first because the family is settled
// before the attenuations are checked; with no family chosen there is only the refusal. Amin equal
// to Amax is refused too, so the limit is strict.
const BadInputCase kBadInputs[] = {
    {"Amax 0", 1, 0, 0, 40, "Butterworth filter\n* Max passband attenuation must be positive\n"},
    {"Amax negative", 0, 1, -1, 40, "Elliptic filter\n* Max passband attenuation must be positive\n"},
    {"Amax inf", 2, 0, INFINITY, 40, "Chebyshev filter\n* Max passband attenuation must be a finite number\n"},
    {"Amax nan", 0, 1, NAN, 40, "Elliptic filter\n* Max passband attenuation must be a finite number\n"},
    {"Amin equal to Amax", 0, 1, 1, 1,
     "Elliptic filter\n* Min stopband attenuation must be above the max passband attenuation\n"},
    {"Amin below Amax", 2, 0, 3, 2,
     "Chebyshev filter\n* Min stopband attenuation must be above the max passband attenuation\n"},
    {"Amin nan", 0, 2, 1, NAN, "Irregular filter\n* Min stopband attenuation must be a finite number\n"},
    {"no approximation", 0, 0, 1, 40, "* No approximation chosen\n"},
};

class BadInput : public Driver, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(BadInput, IsRefusedWithOneLine)
{
    const BadInputCase& c = GetParam();
    panel().spolynomial = c.polynomial;
    panel().srational = c.rational;
    panel().tamax = c.amax;
    panel().tamin = c.amin;
    table().filter[0].designed = 1;
    MessageCapture messages;
    ApplyApprox();
    EXPECT_EQ(messages.text(), c.messages) << c.what;
    EXPECT_EQ(table().filter[0].designed, 0);
    EXPECT_EQ(editor_openings, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST_F(Driver, ButterworthIgnoresAminEvenWhenItHasNoMeaning)
{
    for (double amin : {0.0, -5.0, static_cast<double>(NAN), 40.0}) {
        PrepareDesignTable();
        panel().tamin = amin;
        MessageCapture messages;
        ApplyApprox();
        EXPECT_EQ(table().filter[0].designed, 1) << amin << "\n" << messages.text();
        EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
    }
}

// The pipeline takes what it works on: the values and the irregular window given, not
// the ones connected.
TEST_F(Driver, TheValuesAndTheIrregularWindowGivenAreTheOnesUsed)
{
    approx::set_irregular_panel({});
    PanelValues values;
    values.spolynomial = 0;
    values.srational = 2;
    values.torder = 7;
    std::snprintf(values.ttitle, sizeof values.ttitle, "given");
    static int given_openings;
    given_openings = 0;
    MessageCapture messages;
    apply_approximation(table().filter[3], values, {nullptr, [] { ++given_openings; }});
    EXPECT_EQ(given_openings, 1);
    EXPECT_EQ(editor_openings, 0);
    EXPECT_EQ(table().filter[3].order, 7);
    EXPECT_STREQ(table().filter[3].title, "given");
    EXPECT_EQ(table().filter[0].order, 5);   // the current design is not the one given
    EXPECT_STREQ(table().filter[0].title, "filter1");
}

// A digital design completed in a record other than the current one is the design the
// current record would give: the transformations read the record they are given.
TEST_F(Driver, ADigitalDesignDoesNotDependOnWhichRecordIsCurrent)
{
    PanelValues values;
    values.sanadig = kBilinear;
    values.tsampling = 3;
    values.stype = kBandPass;
    MessageCapture messages;
    table().inuse = 2;
    apply_approximation(table().filter[2], values, {});
    ASSERT_EQ(table().filter[2].designed, 1) << messages.text();
    table().inuse = 0;
    table().filter[0].sampling = 100;   // the current record holds another sampling frequency
    apply_approximation(table().filter[1], values, {});
    ASSERT_EQ(table().filter[1].designed, 1) << messages.text();
    ASSERT_EQ(table().filter[1].npoles, table().filter[2].npoles);
    for (int i = 1; i <= table().filter[1].npoles; ++i) {
        EXPECT_EQ(table().filter[1].poles.re[i], table().filter[2].poles.re[i]) << i;
        EXPECT_EQ(table().filter[1].poles.im[i], table().filter[2].poles.im[i]) << i;
    }
    EXPECT_EQ(table().filter[1].normalization, table().filter[2].normalization);
}

}  // namespace
