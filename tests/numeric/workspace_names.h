#pragma once
// The registers, the working root list, the failure flag and the root finders' state of
// the test thread's own workspace, under the names the routines give them, so that a test reads as the
// routine it checks is described.
#include "numeric/workspace.h"

namespace testing_support::registers {

inline numeric::Register& x = numeric::workspace().x;
inline numeric::Register& y = numeric::workspace().y;
inline numeric::Register& z = numeric::workspace().z;
inline numeric::Register& t = numeric::workspace().t;
inline numeric::WorkRootList& zt = numeric::workspace().zt;
inline int16_t& error = numeric::workspace().error;
inline long double& tolr1 = numeric::workspace().roots.tolr1;
inline long double& ul = numeric::workspace().roots.ul;
inline long double& vl = numeric::workspace().roots.vl;
inline int16_t& nl = numeric::workspace().roots.nl;

}  // namespace testing_support::registers
