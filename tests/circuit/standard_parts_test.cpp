// Values snapped to the IEC 60063 series, the snapped circuit judged against the mask,
// and the tolerance spread.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circuit/design_ladder.h"
#include "circuit/design_response.h"
#include "circuit/standard_values.h"
#include "circuit/tolerance.h"
#include "tests/circuit/circuit_designs.h"

namespace {

using circuit_designs::Family;

struct SnapCase {
    long double value;
    int series;
    long double expect;
};

// Expected values read from the series tables, the nearer neighbour on a log scale.
const SnapCase kSnaps[] = {
    {4.7286e-6L, 24, 4.7e-6L},   {8.1198e-3L, 24, 8.2e-3L},  {9.6L, 24, 10},          {9.4L, 24, 9.1L},
    {3.5e-9L, 12, 3.3e-9L},      {1.05L, 12, 1.0L},          {1.02L, 48, 1.00L},      {1.03L, 48, 1.05L},
    {1.02L, 96, 1.02L},          {97.0e3L, 96, 97.6e3L},     {0.99L, 96, 1.0L},       {0.985L, 96, 0.976L},
    {1.0L, 12, 1.0L},
    {6.2e-12L, 48, 6.19e-12L},   {2.2e5L, 12, 2.2e5L},
};

TEST(StandardValues, SnapToTheNearestSeriesValue)
{
    for (const SnapCase& c : kSnaps)
        EXPECT_NEAR(circuit::snapped(c.value, c.series) / c.expect, 1, 1e-15L) << c.value << " E" << c.series;
}

TEST(StandardValues, KnowsTheFourSeriesByName)
{
    EXPECT_EQ(circuit::series_named("E12"), 12);
    EXPECT_EQ(circuit::series_named("E96"), 96);
    EXPECT_EQ(circuit::series_named("E6"), std::nullopt);
    EXPECT_EQ(circuit::series_named("e24"), std::nullopt);
}

class StandardParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        d_ = &designer_.make({design::kLowPass, Family::butterworth, 5, 0.5, 30});
        testing_support::MessageCapture quiet;
        ASSERT_TRUE(circuit::make_ladder(*d_, {}, ladder_));
        grid_ = circuit::judged_grid(*d_, 0.1, 10, 200, true);
    }
    circuit_designs::Designer designer_;
    const design::Design* d_ = nullptr;
    circuit::Ladder ladder_;
    circuit::Grid grid_;
};

TEST_F(StandardParts, ExactValuesMeetTheMask)
{
    const circuit::Deviation dev = circuit::deviation_of(*d_, ladder_.circuit, grid_);
    EXPECT_LT(dev.passband, 1e-12L);
    EXPECT_TRUE(dev.meets_mask());
}

// Every L and C 1 % larger moves the response 1 % down in frequency: H'(w) = H(1.01 w).
TEST_F(StandardParts, DeviationIsThatOfTheScaledResponse)
{
    circuit::Circuit scaled = ladder_.circuit;
    for (circuit::Element& e : scaled.elements)
        if (e.part != circuit::Part::resistor)
            e.value *= 1.01L;
    long double expect = 0;
    for (std::size_t i = 0; i < grid_.w.size(); ++i)
        if (grid_.passband[i]) {
            const long double w = grid_.w[i];
            expect = std::max(expect, std::fabs(20 * std::log10(std::abs(circuit::design_response(*d_, 1.01L * w)) /
                                                                std::abs(circuit::design_response(*d_, w)))));
        }
    ASSERT_GT(expect, 0.01L);
    EXPECT_NEAR(circuit::deviation_of(*d_, scaled, grid_).passband, expect, 1e-9L);
}

TEST_F(StandardParts, MonteCarloIsReproducibleAndOrdered)
{
    const circuit::MonteCarlo a = circuit::monte_carlo(ladder_.circuit, grid_, 0.05L, 200);
    const circuit::MonteCarlo b = circuit::monte_carlo(ladder_.circuit, grid_, 0.05L, 200);
    EXPECT_EQ(a.ripple.median, b.ripple.median);
    EXPECT_EQ(a.attenuation.low, b.attenuation.low);
    EXPECT_LE(a.ripple.low, a.ripple.median);
    EXPECT_LE(a.ripple.median, a.ripple.high);
    EXPECT_LE(a.attenuation.low, a.attenuation.median);
    EXPECT_LE(a.attenuation.median, a.attenuation.high);
    // Within a tolerance that does nothing the spread is the design's own.
    const circuit::MonteCarlo none = circuit::monte_carlo(ladder_.circuit, grid_, 1e-12L, 20);
    EXPECT_NEAR(none.ripple.high, none.ripple.low, 1e-9L);
    EXPECT_LE(none.ripple.median, d_->Amax + 1e-9L);
    EXPECT_GE(none.attenuation.low, d_->Amin);
}

// A Butterworth ladder between equal terminations is symmetric: its ends are equally
// sensitive, and the terminations are not among the elements varied.
TEST_F(StandardParts, SymmetricLadderHasEquallySensitiveEnds)
{
    const std::vector<circuit::Sensitivity> s = circuit::most_sensitive(ladder_.circuit, grid_, 10);
    ASSERT_EQ(s.size(), 5u);
    auto of = [&](const std::string& name) {
        for (const circuit::Sensitivity& e : s)
            if (e.element == name)
                return e.db_per_percent;
        return -1.0L;
    };
    EXPECT_NEAR(of("C1") / of("C5"), 1, 1e-4L);
    EXPECT_NEAR(of("L2") / of("L4"), 1, 1e-4L);
    EXPECT_GE(s.front().db_per_percent, s.back().db_per_percent);
}

}  // namespace
