#include "platform/memory.h"

#include "platform/machine.h"

namespace platform {

long maxavail()
{
    const Machine& m = machine();
    return m.budget > m.charged ? m.budget - m.charged : 0;
}

bool charge(long bytes)
{
    if (bytes < 0 || bytes > maxavail()) return false;
    machine().charged += bytes;
    return true;
}

void release(long bytes)
{
    Machine& m = machine();
    m.charged -= bytes;
    if (m.charged < 0) m.charged = 0;
}

void set_memory_budget(long bytes) { machine().budget = bytes > 0 ? bytes : 0; }

}  // namespace platform
