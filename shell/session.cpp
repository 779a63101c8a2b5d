#include "shell/session.h"

namespace shell {

namespace {

Session* active = nullptr;

}  // namespace

Session& session()
{
    static Session own;
    return active ? *active : own;
}

SessionScope::SessionScope(Session& session) : outer_(active) { active = &session; }

SessionScope::~SessionScope() { active = outer_; }

}  // namespace shell
