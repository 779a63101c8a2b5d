#pragma once
// What the machine remembers for the program besides its screen: the mouse driver and
// the keyboard buffer with their counters, whether the pointer is watched, the memory
// budget, the beeps sounded, the host's requests and the file faults a test injects. The
// platform's services work on the machine the running program owns (MachineScope), so a
// second program in the same process starts with an empty keyboard and a full budget.
// The screen and the host stay one for the process, as the hardware was; so do the
// names the signal guard removes, which a signal handler must find without asking.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/file_set.h"
#include "platform/memory.h"
#include "platform/screen.h"

namespace platform {

struct MouseDriver {
    bool installed = true;
    int x = kScreenWidth / 2, y = kScreenHeight / 2;
    int buttons = 0;
    int x_low = 0, x_high = kScreenWidth - 1;
    int y_low = 0, y_high = kScreenHeight - 1;
    int ratio_x = 8, ratio_y = 8;
};

struct KeyBuffer {
    std::deque<unsigned> keys;
    unsigned flags = 0;
};

struct Machine {
    MouseDriver mouse;
    KeyBuffer keyboard;
    std::uint64_t status_reads = 0, removed = 0, fed = 0;
    bool watched = true;
    int owed_scan = -1;   // the scan code still owed after an extended key was read as 0
    long beeps = 0;
    long budget = kDefaultMemoryBudget;
    long charged = 0;
    bool quit_requested = false;
    std::string open_requested;
    std::function<int(FaultPoint, const std::string&)> fault_hook;
};

// The machine of the program running on this thread; outside any MachineScope, one the
// thread keeps for itself (the window program's, a test's).
Machine& machine();

// Gives the calls made during its life the caller's machine, and gives the previous one
// back at its end.
class MachineScope {
public:
    explicit MachineScope(Machine& machine);
    ~MachineScope();
    MachineScope(const MachineScope&) = delete;
    MachineScope& operator=(const MachineScope&) = delete;

private:
    Machine* outer_;
};

}  // namespace platform
