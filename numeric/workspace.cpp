#include "numeric/workspace.h"

namespace numeric {

namespace {

thread_local Workspace* active = nullptr;

}  // namespace

Workspace& workspace()
{
    thread_local Workspace own;
    return active ? *active : own;
}

WorkspaceScope::WorkspaceScope() : outer_(active)
{
    own_.precision_source = workspace().precision_source;
    active = &own_;
}

WorkspaceScope::~WorkspaceScope() { active = outer_; }

}  // namespace numeric
