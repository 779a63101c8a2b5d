#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/table.h"
#include "shell/callbacks.h"
#include "shell/layout.h"
#include "started_program.h"
#include "tests/support/message_capture.h"

namespace {

using namespace shell;

// The record as "Design" leaves a fresh irregular filter of order 5, 1 dB and 40 dB.
class Irregular : public testing_support::StartedProgram {
protected:
    void SetUp() override
    {
        const shell::Panels& p = shell::panels();
        StartedProgram::SetUp();
        design::Design& d = design::table().filter[0];
        d.n = 5;
        d.nx = d.ny = 1;
        d.epsilon = std::sqrt(std::pow(10.0L, 0.1L) - 1);
        d.alpha = std::sqrt(std::sqrt(std::pow(10.0L, 4.0L) - 1) / d.epsilon);
        d.fx[1] = d.fy[1] = 1;
        d.fx[2] = d.fy[2] = -1;
        p.tpx->int_value = p.tpy->int_value = 1;
        p.tpx->max_value = p.tpy->max_value = 5;
        p.tchangefx->max_value = p.tchangefy->max_value = 2;
        p.tchangefx->int_value = p.tchangefy->int_value = 1;
    }
    design::Design& d = design::table().filter[0];
    testing_support::MessageCapture messages;
};

TEST_F(Irregular, DefaultExtremesListAsAnEllipticFilter)
{
    ListExtremes(panels().blistf);
    EXPECT_EQ(messages.text(),
              "Extremes of X(w):\n"
              "fx(1)=1 (1 dB)\n"
              "fx(2)=-1 (1 dB)\n"
              "Extremes of Y(w):\n"
              "fy(1)=1 (40 dB)\n"
              "fy(2)=-1 (40 dB)\n");
}

TEST_F(Irregular, ZeroStopbandPeakIsAnInfiniteAttenuation)
{
    const shell::Panels& p = shell::panels();
    p.tchangefy->int_value = 2;
    p.tfyto->real_value = 0;
    Changefy(p.tfyto);
    EXPECT_EQ(d.fy[2], 0);
    EXPECT_DOUBLE_EQ(p.tchangeAy->real_value, 1000);
    ListExtremes(p.blistf);
    EXPECT_NE(messages.text().find("fy(2)=0 (infinity)\n"), std::string::npos) << messages.text();
}

TEST_F(Irregular, ThousandDecibelsOrMoreMakeTheStopbandPeakZero)
{
    const shell::Panels& p = shell::panels();
    for (double attenuation : {1000.0, 2500.0}) {
        d.fy[1] = 1;
        p.tchangeAy->real_value = attenuation;
        ChangeAy(p.tchangeAy);
        EXPECT_EQ(d.fy[1], 0) << attenuation;
        EXPECT_DOUBLE_EQ(p.tfyto->real_value, 0);
    }
}

TEST_F(Irregular, TypedAttenuationKeepsTheSignOfTheExtreme)
{
    const shell::Panels& p = shell::panels();
    p.tchangefx->int_value = 2;   // fx(2) is -1
    p.tchangeAx->real_value = 1;
    ChangeAx(p.tchangeAx);
    EXPECT_NEAR(static_cast<double>(d.fx[2]), -1, 1e-15);
    p.tchangefy->int_value = 2;
    p.tchangeAy->real_value = 40;
    ChangeAy(p.tchangeAy);
    EXPECT_NEAR(static_cast<double>(d.fy[2]), -1, 1e-12);
    EXPECT_DOUBLE_EQ(p.tfyto->real_value, static_cast<double>(d.fy[2]));
}

// A negative extreme typed down to its zero attenuation becomes a plain 0: the list and
// the value field show "0", not "-0".
TEST_F(Irregular, AttenuationThatZeroesANegativeExtremeListsAPlainZero)
{
    const shell::Panels& p = shell::panels();
    p.tchangefx->int_value = 2;
    p.tchangeAx->real_value = 0;
    ChangeAx(p.tchangeAx);
    p.tchangefy->int_value = 2;
    p.tchangeAy->real_value = 1000;
    ChangeAy(p.tchangeAy);
    EXPECT_FALSE(std::signbit(p.tfxto->real_value));
    EXPECT_FALSE(std::signbit(p.tfyto->real_value));
    ListExtremes(p.blistf);
    EXPECT_NE(messages.text().find("fx(2)=0 (0 dB)\n"), std::string::npos) << messages.text();
    EXPECT_NE(messages.text().find("fy(2)=0 (infinity)\n"), std::string::npos) << messages.text();
}

TEST_F(Irregular, SelectingAnExtremeShowsItsValueAndAttenuation)
{
    const shell::Panels& p = shell::panels();
    d.fx[2] = -0.5L;
    p.tchangefx->int_value = 2;
    Ntchangefx(p.tchangefx);
    EXPECT_DOUBLE_EQ(p.tfxto->real_value, -0.5);
    double expected = 10 * std::log10(1 + std::pow(static_cast<double>(d.epsilon) * 0.5, 2));
    EXPECT_NEAR(p.tchangeAx->real_value, expected, 1e-12);
}

TEST_F(Irregular, RootCountOfTheWrongParityIsRefused)
{
    const shell::Panels& p = shell::panels();
    d.fx[1] = 0.25L;
    p.tpx->int_value = 2;
    Npx(p.tpx);
    EXPECT_EQ(messages.text(), "Wrong parity in X(w) roots at 0\n");
    EXPECT_EQ(p.tpx->int_value, 1);
    EXPECT_EQ(d.nx, 1);
    EXPECT_EQ(d.fx[1], 0.25L);

    messages.clear();
    p.tpy->int_value = 4;
    Npy(p.tpy);
    EXPECT_EQ(messages.text(), "Wrong parity in Y(w) roots at 0\n");
    EXPECT_EQ(p.tpy->int_value, 1);
}

TEST_F(Irregular, RootCountOfTheRightParityResetsThePeaks)
{
    const shell::Panels& p = shell::panels();
    d.fx[1] = 0.25L;
    p.tpx->int_value = 3;
    Npx(p.tpx);
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(d.nx, 3);
    EXPECT_EQ(d.fx[1], -1);   // one passband peak left, the last of the defaults
    EXPECT_EQ(p.tchangefx->max_value, 2);   // the driver's maximum stays
}

struct IrregularRefusal {
    xview::xv_object* const* field;
    xview::xv_proc notify;
    double typed;
    const char* message;
};

// Values with no finite peak would poison the optimisation: each is refused with one line
// and the stored extreme does not change.
TEST_F(Irregular, ValuesWithoutAFinitePeakAreRefused)
{
    const IrregularRefusal refusals[] = {
        {&panels().tfxto, Changefx, INFINITY, "* Invalid peak value\n"},
        {&panels().tfxto, Changefx, NAN, "* Invalid peak value\n"},
        {&panels().tfyto, Changefy, -INFINITY, "* Invalid peak value\n"},
        {&panels().tchangeAx, ChangeAx, -3, "* Invalid attenuation\n"},
        {&panels().tchangeAy, ChangeAy, 0, "* Invalid attenuation\n"},
        {&panels().tchangeAy, ChangeAy, NAN, "* Invalid attenuation\n"},
    };
    for (const IrregularRefusal& r : refusals) {
        messages.clear();
        (*r.field)->real_value = r.typed;
        r.notify(*r.field);
        EXPECT_EQ(messages.text(), r.message) << (*r.field)->label << " " << r.typed;
        EXPECT_EQ(d.fx[1], 1);
        EXPECT_EQ(d.fy[1], 1);
        EXPECT_TRUE(std::isfinite((*r.field)->real_value));
    }
}

TEST_F(Irregular, SelectorOutsideTheTablesIsRefused)
{
    panels().tchangefx->int_value = 30000;
    Ntchangefx(panels().tchangefx);
    EXPECT_EQ(messages.text(), "* No extreme 30000\n");
}

TEST_F(Irregular, HelpStartsANewPageWithItsSixteenLines)
{
    HelpIrregular(panels().bhelpirr);
    const std::string& text = messages.text();
    EXPECT_EQ(text.rfind("Irregular filters:\nAll the parameters refer to the continuous\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
    EXPECT_NE(text.find("  fx=0 create double attenuation zeros.\n"), std::string::npos);
    const std::string last = "The default values produce an elliptic filter.\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

}  // namespace
