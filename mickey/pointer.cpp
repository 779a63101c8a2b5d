#include "mickey/mickey.h"

namespace mickey {

namespace {

thread_local Pointer* active = nullptr;

}  // namespace

Pointer& pointer()
{
    thread_local Pointer own;
    return active ? *active : own;
}

PointerScope::PointerScope(Pointer& pointer) : outer_(active) { active = &pointer; }

PointerScope::~PointerScope() { active = outer_; }

}  // namespace mickey
