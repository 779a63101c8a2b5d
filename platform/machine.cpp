#include "platform/machine.h"

namespace platform {

namespace {

thread_local Machine* active = nullptr;

}  // namespace

Machine& machine()
{
    thread_local Machine own;
    return active ? *active : own;
}

MachineScope::MachineScope(Machine& machine) : outer_(active) { active = &machine; }

MachineScope::~MachineScope() { active = outer_; }

}  // namespace platform
