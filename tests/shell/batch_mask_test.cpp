#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "approx/z_root_reading.h"
#include "batch_run.h"
#include "design/table.h"
#include "program_run.h"
#include "shell/layout.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::BatchResult;
using testing_support::FixtureCase;
using testing_support::run_design;
using testing_support::split_words;

class BatchMask : public testing_support::StartedProgram {};

// An unknown name is recorded as a failure but does not stop the test: the caller goes on with an
// empty case, whose lines hold no "options".
FixtureCase design_case(const std::string& name)
{
    for (const FixtureCase& c : testing_support::read_fixture_cases(VORIN_FIXTURES "/mask_designs.txt"))
        if (c.name == name)
            return c;
    ADD_FAILURE() << name;
    return {};
}

// The value is narrowed to double, so the pattern must hold exactly one double conversion such as
// %.2f, not %Lf. Text beyond 127 characters would be cut.
std::string format(const char* pattern, long double value)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, static_cast<double>(value));
    return text;
}

// The example of a too-low order: scipy's attenuation at the border, and exit status 3.
TEST_F(BatchMask, TooLowAnOrderSaysWhereAndByHowMuchAndEndsWithStatusThree)
{
    const FixtureCase c = design_case("elliptic6_bilinear_border");
    const BatchResult r = run_design(c.lines.at("options"));
    EXPECT_EQ(r.status, 3) << r.messages;
    const long double reached = c.number("attenuation");
    EXPECT_NE(r.messages.find("Mask: passband 0.5 dB (max 0.5), stopband border 1.3 Hz: " +
                              format("%.2f", reached) + " dB (min 60)\n"),
              std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find("* Mask not met at the stopband border 1.3 Hz: " + format("%.2f", 60 - reached) +
                              " dB short\n"),
              std::string::npos)
        << r.messages;
    EXPECT_EQ(design::table().filter[0].designed, 1);
}

// A stopband edge 1e302 times the passband edge overflows the response there: the mask
// reads NaN, which says nothing of the design, so the design is not possible.
TEST_F(BatchMask, AMaskThatReadsNotANumberIsNotPossible)
{
    const BatchResult r = run_design({"--approx", "inverse-chebyshev", "--order", "12", "--amax", "0.1", "--amin",
                                      "60", "--edges", "1e-300,100"});
    EXPECT_EQ(r.status, 1) << r.messages;
    EXPECT_NE(r.messages.find("* The specified design was not possible\n"), std::string::npos) << r.messages;
    EXPECT_EQ(design::table().filter[0].designed, 0);
}

// The mask is met and every file written; the multipliers that reach 1 saturate in q0.15,
// which falls short of what was asked without failing anything.
TEST_F(BatchMask, SaturatedMultipliersWithEveryFileWrittenEndWithStatusThree)
{
    testing_support::ProgramDirectory dir;
    const BatchResult r = run_design({"--approx", "elliptic", "--order", "7", "--amax", "0.5", "--amin", "60",
                                      "--time", "bilinear", "--fs", "1000", "--unit", "hz", "--edges", "10,20",
                                      "--title", "s", "--biquads", "--multipliers", "--quantize", "q0.15", "--save",
                                      "--dir", dir.path().string()});
    EXPECT_EQ(r.status, 3) << r.messages;
    EXPECT_EQ(r.messages.find("* Mask not met"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("does not fit q0.15: saturated to 0.999969482421875\n"), std::string::npos)
        << r.messages;
    for (const char* name : {"s.pz", "s.ez", "s.rpz", "s.rez", "s.biq", "s.mul"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
}

TEST_F(BatchMask, OrderSevenMeetsTheSameMask)
{
    const FixtureCase c = design_case("elliptic7_bilinear_border");
    const BatchResult r = run_design(c.lines.at("options"));
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_NE(r.messages.find("stopband border 1.3 Hz: " + format("%.2f", c.number("attenuation")) + " dB (min 60)\n"),
              std::string::npos)
        << r.messages;
    // Complaints start with "* ", so a met mask must leave none anywhere in the messages.
    EXPECT_EQ(r.messages.find("* "), std::string::npos) << r.messages;
}

TEST_F(BatchMask, OrderMinFindsSevenAndShowsItInTheOrderField)
{
    std::vector<std::string> args = design_case("elliptic6_bilinear_border").lines.at("options");
    std::replace(args.begin(), args.end(), std::string("6"), std::string("min"));
    const BatchResult r = run_design(args);
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_NE(r.messages.find("Minimum order: 7\nDesign cleared\nElliptic filter\n"), std::string::npos)
        << r.messages;
    EXPECT_EQ(shell::panels().torder->int_value, 7);
    EXPECT_EQ(design::table().filter[0].order, 7);
}

// A digital design has no response at or beyond half its sampling frequency, so a
// stopband border there cannot be checked, and the run does not claim the mask is met.
TEST_F(BatchMask, StopbandBorderBeyondHalfTheSamplingFrequencyIsNotClaimedAsMet)
{
    for (const char* time : {"bilinear", "ldi"}) {
        const BatchResult r = run_design({"--time", time, "--fs", "2", "--unit", "hz", "--edges", "0.5,1.1"});
        EXPECT_EQ(r.status, 3) << time << r.messages;
        EXPECT_NE(r.messages.find(", stopband border 1.1 Hz: beyond half the sampling frequency\n"), std::string::npos)
            << r.messages;
        EXPECT_NE(r.messages.find("* Mask not checked at the stopband border 1.1 Hz: it lies at or beyond half the "
                                  "sampling frequency\n"),
                  std::string::npos)
            << r.messages;
        EXPECT_EQ(design::table().filter[0].designed, 1);
    }
}

// Its own peaks set the mask: the lowest stopband peak other than a double transmission
// zero (1000 dB), and the highest passband peak or Amax at the border.
TEST_F(BatchMask, IrregularFilterIsHeldToItsOwnPeaks)
{
    // The passband peaks reach only 0.5 dB, so the default Amax of 1 dB at the border is the
    // larger and sets the limit. Of the stopband peaks 70, 1000 and 75, the 1000 is skipped and 70
    // is the lowest.
    BatchResult r = run_design({"--approx", "irregular", "--order", "6", "--ax", "0.25,0.5,0.25", "--ay",
                                "70,1000,75", "--edges", "1,3"});
    EXPECT_NE(r.messages.find("Mask: passband 1 dB (max 1), stopband border 3 rad/s: "), std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find(" dB (min 70)\n"), std::string::npos) << r.messages;
    // Now a passband peak of 2 dB exceeds Amax and becomes the limit. Without --ay the stopband
    // minimum is 40 dB.
    r = run_design({"--approx", "irregular", "--order", "6", "--ax", "0.25,2,0.25", "--edges", "1,3"});
    EXPECT_NE(r.messages.find("Mask: passband 2 dB (max 2), stopband border 3 rad/s: "), std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find(" dB (min 40)\n"), std::string::npos) << r.messages;
}

TEST_F(BatchMask, IrregularOrderMustBeGiven)
{
    const BatchResult r = run_design({"--approx", "irregular", "--order", "min"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.messages, "* An irregular filter has no minimum order: the order must be given\n");
    EXPECT_EQ(design::table().filter[0].designed, 0);
}

// The s-plane roots behind the design's z-plane roots are the analog filter's, for the
// poles and for the transmission zeros, and the listing names them so.
class DigitalRoots : public BatchMask, public ::testing::WithParamInterface<const char*> {};

// Gives the (w, Q) pairs of the roots in the upper half plane, sorted by w and then Q. The root
// arrays are read from index 1 to count.
std::vector<std::pair<long double, long double>> readings(const numeric::RootList& roots, int count,
                                                          const design::Design& d)
{
    std::vector<std::pair<long double, long double>> out;
    for (int i = 1; i <= count; ++i) {
        // Keeps one root of each conjugate pair and drops real roots, including those whose
        // imaginary part is only rounding noise.
        if (!(roots.im[i] > 1e-12L))
            continue;
        const approx::ZRootReading r = approx::read_z_root({roots.re[i], roots.im[i]}, d.anadig, d.sampling);
        // An infinite Q becomes INFINITY, so that the pairs can still be sorted and
        // expect_readings can test for it with isinf.
        out.push_back({r.w, r.q_infinite ? INFINITY : r.q});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The wanted words are a flat list of w and Q in turn, so two roots need four words, in the sorted
// order that readings produces. Tolerances are relative: one part in 1e9 of the wanted value.
void expect_readings(const std::vector<std::pair<long double, long double>>& got, const std::vector<std::string>& want)
{
    // Guards the indexing below. A mismatch leaves only this function, and the calling test
    // carries on.
    ASSERT_EQ(got.size() * 2, want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const long double w = std::stold(want[2 * i]);
        EXPECT_NEAR(got[i].first, w, 1e-9L * w);
        if (want[2 * i + 1] == "infinite") {
            EXPECT_TRUE(std::isinf(got[i].second)) << static_cast<double>(got[i].second);
        } else {
            const long double q = std::stold(want[2 * i + 1]);
            EXPECT_NEAR(got[i].second, q, 1e-9L * q);
        }
    }
}

TEST_P(DigitalRoots, AreTheAnalogRootsTheTransformMapped)
{
    const FixtureCase c = design_case(GetParam());
    const BatchResult r = run_design(c.lines.at("options"));
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    const design::Design& d = design::table().filter[0];
    expect_readings(readings(d.poles, d.Ez.degree, d), c.lines.at("pole"));
    expect_readings(readings(d.tzeros, d.Pz.degree, d), c.lines.at("zero"));
    const std::string listing = r.messages.substr(r.messages.find("Design #1"));
    EXPECT_NE(listing.find("|z|,angle( 1):"), std::string::npos) << listing;
    EXPECT_NE(listing.find("s-plane w,Q( 1):"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("\nw,Q("), std::string::npos) << listing;
}

INSTANTIATE_TEST_SUITE_P(Scipy, DigitalRoots, ::testing::Values("elliptic5_bilinear_roots", "elliptic5_ldi_roots"),
                         [](const auto& info) { return testing_support::case_name(info.param); });

// scipy has no LDI: its minimum orders are checked by designing N, which meets the mask,
// and N - 1, which misses it. Orders near 40 are left out: the root finder does not
// complete a Chebyshev design of order 39 in any domain.
class LdiMinimumOrder : public BatchMask, public ::testing::WithParamInterface<FixtureCase> {};

// Turns a fixture case into command-line words. The panel's numbers count from 1, hence the empty
// first entry in both tables: type 3 is bandpass and family 4 is elliptic. The time domain is
// fixed to ldi, so the cases must come from ldi_cases.
std::vector<std::string> options_of(const FixtureCase& c)
{
    static const char* const types[] = {"", "lowpass", "highpass", "bandpass", "bandreject"};
    static const char* const families[] = {"", "butterworth", "chebyshev", "inverse-chebyshev", "elliptic"};
    std::string edges;
    for (const std::string& b : c.lines.at("borders"))
        edges += (edges.empty() ? "" : ",") + b;
    return split_words(std::string("--type ") + types[std::stoi(c.word("panel", 0))] + " --approx " +
                       families[std::stoi(c.word("panel", 1))] + " --time ldi --unit hz --fs " +
                       c.word("panel", 4) + " --amax " + c.word("panel", 5) + " --amin " + c.word("panel", 6) +
                       " --edges " + edges);
}

std::vector<FixtureCase> ldi_cases()
{
    std::vector<FixtureCase> out;
    for (const FixtureCase& c : testing_support::read_fixture_cases(VORIN_FIXTURES "/minimum_orders.txt")) {
        const int order = std::stoi(c.word("order"));
        // Order 1 is left out because the test also designs one order less, and 0 is not an order
        // the command line accepts.
        if (c.word("panel", 2) == "3" && order > 1 && order <= 20)
            out.push_back(c);
    }
    return out;
}

TEST_P(LdiMinimumOrder, MeetsTheMaskWhereOneLessDoesNot)
{
    std::vector<std::string> args = options_of(GetParam());
    const int order = std::stoi(GetParam().word("order"));
    // The order goes in last, so that args.back() below can replace "min" with a number.
    args.insert(args.end(), {"--order", "min"});
    BatchResult r = run_design(args);
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_NE(r.messages.find("Minimum order: " + std::to_string(order) + "\n"), std::string::npos) << r.messages;
    args.back() = std::to_string(order - 1);
    r = run_design(args);
    // Status 3 shows that the smaller design finished and missed the mask; a refusal would give 1
    // and fail here.
    EXPECT_EQ(r.status, 3) << r.messages;
}

// Tests are named after their fixture cases, so those names must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Scipy, LdiMinimumOrder, ::testing::ValuesIn(ldi_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
