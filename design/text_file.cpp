#include "design/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "design/design.h"
#include "messages/messages.h"

namespace design {

using messages::XPRINTF;

namespace {

std::string save_directory;

std::string path_of(const char* name)
{
    return save_directory.empty() ? std::string(name) : save_directory + "/" + name;
}

// New files get the permissions any other file the user creates would get.
mode_t creation_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes under a temporary name beside the target and renames it over the target.
bool replace_file(const char* name, const std::string& text)
{
    const std::string target = path_of(name);
    std::string temporary = path_of((std::string(".") + name + ".XXXXXX").c_str());
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        XPRINTF("* Cannot create file %s: %s\n", name, std::strerror(errno));
        return false;
    }
    bool ok = fchmod(fd, creation_mode()) == 0 && write_all(fd, text) && fsync(fd) == 0;
    int failure = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        XPRINTF("* Cannot write file %s: %s\n", name, std::strerror(failure));
    }
    return ok;
}

}  // namespace

bool save_text(const char* base, const char* extension, const TextFile& file, const char* what)
{
    if (!usable_base_name(base))
        return false;
    char name[80];
    const int length = std::snprintf(name, sizeof name, "%s.%s", base, extension);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof name) {
        XPRINTF("* File name too long: %s\n", base);
        return false;
    }
    if (!file.complete()) {
        XPRINTF("* Cannot write file %s: a value is too large for the file format\n", name);
        return false;
    }
    if (!replace_file(name, file.text()))
        return false;
    XPRINTF("%s saved in file %s\n", what, name);
    return true;
}

bool usable_base_name(const char* base)
{
    if (base[0] == '\0') {
        XPRINTF("* The design has no title to name its files\n");
        return false;
    }
    if (std::strchr(base, '/') != nullptr) {
        XPRINTF("* Title %s is not a file name: it holds a path separator\n", base);
        return false;
    }
    return true;
}

void TextFile::add(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        complete_ = false;
    else
        text_.append(buffer, static_cast<std::size_t>(length));
}

void set_save_directory(std::string directory) { save_directory = std::move(directory); }

}  // namespace design
