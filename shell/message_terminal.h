#pragma once
// The Messages terminal as the receiver of every XPRINTF message.
#include "xview/xview.h"

namespace shell {

// Makes tty the receiver of every message, and with echo stdout as well (the batch
// designer prints what the terminal shows); nullptr disconnects it.
void connect_message_terminal(xview::xv_object* tty, bool echo = false);

}  // namespace shell
