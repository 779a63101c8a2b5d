#include <cstdio>
#include <vector>

#include "approx/panel.h"
#include "design/design.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "shell/batch_steps.h"
#include "shell/design_file_steps.h"
#include "shell/layout.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;
using xview::xv_object;

namespace {

void open_and_note()
{
    Session& s = session();
    s.opened = true;
    if (s.shell_hooks.open_editor)
        s.shell_hooks.open_editor();
}

// A refused value is put back by the field's procedure: the field no longer holds it.
bool enter(xv_object* field, double value)
{
    std::snprintf(field->text_value, sizeof field->text_value, "%.17g", value);
    field->real_value = value;
    field->notify_proc(field);
    return field->real_value == value;
}

// The window's integer fields refuse a number outside their range before their
// procedure sees it; so does the batch, with the range the driver set.
bool accepted(const xv_object* field, int value, const char* option)
{
    if (value >= field->min_value && value <= field->max_value)
        return true;
    XREFUSE("%s %d: this design takes %d to %d\n", option, value, field->min_value, field->max_value);
    return false;
}

bool enter_count(xv_object* field, int value, const char* option)
{
    if (value < 0)
        return true;
    if (!accepted(field, value, option))
        return false;
    field->int_value = static_cast<int16_t>(value);
    field->real_value = value;
    field->notify_proc(field);
    if (field->int_value == value)
        return true;
    // The window's own line for a count of the wrong parity is no refusal line.
    XREFUSE("%s %d: the irregular-filter window refused it\n", option, value);
    return false;
}

bool enter_extremes(xv_object* selector, xv_object* field, const std::vector<double>& values, const char* option)
{
    bool all = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (index > selector->max_value) {
            XREFUSE("%s: this design has %d extremes to set; the values from %d on are not used\n", option,
                    selector->max_value, index);
            return false;
        }
        selector->int_value = static_cast<int16_t>(index);
        selector->notify_proc(selector);
        all = enter(field, values[i]) && all;
    }
    return all;
}

}  // namespace

void watch_irregular_editor()
{
    Session& s = session();
    s.opened = false;
    const approx::IrregularPanelHooks current = approx::irregular_panel();
    if (current.open_editor != open_and_note) {
        s.shell_hooks = current;
        approx::set_irregular_panel({current.set_limits, open_and_note});
    }
}

bool edit_irregular(const BatchOptions& o)
{
    const Panels& p = panels();
    if (!session().opened)
        return true;
    const IrregularEntries e = irregular_entries(o);
    bool all = enter_count(p.tpx, e.nx, "--nx");
    all = enter_count(p.tpy, e.ny, "--ny") && all;
    all = enter_extremes(p.tchangefx, p.tfxto, e.fx, "--fx") && all;
    all = enter_extremes(p.tchangefx, p.tchangeAx, e.ax, "--ax") && all;
    all = enter_extremes(p.tchangefy, p.tfyto, e.fy, "--fy") && all;
    all = enter_extremes(p.tchangefy, p.tchangeAy, e.ay, "--ay") && all;
    keep_exact_extremes(o);
    p.bcomplete->notify_proc(p.bcomplete);
    return all;
}

}  // namespace shell
