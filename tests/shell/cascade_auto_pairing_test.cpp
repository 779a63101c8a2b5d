// Pairing without the user: the sections and their order as scipy.signal's zpk2sos makes
// them, and that what it makes passes the same checks as a hand pairing for every kind
// of design.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

#include "cascade/auto_pairing.h"
#include "cascade/export.h"
#include "cascade/placement.h"
#include "cascade/section_response.h"
#include "design/driver.h"
#include "design/table.h"
#include "tests/cascade/hand_designs.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "shell/callbacks.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "tests/shell/program_run.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/fixture_cases.h"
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

class AutoPairing : public StartedProgram {
protected:
    MessageCapture messages_;
};

// The roots of a fixture line "key re im" after "key re im", as complex values.
Roots fixture_roots(const FixtureCase& c, const std::string& key)
{
    Roots roots;
    if (!c.has(key))
        return roots;
    const std::vector<std::string>& w = c.lines.at(key);
    for (std::size_t i = 0; i + 1 < w.size(); i += 2)
        roots.emplace_back(std::stold(w[i]), std::stold(w[i + 1]));
    return roots;
}

Roots slot_roots(const numeric::RootList& list, const int16_t (&slot)[2])
{
    Roots roots;
    for (int16_t i : slot)
        if (i != 0)
            roots.emplace_back(list.re[i], list.im[i]);
    return roots;
}

// Empty when both hold the same roots, each within 1e-7 of its match; what differs
// otherwise.
std::string same_roots(Roots got, Roots want)
{
    std::ostringstream out;
    out << "got";
    for (const auto& r : got)
        out << " " << r;
    out << " want";
    for (const auto& r : want)
        out << " " << r;
    if (got.size() != want.size())
        return out.str();
    for (const auto& w : want) {
        auto best = std::min_element(got.begin(), got.end(),
                                     [&](const auto& a, const auto& b) { return std::abs(a - w) < std::abs(b - w); });
        if (std::abs(*best - w) > 1e-7L * std::max(1.0L, std::abs(w)))
            return out.str();
        got.erase(best);
    }
    return "";
}

class ScipyPairing : public AutoPairing, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(ScipyPairing, SectionsAsZpk2sosMakesThem)
{
    const FixtureCase& c = GetParam();
    const bool analog = c.word("analog") == "1";
    design::Design& d = hand_design(fixture_roots(c, "pole"), fixture_roots(c, "zero"), analog ? 1 : 2);
    cascade::pair_automatically(d);
    ASSERT_EQ(static_cast<std::size_t>(d.nbiquads), c.lines.at("section").size());
    for (int k = 1; k <= d.nbiquads; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(same_roots(slot_roots(d.poles, d.biquad[k].pole), fixture_roots(c, "spole" + n)), "")
            << "poles of section " << k << ": " << slots(d);
        EXPECT_EQ(same_roots(slot_roots(d.tzeros, d.biquad[k].zero), fixture_roots(c, "szero" + n)), "")
            << "zeros of section " << k << ": " << slots(d);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ScipyPairing,
                         ::testing::ValuesIn(read_fixture_cases(VORIN_FIXTURES "/pairing_reference.txt")),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) { return info.param.name; });

// The program's own design paired from the pairing window's "Auto": every root placed,
// and the section nearest the unit circle last.
TEST_F(AutoPairing, FifthOrderDigitalElliptic)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(click(choice_place(p.srational, 1)) + click(choice_place(p.sanadig, 2)) +
         click(button_place(p.bapplyapprox)) + menu_command(8) + click(button_place(p.bautobiquad)));
    const design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.biquadsdesigned, 1) << messages.text();
    EXPECT_TRUE(cascade::pairing_complete(d)) << slots(d);
    auto radius = [&](int k) { return std::hypot(d.poles.re[d.biquad[k].pole[0]], d.poles.im[d.biquad[k].pole[0]]); };
    for (int k = 1; k < d.nbiquads; ++k)
        EXPECT_GT(std::fabs(1 - radius(k)), std::fabs(1 - radius(d.nbiquads))) << slots(d);
    EXPECT_EQ(xview::toolkit().active_w, shell::windows().ffrequency);
    EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
}

// Poles 0.9 +- 0.3j and 0.5 +- 0.2j, zeros +-j and -1 twice: the automatic pairing puts
// the pole nearer the unit circle last, with the zeros +-j; the hand pairing here puts it
// first.
TEST_F(AutoPairing, ExportKeepsACompletePairingAndReplacesAPartialOneSayingSo)
{
    design::Design& d =
        hand_design({{0.9L, 0.3L}, {0.5L, 0.2L}, {0.5L, -0.2L}, {0.9L, -0.3L}}, {{0, 1}, {-1, 0}, {-1, 0}, {0, -1}});
    pair(d, 1, 1, 4, 1, 4);
    pair(d, 2, 2, 3, 2, 3);
    cascade::ExportedCascade c;
    ASSERT_TRUE(cascade::export_cascade(d, c));
    EXPECT_EQ(messages_.text(), "");
    EXPECT_NEAR(static_cast<double>(c.sections[0].a[2]), 0.9, 1e-15);
    EXPECT_NEAR(static_cast<double>(c.sections[1].a[2]), 0.29, 1e-15);

    pair(d, 2, 0, 0, 0, 0);
    ASSERT_TRUE(cascade::export_cascade(d, c));
    EXPECT_EQ(messages_.text(), "The pairing leaves roots out: the cascade is exported with the automatic pairing\n");
    EXPECT_NEAR(static_cast<double>(c.sections[0].a[2]), 0.29, 1e-15);
    EXPECT_NEAR(static_cast<double>(c.sections[1].a[2]), 0.9, 1e-15);
    EXPECT_EQ(d.biquad[2].pole[0], 0) << "the design keeps its own pairing";

    messages_.clear();
    pair(d, 1, 0, 0, 0, 0);
    ASSERT_TRUE(cascade::export_cascade(d, c));
    EXPECT_EQ(messages_.text(), "") << "no pairing begun, nothing to say";
}

// The pairing window's "Multipliers in" field rounds the multipliers listing, which then
// ends with the fixed-point report of the structure in that format; a format it cannot
// take is refused with one line and the field keeps the one before.
TEST_F(AutoPairing, TheMultipliersListingReportsTheChosenFormat)
{
    const shell::Panels& p = shell::panels();
    const shell::Windows& w = shell::windows();
    MessagesSince messages;
    play(click(choice_place(p.srational, 1)) + click(choice_place(p.sanadig, 2)) +
         click(button_place(p.bapplyapprox)) + menu_command(8) + click(button_place(p.bautobiquad)) +
         // The menu brings the pairing window back over the plot the cascade was drawn on.
         menu_command(8) + type_into(p.tmultiplierformat, "q2.13") + type_into(p.tmultiplierformat, "q9"));
    EXPECT_STREQ(p.tmultiplierformat->text_value, "q2.13");
    EXPECT_NE(messages.text().find("* Multipliers in q9: it takes f32, q15, q31 or qM.N, or nothing for exact "
                                   "values\n"),
              std::string::npos)
        << messages.text();
    // The listing also saves the multipliers' file.
    const testing_support::ProgramDirectory files;
    design::set_save_directory(files.path().string());
    w.menu1->value = shell::kMenuBiquadMultipliers;
    w.menu1->notify_proc(w.menu1);
    const std::string said = messages.text();
    const std::size_t listed = said.find("\nH3 "), report = said.find("\nFixed point: multipliers-q2.13 (");
    EXPECT_NE(report, std::string::npos) << said;
    EXPECT_LT(listed, report) << said;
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
    const shell::Panels& p = shell::panels();
    const Kind& k = GetParam();
    p.stype->value = k.type;
    p.spolynomial->value = k.polynomial;
    p.sinverse->value = k.inverse;
    p.srational->value = k.rational;
    p.sanadig->value = k.anadig;
    p.torder->int_value = k.order;
    design::ApplyApprox();
    design::Design& d = design::table().filter[0];
    if (!d.designed)
        GTEST_SKIP() << "not a possible design: " << messages_.text();
    plots::RedrawFrequency();
    messages_.clear();
    cascade::AutoPairBiquads(nullptr);
    ASSERT_EQ(d.biquadsdesigned, 1) << messages_.text() << slots(d);
    EXPECT_EQ(messages_.text().find(" were not assigned"), std::string::npos) << messages_.text();
    for (int k = 1; k <= d.nbiquads; ++k)
        ASSERT_NE(d.biquad[k].pole[0], 0) << k;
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
