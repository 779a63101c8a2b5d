#pragma once
#include "xview/xview.h"

namespace shell {

// Asks "Quit?" and, on "yes", ends the main loop for good; the menu's "quit" and closing
// the desktop window both come here.
void ask_to_quit();
// True once the user has confirmed "Quit?".
bool quit_confirmed();

}  // namespace shell
