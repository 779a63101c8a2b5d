#include "plots/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct TickCase {
    const char* name;
    long double lo, hi;
    int pixels, spacing;
    bool logarithmic;
    std::vector<long double> expected;
};

const TickCase kTicks[] = {
    {"DecibelsEveryTen", -80, 10, 438, 30, false, {-80, -70, -60, -50, -40, -30, -20, -10, 0, 10}},
    {"RootsEveryOne", -2, 2, 208, 30, false, {-2, -1, 0, 1, 2}},
    {"OffsetRangeStartsAtItsFirstMultiple", 0.13L, 0.61L, 400, 64, false, {0.2L, 0.3L, 0.4L, 0.5L, 0.6L}},
    {"TinySpanStillRound", 1, 1.000001L, 500, 100, false, {1, 1.0000002L, 1.0000004L, 1.0000006L, 1.0000008L, 1.000001L}},
    {"EmptyWhenReversed", 5, 1, 400, 30, false, {}},
    {"EmptyWhenNotFinite", 0, INFINITY, 400, 30, false, {}},
    {"DecadesDoublesAndFives", 0.2L, 5, 574, 64, true, {0.2L, 0.5L, 1, 2, 5}},
    {"CrowdedDecadesOnly", 1e-3L, 1e3L, 300, 64, true, {1e-3L, 1e-1L, 1e1L, 1e3L}},
    {"InsideOneDecadeLinear", 2, 8, 400, 64, true, {2, 3, 4, 5, 6, 7, 8}},
};

class Ticks : public ::testing::TestWithParam<TickCase> {};

TEST_P(Ticks, FallOnRoundValues)
{
    const TickCase& c = GetParam();
    const plots::Ticks t = c.logarithmic ? plots::logarithmic_ticks(c.lo, c.hi, c.pixels, c.spacing)
                                         : plots::linear_ticks(c.lo, c.hi, c.pixels, c.spacing);
    ASSERT_EQ(t.values.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_NEAR(static_cast<double>(t.values[i]), static_cast<double>(c.expected[i]),
                    1e-12 * std::fabs(static_cast<double>(c.expected[i])) + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Axes, Ticks, ::testing::ValuesIn(kTicks),
                         [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST(DegreeTicks, QuarterTurnsOnATallPlotAndHalfTurnsOnAShortOne)
{
    EXPECT_EQ(plots::degree_ticks(-180, 180, 438, 30).step, 30);
    EXPECT_EQ(plots::degree_ticks(-180, 180, 100, 30).step, 180);
    EXPECT_EQ(plots::degree_ticks(-180, 180, 100, 30).values, (std::vector<long double>{-180, 0, 180}));
}

struct LabelCase {
    long double value, step;
    const char* expected;
};

TEST(TickLabels, AsManyDecimalsAsTheStepAndNoSignedZero)
{
    for (const LabelCase& c : {LabelCase{-80, 10, "-80"}, LabelCase{0.30000000000000004L, 0.1L, "0.3"},
                               LabelCase{-1e-17L, 0.1L, "0.0"}, LabelCase{-0.0L, 1, "0"},
                               LabelCase{1.0000004L, 2e-7L, "1.0000004"}, LabelCase{0.002L, 0, "0.002"},
                               LabelCase{1000, 0, "1000"}, LabelCase{2.5e6L, 5e5L, "2500000"}, LabelCase{12345678.9L, 0.1L, "1.23456789e+07"},
                               LabelCase{1.5e9L, 5e8L, "1.5e+09"},
                               LabelCase{1.00000004L, 2e-8L, "1.00000004e+00"}})
        EXPECT_EQ(plots::tick_label(c.value, c.step), c.expected) << static_cast<double>(c.value);
}

}  // namespace
