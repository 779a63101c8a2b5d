#include "shell/specification_change.h"

#include <initializer_list>

#include "design/table.h"
#include "shell/layout.h"

namespace shell {

bool changes_design(const xview::xv_object* control)
{
    const design::Design& d = design::current();
    // A design not yet made keeps nothing to lose; its record may still hold an older one.
    if (!d.designed)
        return true;
    if (control == torder)
        return torder->int_value != d.order;
    if (control == tsampling)
        return static_cast<long double>(tsampling->real_value) != d.sampling;
    if (control == sanadig)
        return sanadig->value != d.anadig;
    if (control == stype)
        return stype->value != d.type;
    return spolynomial->value != d.polynomial || sinverse->value != d.inverse || srational->value != d.rational;
}

void clear_design()
{
    design::InvalidateDesign();
    // Every plot that draws the cleared design among the others drops it now, not at its next repaint.
    for (xview::xv_object* frame : {ffrequency, froots, ftimeplot})
        xview::redraw_in_place(frame);
}

}  // namespace shell
