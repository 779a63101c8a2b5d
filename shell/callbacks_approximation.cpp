#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "design/design.h"
#include "shell/callbacks.h"
#include "shell/layout.h"

namespace shell {

using namespace xview;

namespace {

void redisplay(xv_object* control) { xv_set(control, control->label); }

// Only one of the three approximation choices may hold a selection.
void keep_only(xv_object* chosen)
{
    for (xv_object* choice : {spolynomial, sinverse, srational}) {
        if (choice == chosen)
            continue;
        choice->value = 0;
        redisplay(choice);
    }
    design::InvalidateDesign();
}

}  // namespace

void InvalidateDesign(xv_object*) { design::InvalidateDesign(); }

void ProcessPolynomial(xv_object*) { keep_only(spolynomial); }
void ProcessInverse(xv_object*) { keep_only(sinverse); }
void ProcessRational(xv_object*) { keep_only(srational); }

void OpenFrequency(xv_object* object)
{
    xv_object* const limits[] = {flplimits, fhplimits, fbplimits, fbrlimits};
    for (xv_object* frame : limits)
        close_window(frame);
    if (stype->value >= 1 && stype->value <= 4)
        open_window(limits[stype->value - 1]);
    if (object == stype)
        design::InvalidateDesign();
}

void SelectDesign(xv_object*)
{
    design::inuse = static_cast<int16_t>(tnumber->int_value - 1);
    const design::Design& d = design::filter[design::inuse];
    stype->value = d.type;
    spolynomial->value = d.polynomial;
    sinverse->value = d.inverse;
    srational->value = d.rational;
    sanadig->value = d.anadig;
    torder->int_value = d.order;
    tsampling->real_value = static_cast<double>(d.sampling);
    tamax->real_value = static_cast<double>(d.Amax);
    tamin->real_value = static_cast<double>(d.Amin);
    std::snprintf(ttitle->text_value, sizeof ttitle->text_value, "%s", d.title);
    // Closing the only open frame would end the event loop; the window comes straight
    // back, so the program must go on.
    int16_t ending = xv_end;
    close_window(fapproximation);
    open_window(fapproximation);
    xv_end = ending;
}

void AdjustTitle(xv_object* object)
{
    // Titles are file base names of at most 8 characters.
    object->text_value[8] = '\0';
    redisplay(object);
    design::Design& d = design::filter[design::inuse];
    std::snprintf(d.title, sizeof d.title, "%s", object->text_value);
}

}  // namespace shell
