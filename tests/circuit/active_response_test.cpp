// Active sections computed back from their elements by nodal analysis, against the
// design: the topologies' formulas, the order of the sections and the source voltage.
// The op-amps' gain of 1e9 alone moves a high-Q multiple-feedback section by 1e-6 dB.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circuit/active_sections.h"
#include "circuit/design_response.h"
#include "circuit/nodal_analysis.h"
#include "tests/circuit/circuit_designs.h"

namespace {

using circuit_designs::DesignCase;
using circuit_designs::Family;

struct ActiveCase {
    DesignCase design;
    circuit::ActiveFamily family;
};

std::string case_name(const ::testing::TestParamInfo<ActiveCase>& info)
{
    return circuit_designs::name_of(info.param.design) +
           (info.param.family == circuit::ActiveFamily::mfb ? "Mfb" : "SallenKey");
}

class ActiveResponse : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(ActiveResponse, NodalAnalysisOfTheSectionsGivesTheDesign)
{
    circuit_designs::Designer designer;
    const design::Design& d = designer.make(GetParam().design);
    ASSERT_EQ(d.designed, 1);
    circuit::ActiveOptions options;
    options.family = GetParam().family;
    circuit::Circuit c;
    testing_support::MessageCapture quiet;
    ASSERT_TRUE(circuit::make_active(d, options, c)) << quiet.text();
    for (int i = 0; i <= 300; ++i) {
        const long double w = d.normalization * std::pow(10.0L, -1.5L + 3.0L * i / 300);
        const long double want = 20 * std::log10(std::abs(circuit::design_response(d, w)));
        if (want < -100)
            continue;
        const long double got = 20 * std::log10(std::abs(circuit::output_voltage(c, w)));
        ASSERT_NEAR(got, want, 1e-5L) << w << " rad/s";
    }
}

using circuit_designs::LP, circuit_designs::HP, circuit_designs::BP, circuit_designs::BR;
constexpr circuit::ActiveFamily SK = circuit::ActiveFamily::sallen_key, MFB = circuit::ActiveFamily::mfb;

const ActiveCase kActive[] = {
    {{LP, Family::butterworth, 1}, SK},    {{LP, Family::butterworth, 6}, SK},
    {{LP, Family::chebyshev, 7}, MFB},     {{HP, Family::chebyshev, 4}, SK},
    {{HP, Family::butterworth, 5}, MFB},   {{BP, Family::butterworth, 3}, MFB},
    {{LP, Family::elliptic, 7}, SK},       {{LP, Family::elliptic, 8}, MFB},
    {{HP, Family::elliptic, 5}, SK},       {{LP, Family::inverse_chebyshev, 6}, SK},
    {{BR, Family::elliptic, 4}, SK},       {{BP, Family::elliptic, 4}, MFB},
};
INSTANTIATE_TEST_SUITE_P(Sections, ActiveResponse, ::testing::ValuesIn(kActive), case_name);

}  // namespace
