#include "plots/views.h"

namespace plots {

namespace {

thread_local Views* active = nullptr;

}  // namespace

Views& views()
{
    thread_local Views own;
    return active ? *active : own;
}

ViewsScope::ViewsScope(Views& views) : outer_(active) { active = &views; }

ViewsScope::~ViewsScope() { active = outer_; }

}  // namespace plots
