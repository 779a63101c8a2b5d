#include "shell/startup.h"

#include "design/design.h"
#include "numeric/random.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "shell/callbacks.h"
#include "shell/hooks.h"
#include "shell/layout.h"
#include "shell/menu.h"

namespace shell {

using namespace xview;
using design::XPRINTF;

namespace {

// A close of the desktop window arrives as a request between events; it asks the same
// question as the menu's "quit". The event that was pending is spent by the question.
void take_desktop_close()
{
    if (!platform::take_quit_request())
        return;
    ask_to_quit();
    ie_code = LOC_MOVE;
}

}  // namespace

void start_up()
{
    use_palette = 0;
    design::PrepareDesignTable();
    design::inuse = 0;
    // The root finders restart from random points; the same seed repeats a run exactly.
    numeric::seed_random(1);
    normal_bsize = 20000;
    xv_init(0, 0);
    create_layout();
    connect_hooks();
    interposer = take_desktop_close;
    open_window(ffrequency);
    open_window(flplimits);
    XPRINTF("Vorin\n");
    XPRINTF("Version %s\n", VORIN_VERSION);
    XPRINTF("Free memory: %ld bytes\n", static_cast<long>(maxavail()));
    XPRINTF("Maximum number of designs: %d\n", design::ndesigns);
    SelectDesign(tnumber);
}

// Closing the last open frame also ends the loop; that is a way out too, so it asks
// "Quit?" like every other, and on "no " the Approximation window comes back.
void run_until_quit()
{
    while (true) {
        xv_main_loop(fapproximation);
        if (quit_confirmed())
            break;
        ask_to_quit();
        if (quit_confirmed())
            break;
    }
    platform::restorecrtmode();
}

}  // namespace shell
