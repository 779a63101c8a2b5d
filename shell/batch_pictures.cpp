#include <string>

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/escaped.h"
#include "platform/screen.h"
#include "shell/batch_steps.h"
#include "shell/layout.h"
#include "shell/menu.h"

namespace shell {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

bool reported(bool written, const std::string& failure)
{
    if (!written)
        XREFUSE("%s\n", failure.c_str());
    return written;
}

}  // namespace

bool designed_for(const char* path)
{
    if (design::current().designed)
        return true;
    XREFUSE("No filter designed: %s not written\n", platform::escaped(path).c_str());
    return false;
}

// Completion has already drawn the window; the picture is taken as it stands.
bool write_frequency_picture(const char* path)
{
    std::string failure;
    return designed_for(path) && reported(platform::write_screen_png(path, failure), failure);
}

// Through the main menu's "poles and zeros", which opens and draws the window; the
// picture is that window alone, where it was opened.
bool write_roots_picture(const char* path)
{
    if (!designed_for(path))
        return false;
    menu1->value = 3;
    menu1->notify_proc(menu1);
    std::string failure;
    return reported(platform::write_screen_area_png(path, froots->x, froots->y, froots->width, froots->height, failure),
                    failure);
}

// Through the main menu's "time response", as the roots picture is taken.
bool write_time_picture(const char* path)
{
    if (!designed_for(path))
        return false;
    menu1->value = kMenuTimeResponse;
    menu1->notify_proc(menu1);
    std::string failure;
    return reported(platform::write_screen_area_png(path, ftimeplot->x, ftimeplot->y, ftimeplot->width, ftimeplot->height, failure),
                    failure);
}

}  // namespace shell
