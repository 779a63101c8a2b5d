#include "shell/startup.h"

#include <cstdio>

#include "design/table.h"
#include "messages/messages.h"
#include "numeric/random.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/script.h"
#include "shell/application.h"
#include "shell/callbacks.h"
#include "shell/design_file_menu.h"
#include "shell/design_table.h"
#include "shell/hooks.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "shell/options.h"
#include "xview/event.h"

namespace shell {

using namespace xview;
using messages::XPRINTF;

namespace {

// The host says so when no input can ever arrive again (a script used up).
bool input_over() { return !platform::host().poll(false); }

}  // namespace

bool start_up(bool echo_messages)
{
    Toolkit& tk = toolkit();
    tk.use_palette = 0;
    // Without a single design the program has nothing to offer.
    if (!prepare_design_table()) {
        std::fprintf(stderr, "* Not enough memory for a single design\n");
        return false;
    }
    design::table().inuse = 0;
    // The root finders restart from random points; the same seed repeats a run exactly.
    numeric::seed_random(1);
    tk.normal_bsize = 20000;
    xv_init(0, 0);
    create_layout();
    connect_hooks(echo_messages);
    // A close of the desktop window asks the same question as the menu's "quit".
    tk.quit_proc = ask_to_quit;
    tk.open_proc = open_handed_file;
    open_window(windows().ffrequency);
    open_window(windows().flplimits);
    XPRINTF("Vorin\n");
    XPRINTF("Version %s\n", VORIN_VERSION);
    XPRINTF("Free memory: %ld bytes\n", static_cast<long>(maxavail()));
    XPRINTF("Maximum number of designs: %d\n", design::table().ndesigns);
    SelectDesign(panels().tnumber);
    return true;
}

// Closing the last open frame also ends the loop; that is a way out too, so it asks
// "Quit?" like every other, and on "no " the Approximation window comes back.
void run_until_quit()
{
    while (true) {
        xv_main_loop(windows().fapproximation);
        if (quit_confirmed() || input_over())
            break;
        ask_to_quit();
        if (quit_confirmed() || input_over())
            break;
    }
    platform::restorecrtmode();
}

int run_interactive(const Options& options)
{
    Application application;
    const bool scripted = options.scripted;
    if (scripted && !platform::use_script_host(options.script.c_str()))
        return 1;
    platform::set_mouse_driver_installed(!options.no_mouse);
    if (!start_up(scripted || options.echo_messages))
        return 1;
    run_until_quit();
    return 0;
}

}  // namespace shell
