#include "platform/window_host.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {

constexpr const char* kModule = "vorin-sdl.so";
constexpr const char* kEntry = "vorin_use_sdl_host";

// The module is installed beside the program, wherever the program was started from.
std::string module_path()
{
    char program[4096];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return kModule;
    std::string path(program, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + kModule;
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
