// Every ladder's response computed back from its element values by nodal analysis,
// against the design's own transmission, across families, orders and types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circuit/design_ladder.h"
#include "circuit/design_response.h"
#include "circuit/nodal_analysis.h"
#include "tests/circuit/circuit_designs.h"
#include "tests/support/small_designs.h"

namespace {

using circuit_designs::DesignCase;

struct LadderCase {
    DesignCase design;
    bool first_series;
    long double rl = 50;   // ohm, from a source of 50
};

std::string ladder_case_name(const ::testing::TestParamInfo<LadderCase>& info)
{
    const std::string load = info.param.rl == 50 ? "" : "Load" + std::to_string(static_cast<int>(info.param.rl));
    return circuit_designs::name_of(info.param.design) + (info.param.first_series ? "Series" : "Shunt") + load;
}

class LadderResponse : public ::testing::TestWithParam<LadderCase> {};

// The largest difference in dB over a logarithmic grid around the band, points on a
// transmission zero left out (both read -inf there).
long double largest_deviation_db(const design::Design& d, const circuit::Circuit& c)
{
    long double worst = 0;
    const long double w0 = d.normalization;
    for (int i = 0; i <= 600; ++i) {
        const long double w = w0 * std::pow(10.0L, -1.5L + 3.0L * i / 600);
        const long double want = 20 * std::log10(std::abs(circuit::design_response(d, w)));
        const long double got = 20 * std::log10(std::abs(circuit::output_voltage(c, w)));
        if (want < -300)
            continue;
        worst = std::max(worst, std::fabs(got - want));
    }
    return worst;
}

TEST_P(LadderResponse, NodalAnalysisOfTheElementsGivesTheDesign)
{
    const LadderCase& c = GetParam();
    circuit_designs::Designer designer;
    const design::Design& d = designer.make(c.design);
    ASSERT_EQ(d.designed, 1);
    circuit::Ladder ladder;
    circuit::LadderOptions options;
    options.first_series = c.first_series;
    options.rl = c.rl;
    testing_support::MessageCapture messages;
    ASSERT_TRUE(circuit::make_ladder(d, options, ladder));
    if (c.rl != LadderCase{}.rl) {
        EXPECT_EQ(ladder.circuit.rl, c.rl) << messages.text();
    }
    EXPECT_LT(largest_deviation_db(d, ladder.circuit), 1e-9L);
}

using circuit_designs::Family;
using circuit_designs::LP, circuit_designs::HP, circuit_designs::BP, circuit_designs::BR;

const LadderCase kLadders[] = {
    {{LP, Family::butterworth, 1}, false},
    {{LP, Family::butterworth, 2}, true},
    {{LP, Family::butterworth, 5}, false},
    {{LP, Family::butterworth, 12}, true},
    {{LP, Family::butterworth, 20}, false},
    {{LP, Family::butterworth, 21}, true},
    {{LP, Family::chebyshev, 3}, true},
    {{LP, Family::chebyshev, 4}, false},
    {{LP, Family::chebyshev, 9}, false},
    {{LP, Family::chebyshev, 16}, true},
    {{LP, Family::chebyshev, 20}, false},
    {{LP, Family::elliptic, 3}, false},
    {{LP, Family::elliptic, 5}, true},
    {{LP, Family::elliptic, 7}, false},
    {{LP, Family::elliptic, 11}, false},
    {{LP, Family::elliptic, 9}, true},
    {{LP, Family::elliptic, 13, 0.1, 80}, false},
    {{LP, Family::elliptic, 11, 0.5, 120}, true},
    {{LP, Family::inverse_chebyshev, 5}, false},
    {{LP, Family::inverse_chebyshev, 7}, true},
    {{LP, Family::inverse_chebyshev, 11, 0.5, 120}, false},
    {{LP, Family::chebyshev, 21}, true},
    {{LP, Family::irregular, 5}, true},
    {{LP, Family::irregular, 9}, false},
    {{HP, Family::chebyshev, 5}, false},
    {{HP, Family::elliptic, 7}, true},
    {{BP, Family::butterworth, 6}, false},
    {{BP, Family::elliptic, 5}, false},
    {{BR, Family::chebyshev, 4}, true},
    {{BR, Family::elliptic, 5}, false},
    // Terminations the design reaches with a flat loss.
    {{LP, Family::butterworth, 5}, false, 100},
    {{LP, Family::butterworth, 4}, true, 100},
    {{LP, Family::butterworth, 6}, false, 20},
    {{LP, Family::chebyshev, 9}, true, 10},
    {{LP, Family::chebyshev, 4}, true, 110},
    {{LP, Family::elliptic, 7}, false, 75},
    {{LP, Family::elliptic, 9, 0.1, 80}, true, 600},
    {{BP, Family::chebyshev, 3}, false, 300},
    {{HP, Family::elliptic, 5}, true, 30},
};
INSTANTIATE_TEST_SUITE_P(Families, LadderResponse, ::testing::ValuesIn(kLadders), ladder_case_name);

}  // namespace

namespace {

// A record filled by hand with E alone: nothing to take the ladder from, and one line
// says why instead of a ladder of nothing.
TEST(LadderRefusal, ARecordWithoutItsReflectionHasNoLadder)
{
    design::Design& d = testing_support::small_continuous_design();
    d.type = design::kLowPass;
    circuit::Ladder ladder;
    testing_support::MessageCapture messages;
    EXPECT_FALSE(circuit::make_ladder(d, {}, ladder));
    EXPECT_EQ(messages.text(), "* No ladder is made of this design: its reflection is of degree 0, its order 2\n");
}

}  // namespace
