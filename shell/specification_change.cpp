#include "shell/specification_change.h"

#include <initializer_list>

#include "design/table.h"
#include "shell/layout.h"

namespace shell {

bool changes_design(const xview::xv_object* control)
{
    const Panels& p = panels();
    const design::Design& d = design::current();
    // A design not yet made keeps nothing to lose; its record may still hold an older one.
    if (!d.designed)
        return true;
    if (control == p.torder)
        return p.torder->int_value != d.order;
    if (control == p.tsampling)
        return static_cast<long double>(p.tsampling->real_value) != d.sampling;
    if (control == p.sanadig)
        return p.sanadig->value != d.anadig;
    if (control == p.stype)
        return p.stype->value != d.type;
    return p.spolynomial->value != d.polynomial || p.sinverse->value != d.inverse || p.srational->value != d.rational;
}

void clear_design()
{
    const Windows& w = windows();
    design::InvalidateDesign();
    // Every plot that draws the cleared design among the others drops it now, not at its next repaint.
    for (xview::xv_object* frame : {w.ffrequency, w.froots, w.ftimeplot})
        xview::redraw_in_place(frame);
}

}  // namespace shell
