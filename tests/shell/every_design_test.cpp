// With the mouse alone, every filter type with every approximation, continuous and
// digital, is designed from the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/table.h"
#include "scripted_session.h"
#include "shell/layout.h"

namespace {

using namespace shell;
using namespace testing_support;

struct Family {
    const char* name;
    xview::xv_object* Panels::*choice;
    int item;
};

const Family kFamilies[] = {
    {"Butterworth", &Panels::spolynomial, 1},    {"Chebyshev", &Panels::spolynomial, 2},
    {"Inverse Chebyshev", &Panels::sinverse, 1}, {"Elliptic", &Panels::srational, 1},
    {"Irregular", &Panels::srational, 2},
};

struct DesignCase {
    int type;     // "Filter type" item
    int family;   // index into kFamilies
    int time;     // "Time" item
};

std::string design_case_name(const ::testing::TestParamInfo<DesignCase>& info)
{
    const char* types[] = {"", "LowPass", "HighPass", "BandPass", "BandReject"};
    const char* times[] = {"", "Continuous", "Bilinear", "Ldi"};
    std::string family = kFamilies[info.param.family].name;
    family.erase(std::remove(family.begin(), family.end(), ' '), family.end());
    return std::string(types[info.param.type]) + family + times[info.param.time];
}

class EveryDesign : public StartedProgram, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(EveryDesign, CompletesFromThePanel)
{
    const shell::Panels& p = shell::panels();
    const DesignCase& c = GetParam();
    const Family& f = kFamilies[c.family];
    MessagesSince messages;
    std::string script = click(choice_place(p.stype, c.type)) + click(choice_place(p.*f.choice, f.item)) +
                         click(choice_place(p.sanadig, c.time)) + click(button_place(p.bapplyapprox));
    if (f.choice == &Panels::srational && f.item == 2)
        script += click(button_place(p.bcomplete));
    play(script);
    const design::Design& d = design::table().filter[0];
    EXPECT_EQ(d.designed, 1) << messages.text();
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.anadig, c.time);
    EXPECT_NE(messages.text().find(std::string(f.name) + " filter\n"), std::string::npos);
    EXPECT_EQ(messages.text().find("* The specified design was not possible"), std::string::npos) << messages.text();
    EXPECT_EQ(d.npoles, c.type > 2 ? 10 : 5);
}

std::vector<DesignCase> every_case()
{
    std::vector<DesignCase> cases;
    for (int type = 1; type <= 4; ++type)
        for (int family = 0; family < 5; ++family)
            cases.push_back({type, family, 1});
    // Four types by five families gave twenty continuous cases; this loop adds ten digital ones,
    // pairing Bilinear with low-pass and Ldi with band-pass.
    for (int family = 0; family < 5; ++family) {
        cases.push_back({1, family, 2});
        cases.push_back({3, family, 3});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Panel, EveryDesign, ::testing::ValuesIn(every_case()), design_case_name);

}  // namespace
