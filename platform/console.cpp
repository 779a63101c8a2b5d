#include "platform/console.h"

#include "platform/input.h"
#include "platform/machine.h"

namespace platform {

int kbhit()
{
    unsigned key;
    return machine().owed_scan >= 0 || bios_key_waiting(&key);
}

int getch()
{
    Machine& m = machine();
    if (m.owed_scan >= 0) {
        const int scan = m.owed_scan;
        m.owed_scan = -1;
        return scan;
    }
    const unsigned key = bios_read_key();
    if ((key & 0xFF) == 0) m.owed_scan = static_cast<int>(key >> 8);
    return static_cast<int>(key & 0xFF);
}

}  // namespace platform
