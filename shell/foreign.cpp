#include "shell/foreign.h"

namespace shell {

void ApplyApproxNotify(xv_object*) { design::ApplyApprox(); }

}  // namespace shell
