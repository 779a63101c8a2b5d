#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace platform {

struct FileSet::Staged {
    std::string target;
    std::unique_ptr<char[]> temporary;   // null for a node written in place
    int fd = -1;                         // the node written in place
    std::string bytes;                   // what goes to that node on commit
};

namespace {

// Temporaries not yet renamed, for the signal handler: it may read only what a plain
// store has published, so the names live in blocks that do not move.
constexpr int kPendingSlots = 64;
std::atomic<const char*> pending[kPendingSlots];

void remove_pending_and_die(int signal_number)
{
    for (std::atomic<const char*>& slot : pending)
        if (const char* name = slot.load())
            unlink(name);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal_number, &standard, nullptr);
    raise(signal_number);
}

// Only where the signal would end the program: a program with a handler of its own
// goes on after it, and its own way out removes what it staged.
void guard_signals()
{
    static bool guarded = false;
    if (guarded)
        return;
    guarded = true;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before = {};
        if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler != SIG_DFL ||
            (before.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction guard = {};
        guard.sa_handler = remove_pending_and_die;
        sigemptyset(&guard.sa_mask);
        sigaction(signal_number, &guard, nullptr);
    }
}

void note_pending(const char* name)
{
    guard_signals();
    for (std::atomic<const char*>& slot : pending) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, name))
            return;
    }
}

void forget_pending(const char* name)
{
    for (std::atomic<const char*>& slot : pending) {
        const char* expected = name;
        if (slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}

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

std::unique_ptr<char[]> temporary_name(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = target.substr(0, base) + "." + target.substr(base) + ".XXXXXX";
    auto text = std::make_unique<char[]>(name.size() + 1);
    std::memcpy(text.get(), name.c_str(), name.size() + 1);
    return text;
}

}  // namespace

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
        return errno == ENOENT ? stage_temporary(path, creation_mode(), bytes) : fail(path, std::strerror(errno));
    if (S_ISLNK(status.st_mode))
        return fail(path, "it is a symbolic link, which is not followed");
    if (S_ISDIR(status.st_mode))
        return fail(path, std::strerror(EISDIR));
    if (S_ISBLK(status.st_mode))
        return fail(path, "it is a block device");
    if (S_ISREG(status.st_mode))
        return read_only(path, status) ? fail(path, "it is read-only")
                                       : stage_temporary(path, status.st_mode & 0777, bytes);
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

bool FileSet::stage_temporary(const std::string& path, mode_t mode, std::string_view bytes)
{
    auto s = std::make_unique<Staged>();
    s->target = path;
    s->temporary = temporary_name(path);
    const int fd = mkstemp(s->temporary.get());
    if (fd < 0)
        return fail(path, std::strerror(errno));
    note_pending(s->temporary.get());
    staged_.push_back(std::move(s));
    bool ok = fchmod(fd, mode) == 0 && write_all(fd, bytes) && fsync(fd) == 0;
    int reason = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    return ok || fail(path, std::strerror(reason));
}

bool FileSet::commit()
{
    if (failed_)
        return false;
    // Nodes written in place first: a failure there still leaves every file as it was.
    for (const std::unique_ptr<Staged>& s : staged_) {
        if (s->temporary)
            continue;
        if (s->fd == STDOUT_FILENO && std::fflush(stdout) != 0)
            return fail(s->target, std::strerror(errno));
        if (!write_all(s->fd, s->bytes))
            return fail(s->target, std::strerror(errno));
    }
    for (const std::unique_ptr<Staged>& s : staged_) {
        if (!s->temporary)
            continue;
        if (std::rename(s->temporary.get(), s->target.c_str()) != 0)
            return fail(s->target, std::strerror(errno));
        forget_pending(s->temporary.get());
        s->temporary.reset();
    }
    discard();
    return true;
}

bool write_file(const std::string& path, std::string_view bytes, std::string& failure)
{
    FileSet set;
    if (set.add(path, bytes) && set.commit())
        return true;
    failure = "Cannot write file " + set.failed_path() + ": " + set.reason();
    return false;
}

}  // namespace platform
