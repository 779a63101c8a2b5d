#include "numeric/precision.h"

#include "numeric/workspace.h"

namespace numeric {

void set_precision_source(PrecisionSource source) { workspace().precision_source = source; }

Precision precision()
{
    const Workspace& w = workspace();
    if (w.precision)
        return *w.precision;
    return w.precision_source ? w.precision_source() : Precision{};
}

}  // namespace numeric
