#include "design/design.h"
#include "messages/messages.h"
#include "platform/screen.h"
#include "shell/batch_steps.h"
#include "shell/layout.h"

namespace shell {

using messages::XPRINTF;

namespace {

bool designed(const char* path)
{
    if (design::filter[design::inuse].designed)
        return true;
    XPRINTF("* No filter designed: %s not written\n", path);
    return false;
}

}  // namespace

// Completion has already drawn the window; the picture is taken as it stands.
bool write_frequency_picture(const char* path) { return designed(path) && platform::write_screen_png(path); }

// Through the main menu's "poles and zeros", which opens and draws the window; the
// picture is that window alone, where it was opened.
bool write_roots_picture(const char* path)
{
    if (!designed(path))
        return false;
    menu1->value = 3;
    menu1->notify_proc(menu1);
    return platform::write_screen_area_png(path, froots->x, froots->y, froots->width, froots->height);
}

}  // namespace shell
