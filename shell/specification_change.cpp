#include "shell/specification_change.h"

#include <initializer_list>

#include "design/design.h"
#include "shell/layout.h"

namespace shell {

bool changes_design(const xview::xv_object* control)
{
    const design::Design& d = design::filter[design::inuse];
    // A design not yet made keeps nothing to lose; its record may still hold an older one.
    if (!d.designed)
        return true;
    if (control == panels().torder)
        return panels().torder->int_value != d.order;
    if (control == panels().tsampling)
        return static_cast<long double>(panels().tsampling->real_value) != d.sampling;
    if (control == panels().sanadig)
        return panels().sanadig->value != d.anadig;
    if (control == panels().stype)
        return panels().stype->value != d.type;
    return panels().spolynomial->value != d.polynomial || panels().sinverse->value != d.inverse || panels().srational->value != d.rational;
}

void clear_design()
{
    design::InvalidateDesign();
    // Every plot that draws the cleared design among the others drops it now, not at its next repaint.
    for (xview::xv_object* frame : {windows().ffrequency, windows().froots, windows().ftimeplot})
        xview::redraw_in_place(frame);
}

}  // namespace shell
