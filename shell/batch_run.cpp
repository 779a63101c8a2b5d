#include "shell/batch_run.h"

#include "approx/mask.h"
#include "approx/panel.h"
#include "cascade/multipliers.h"
#include "design/driver.h"
#include "design/files.h"
#include "design/table.h"
#include "design/text_file.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/random.h"
#include "plots/frequency_window.h"
#include "shell/batch_directory.h"
#include "shell/batch_fixed_point.h"
#include "shell/batch_steps.h"
#include "shell/callbacks.h"
#include "shell/design_file_menu.h"
#include "shell/design_file_steps.h"
#include "shell/imported_design.h"
#include "shell/layout.h"
#include "shell/menu.h"

namespace shell {

using xview::xv_object;

namespace {

// Each run starts as the program does: a fresh table with design 1 current, the first
// screen's windows and the same random sequence. Loading design 1 into the panel is
// left out: the panels are filled from the options next, every control of it included.
void start_afresh()
{
    const Windows& w = windows();
    for (xv_object* f : {w.fhplimits, w.fbplimits, w.fbrlimits, w.froots, w.fparameters, w.fprecision, w.firregular,
                         w.fbiquad, w.fcircuit, w.fmessages, w.ftimeplot})
        xview::close_window(f);
    // The table keeps the size start-up found the memory for.
    const int16_t prepared = design::table().ndesigns;
    design::PrepareDesignTable();
    design::table().ndesigns = prepared;
    forget_saved_designs();
    panels().tnumber->int_value = 1;
    numeric::seed_random(1);
}

void press(xv_object* button) { button->notify_proc(button); }

bool imports(const BatchOptions& o)
{
    return o.design_file && o.design_file->approximation == design::kFileImported;
}

void menu_command(MenuItem item)
{
    const Windows& w = windows();
    w.menu1->value = static_cast<int16_t>(item);
    w.menu1->notify_proc(w.menu1);
}

}  // namespace

bool design_filter(const BatchOptions& o)
{
    const bool title_taken = set_panels(o);
    const bool name_usable = !o.save || design::usable_base_name(design::current().title);
    if (imports(o)) {
        install_imported(*o.design_file);
        const bool installed = design::current().designed != 0;
        design::set_last_outcome({installed ? approx::Status::completed : approx::Status::not_possible, {}});
        return title_taken && name_usable;
    }
    watch_irregular_editor();
    press(o.minimum_order ? panels().bminorder : panels().bapplyapprox);
    return edit_irregular(o) && title_taken && name_usable;
}

bool design_cascade(const BatchOptions& o)
{
    const bool paired = restore_pairing(o);
    const bool from_file = paired && o.design_file->biquads;
    if (!o.biquads && !o.multipliers && !from_file)
        return true;
    menu_command(kMenuBiquadCascade);
    if (windows().fbiquad->is_open)
        press(paired ? panels().bbiquad : panels().bautobiquad);
    return design::current().biquadsdesigned != 0;
}

namespace {

// The command line admits multipliers only for a digital design.
void compute_multipliers(const BatchOptions& o, int& shortfalls)
{
    if (!o.multipliers)
        return;
    cascade::set_multiplier_format(o.quantize);
    ShortfallCount count(shortfalls);
    menu_command(kMenuBiquadMultipliers);
    cascade::set_multiplier_format({});
}

void write_time_outputs(const BatchOptions& o)
{
    if (!o.impulse.empty())
        write_time_response(o.impulse.c_str(), plots::TimeKind::impulse, o);
    if (!o.step.empty())
        write_time_response(o.step.c_str(), plots::TimeKind::step, o);
    if (!o.plot_time.empty())
        write_time_picture(o.plot_time.c_str());
}

// The files of a save, with the multipliers when they are asked for too, are replaced
// together or not at all. The result is the "* " lines of a realisation the outputs made
// (a circuit of standard parts) that misses the mask, for the caller to print once the
// refusals are counted, empty when there is none; `shortfalls` counts the refusals that
// only say a result is short of what was asked.
std::string write_outputs(const BatchOptions& o, bool cascaded, int& shortfalls)
{
    if (o.dir != "." && !make_save_directory(o.dir))
        return {};
    const BatchCircuit circuit(o);
    if (!circuit.usable())
        return {};
    design::SaveSet save;
    circuit.write();
    CascadeExport exported = make_export(o);
    write_exports(o, exported);
    shortfalls = exported.shortfalls;
    simulate_outputs(o, exported, shortfalls);
    if (!o.plot.empty()) {
        draw_quantised_curves(o, exported);
        write_frequency_picture(o.plot.c_str());
    }
    if (!o.roots.empty())
        write_roots_picture(o.roots.c_str());
    if (!o.response.empty())
        write_response(o.response.c_str(), o, exported);
    write_time_outputs(o);
    if (o.list)
        menu_command(kMenuListDesign);
    if (o.save)
        menu_command(kMenuSaveDesign);
    if (!o.save_design.empty() && designed_for(o.save_design.c_str()))
        save_design_file_at(o.save_design.c_str());
    if (cascaded)
        compute_multipliers(o, shortfalls);
    return circuit.mask_misses();
}

// Without a window the response is drawn only for a picture or a cascade, which is
// equalised over the grid the window was last drawn on; the design and its response
// are computed the same either way.
bool draws(const BatchOptions& o)
{
    return !o.plot.empty() || !o.roots.empty() || o.biquads || o.multipliers ||
           (o.design_file && o.design_file->biquads);
}

}  // namespace

int run_batch(const BatchOptions& o, messages::MessageSink print)
{
    const messages::MessageSink before = messages::message_sink();
    messages::set_message_sink(std::move(print));
    design::set_save_directory(o.dir == "." ? std::string() : o.dir);
    approx::set_redraw_frequency(draws(o) ? plots::RedrawFrequency : nullptr);
    start_afresh();
    design::set_last_outcome({approx::Status::refused, {}});
    const bool as_asked = design_filter(o);
    const bool completed = as_asked && design::last_outcome().completed();
    const bool cascaded = completed && design_cascade(o);
    const bool as_saved = !o.design_file || check_against_file(*o.design_file, o.from.c_str());
    // A run that did not get what it asked for writes nothing: its files would describe
    // another design than the one asked for.
    messages::Recording outputs;
    int shortfalls = 0;
    const std::string misses = as_asked ? write_outputs(o, cascaded, shortfalls) : std::string();
    const bool refused = !outputs.record().failures.empty();
    // A realisation off the mask is reported as the design's own miss is: a "* " line,
    // status 3, no refusal.
    if (!misses.empty())
        messages::XPRINTF("%s", misses.c_str());
    messages::set_message_sink(before);
    design::set_save_directory(std::string());
    approx::set_redraw_frequency(plots::RedrawFrequency);
    if (!completed || !cascaded || refused)
        return 1;
    const bool short_of_asked = !misses.empty() || shortfalls > 0;
    // Imported coefficients have no mask of their own to meet.
    if (imports(o))
        return short_of_asked ? 3 : 0;
    return approx::MeasureMask(design::current(), approx::panel()).met() && !short_of_asked && as_saved
               ? 0
               : 3;
}

}  // namespace shell
