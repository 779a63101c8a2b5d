#include "numeric/complex.h"

namespace numeric {

long double Imag = 0;

}  // namespace numeric
