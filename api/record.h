#pragma once
// What a result keeps of the core's record of its design.
#include "design/design.h"
#include "vorin/vorin.h"

namespace vorin {

struct Record {
    design::Design design;
};

}  // namespace vorin
