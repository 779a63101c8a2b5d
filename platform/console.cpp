#include "platform/console.h"

#include "platform/input.h"

namespace platform {

namespace {

// The scan code still owed after an extended key was read as 0.
int owed_scan = -1;

}  // namespace

int kbhit()
{
    unsigned key;
    return owed_scan >= 0 || bios_key_waiting(&key);
}

int getch()
{
    if (owed_scan >= 0) {
        const int scan = owed_scan;
        owed_scan = -1;
        return scan;
    }
    const unsigned key = bios_read_key();
    if ((key & 0xFF) == 0) owed_scan = static_cast<int>(key >> 8);
    return static_cast<int>(key & 0xFF);
}

}  // namespace platform
