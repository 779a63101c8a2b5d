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
    const Windows& w = windows();
    if (!designed_for(path))
        return false;
    w.menu1->value = 3;
    w.menu1->notify_proc(w.menu1);
    std::string failure;
    const xv_object* f = w.froots;
    return reported(platform::write_screen_area_png(path, f->x, f->y, f->width, f->height, failure), failure);
}

// Through the main menu's "time response", as the roots picture is taken.
bool write_time_picture(const char* path)
{
    const Windows& w = windows();
    if (!designed_for(path))
        return false;
    w.menu1->value = kMenuTimeResponse;
    w.menu1->notify_proc(w.menu1);
    std::string failure;
    const xv_object* f = w.ftimeplot;
    return reported(platform::write_screen_area_png(path, f->x, f->y, f->width, f->height, failure), failure);
}

}  // namespace shell
