#pragma once
#include "xview/xview.h"

namespace shell {

// The items of the main menu, numbered as the menu reports its value.
enum MenuItem : int16_t {
    kMenuApproximation = 1,
    kMenuFrequencyResponse,
    kMenuPolesAndZeros,
    kMenuListDesign,
    kMenuSaveDesign,
    kMenuListAllDesigns,
    kMenuSaveAllDesigns,
    kMenuBiquadCascade,
    kMenuBiquadMultipliers,
    kMenuPrecisionControl,
    kMenuMessages,
    kMenuBiquadStructure,
    kMenuQuit,
    kMenuExportCascade,
    kMenuTimeResponse,
    kMenuCircuit,
    kMenuOpenDesignFile,
    kMenuSaveDesignFile,
};

// Asks "Quit?" and, on "yes", ends the main loop for good; the menu's "quit" and closing
// the desktop window both come here.
void ask_to_quit();
// True once the user has confirmed "Quit?".
bool quit_confirmed();

}  // namespace shell
