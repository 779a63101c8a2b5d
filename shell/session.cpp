#include "shell/session.h"

namespace shell {

namespace {

thread_local Session* active = nullptr;

}  // namespace

Session& session()
{
    thread_local Session own;
    return active ? *active : own;
}

SessionScope::SessionScope(Session& session) : outer_(active) { active = &session; }

SessionScope::~SessionScope() { active = outer_; }

}  // namespace shell
