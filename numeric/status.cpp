#include "numeric/status.h"

namespace numeric {

int16_t error = 0;

}  // namespace numeric
