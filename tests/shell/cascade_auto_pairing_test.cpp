// Pairing without the user: the order of the sections, the zeros each gets, and that
// what it makes passes the same checks as a hand pairing for every kind of design.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "cascade/auto_pairing.h"
#include "cascade/section_response.h"
#include "design/driver.h"
#include "tests/cascade/hand_designs.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "shell/layout.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using namespace testing_support;

// The sections of one design, as a row of four slots each.
std::string slots(const design::Design& d)
{
    std::string text;
    for (int k = 1; k <= d.nbiquads; ++k) {
        const design::Section& s = d.biquad[k];
        text += std::to_string(s.pole[0]) + "," + std::to_string(s.pole[1]) + ";" + std::to_string(s.zero[0]) +
                "," + std::to_string(s.zero[1]) + " ";
    }
    return text;
}

long double q_of(const design::Design& d, int i)
{
    std::complex<long double> p(d.poles.re[i], d.poles.im[i]);
    if (d.anadig > 1)
        p = std::log(p);
    return std::abs(p) / (-2 * p.real());
}

class AutoPairing : public StartedProgram {
protected:
    MessageCapture messages_;
};

// Poles: 1 at Q 2.5 (-0.2 +- 0.98j), 2 at Q 0.71 (-1 +- 1j), 3 and 4 real; zeros +-3j,
// +-1.2j and the real -5.
TEST_F(AutoPairing, SectionsFromTheLowestQWithTheNearestZeros)
{
    design::Design& d = hand_design({{-0.2L, 0.98L}, {-1, 1}, {-2, 0}, {-0.5L, 0}, {-1, -1}, {-0.2L, -0.98L}},
                                    {{0, 3}, {0, 1.2L}, {-5, 0}, {0, -1.2L}, {0, -3}}, 1);
    cascade::pair_automatically(d);
    // The real poles (Q 0.5) come first and take the zeros nearest to pole 3: the pair at
    // +-1.2j, 2.3 away, before -5 at 3. Pole 2 then takes +-3j, nearer than -5; the
    // highest Q is left the real zero.
    EXPECT_EQ(slots(d), "3,4;2,4 2,5;1,5 1,6;3,0 ");
}

TEST_F(AutoPairing, FifthOrderDigitalElliptic)
{
    MessagesSince messages;
    play(click(choice_place(shell::srational, 1)) + click(choice_place(shell::sanadig, 2)) +
         click(button_place(shell::bapplyapprox)) + menu_command(8) + click(button_place(shell::bautobiquad)));
    const design::Design& d = design::filter[0];
    ASSERT_EQ(d.biquadsdesigned, 1) << messages.text();
    EXPECT_EQ(slots(d), "3,0;3,0 2,4;2,4 1,5;1,5 ");
    EXPECT_EQ(xview::active_w, shell::ffrequency);
    EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
}

struct Kind {
    int16_t type, polynomial, inverse, rational, anadig, order;
};

std::ostream& operator<<(std::ostream& out, const Kind& k)
{
    return out << "type " << k.type << " approximation " << k.polynomial << k.inverse << k.rational << " domain "
               << k.anadig << " order " << k.order;
}

std::vector<Kind> every_kind()
{
    const int16_t approximations[4][3] = {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<Kind> kinds;
    for (int16_t type = 1; type <= 4; ++type)
        for (const auto& a : approximations)
            for (int16_t anadig = 1; anadig <= 3; ++anadig)
                for (int16_t order : {1, 2, 3, 6, 9})
                    kinds.push_back({type, a[0], a[1], a[2], anadig, order});
    return kinds;
}

class EveryKind : public AutoPairing, public ::testing::WithParamInterface<Kind> {};

TEST_P(EveryKind, AcceptedAndEqualisedLikeAHandPairing)
{
    using namespace shell;
    const Kind& k = GetParam();
    stype->value = k.type;
    spolynomial->value = k.polynomial;
    sinverse->value = k.inverse;
    srational->value = k.rational;
    sanadig->value = k.anadig;
    torder->int_value = k.order;
    design::ApplyApprox();
    design::Design& d = design::filter[0];
    if (!d.designed)
        GTEST_SKIP() << "not a possible design: " << messages_.text();
    plots::RedrawFrequency();
    messages_.clear();
    cascade::AutoPairBiquads(nullptr);
    ASSERT_EQ(d.biquadsdesigned, 1) << messages_.text() << slots(d);
    EXPECT_EQ(messages_.text().find(" were not assigned"), std::string::npos) << messages_.text();
    long double last_q = 0;
    for (int s = 1; s <= d.nbiquads; ++s) {
        const design::Section& section = d.biquad[s];
        ASSERT_NE(section.pole[0], 0) << s;
        const long double q = std::max(q_of(d, section.pole[0]), section.pole[1] ? q_of(d, section.pole[1]) : 0);
        EXPECT_GE(q, last_q * (1 - 1e-12L)) << "section " << s << " " << slots(d);
        last_q = q;
    }
    const plots::FrequencyParameters settings = plots::frequency_parameters();
    long double highest = 0, w = settings.twmin;
    for (int i = 0; i <= plots::segment_count(settings); ++i, w = plots::next_frequency(w, settings)) {
        cascade::SectionMagnitudes m;
        cascade::section_magnitudes(d, w, settings, m);
        highest = std::max(highest, m[d.nbiquads]);
    }
    EXPECT_NEAR(static_cast<double>(highest), 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryKind, ::testing::ValuesIn(every_kind()),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(::testing::PrintToString(p));
                         });

}  // namespace
