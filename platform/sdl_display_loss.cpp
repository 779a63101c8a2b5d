#include "platform/sdl_display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

// The X library's handler type; the display it is given is not looked at.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

// Nothing may talk to the display any more, so nothing of the program's own shutdown
// runs; no file is being written while the window waits for input.
int display_lost(void*)
{
    std::fflush(stdout);
    std::fputs("* The display connection was lost\n", stderr);
    _exit(1);
}

}  // namespace

// SDL loads the X library itself; it is looked up there, not linked.
void end_when_display_lost()
{
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11)
        return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler")))
        set(display_lost);
    dlclose(x11);
}

}  // namespace platform
