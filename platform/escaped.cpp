#include "platform/escaped.h"

#include <cstdio>

namespace platform {

namespace {

void spell(std::string& text, unsigned char byte)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    text += escape;
}

}  // namespace

std::string escaped(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xc2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80;
        if (c1) {
            spell(shown, byte);
            spell(shown, static_cast<unsigned char>(text[++i]));
        } else if (byte < 0x20 || byte == 0x7f) {
            spell(shown, byte);
        } else {
            shown += text[i];
        }
    }
    return shown;
}

}  // namespace platform
