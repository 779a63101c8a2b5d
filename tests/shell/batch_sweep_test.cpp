#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "batch_run.h"
#include "cascade/placement.h"
#include "design/table.h"
#include "shell/batch_response.h"

namespace {

using testing_support::BatchResult;
using testing_support::run_design;

// How far an attenuation on the grid may stray beyond the specification: a thousandth of
// what completion itself accepts at the extremes would be too tight for order 40 in the
// deep stopband, a hundredth of a dB is still far below anything a user would see.
constexpr long double kToleranceDb = 0.01L;
constexpr long double kAmax = 1, kAmin = 40;

struct Band {
    long double low, high;   // a passband or stopband interval of the grid, in rd/s
};

// The default borders of each type (rd/s): passbands, and the point from which each
// stopband is entered from its passband border (the first) towards its far end (the second).
struct TypeSpec {
    const char* name;
    int most_order;
    std::vector<Band> passbands;
    std::vector<Band> stopband_walks;   // from the passband border towards the far end
};

const TypeSpec kTypes[] = {
    {"lowpass", 40, {{0, 1}}, {{1, 1e9}}},
    {"highpass", 40, {{1.2, 1e9}}, {{1.2, 0}}},
    {"bandpass", 20, {{0.8, 1.25}}, {{0.8, 0}, {1.25, 1e9}}},
    {"bandreject", 20, {{0, 0.5}, {2, 1e9}}, {{0.5, 1}, {2, 1}}},
};
const char* const kApproximations[] = {"butterworth", "chebyshev", "inverse-chebyshev", "elliptic", "irregular"};
const char* const kTimes[] = {"continuous", "bilinear", "ldi"};

bool inside(long double w, const Band& b) { return w >= std::min(b.low, b.high) && w <= std::max(b.low, b.high); }

// Returns what is wrong with the response, or nothing.
std::string passband_fault(const std::vector<shell::ResponsePoint>& points, const TypeSpec& type)
{
    for (const shell::ResponsePoint& p : points) {
        if (!std::isfinite(p.phase) || !std::isfinite(p.delay) || std::isnan(p.gain))
            return "a value that is not a number at " + std::to_string(static_cast<double>(p.frequency));
        for (const Band& b : type.passbands) {
            const long double attenuation = -p.gain;
            if (inside(p.frequency, b) && (attenuation > kAmax + kToleranceDb || attenuation < -kToleranceDb))
                return "passband attenuation " + std::to_string(static_cast<double>(attenuation)) + " dB at " +
                       std::to_string(static_cast<double>(p.frequency));
        }
    }
    return {};
}

// Walking from a passband border into its stopband, once the attenuation has reached
// Amin it must not fall below it again before the walk ends.
std::string stopband_fault(const std::vector<shell::ResponsePoint>& points, const TypeSpec& type)
{
    for (const Band& walk : type.stopband_walks) {
        std::vector<long double> attenuations;
        for (const shell::ResponsePoint& p : points)
            if (inside(p.frequency, walk) && p.frequency != walk.low)
                attenuations.push_back(-p.gain);
        if (walk.high < walk.low)
            std::reverse(attenuations.begin(), attenuations.end());
        bool reached = false;
        for (long double a : attenuations) {
            if (reached && a < kAmin - kToleranceDb)
                return "stopband attenuation " + std::to_string(static_cast<double>(a)) + " dB after reaching Amin";
            reached = reached || a >= kAmin;
        }
    }
    return {};
}

struct SweepCase {
    const TypeSpec* type;
    const char* approximation;
    const char* time;
};

std::vector<SweepCase> sweep_cases()
{
    std::vector<SweepCase> cases;
    for (const TypeSpec& type : kTypes)
        for (const char* approximation : kApproximations)
            for (const char* time : kTimes)
                cases.push_back({&type, approximation, time});
    return cases;
}

std::string case_name(const testing::TestParamInfo<SweepCase>& info)
{
    std::string name = std::string(info.param.type->name) + "_" + info.param.approximation + "_" + info.param.time;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// One case per type, approximation and time, so that the runner spreads the sweep.
class BatchSweep : public testing_support::StartedProgram, public testing::WithParamInterface<SweepCase> {};

// Every completed design is also paired automatically and its cascade designed.
TEST_P(BatchSweep, EveryOrderMeetsItsSpecificationOrSaysItCannot)
{
    const SweepCase& c = GetParam();
    const TypeSpec& type = *c.type;
    int refused = 0;
    for (int order = 1; order <= type.most_order; ++order) {
        const std::string label =
            std::string(type.name) + " " + c.approximation + " " + c.time + " order " + std::to_string(order);
        const BatchResult r = run_design({"--type", type.name, "--approx", c.approximation, "--time", c.time,
                                          "--order", std::to_string(order), "--fmin", "0.01", "--fmax", "30",
                                          "--segments", "399", "--biquads"});
        const design::Design& d = design::table().filter[0];
        if (d.designed) {
            EXPECT_TRUE(d.biquadsdesigned && cascade::roots_placed(d)) << label << "\n" << r.messages;
        }
        if (r.status != 0) {
            ++refused;
            EXPECT_NE(r.messages.find("\n* "), std::string::npos) << label << "\n" << r.messages;
            continue;
        }
        const std::vector<shell::ResponsePoint> points = shell::response_points();
        ASSERT_EQ(points.size(), 400u) << label;
        EXPECT_EQ(passband_fault(points, type), "") << label;
        EXPECT_EQ(stopband_fault(points, type), "") << label;
    }
    RecordProperty("not_possible", refused);
}

INSTANTIATE_TEST_SUITE_P(Sweep, BatchSweep, testing::ValuesIn(sweep_cases()), case_name);

}  // namespace
