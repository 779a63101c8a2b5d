#include "approx/minimum_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using approx::PanelValues;
using testing_support::FixtureCase;
using testing_support::MessageCapture;

// "panel TYPE FAMILY TIME UNIT FS AMAX AMIN" and "borders ..." in the limits window's order.
PanelValues panel_of(const FixtureCase& c)
{
    PanelValues v;
    v.stype = static_cast<int16_t>(std::stoi(c.word("panel", 0)));
    const int family = std::stoi(c.word("panel", 1));
    // One family number is spread over three selectors: 0 to 2 go straight into spolynomial, 3
    // sets sinverse, and 4 and 5 become srational 1 and 2. Family 5, for example, gives
    // spolynomial 0, sinverse 0, srational 2.
    v.spolynomial = static_cast<int16_t>(family <= 2 ? family : 0);
    v.sinverse = family == 3 ? 1 : 0;
    v.srational = family == 4 ? 1 : family == 5 ? 2 : 0;
    v.sanadig = static_cast<int16_t>(std::stoi(c.word("panel", 2)));
    v.sHertz = c.word("panel", 3) == "hz" ? 1 : 2;
    v.tsampling = std::stod(c.word("panel", 4));
    v.tamax = std::stod(c.word("panel", 5));
    v.tamin = std::stod(c.word("panel", 6));
    std::vector<double> b;
    for (const std::string& w : c.lines.at("borders"))
        b.push_back(std::stod(w));
    // Types 1 and 2 take two borders and the others four, so the fixture line must hold at least
    // that many, in the order of the fields.
    switch (v.stype) {
    case 1: v.tlpf1 = b[0], v.tlpf2 = b[1]; break;
    case 2: v.thpf1 = b[0], v.thpf2 = b[1]; break;
    case 3: v.tbpf1 = b[0], v.tbpf2 = b[1], v.tbpf3 = b[2], v.tbpf4 = b[3]; break;
    default: v.tbrf1 = b[0], v.tbrf2 = b[1], v.tbrf3 = b[2], v.tbrf4 = b[3]; break;
    }
    return v;
}

class MinimumOrder : public ::testing::TestWithParam<FixtureCase> {};

// Above the panel's limit the order is named and nothing is designed.
TEST_P(MinimumOrder, IsScipysOrderForTheSameMask)
{
    const PanelValues v = panel_of(GetParam());
    const int expected = std::stoi(GetParam().word("order"));
    // Types 3 and 4, band-pass and band-reject, stop at order 20, the low-pass and high-pass at
    // 40. The limit is also part of the expected message.
    const int limit = v.stype > 2 ? 20 : 40;
    MessageCapture messages;
    const int order = approx::MinimumOrder(v);
    if (expected <= limit) {
        EXPECT_EQ(order, expected) << messages.text();
        EXPECT_EQ(messages.text(), "");
    } else {
        EXPECT_EQ(order, 0);
        EXPECT_EQ(messages.text(), "* The mask needs order " + std::to_string(expected) + ", above the limit of " +
                                       std::to_string(limit) + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Scipy, MinimumOrder,
                         ::testing::ValuesIn(testing_support::read_fixture_cases(VORIN_FIXTURES
                                                                                 "/minimum_orders.txt")),
                         [](const auto& info) { return info.param.name; });

struct OrderRefusal {
    const char* what;
    void (*change)(PanelValues&);
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const OrderRefusal& r) { return out << r.what; }

// The orders named are scipy's: buttord(1, 1.01, 1, 80) and cheb1ord([0.8, 1.25], [0.79, 2], 1, 100).
const OrderRefusal kOrderRefusals[] = {
    {"irregular", [](PanelValues& v) { v.spolynomial = 0, v.srational = 2; },
     "* An irregular filter has no minimum order: the order must be given\n"},
    {"low-pass stopband inside the passband", [](PanelValues& v) { v.tlpf2 = 0.9; },
     "* The stopband borders must lie beyond the passband borders\n"},
    {"high-pass stopband above the passband", [](PanelValues& v) { v.stype = 2, v.thpf1 = 1.5; },
     "* The stopband borders must lie beyond the passband borders\n"},
    {"band-pass stopband inside the passband", [](PanelValues& v) { v.stype = 3, v.tbpf1 = 0.9; },
     "* The stopband borders must lie beyond the passband borders\n"},
    {"band-reject stopband outside the passband", [](PanelValues& v) { v.stype = 4, v.tbrf3 = 2.5; },
     "* The stopband borders must lie beyond the passband borders\n"},
    {"above 40", [](PanelValues& v) { v.tlpf2 = 1.01, v.tamin = 80; },
     "* The mask needs order 994, above the limit of 40\n"},
    {"above 20 for a band type",
     [](PanelValues& v) { v.stype = 3, v.spolynomial = 2, v.tbpf1 = 0.79, v.tamin = 100; },
     "* The mask needs order 39, above the limit of 20\n"},
    {"stopband beyond half the sampling frequency", [](PanelValues& v) { v.sanadig = 2, v.tlpf2 = 40; },
     "* Every border must be below half the sampling frequency\n"},
    {"Amin below Amax", [](PanelValues& v) { v.tamin = 0.5; },
     "* Min stopband attenuation must be above the max passband attenuation\n"},
};

class MinimumOrderRefusal : public ::testing::TestWithParam<OrderRefusal> {};

TEST_P(MinimumOrderRefusal, IsOneLineAndNoOrder)
{
    // Entries name only what departs from the defaults, so the expected orders rest on those too.
    // For "above 40" the passband border and Amax stay at 1: log10((10^8 - 1) / (10^0.1 - 1)) / (2
    // log10 1.01) is about 993.5, hence 994.
    PanelValues v;
    GetParam().change(v);
    MessageCapture messages;
    // Zero cannot be mistaken for an order, since the smallest one is 1.
    EXPECT_EQ(approx::MinimumOrder(v), 0);
    EXPECT_EQ(messages.text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Table, MinimumOrderRefusal, ::testing::ValuesIn(kOrderRefusals),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

// A stopband far enough out needs less than one order: one is the least there is.
TEST(MinimumOrderFormula, NeverBelowOne)
{
    // With the default passband border and Amax of 1, the Butterworth formula gives log10(99 /
    // 0.2589) / (2 log10 1000), about 0.43.
    PanelValues v;
    v.tlpf2 = 1000;
    v.tamin = 20;
    EXPECT_EQ(approx::MinimumOrder(v), 1);
}

}  // namespace
