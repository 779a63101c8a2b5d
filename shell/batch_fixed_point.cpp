#include "shell/batch_fixed_point.h"

namespace shell {

bool set_scaling(const char* value, BatchOptions& o) { return cascade::parse_scaling(value, o.scaling); }

}  // namespace shell
