#pragma once
// The code that creates every window and control of the program, in their fixed order,
// into the session's Windows and Panels. Creation draws nothing: opening windows is a
// separate step, so tests and the batch designer build the same objects on the headless
// device and set their values.
#include "shell/session.h"

namespace shell {

// Creates the menu and every object of the session, in the order shell/layout.cpp lists them; the
// design selector's maximum follows ndesigns, so the table is prepared first.
void create_layout();

// Deletes every object create_layout made into the session, with the terminal's ring and
// the pictures and save areas they hold, and leaves the session's windows and controls
// empty. Nothing is drawn: the program that showed them is ending.
void release_layout(Session& session);

}  // namespace shell
