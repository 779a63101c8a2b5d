#include "shell/hooks.h"

#include <cstdio>

#include "approx/panel.h"
#include "cascade/files.h"
#include "cascade/listing.h"
#include "cascade/pairing_window.h"
#include "design/listing.h"
#include "design/table.h"
#include "messages/messages.h"
#include "numeric/precision.h"
#include "plots/parameters.h"
#include "plots/windows.h"
#include "shell/callbacks.h"
#include "shell/foreign.h"
#include "shell/layout.h"
#include "shell/message_terminal.h"
#include "shell/panel_fields.h"
#include "shell/parameter_fields.h"
#include "shell/precision_fields.h"
#include "xview/event.h"

namespace shell {

using namespace xview;

namespace {

numeric::Precision precision_window() { return read_precision(panels()); }

plots::FrequencyParameters read_frequency_parameters()
{
    const Panels& fields = panels();
    plots::FrequencyParameters p;
    for (const ParameterReal& f : kParameterReals)
        p.*f.value = (fields.*f.control)->real_value;
    for (const ParameterChoice& f : kParameterChoices)
        p.*f.value = f.whole_number ? (fields.*f.control)->int_value : (fields.*f.control)->value;
    return p;
}

approx::PanelValues read_panel()
{
    const Panels& fields = panels();
    approx::PanelValues v;
    for (const ChoiceField& f : kChoiceFields)
        v.*f.value = f.whole_number ? (fields.*f.control)->int_value : (fields.*f.control)->value;
    for (const RealField& f : kRealFields)
        v.*f.value = (fields.*f.control)->real_value;
    v.sHertz = read_frequency_parameters().sHertz;
    std::snprintf(v.ttitle, sizeof v.ttitle, "%s", fields.ttitle->text_value);
    return v;
}

void set_irregular_limits(const approx::IrregularLimits& limits)
{
    Panels& p = panels();
    p.tpx->int_value = limits.tpx;
    p.tpx->max_value = limits.tpx_max;
    p.tpy->int_value = limits.tpy;
    p.tpy->max_value = limits.tpy_max;
    p.tchangefx->max_value = limits.tchangefx_max;
    p.tchangefy->max_value = limits.tchangefy_max;
}

void open_irregular_editor()
{
    Panels& p = panels();
    xv_set(p.tpx, p.tpx->label);
    xv_set(p.tpy, p.tpy->label);
    Ntchangefx(p.tchangefx);
    Ntchangefy(p.tchangefy);
}

// An open parameters window is drawn again where it lies, so that it never shows values
// other than those in force (its "Apply" would use the hidden ones); raising it would
// put it over the plot that changed them.
void write_frequency_parameters(const plots::FrequencyParameters& p)
{
    const Panels& fields = panels();
    for (const ParameterReal& f : kParameterReals)
        (fields.*f.control)->real_value = p.*f.value;
    for (const ParameterChoice& f : kParameterChoices)
        (f.whole_number ? (fields.*f.control)->int_value : (fields.*f.control)->value) = p.*f.value;
    redraw_in_place(windows().fparameters);
}

// A completed design is shown with the windows put away; one refused or not possible has
// no curve to show, and putting the windows away would hide the Messages line saying
// why, so the plot is only repainted where it lies.
void show_completion()
{
    if (design::current().designed)
        RedrawFrequency();
    else
        redraw_in_place(windows().ffrequency);
}

}  // namespace

void connect_hooks(bool echo_messages)
{
    numeric::set_precision_source(precision_window);
    approx::set_panel_source(read_panel);
    approx::set_irregular_panel({set_irregular_limits, open_irregular_editor});
    approx::set_redraw_frequency(show_completion);
    plots::set_frequency_parameter_hooks({read_frequency_parameters, write_frequency_parameters});
    const Windows& w = windows();
    plots::set_plot_windows({w.ffrequency, w.cfrequency, w.froots, w.croots, w.ftimeplot, w.ctimeplot});
    design::set_cascade_output({cascade::ListBiquads, cascade::SaveBiquads});
    cascade::set_help_terminal(w.tty1);
    connect_message_terminal(w.tty1, echo_messages);
    xview::set_report_line([](const char* line) { messages::XPRINTF("%s", line); });
}

}  // namespace shell
