#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "approx/minimum_order.h"
#include "approx/panel.h"
#include "design/driver.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/callbacks.h"
#include "shell/imported_design.h"
#include "shell/layout.h"
#include "shell/specification_change.h"

namespace shell {

using namespace xview;

namespace {

void redisplay(xv_object* control) { xv_set(control, control->label); }

// Only one of the three approximation choices may hold a selection. A press on the bare
// start of a row that selects nothing (its label part) leaves the others as they are.
void keep_only(xv_object* chosen)
{
    if (chosen->value == 0)
        return;
    for (xv_object* choice : {spolynomial, sinverse, srational}) {
        if (choice == chosen)
            continue;
        choice->value = 0;
        redisplay(choice);
    }
    // The note of an imported design is drawn over: only the whole window takes it away.
    const bool noted = mimported->label[0] != '\0';
    show_whether_imported();
    if (noted)
        redraw_in_place(fapproximation);
    if (changes_design(chosen))
        clear_design();
}

}  // namespace

void InvalidateDesign(xv_object* object)
{
    if (changes_design(object))
        clear_design();
}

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
    if (object == stype && changes_design(stype))
        clear_design();
}

void SelectDesign(xv_object*)
{
    design::table().inuse = static_cast<int16_t>(tnumber->int_value - 1);
    const design::Design& d = design::current();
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
    // The windows that belong to one design show the one now in use: the limits window of
    // its type, and the pairing table of its cascade where it lies.
    xv_object* const limits[] = {flplimits, fhplimits, fbplimits, fbrlimits};
    if (stype->value >= 1 && stype->value <= 4 && !limits[stype->value - 1]->is_open)
        OpenFrequency(nullptr);
    redraw_in_place(fbiquad);
    show_whether_imported();
    // Closing the only open frame would end the event loop; the window comes straight
    // back, so the program must go on.
    int16_t ending = toolkit().xv_end;
    close_window(fapproximation);
    open_window(fapproximation);
    toolkit().xv_end = ending;
}

void ApplyMinimumOrder(xv_object*)
{
    messages::Recording recording;
    const int order = approx::MinimumOrder(approx::panel());
    if (order == 0) {
        design::set_last_outcome({approx::Status::refused, recording.record().failures});
        return;
    }
    messages::XPRINTF("Minimum order: %d\n", order);
    // The order field changes as if typed, and a new order clears the design as typing does.
    if (torder->int_value != order) {
        torder->int_value = static_cast<int16_t>(order);
        torder->real_value = order;
        std::snprintf(torder->text_value, sizeof torder->text_value, "%d", order);
        redisplay(torder);
        clear_design();
    }
    design::ApplyApprox();
}

// A title is refused here by the rule a save would refuse it by, not only when the
// files are written.
bool take_title(xv_object* field)
{
    const std::string text = design::title_as_typed(field->text_value);
    design::Design& d = design::current();
    if (!design::usable_base_name(text.c_str())) {
        std::snprintf(field->text_value, sizeof field->text_value, "%s", d.title);
        redisplay(field);
        return false;
    }
    std::snprintf(field->text_value, sizeof field->text_value, "%s", text.c_str());
    redisplay(field);
    std::snprintf(d.title, sizeof d.title, "%s", text.c_str());
    return true;
}

void AdjustTitle(xv_object* object) { take_title(object); }

}  // namespace shell
