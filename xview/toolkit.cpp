#include "xview/toolkit.h"

#include "xview/xview.h"

namespace xview {

namespace {

thread_local Toolkit* active = nullptr;

}  // namespace

Toolkit& toolkit()
{
    thread_local Toolkit own;
    return active ? *active : own;
}

ToolkitScope::ToolkitScope(Toolkit& toolkit) : outer_(active) { active = &toolkit; }

ToolkitScope::~ToolkitScope() { active = outer_; }

void nothing(xv_object*) {}

void nointerpose() {}

}  // namespace xview
