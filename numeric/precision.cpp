#include "numeric/precision.h"

#include "numeric/workspace.h"

namespace numeric {

namespace {
PrecisionSource current_source = nullptr;
}

void set_precision_source(PrecisionSource source) { current_source = source; }

Precision precision()
{
    if (const std::optional<Precision>& own = workspace().precision)
        return *own;
    return current_source ? current_source() : Precision{};
}

}  // namespace numeric
