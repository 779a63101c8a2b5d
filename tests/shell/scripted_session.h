#pragma once
// Scripts of user actions, in the input-script format, replayed against the running
// program in this process, with the places of the controls worked out from the layout.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host.h"
#include "platform/script.h"
#include "shell/layout.h"
#include "shell/message_terminal.h"
#include "xview/event.h"
#include "started_program.h"

namespace testing_support {

struct Place {
    int x, y;
};

// Items sit in their frame's client area, which starts 5 right of and 22 below its corner.
inline Place in_frame(const xview::xv_object* item, int dx)
{
    const xview::xv_object* f = item->owner;
    return {f->x + 5 + item->x + dx, f->y + 22 + item->y + 5};
}

inline int label_width(const xview::xv_object* item) { return 8 * static_cast<int>(std::strlen(item->label)) + 4; }

inline Place button_place(const xview::xv_object* b) { return in_frame(b, label_width(b) / 2); }
inline Place field_place(const xview::xv_object* t) { return in_frame(t, label_width(t) + 8); }
inline Place choice_place(const xview::xv_object* c, int item)
{
    int dx = label_width(c);
    for (int k = 0; k < item - 1; ++k)
        dx += 8 * static_cast<int>(std::strlen(c->strings[k])) + 5;
    return in_frame(c, dx + 4);
}

inline std::string click(Place p)
{
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + " left\n";
}

// A new text replaces the whole field: the first key of an edit starts it afresh.
inline std::string type_into(const xview::xv_object* field, const std::string& text)
{
    return click(field_place(field)) + "type \"" + text + "\"\nkey Enter\n";
}

// A right press where nothing else lies on the Approximation window's place (or on the
// main canvas once that window is closed) pops the main menu up at the pointer.
inline std::string menu_command(int item)
{
    const int x = 400, y = 62;
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\npress right\nrelease\n" +
           "move " + std::to_string(x + 20) + " " + std::to_string(y + 8 * item + 11) + "\n" +
           "press left\nrelease\n";
}

// Replays the script in the main loop, which goes on from the window on top as the last
// script left it; the loop ends when the script is used up.
inline void play(const std::string& script)
{
    ASSERT_TRUE(platform::use_script_text(script, "session", [] {}));
    xview::xv_main_loop(xview::toolkit().active_w ? xview::toolkit().active_w : shell::windows().fapproximation);
    platform::use_headless_host();
}

// What the Messages terminal received since the mark was taken. The terminal becomes the
// message sink again, which a message capture in the same test may have taken.
class MessagesSince {
public:
    MessagesSince() : start_(shell::windows().tty1->end_index)
    {
        shell::connect_message_terminal(shell::windows().tty1);
    }
    std::string text() const
    {
        const xview::xv_object* tty = shell::windows().tty1;
        std::string text;
        for (uint16_t i = start_; i != tty->end_index; i = xview::inclim(i, tty->buffer_size))
            text.push_back(tty->buffer[i]);
        return text;
    }

private:
    uint16_t start_;
};

}  // namespace testing_support
