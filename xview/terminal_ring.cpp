#include "xview/xview.h"

namespace xview {

uint16_t inclim(uint16_t index, uint16_t max)
{
    return index == max ? 0 : static_cast<uint16_t>(index + 1);
}

uint16_t declim(uint16_t index, uint16_t max)
{
    return index == 0 ? max : static_cast<uint16_t>(index - 1);
}

// The first sum wraps at 16 bits as the ring indexes do, so a negative b given as its
// 16-bit complement counts forward from -b to a. The modulus is taken in unsigned int,
// where max + 1 cannot wrap to 0 even for the largest ring.
uint16_t sumlim(uint16_t a, uint16_t b, uint16_t max)
{
    const uint16_t sum = static_cast<uint16_t>(a + b + max);
    return static_cast<uint16_t>((sum + 1u) % (max + 1u));
}

}  // namespace xview
