#include "platform/window_host.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "platform/program_directory.h"

namespace platform {

namespace {

constexpr const char* kModule = "vorin-sdl.so";
constexpr const char* kEntry = "vorin_use_sdl_host";

// The module is installed beside the program, wherever the program was started from.
std::string module_path()
{
    std::string directory;
    return program_directory(directory) ? directory + "/" + kModule : kModule;
}

}  // namespace

bool use_window_host(int scale)
{
    const std::string path = module_path();
    // Never closed: the host it installs lives to the end of the run.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "* Cannot open the window: %s\n", dlerror());
        return false;
    }
    auto* open = reinterpret_cast<bool (*)(int)>(dlsym(module, kEntry));
    if (!open) {
        std::fprintf(stderr, "* Cannot open the window: %s\n", dlerror());
        return false;
    }
    return open(scale);
}

}  // namespace platform
