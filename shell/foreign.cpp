/*
 * Drops the button argument so that the parameterless design driver can serve as a notify
 * procedure.
 */
#include "shell/foreign.h"

namespace shell {

void ApplyApprox(xv_object*) { design::ApplyApprox(); }

}  // namespace shell
