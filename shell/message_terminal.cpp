#include "shell/message_terminal.h"

#include <cstdio>
#include <cstring>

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
        // A message is at most 255 characters: the size of the buffer XPRINTF formats into.
        char line[256];
        const std::size_t size = text.size() < sizeof line ? text.size() : sizeof line - 1;
        std::memcpy(line, text.data(), size);
        line[size] = '\0';
        xview::ttysw_output(tty, line);
        if (echo)
            std::fwrite(line, 1, size, stdout);
    });
}

}  // namespace shell
