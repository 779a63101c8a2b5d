#pragma once
// The working storage of one design: the four registers of the reverse-Polish stack, the
// working root list and the failure flag of the register operations, the pass count and
// convergence flag of the optimisation, the root finders' state and the random generator
// they restart from. A call that designs owns one for its
// life (WorkspaceScope); the carried-over routines (Somar, Enter, HdeK ...) work on the
// one the running call owns on this thread, so designs on several threads, or a design
// started while another is under way, never share it.
#include <cstdint>

#include <optional>

#include "numeric/polynomial.h"
#include "numeric/precision.h"
#include "numeric/random.h"

namespace numeric {

// What RootsLib, RootsBiv and Resolve leave of their last call.
struct RootFinderState {
    long double tolr1 = 0;        // current convergence tolerance
    long double ul = 0, vl = 0;   // Bairstow's factor s^2 + ul s + vl
    long double dl = 0;           // discriminant in Resolve; determinant in RootsLib
    long double tl = 0;           // size of the last Bairstow correction
    int16_t nl = 0;               // degree still to be factored in RootsLib
};

struct Workspace {
    Register x, y, z, t;   // x on top
    WorkRootList zt;
    // Set to 1 by an operation whose result does not fit; its return value says the same.
    int16_t error = 0;
    int32_t optiter = 0;            // passes of the last optimisation
    int16_t convergiu_direto = 0;   // no root moved and no peak was off in the last pass
    RootFinderState roots;
    Random random;
    // The call's own precision parameters; without them numeric::precision() reads the
    // connected source.
    std::optional<Precision> precision;
};

// The workspace of the call running on this thread; outside any WorkspaceScope, one the
// thread keeps for itself (the window program's, a test's).
Workspace& workspace();

// Gives the calls made during its life a fresh workspace of their own.
class WorkspaceScope {
public:
    WorkspaceScope();
    ~WorkspaceScope();
    WorkspaceScope(const WorkspaceScope&) = delete;
    WorkspaceScope& operator=(const WorkspaceScope&) = delete;
    Workspace& get() { return own_; }

private:
    Workspace own_;
    Workspace* outer_;
};

}  // namespace numeric
