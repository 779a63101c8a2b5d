#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "design/table.h"
#include "shell/layout.h"
#include "started_program.h"

namespace {

using namespace shell;

class StartUp : public testing_support::StartedProgram {};

TEST_F(StartUp, MessagesBeginWithTheStartUpText)
{
    const std::string text = testing_support::terminal_text(shell::windows().tty1);
    const std::string version = "Vorin\nVersion " VORIN_VERSION "\nFree memory: ";
    ASSERT_EQ(text.compare(0, version.size(), version), 0) << text.substr(0, 80);
    long bytes = -1;
    int used = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + version.size(), "%ld bytes\n%n", &bytes, &used), 1);
    EXPECT_GT(bytes, 0);
    const std::string rest = text.substr(version.size() + used, 29);
    EXPECT_EQ(rest, "Maximum number of designs: 4\n");
}

TEST_F(StartUp, PanelShowsDesignOne)
{
    const shell::Panels& p = shell::panels();
    EXPECT_EQ(design::table().inuse, 0);
    EXPECT_EQ(p.stype->value, 1);
    EXPECT_EQ(p.spolynomial->value, 1);
    EXPECT_EQ(p.sinverse->value, 0);
    EXPECT_EQ(p.srational->value, 0);
    EXPECT_EQ(p.sanadig->value, 1);
    EXPECT_EQ(p.torder->int_value, 5);
    EXPECT_DOUBLE_EQ(p.tsampling->real_value, 10);
    EXPECT_DOUBLE_EQ(p.tamin->real_value, 40);
    EXPECT_DOUBLE_EQ(p.tamax->real_value, 1);
    EXPECT_STREQ(p.ttitle->text_value, "filter1");
}

TEST_F(StartUp, FirstWindowsAreOpenWithTheApproximationOnTop)
{
    const shell::Windows& w = shell::windows();
    EXPECT_TRUE(w.ffrequency->is_open);
    EXPECT_TRUE(w.flplimits->is_open);
    EXPECT_TRUE(w.fmessages->is_open);
    EXPECT_TRUE(w.fapproximation->is_open);
    EXPECT_EQ(xview::toolkit().active_w, w.fapproximation);
    for (xview::xv_object* closed : {w.fhplimits, w.fbplimits, w.fbrlimits, w.froots, w.fparameters, w.fprecision,
                                     w.firregular, w.fbiquad, w.fcircuit})
        EXPECT_FALSE(closed->is_open) << closed->label;
}

}  // namespace
