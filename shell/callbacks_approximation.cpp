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
#include "shell/panel_fields.h"
#include "shell/specification_change.h"

namespace shell {

using namespace xview;

namespace {

void redisplay(xv_object* control) { xv_set(control, control->label); }

// Only one of the three approximation choices may hold a selection. A press on the bare
// start of a row that selects nothing (its label part) leaves the others as they are.
void keep_only(xv_object* chosen)
{
    const Panels& p = panels();
    if (chosen->value == 0)
        return;
    for (xv_object* choice : {p.spolynomial, p.sinverse, p.srational}) {
        if (choice == chosen)
            continue;
        choice->value = 0;
        redisplay(choice);
    }
    // The note of an imported design is drawn over: only the whole window takes it away.
    const bool noted = p.mimported->label[0] != '\0';
    show_whether_imported();
    if (noted)
        redraw_in_place(windows().fapproximation);
    if (changes_design(chosen))
        clear_design();
}

}  // namespace

void InvalidateDesign(xv_object* object)
{
    if (changes_design(object))
        clear_design();
}

void ProcessPolynomial(xv_object*) { keep_only(panels().spolynomial); }
void ProcessInverse(xv_object*) { keep_only(panels().sinverse); }
void ProcessRational(xv_object*) { keep_only(panels().srational); }

void OpenFrequency(xv_object* object)
{
    const Panels& p = panels();
    const Windows& w = windows();
    xv_object* const limits[] = {w.flplimits, w.fhplimits, w.fbplimits, w.fbrlimits};
    for (xv_object* frame : limits)
        close_window(frame);
    if (p.stype->value >= 1 && p.stype->value <= 4)
        open_window(limits[p.stype->value - 1]);
    if (object == p.stype && changes_design(p.stype))
        clear_design();
}

void SelectDesign(xv_object*)
{
    const Panels& p = panels();
    const Windows& w = windows();
    design::table().inuse = static_cast<int16_t>(p.tnumber->int_value - 1);
    const design::Design& d = design::current();
    for (const ChoiceField& c : kChoiceFields)
        (c.whole_number ? (p.*c.control)->int_value : (p.*c.control)->value) = d.*c.record;
    for (const RealField& r : kRealFields)
        if (r.record)
            (p.*r.control)->real_value = static_cast<double>(d.*r.record);
    std::snprintf(p.ttitle->text_value, sizeof p.ttitle->text_value, "%s", d.title);
    // The windows that belong to one design show the one now in use: the limits window of
    // its type, and the pairing table of its cascade where it lies.
    xv_object* const limits[] = {w.flplimits, w.fhplimits, w.fbplimits, w.fbrlimits};
    if (p.stype->value >= 1 && p.stype->value <= 4 && !limits[p.stype->value - 1]->is_open)
        OpenFrequency(nullptr);
    redraw_in_place(w.fbiquad);
    show_whether_imported();
    // Closing the only open frame would end the event loop; the window comes straight
    // back, so the program must go on.
    int16_t ending = toolkit().xv_end;
    close_window(w.fapproximation);
    open_window(w.fapproximation);
    toolkit().xv_end = ending;
}

void ApplyMinimumOrder(xv_object*)
{
    const Panels& p = panels();
    messages::Recording recording;
    const int order = approx::MinimumOrder(approx::panel());
    if (order == 0) {
        design::set_last_outcome({approx::Status::refused, recording.record().failures});
        return;
    }
    messages::XPRINTF("Minimum order: %d\n", order);
    // The order field changes as if typed, and a new order clears the design as typing does.
    if (p.torder->int_value != order) {
        p.torder->int_value = static_cast<int16_t>(order);
        p.torder->real_value = order;
        std::snprintf(p.torder->text_value, sizeof p.torder->text_value, "%d", order);
        redisplay(p.torder);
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
