#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "approx/accuracy.h"
#include "approx/characteristic.h"
#include "approx/complete.h"
#include "approx/outcome.h"
#include "design/table.h"
#include "tests/support/message_capture.h"
#include "tests/support/test_panel.h"
#include "tests/support/case_name.h"

using namespace approx;
using design::Design;
using testing_support::MessageCapture;

namespace {

// A completed elliptic low-pass of order 5, 1 dB and 40 dB, in the given domain.
Design& completed(int16_t anadig)
{
    design::PrepareDesignTable();
    design::table().inuse = 0;
    Design& d = design::table().filter[0];
    d.n = d.order = 5;
    d.nx = d.ny = 1;
    d.anadig = anadig;
    d.polynomial = 0;
    d.rational = 1;
    d.epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
    d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / d.epsilon);
    FDefault(5, 1, d.fx);
    FDefault(5, 1, d.fy);
    MessageCapture quiet;
    CompleteDesign(d);
    return d;
}

class Accuracy : public ::testing::Test {
protected:
    testing_support::TestPanel panel_;
};

TEST_F(Accuracy, SoundDesignPassesWithItsDeviationPrinted)
{
    const Design& d = completed(2);
    ASSERT_EQ(d.designed, 1);
    const AccuracyReport report = CheckAccuracy(d, 1, 0, false);
    EXPECT_TRUE(report.finite);
    EXPECT_EQ(report.unstable_pole, 0);
    EXPECT_LT(report.worst_db, 1e-9L);
    MessageCapture messages;
    EXPECT_TRUE(ReportAccuracy(report, true));
    EXPECT_EQ(messages.text().rfind("Largest deviation from the specification: ", 0), 0u);
}

struct SpoilCase {
    const char* what;
    int16_t anadig;
    void (*spoil)(Design&);
    const char* line;   // the "* " line, up to the number
};

// The spoiled gain is just large enough to be exact in decibels: the factor 10^-0.0005 is 20 *
// 0.0005 = 0.01 dB.
const SpoilCase kSpoiled[] = {
    {"pole in the right half-plane", 1, [](Design& d) { d.poles.re[2] = -d.poles.re[2]; },
     "* Pole 2 is not in the left half-plane: real part "},
    {"pole on the imaginary axis", 1, [](Design& d) { d.poles.re[1] = 0; },
     "* Pole 1 is not in the left half-plane: real part 0\n"},
    {"pole outside the unit circle", 2, [](Design& d) { d.poles.re[3] *= 1.5L, d.poles.im[3] *= 1.5L; },
     "* Pole 3 is not inside the unit circle: modulus "},
    {"gain off by 0.01 dB", 1, [](Design& d) { d.Ps.cte *= std::pow(10.0L, -0.0005L); },
     "* Attenuation "},
    {"a pole that is not a number", 3, [](Design& d) { d.poles.im[1] = NAN; },
     "* The design holds values that are not finite numbers\n"},
    {"an infinite constant", 1, [](Design& d) { d.Es.cte = INFINITY; },
     "* The design holds values that are not finite numbers\n"},
};

class Spoiled : public Accuracy, public ::testing::WithParamInterface<SpoilCase> {};

TEST_P(Spoiled, IsNotAccepted)
{
    const SpoilCase& c = GetParam();
    Design& d = completed(c.anadig);
    // The design has to be sound before it is spoiled, or the refusal below would prove nothing
    // about the change.
    ASSERT_EQ(d.designed, 1);
    c.spoil(d);
    MessageCapture messages;
    EXPECT_FALSE(ReportAccuracy(CheckAccuracy(d, 1, 0, false), d.anadig > 1)) << c.what;
    const std::string& text = messages.text();
    const std::size_t at = text.find("* ");
    ASSERT_NE(at, std::string::npos) << text;
    // Only the length of c.line is compared, so a table entry may end before the computed number;
    // one that ends in a newline fixes the whole line.
    EXPECT_EQ(text.substr(at, std::string(c.line).size()), c.line) << c.what;
    EXPECT_EQ(text.find("* ", at + 1), std::string::npos) << "one line only:\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Table, Spoiled, ::testing::ValuesIn(kSpoiled),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

// Each value a design holds, set to each kind of extended real: only infinities and NaNs
// (of either sign, quiet or signalling) make it not finite; the largest value, the
// smallest subnormal and a negative zero are numbers.
TEST_F(Accuracy, DesignFiniteTellsEveryNonFiniteValueApart)
{
    struct Value {
        const char* what;
        long double v;
        bool finite;
    };
    const Value values[] = {
        {"largest", LDBL_MAX, true},         {"smallest subnormal", LDBL_TRUE_MIN, true},
        {"negative zero", -0.0L, true},      {"negative largest", -LDBL_MAX, true},
        {"infinity", INFINITY, false},       {"negative infinity", -INFINITY, false},
        {"quiet NaN", NAN, false},           {"negative NaN", -NAN, false},
        {"signalling NaN", std::numeric_limits<long double>::signaling_NaN(), false},
    };
    using Place = long double& (*)(Design&);
    const std::pair<const char*, Place> places[] = {
        {"E constant", [](Design& d) -> long double& { return d.Es.cte; }},
        {"highest P coefficient", [](Design& d) -> long double& { return d.Ps.a[d.Ps.degree]; }},
        {"lowest F coefficient", [](Design& d) -> long double& { return d.Fs.a[0]; }},
        {"last pole's imaginary part", [](Design& d) -> long double& { return d.poles.im[d.Es.degree]; }},
        {"first transmission zero", [](Design& d) -> long double& { return d.tzeros.re[1]; }},
        {"last attenuation zero", [](Design& d) -> long double& { return d.azeros.im[d.Fs.degree]; }},
        {"normalisation", [](Design& d) -> long double& { return d.normalization; }},
    };
    Design& d = completed(1);
    ASSERT_EQ(d.designed, 1);
    ASSERT_TRUE(design_finite(d));
    for (const auto& [where, place] : places) {
        for (const Value& value : values) {
            long double& slot = place(d);
            const long double kept = slot;
            slot = value.v;
            EXPECT_EQ(design_finite(d), value.finite) << value.what << " as the " << where;
            slot = kept;
        }
    }
}

TEST_F(Accuracy, DeviationIsReportedInThePanelsUnit)
{
    Design& d = completed(1);
    d.Ps.cte *= 0.9L;
    const AccuracyReport rad = CheckAccuracy(d, 1, 0, false);
    const AccuracyReport hz = CheckAccuracy(d, 1, 0, true);
    // Scaling the constant by 0.9 moves the attenuation by 20 log10(1 / 0.9) = 0.915 dB, whichever
    // unit the frequency is reported in.
    EXPECT_NEAR(rad.worst_db, 20 * std::log10(1 / 0.9L), 1e-9L);
    EXPECT_NEAR(hz.worst_frequency * 2 * 3.14159265358979323846L, rad.worst_frequency, 1e-12L);
    MessageCapture messages;
    ReportAccuracy(hz, false);
    EXPECT_NE(messages.text().find(" Hz instead of "), std::string::npos) << messages.text();
}

}  // namespace
