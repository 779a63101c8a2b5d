#include "shell/message_terminal.h"

#include <cstdio>
#include <string>

#include "messages/messages.h"
#include "xview/event.h"

namespace shell {

void connect_message_terminal(xview::xv_object* tty, bool echo)
{
    if (tty == nullptr) {
        messages::set_message_sink(nullptr);
        return;
    }
    messages::set_message_sink([tty, echo](std::string_view text) {
        const std::string line(text);
        xview::ttysw_output(tty, line.c_str());
        if (echo)
            std::fwrite(line.data(), 1, line.size(), stdout);
    });
}

}  // namespace shell
