// The one entry of the window module, found by name when the module is loaded.
#include "platform/sdl_host.h"

extern "C" bool vorin_use_sdl_host(int scale) { return platform::use_sdl_host(scale); }
