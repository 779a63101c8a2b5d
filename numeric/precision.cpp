/*
 * Every read calls the connected source again, so changed settings apply immediately; without one,
 * defaults result.
 */
#include "numeric/precision.h"

namespace numeric {

namespace {
PrecisionSource current_source = nullptr;
}

void set_precision_source(PrecisionSource source) { current_source = source; }

Precision precision() { return current_source ? current_source() : Precision{}; }

}  // namespace numeric
