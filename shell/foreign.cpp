#include "shell/foreign.h"

namespace shell {

namespace {

void unavailable(const char* what) { design::XPRINTF("* %s is not available in this build\n", what); }

}  // namespace

void NotifyBiquads(xv_object*) {}
void EventsBiquads(xv_object*) {}
void DesignBiquads(xv_object*) { unavailable("Design biquads"); }
void HelpBiquad(xv_object*) { unavailable("Biquad help"); }
void ComputeMultipliers(design::Design*) { unavailable("Biquad multipliers"); }
void ApplyApproxNotify(xv_object*) { design::ApplyApprox(); }

}  // namespace shell
