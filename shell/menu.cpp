#include "shell/menu.h"

#include "cascade/export_command.h"
#include "circuit/circuit_command.h"
#include "design/table.h"
#include "messages/messages.h"
#include "shell/callbacks.h"
#include "shell/design_file_menu.h"
#include "shell/foreign.h"
#include "shell/layout.h"
#include "shell/notice.h"

namespace shell {

using namespace xview;
using messages::XPRINTF;

namespace {

design::Design& current() { return design::current(); }

void show_roots()
{
    const Windows& w = windows();
    if (!current().designed) {
        XPRINTF("No filter designed.\n");
        return;
    }
    bool was_open = w.froots->is_open;
    open_window(w.froots);
    if (was_open && toolkit().xv_ok)
        NotifyRoots(w.croots);
}

void open_biquad_window()
{
    if (current().designed)
        open_window(windows().fbiquad);
    else
        XPRINTF("No approximation made.\n");
}

void biquad_multipliers()
{
    if (!current().biquadsdesigned)
        XPRINTF("No biquads designed.\n");
    else if (current().anadig > design::kContinuous)
        ComputeMultipliers(&current());
    else
        XPRINTF("Multipliers are only for digital filters.\n");
}

void export_cascade()
{
    if (current().designed)
        cascade::ExportCascade(&current());
    else
        XPRINTF("No filter designed.\n");
}

}  // namespace

void ask_to_quit()
{
    if (notice(quit_question().c_str()) == 1) {
        session().confirmed = true;
        toolkit().xv_end = 1;
    }
}

bool quit_confirmed() { return session().confirmed; }

void ProcessMenu1(xv_object* menu)
{
    const Windows& w = windows();
    switch (menu->value) {
    case kMenuApproximation:
        open_window(w.fapproximation);
        OpenFrequency(nullptr);
        break;
    case kMenuFrequencyResponse: open_window(w.fparameters); break;
    case kMenuPolesAndZeros: show_roots(); break;
    case kMenuListDesign: ListDesign(design::table().inuse); break;
    case kMenuSaveDesign: SaveDesign(design::table().inuse); break;
    case kMenuListAllDesigns:
        for (int k = 0; k <= design::table().ndesigns; ++k)
            ListDesign(static_cast<int16_t>(k));
        break;
    case kMenuSaveAllDesigns:
        for (int k = 0; k <= design::table().ndesigns; ++k)
            SaveDesign(static_cast<int16_t>(k));
        break;
    case kMenuBiquadCascade: open_biquad_window(); break;
    case kMenuBiquadMultipliers: biquad_multipliers(); break;
    case kMenuPrecisionControl: open_window(w.fprecision); break;
    case kMenuMessages: open_window(w.fmessages); break;
    case kMenuBiquadStructure: open_window(w.fcircuit); break;
    case kMenuQuit: ask_to_quit(); break;
    // Added after "quit" so that every earlier item keeps its number.
    case kMenuExportCascade: export_cascade(); break;
    case kMenuTimeResponse: plots::ShowTimeResponse(); break;
    case kMenuCircuit: circuit::CircuitCommand(design::table().inuse); break;
    case kMenuOpenDesignFile: open_design_file(); break;
    case kMenuSaveDesignFile: save_design_file(); break;
    default: break;
    }
}

}  // namespace shell
