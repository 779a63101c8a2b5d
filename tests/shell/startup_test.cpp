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
    const std::string& text = testing_support::start_up_text();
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
    EXPECT_EQ(design::table().inuse, 0);
    EXPECT_EQ(stype->value, 1);
    EXPECT_EQ(spolynomial->value, 1);
    EXPECT_EQ(sinverse->value, 0);
    EXPECT_EQ(srational->value, 0);
    EXPECT_EQ(sanadig->value, 1);
    EXPECT_EQ(torder->int_value, 5);
    EXPECT_DOUBLE_EQ(tsampling->real_value, 10);
    EXPECT_DOUBLE_EQ(tamin->real_value, 40);
    EXPECT_DOUBLE_EQ(tamax->real_value, 1);
    EXPECT_STREQ(ttitle->text_value, "filter1");
}

TEST_F(StartUp, FirstWindowsAreOpenWithTheApproximationOnTop)
{
    EXPECT_TRUE(ffrequency->is_open);
    EXPECT_TRUE(flplimits->is_open);
    EXPECT_TRUE(fmessages->is_open);
    EXPECT_TRUE(fapproximation->is_open);
    EXPECT_EQ(xview::toolkit().active_w, fapproximation);
    for (xview::xv_object* closed : {fhplimits, fbplimits, fbrlimits, froots, fparameters, fprecision,
                                     firregular, fbiquad, fcircuit})
        EXPECT_FALSE(closed->is_open) << closed->label;
}

}  // namespace
