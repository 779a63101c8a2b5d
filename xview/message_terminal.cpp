#include <cstring>

#include "design/design.h"
#include "xview/event.h"

namespace xview {

void connect_message_terminal(xv_object* tty)
{
    if (tty == nullptr) {
        design::set_message_sink(nullptr);
        return;
    }
    design::set_message_sink([tty](std::string_view text) {
        // A message is at most 255 characters: the size of the buffer XPRINTF formats into.
        char line[256];
        const std::size_t size = text.size() < sizeof line ? text.size() : sizeof line - 1;
        std::memcpy(line, text.data(), size);
        line[size] = '\0';
        ttysw_output(tty, line);
    });
}

}  // namespace xview
