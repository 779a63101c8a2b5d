#include "numeric/complex.h"

namespace numeric {

thread_local long double Imag = 0;

}  // namespace numeric
