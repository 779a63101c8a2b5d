#pragma once
// The working storage of one design: the four registers of the reverse-Polish stack, the
// working root list and the failure flag of the register operations, with the pass
// count and convergence flag of the optimisation, the root finders' state and the
// sequence they restart from, and the last degree equation, Chebyshev edge and table of
// quarter turns a design asked for.
// A call that designs owns one for its life (WorkspaceScope); the carried-over routines
// (Somar, Enter, HdeK ...) work on the one the running call owns on this thread, so
// designs on several threads, or a design started while another is under way, never
// share it.
#include <cstdint>

#include <optional>

#include "numeric/pi_fractions.h"
#include "numeric/polynomial.h"
#include "numeric/precision.h"
#include "numeric/root_finder_state.h"

namespace numeric {

// The most descending Landen steps a modulus takes (approx/elliptic_functions.h).
constexpr int kLandenCapacity = 16;

struct Workspace {
    Register x, y, z, t;   // x on top
    WorkRootList zt;
    // Set to 1 by an operation whose result does not fit; its return value says the same.
    int16_t error = 0;
    int32_t optiter = 0;            // passes of the last optimisation
    int16_t convergiu_direto = 0;   // no root moved and no peak was off in the last pass
    // The call's own precision parameters; without them numeric::precision() reads the
    // connected source.
    std::optional<Precision> precision;
    // Where precision() reads when the call has none of its own; a scope's workspace
    // starts with the one around it, so that a step run in its own workspace reads the
    // same precision window.
    PrecisionSource precision_source = nullptr;
    RootFinderState roots;
    uint32_t random_state = 1;   // the generator's state (numeric/random.h)
    // The start and the poles of an elliptic design both ask for the selectivity k of
    // n K'(k)/K(k) = K'(k1)/K(k1) with k1 = 1/alpha^2, the dearest step of either.
    struct DegreeEquation {
        int16_t n = 0;
        long double alpha = 0;
        long double k = 0, kc = 1;
        // The descending Landen moduli of k and of k1 (approx/elliptic_functions.h),
        // which the zeros and the poles read as well.
        int16_t selectivity_steps, discrimination_steps;
        long double selectivity_landen[kLandenCapacity], discrimination_landen[kLandenCapacity];
    } degree_equation;
    // The Chebyshev start and the band edge of its design both ask for w1, with
    // T_n(1/w1) = alpha.
    struct ChebyshevEdge {
        int16_t n = 0;
        long double alpha = 0, w1 = 0;
    } chebyshev_edge;
    // The sines and cosines the closed-form zeros, extremes and poles of one order read.
    QuarterTurn quarter_turn;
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
