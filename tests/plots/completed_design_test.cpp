// Designs completed by the real pipeline, then evaluated: the whole road from the
// attenuations asked for to the plotted numbers, against scipy's designs of the same filters.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "approx/characteristic.h"
#include "approx/complete.h"
#include "design/table.h"
#include "plots/evaluate.h"
#include "tests/support/message_capture.h"
#include "tests/support/test_panel.h"
#include "tests/support/case_name.h"

namespace {

struct Point {
    long double w, gain, phase, delay;
};

// Blocks are keyed "name/function", such as "elliptic/1", and each header's count says how many
// rows follow it. A file that cannot be opened gives an empty map, so the failure shows later,
// when at() throws in the test.
std::map<std::string, std::vector<Point>> load_references()
{
    std::map<std::string, std::vector<Point>> blocks;
    std::ifstream in(VORIN_FIXTURES "/completed_reference.txt");
    std::string line, word, name;
    int function = 0;
    std::size_t count = 0;
    std::getline(in, line);   // the generator's header
    while (in >> word >> name >> word >> function >> word >> count) {
        std::vector<Point>& points = blocks[name + "/" + std::to_string(function)];
        for (std::size_t i = 0; i < count; ++i) {
            Point p;
            in >> p.w >> p.gain >> p.phase >> p.delay;
            points.push_back(p);
        }
    }
    return blocks;
}

struct CompletedCase {
    const char* name;
    bool elliptic;
    int16_t anadig;
    int16_t function;
};

std::ostream& operator<<(std::ostream& out, const CompletedCase& c) { return out << c.name << " function " << c.function; }

// The name and function must match a block header of the reference file, because the test builds
// its lookup key from them.
const CompletedCase kCompleted[] = {
    {"butterworth", false, 1, 1},
    {"butterworth", false, 1, 2},
    {"elliptic", true, 1, 1},
    {"bilinear_butterworth", false, 2, 1},
};

class CompletedDesign : public ::testing::TestWithParam<CompletedCase> {
public:
    // The record as the approximation driver hands it to completion: order 5, 1 dB up to
    // the passband border 1 rad/s, 40 dB in the stopband.
    design::Design& prepared(const CompletedCase& c)
    {
        design::PrepareDesignTable();
        design::table().inuse = 0;
        design::Design& d = design::table().filter[0];
        d.n = d.order = 5;
        d.nx = d.ny = c.elliptic ? 1 : 5;
        d.polynomial = c.elliptic ? 0 : 1;
        d.rational = c.elliptic ? 1 : 0;
        d.anadig = c.anadig;
        d.sampling = 10;
        d.Amax = 1;
        d.Amin = 40;
        d.epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
        d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / d.epsilon);
        approx::FDefault(d.n, d.nx, d.fx);
        approx::FDefault(d.n, d.ny, d.fy);
        return d;
    }
protected:
    testing_support::TestPanel panel_;
    testing_support::MessageCapture messages_;
};

TEST_P(CompletedDesign, ResponseMatchesScipy)
{
    static const auto references = load_references();
    const CompletedCase& c = GetParam();
    design::Design& d = prepared(c);
    approx::CompleteDesign(d);
    ASSERT_EQ(d.designed, 1) << messages_.text();
    plots::FrequencyParameters s;
    s.sfunction = c.function;
    const auto& points = references.at(std::string(c.name) + "/" + std::to_string(c.function));
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << c.name << " at w = " << static_cast<double>(p.w));
        plots::Response r = plots::EvaluateResponse(d, p.w, s);
        EXPECT_NEAR(static_cast<double>(r.gain), static_cast<double>(p.gain), 1e-6);
        // Phases a whole turn apart count as equal: remainder folds 540 - 180 to 0, and the result
        // stays within -180..180.
        long double dp = std::remainder(r.phase - p.phase, 360.0L);
        EXPECT_NEAR(static_cast<double>(dp), 0, 1e-6);
        // The tolerance is relative, with a small absolute part so that a delay near zero can
        // still pass.
        EXPECT_NEAR(static_cast<double>(r.delay), static_cast<double>(p.delay),
                    1e-6 * std::fabs(static_cast<double>(p.delay)) + 1e-9);
    }
}

TEST_F(CompletedDesign, EllipticGainVanishesAtEachTransmissionZero)
{
    // TEST_F supplies no parameter, so GetParam() cannot be used here and the case is written out.
    design::Design& d = prepared({"elliptic", true, 1, 1});
    approx::CompleteDesign(d);
    ASSERT_EQ(d.designed, 1) << messages_.text();
    ASSERT_EQ(d.Ps.degree, 4);
    for (int i = 1; i <= d.Ps.degree; ++i) {
        // Root lists count from 1. The stored zero is scaled by the normalization to the design's
        // real frequency, and fabs takes both zeros of a conjugate pair to the same positive
        // notch. Rounding may leave the gain finite there, hence a bound instead of an infinity.
        long double notch = std::fabs(d.tzeros.im[i]) * d.normalization;
        plots::Response r = plots::EvaluateResponse(d, notch, plots::FrequencyParameters{});
        EXPECT_LT(r.gain, -120) << static_cast<double>(notch);
        EXPECT_TRUE(std::isfinite(r.delay));
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, CompletedDesign, ::testing::ValuesIn(kCompleted),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.name, "Function", p.function);
                         });

}  // namespace
