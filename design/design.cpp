#include "design/design.h"

namespace design {

const char* approximation_name(const Design& d)
{
    if (d.polynomial == kButterworth)
        return "Butterworth";
    if (d.polynomial == kChebyshev)
        return "Chebyshev";
    if (d.inverse == kInverseChebyshev)
        return "inverse Chebyshev";
    if (d.rational == kElliptic)
        return "elliptic";
    if (d.rational == kIrregular)
        return "irregular";
    return "imported";
}

}  // namespace design
