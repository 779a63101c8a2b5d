#pragma once
// The precision parameters of the root finders and the optimisation. They are read at
// each use: the running program connects them to its precision window, tests and the
// batch designer connect their own values.

namespace numeric {

struct Precision {
    int timax = 50;           // iterations per attempt before a random restart
    double ttolr = 1e-11;     // starting convergence tolerance of the root finders
    double ttolrmax = 1e-9;   // the tolerance is relaxed only while below this value
    int tikmax = 1;           // optimisation iterations on one polynomial before the other
    double ttolo = 1e-11;     // largest movement of an extreme that counts as converged
};

using PrecisionSource = Precision (*)();

// Connects the source read at each use to the running call's workspace (numeric/
// workspace.h); nullptr restores the defaults. A workspace that holds precision
// parameters of its own overrides it for its call.
void set_precision_source(PrecisionSource source);
Precision precision();

}  // namespace numeric
