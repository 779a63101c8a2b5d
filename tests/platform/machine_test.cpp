#include <gtest/gtest.h>

#include "device_fixture.h"
#include "platform/beep.h"
#include "platform/console.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/memory.h"

using namespace platform;

using MachineState = Device;

// A second program in the same process: what the first left in the keyboard buffer, its
// budget, its pointer and its pending requests are not the second's, and come back whole.
TEST_F(MachineState, TwoMachinesKeepTheirOwnInputBudgetAndRequests)
{
    feed_key(30, 'a');
    feed_pointer(10, 20);
    set_memory_budget(1000);
    ASSERT_TRUE(charge(400));
    const long left = maxavail();
    request_quit();
    request_open("first.vorin");
    const long beeps_before = beep_count();
    Machine second;
    {
        const MachineScope scope(second);
        ASSERT_EQ(&machine(), &second);
        EXPECT_EQ(kbhit(), 0);
        EXPECT_EQ(maxavail(), kDefaultMemoryBudget);
        EXPECT_FALSE(take_quit_request());
        std::string path;
        EXPECT_FALSE(take_open_request(path));
        int b = -1, x = 0, y = 0;
        mouse_status(&b, &x, &y);
        EXPECT_EQ(x, 320);
        EXPECT_EQ(y, 240);
        feed_key(48, 'b');
        beep(440, 10);
    }
    EXPECT_EQ(beep_count(), beeps_before);
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(maxavail(), left);
    EXPECT_TRUE(take_quit_request());
    std::string path;
    EXPECT_TRUE(take_open_request(path));
    EXPECT_EQ(path, "first.vorin");
    int b = -1, x = 0, y = 0;
    mouse_status(&b, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(second.keyboard.keys.size(), 1u);
    EXPECT_EQ(second.beeps, 1);
    release(400);
    set_memory_budget(kDefaultMemoryBudget);
}

TEST_F(MachineState, ScopesNestAndGiveThePreviousMachineBack)
{
    Machine* const outermost = &machine();
    Machine outer, inner;
    {
        const MachineScope a(outer);
        {
            const MachineScope b(inner);
            EXPECT_EQ(&machine(), &inner);
        }
        EXPECT_EQ(&machine(), &outer);
    }
    EXPECT_EQ(&machine(), outermost);
}
