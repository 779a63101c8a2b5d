#pragma once
// The one table from the precision window's controls to the parameters the root finders
// and the optimisation read (the design file saves them as they are): the whole numbers
// by the control's int value, the reals by its real value.
#include "numeric/precision.h"
#include "shell/layout.h"

namespace shell {

struct PrecisionWhole {
    xview::xv_object* Panels::*control;
    int numeric::Precision::*value;
};

struct PrecisionReal {
    xview::xv_object* Panels::*control;
    double numeric::Precision::*value;
};

inline const PrecisionWhole kPrecisionWholes[] = {
    {&Panels::timax, &numeric::Precision::timax},
    {&Panels::tikmax, &numeric::Precision::tikmax},
};

inline const PrecisionReal kPrecisionReals[] = {
    {&Panels::ttolr, &numeric::Precision::ttolr},
    {&Panels::ttolrmax, &numeric::Precision::ttolrmax},
    {&Panels::ttolo, &numeric::Precision::ttolo},
};

// The precision window as it stands.
inline numeric::Precision read_precision(const Panels& panels)
{
    numeric::Precision p;
    for (const PrecisionWhole& f : kPrecisionWholes)
        p.*f.value = (panels.*f.control)->int_value;
    for (const PrecisionReal& f : kPrecisionReals)
        p.*f.value = (panels.*f.control)->real_value;
    return p;
}

}  // namespace shell
