/*
 * Counts the bytes charged against a budget; a budget set below what is already charged leaves 0
 * available until enough is released.
 */
#include "platform/memory.h"

namespace platform {

namespace {

long budget = kDefaultMemoryBudget;
long charged = 0;

}  // namespace

long maxavail() { return budget > charged ? budget - charged : 0; }

bool charge(long bytes)
{
    if (bytes < 0 || bytes > maxavail()) return false;
    charged += bytes;
    return true;
}

void release(long bytes)
{
    charged -= bytes;
    if (charged < 0) charged = 0;
}

void set_memory_budget(long bytes) { budget = bytes > 0 ? bytes : 0; }

}  // namespace platform
