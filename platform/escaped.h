#pragma once
// Text from outside the program (options, arguments, paths, titles, script lines) as a
// message shows it: every control character spelt out as \xNN, so that a message stays
// the one line it is and nothing reaches the terminal as a command.
#include <string>
#include <string_view>

namespace platform {

// Bytes below 0x20, 0x7f, and the C1 controls U+0080..U+009F in their UTF-8 form.
std::string escaped(std::string_view text);

}  // namespace platform
