/*
 * Defines the colour numbers that the plots index by role.
 */
#include "plots/colors.h"

namespace plots {

const int16_t cor[9] = {15, 14, 9, 2, 11, 12, 13, 7, 0};

}  // namespace plots
