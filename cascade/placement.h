#pragma once
// Whether a pairing gives the cascade every root of the design.
#include "design/design.h"

namespace cascade {

// True when each pole 1..npoles and each zero 1..nzeros sits in exactly one slot of
// sections 1..nbiquads and no slot holds anything else. Otherwise one line says which
// kind is missing, the poles first.
bool roots_placed(const design::Design& d);
// The same test, silent.
bool pairing_complete(const design::Design& d);

}  // namespace cascade
