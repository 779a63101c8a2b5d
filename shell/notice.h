#pragma once
// The modal yes/no box (the session's Notice).
#include "shell/session.h"

namespace shell {

// Shows the text with "yes" and "no " over everything and waits for one of them: 1 for
// "yes", 0 for "no ". A notice that cannot be shown for lack of memory answers 0.
int notice(const char* text);
void receive_notice(xview::xv_object* button);

}  // namespace shell
