#include <gtest/gtest.h>

#include "design/table.h"
#include "shell/callbacks.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "started_program.h"
#include "tests/support/message_capture.h"

namespace {

using namespace shell;

class Menu : public testing_support::StartedProgram {
protected:
    void choose(int item)
    {
        windows().menu1->value = static_cast<int16_t>(item);
        ProcessMenu1(windows().menu1);
    }
    design::Design& d = design::table().filter[0];
    testing_support::MessageCapture messages;
};

struct RefusalCase {
    int item;
    int16_t designed, biquadsdesigned, anadig;
    const char* message;
};

TEST_F(Menu, CommandsThatNeedADesignSaySoAndOpenNothing)
{
    const RefusalCase cases[] = {
        {3, 0, 0, 1, "No filter designed.\n"},
        {8, 0, 0, 1, "No approximation made.\n"},
        {9, 1, 0, 2, "No biquads designed.\n"},   // takes precedence over the domain
        {9, 1, 0, 1, "No biquads designed.\n"},
        {9, 1, 1, 1, "Multipliers are only for digital filters.\n"},
        {14, 0, 0, 2, "No filter designed.\n"},
        {kMenuCircuit, 0, 0, 1, "No filter designed.\n"},
        {kMenuCircuit, 1, 0, 2, "* A circuit needs a continuous design; this one is digital\n"},
    };
    for (const RefusalCase& c : cases) {
        d.designed = c.designed;
        d.biquadsdesigned = c.biquadsdesigned;
        d.anadig = c.anadig;
        messages.clear();
        choose(c.item);
        EXPECT_EQ(messages.text(), c.message) << c.item;
        EXPECT_FALSE(windows().froots->is_open);
        EXPECT_FALSE(windows().fbiquad->is_open);
    }
}

struct OpenCase {
    int item;
    xview::xv_object* const* frame;
};

TEST_F(Menu, WindowCommandsOpenTheirWindowOnTop)
{
    d.designed = 1;
    const OpenCase cases[] = {
        {2, &windows().fparameters}, {3, &windows().froots}, {8, &windows().fbiquad}, {10, &windows().fprecision},
        {11, &windows().fmessages},  {12, &windows().fcircuit},
    };
    for (const OpenCase& c : cases) {
        choose(c.item);
        EXPECT_TRUE((*c.frame)->is_open) << c.item;
        EXPECT_EQ(xview::toolkit().active_w, *c.frame) << c.item;
    }
}

TEST_F(Menu, ApproximationReopensTheLimitsWindowOfTheTypeWithoutClearing)
{
    const shell::Windows& w = shell::windows();
    d.designed = 1;
    panels().stype->value = 2;
    xview::close_window(w.fapproximation);
    choose(1);
    EXPECT_TRUE(w.fapproximation->is_open);
    EXPECT_EQ(xview::toolkit().active_w, w.fhplimits);
    EXPECT_FALSE(w.flplimits->is_open);
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(messages.text(), "");
}

TEST_F(Menu, ItemsOutsideTheMenuDoNothing)
{
    for (int item : {0, shell::kMenuSaveDesignFile + 1, -1}) {
        choose(item);
        EXPECT_EQ(messages.text(), "");
        EXPECT_EQ(xview::toolkit().active_w, windows().fapproximation);
    }
}

}  // namespace
