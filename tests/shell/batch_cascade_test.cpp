#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <string>
#include <vector>

#include "batch_run.h"
#include "cascade/placement.h"
#include "design/table.h"
#include "program_run.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::BatchResult;
using testing_support::run_design;
using testing_support::split_words;

class BatchCascade : public testing_support::StartedProgram {};

TEST_F(BatchCascade, AutomaticPairingPlacesEveryRoot)
{
    for (const char* type : {"lowpass", "bandpass", "bandreject"}) {
        const BatchResult r = run_design({"--approx", "elliptic", "--order", "7", "--type", type, "--biquads"});
        ASSERT_EQ(r.status, 0) << type << "\n" << r.messages;
        const design::Design& d = design::table().filter[0];
        EXPECT_EQ(d.biquadsdesigned, 1) << type;
        EXPECT_TRUE(cascade::roots_placed(d)) << type;
    }
}

// The sections multiplied together are the filter scipy gives, up to the one constant
// that brings the cascade's largest output on the grid to 0 dB.
TEST_F(BatchCascade, SectionsTogetherAreTheScipyFilter)
{
    const auto cases = testing_support::read_fixture_cases(VORIN_FIXTURES "/batch_responses.txt");
    const auto c = std::find_if(cases.begin(), cases.end(),
                                [](const auto& f) { return f.name == "chebyshev_highpass_bilinear"; });
    ASSERT_NE(c, cases.end());
    std::vector<std::string> args = split_words("--fmin 0.1 --fmax 10 --fscale log --segments 40 --biquads");
    for (const std::string& w : c->lines.at("options"))
        args.push_back(w);
    const BatchResult r = run_design(args);
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    const design::Design& d = design::table().filter[0];
    const std::vector<std::string>& points = c->lines.at("point");
    std::vector<long double> offsets;
    for (std::size_t i = 0; i < points.size(); i += 4) {
        const long double w = std::stold(points[i]), gain = std::stold(points[i + 1]);
        const std::complex<long double> z = std::polar(1.0L, w / d.sampling);
        std::complex<long double> h = 1;
        for (int k = 1; k <= d.nbiquads; ++k) {
            const design::Section& s = d.biquad[k];
            h *= (s.b2 * z * z + s.b1 * z + s.b0) / (s.a2 * z * z + s.a1 * z + s.a0);
        }
        offsets.push_back(20 * std::log10(std::abs(h)) - gain);
    }
    const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
    EXPECT_LT(*high - *low, 1e-6L);
    EXPECT_GE(*low, -1e-9L);
    EXPECT_LE(*high, 0.5L);
}

struct CascadeRefusal {
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CascadeRefusal. It makes a failing case show its options.
void PrintTo(const CascadeRefusal& c, std::ostream* out)
{
    for (const auto& a : c.args)
        *out << a << ' ';
}

class BatchCascadeRefusal : public BatchCascade, public ::testing::WithParamInterface<CascadeRefusal> {};

const CascadeRefusal kCascadeRefusals[] = {
    {{"--biquads", "--amax", "-1"}, "* Max passband attenuation must be positive\n"},
};

TEST_P(BatchCascadeRefusal, EndsWithStatusOne)
{
    const BatchResult r = run_design(GetParam().args);
    EXPECT_EQ(r.status, 1);
    // Searched for and not compared whole, so other output may surround the refusal.
    EXPECT_NE(r.messages.find(GetParam().message), std::string::npos) << r.messages;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchCascadeRefusal, ::testing::ValuesIn(kCascadeRefusals),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.args);
                         });

TEST_F(BatchCascade, SaveWritesTheCascadeAndMultipliersTheirFile)
{
    testing_support::ProgramDirectory dir;
    const BatchResult r = run_design({"--time", "ldi", "--title", "c", "--biquads", "--multipliers", "--save",
                                      "--dir", dir.path().string()});
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    // Only the presence of the six files is checked here, not what they hold.
    for (const char* name : {"c.pz", "c.ez", "c.rpz", "c.rez", "c.biq", "c.mul"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_NE(r.messages.find("Biquad multipliers:\n"), std::string::npos);
}

}  // namespace
