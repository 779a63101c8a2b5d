#include "platform/file_set.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/escaped.h"
#include "platform/file_set_staged.h"
#include "platform/machine.h"
#include "platform/signal_guard.h"

namespace platform {

namespace {

// New files get the permissions any other file the user creates would get.
mode_t creation_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The owner's bit alone would pass every file for root, who may write anything.
bool read_only(const std::string& path, const struct stat& status)
{
    return (status.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

// In a sticky directory only the owner of a name (or of the directory) removes it, and
// a hard link belongs to the owner of the file it links.
bool link_removable(const std::string& path, const struct stat& status)
{
    struct stat directory;
    const uid_t me = geteuid();
    if (me == 0 || status.st_uid == me || stat(directory_of(path).c_str(), &directory) != 0)
        return true;
    return (directory.st_mode & S_ISVTX) == 0 || directory.st_uid == me;
}

std::unique_ptr<char[]> copied(const std::string& text)
{
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

std::string directory_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string hidden_prefix(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    // Room for the dots, the largest process number and the six letters mkstemp fills.
    const std::size_t room = NAME_MAX - std::strlen("..") - 10 - std::strlen(".XXXXXX");
    return target.substr(0, base) + "." + target.substr(base, room) + ".";
}

std::unique_ptr<char[]> hidden_template(const std::string& target)
{
    return copied(hidden_prefix(target) + std::to_string(getpid()) + ".XXXXXX");
}

int injected_fault(FaultPoint point, const std::string& target)
{
    const auto& hook = machine().fault_hook;
    return hook ? hook(point, target) : 0;
}

void set_fault_hook(std::function<int(FaultPoint, const std::string&)> hook) { machine().fault_hook = std::move(hook); }

FileSet::FileSet() = default;

FileSet::~FileSet() { discard(); }

bool FileSet::fail(const std::string& path, std::string reason)
{
    failed_ = true;
    failed_path_ = path;
    reason_ = std::move(reason);
    discard();
    return false;
}

void FileSet::discard()
{
    for (const std::unique_ptr<Staged>& s : staged_) {
        if (s->temporary) {
            unlink(s->temporary.get());
            forget_pending(s->temporary.get());
        }
        if (s->kept)
            unlink(s->kept.get());
        if (s->fd > STDERR_FILENO)
            close(s->fd);
    }
    staged_.clear();
}

bool FileSet::add(const std::string& path, std::string_view bytes)
{
    if (failed_)
        return false;
    if (path == "-")
        return stage_in_place(path, STDOUT_FILENO, bytes);
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? stage_temporary(path, nullptr, bytes) : fail(path, std::strerror(errno));
    if (S_ISLNK(status.st_mode))
        return fail(path, "it is a symbolic link, which is not followed");
    if (S_ISDIR(status.st_mode))
        return fail(path, std::strerror(EISDIR));
    if (S_ISBLK(status.st_mode))
        return fail(path, "it is a block device");
    if (S_ISREG(status.st_mode))
        return read_only(path, status) ? fail(path, "it is read-only") : stage_temporary(path, &status, bytes);
    // A FIFO is opened without waiting: with no program reading it there is nobody to
    // write to.
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(path, errno == ENXIO ? "no program reads it" : std::strerror(errno));
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return stage_in_place(path, fd, bytes);
}

bool FileSet::stage_in_place(const std::string& path, int fd, std::string_view bytes)
{
    auto s = std::make_unique<Staged>();
    s->target = path;
    s->fd = fd;
    s->bytes = bytes;
    staged_.push_back(std::move(s));
    return true;
}

bool FileSet::stage_temporary(const std::string& path, const struct stat* old, std::string_view bytes)
{
    auto s = std::make_unique<Staged>();
    s->target = path;
    s->existed = old != nullptr;
    s->may_link = !old || link_removable(path, *old);
    s->temporary = hidden_template(path);
    // The handler is in place before the file exists, and no signal comes between its
    // creation and its record.
    guard_signals();
    int fd, fault;
    {
        SignalsHeld held;
        fd = mkstemp(s->temporary.get());
        if (fd < 0)
            return fail(path, std::strerror(errno));
        fault = injected_fault(FaultPoint::created, path);
        if (!note_pending(s->temporary.get())) {
            unlink(s->temporary.get());
            close(fd);
            return fail(path, "too many files in one save");
        }
        staged_.push_back(std::move(s));
    }
    const mode_t mode = old ? old->st_mode & 0777 : creation_mode();
    bool ok = fault == 0 && fchmod(fd, mode) == 0 && write_all(fd, bytes) && fsync(fd) == 0;
    int reason = fault != 0 ? fault : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    return ok || fail(path, std::strerror(reason));
}

// Nodes written in place go first: a failure there still leaves every file as it was.
bool FileSet::write_in_place()
{
    for (const std::unique_ptr<Staged>& s : staged_) {
        if (s->fd < 0)
            continue;
        if (s->fd == STDOUT_FILENO && std::fflush(stdout) != 0)
            return fail(s->target, std::strerror(errno));
        if (!write_all(s->fd, s->bytes))
            return fail(s->target, std::strerror(errno));
    }
    return true;
}

bool write_file(const std::string& path, std::string_view bytes, std::string& failure)
{
    FileSet set;
    if (set.add(path, bytes) && set.commit())
        return true;
    const std::string& failed = set.failed_path();
    failure = (failed == "-" ? std::string("Cannot write standard output") : "Cannot write file " + escaped(failed)) +
              ": " + set.reason();
    return false;
}

}  // namespace platform
