/*
 * Finds the running executable through the kernel's link to it and cuts the path at its last
 * slash.
 */
#include "platform/program_directory.h"

#include <unistd.h>

namespace platform {

bool program_directory(std::string& directory)
{
    char program[4096];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0)
        return false;
    // readlink writes no terminating zero, so the length must bound the string.
    const std::string path(program, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    directory = path.substr(0, slash);
    return true;
}

}  // namespace platform
