// Any text in any field: non-numbers read as 0, and a design from such a panel either
// completes or is refused with "* " lines; the program goes on either way.
#include <gtest/gtest.h>

#include <string>

#include "design/table.h"
#include "scripted_session.h"
#include "shell/layout.h"

namespace {

using namespace shell;
using namespace testing_support;

const char* const kTexts[] = {
    "abc", "inf", "-inf", "nan", "-0", "0", "1e400", "-1e400", "1e-320", "12abc", "   ",
    "0123456789012345678901234567890123456789012345678901234567890123456789",
};

class BadInput : public StartedProgram {};

// Each try starts from a fresh design table with design 1 in the panel and the windows of
// the first screen, in the same run: the run must come through every one of them.
void start_again()
{
    design::PrepareDesignTable();
    shell::forget_saved_designs();
    panels().tnumber->int_value = 1;
    SelectDesign(panels().tnumber);
    const Windows& w = windows();
    for (xview::xv_object* f : {w.fhplimits, w.fbplimits, w.fbrlimits, w.froots, w.fparameters, w.fprecision,
                                w.firregular, w.fbiquad, w.fcircuit, w.ftimeplot})
        xview::close_window(f);
    for (xview::xv_object* f : {w.ffrequency, w.flplimits, w.fmessages, w.fapproximation})
        xview::open_window(f);
}

TEST_F(BadInput, AnyTextInAnyFieldThenDesign)
{
    xview::xv_object* const fields[] = {panels().tsampling, panels().tamin, panels().tamax,
                                        panels().tlpf1,     panels().tlpf2, panels().ttitle};
    for (xview::xv_object* field : fields) {
        for (const char* text : kTexts) {
            start_again();
            panels().sanadig->value = 2;   // digital, so that the sampling frequency matters
            MessagesSince messages;
            play(type_into(field, text) + click(button_place(panels().bapplyapprox)));
            const std::string out = messages.text();
            bool completed = design::table().filter[0].designed == 1;
            bool refused = out.find("\n* ") != std::string::npos || out.rfind("* ", 0) == 0;
            EXPECT_TRUE(completed || refused) << field->label << " = \"" << text << "\":\n" << out;
        }
    }
    // Sound values again give a sound design.
    start_again();
    play(type_into(panels().tlpf1, "1") + type_into(panels().tlpf2, "1.2") +
         click(button_place(panels().bapplyapprox)));
    EXPECT_EQ(design::table().filter[0].designed, 1);
}

// A text that is not a whole decimal number is refused by name, and the field keeps its
// value: read as 0 it would have switched the frequency scale or designed with no
// attenuation.
TEST_F(BadInput, NonNumbersAreRefusedAndTheFieldKeepsItsValue)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(type_into(p.tamin, "abc") + type_into(p.tsampling, "12abc") + menu_command(2) + type_into(p.twmin, "0x3"));
    EXPECT_EQ(p.tamin->real_value, 40);
    EXPECT_STREQ(p.tamin->text_value, "40");
    EXPECT_EQ(p.tsampling->real_value, 10);
    EXPECT_EQ(p.twmin->real_value, 0.2);
    EXPECT_EQ(messages.text(), "* Min stopband attenuation (dB) must be a number\n"
                               "* Sampling frequency (Hz) must be a number\n"
                               "* Minimum frequency must be a number\n");
}

}  // namespace
