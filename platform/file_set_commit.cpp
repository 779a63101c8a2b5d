// The commit of a file set: the other writers of its directories kept out, what a killed
// commit left removed, the old files kept, the renames made or undone together.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/file_set_staged.h"
#include "platform/signal_guard.h"

namespace platform {

namespace {

using StagedList = std::vector<std::unique_ptr<FileSet::Staged>>;

// An exclusive flock on every directory of the set, taken in one order of the
// directories' identities so that two writers never wait for each other. A directory
// that cannot be opened or locked is committed into unlocked: the lock only makes two
// writers take turns, each set is whole either way.
class DirectoryLocks {
public:
    explicit DirectoryLocks(const StagedList& staged)
    {
        std::vector<std::pair<std::pair<dev_t, ino_t>, int>> found;
        for (const auto& s : staged) {
            if (!s->temporary)
                continue;
            const int fd = open(directory_of(s->target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            struct stat status;
            if (fd < 0)
                continue;
            if (fstat(fd, &status) != 0) {
                close(fd);
                continue;
            }
            found.push_back({{status.st_dev, status.st_ino}, fd});
        }
        std::sort(found.begin(), found.end());
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (i > 0 && found[i].first == found[i - 1].first) {
                close(found[i].second);
                continue;
            }
            while (flock(found[i].second, LOCK_EX) != 0 && errno == EINTR) {
            }
            fds_.push_back(found[i].second);
        }
    }
    ~DirectoryLocks()
    {
        for (int fd : fds_)
            close(fd);
    }
    DirectoryLocks(const DirectoryLocks&) = delete;
    DirectoryLocks& operator=(const DirectoryLocks&) = delete;

    // The new names reach the disk before the set is reported replaced.
    void sync() const
    {
        for (int fd : fds_)
            fsync(fd);
    }

private:
    std::vector<int> fds_;
};

// "PID.XXXXXX" of a hidden name, where PID is a process that no longer runs.
bool left_by_dead_process(const char* rest)
{
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest, &end, 10);
    if (end == rest || *end != '.' || std::strlen(end + 1) != 6 || errno != 0 || pid <= 0 || pid == getpid())
        return false;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// What a commit killed before it ended left beside these targets: its temporaries and
// the old files it kept. A process still running may be staging its own.
void remove_leftovers(const StagedList& staged)
{
    for (const auto& s : staged) {
        if (!s->temporary)
            continue;
        const std::string prefix = hidden_prefix(s->target);
        const std::string directory = directory_of(s->target);
        const std::size_t base = s->target.rfind('/') == std::string::npos ? 0 : s->target.rfind('/') + 1;
        const std::string hidden = prefix.substr(base);
        DIR* listing = opendir(directory.c_str());
        if (!listing)
            continue;
        while (const dirent* entry = readdir(listing)) {
            if (std::strncmp(entry->d_name, hidden.c_str(), hidden.size()) == 0 &&
                left_by_dead_process(entry->d_name + hidden.size()))
                unlinkat(dirfd(listing), entry->d_name, 0);
        }
        closedir(listing);
    }
}

bool copy_into(int to, const char* from)
{
    const int fd = open(from, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char block[65536];
    ssize_t n;
    bool ok = true;
    while (ok && (n = read(fd, block, sizeof block)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = write(to, block + done, static_cast<std::size_t>(n - done));
            ok = w > 0 || (w < 0 && errno == EINTR);
            done += w > 0 ? w : 0;
        }
    }
    const int reason = errno;
    struct stat status;
    ok = ok && fstat(fd, &status) == 0 && fchmod(to, status.st_mode & 0777) == 0;
    close(fd);
    errno = ok ? 0 : reason;
    return ok;
}

std::unique_ptr<char[]> linked(const std::string& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::unique_ptr<char[]> name = hidden_template(target);
        const int fd = mkstemp(name.get());
        if (fd < 0)
            return nullptr;
        close(fd);
        unlink(name.get());
        if (link(target.c_str(), name.get()) == 0)
            return name;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

std::unique_ptr<char[]> copy_of(const std::string& target)
{
    std::unique_ptr<char[]> name = hidden_template(target);
    const int fd = mkstemp(name.get());
    if (fd < 0)
        return nullptr;
    bool ok = copy_into(fd, target.c_str());
    int reason = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (ok)
        return name;
    unlink(name.get());
    errno = reason;
    return nullptr;
}

// A hard link where the file system takes one, otherwise a copy; only a copy where this
// process could not remove the link again, which would stay behind.
std::unique_ptr<char[]> keep_old(const FileSet::Staged& s)
{
    std::unique_ptr<char[]> kept = s.may_link ? linked(s.target) : nullptr;
    return kept ? std::move(kept) : copy_of(s.target);
}

int renamed_over(const FileSet::Staged& s)
{
    if (const int fault = injected_fault(FaultPoint::renaming, s.target))
        return fault;
    return std::rename(s.temporary.get(), s.target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool FileSet::commit()
{
    if (failed_ || !write_in_place())
        return false;
    const DirectoryLocks locks(staged_);
    const SignalsHeld held;
    if (!replace_all())
        return false;
    locks.sync();
    discard();
    return true;
}

bool FileSet::replace_all()
{
    remove_leftovers(staged_);
    for (const std::unique_ptr<Staged>& s : staged_) {
        if (!s->temporary || !s->existed)
            continue;
        s->kept = keep_old(*s);
        if (!s->kept)
            return fail(s->target, std::string("the old file cannot be kept: ") + std::strerror(errno));
    }
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        Staged& s = *staged_[i];
        if (!s.temporary)
            continue;
        if (const int reason = renamed_over(s)) {
            roll_back(i);
            return fail(s.target, std::strerror(reason));
        }
        forget_pending(s.temporary.get());
        s.temporary.reset();
    }
    return true;
}

// Puts back what the first renamed files replaced. An old file that cannot be put back
// stays under its hidden name rather than be lost.
void FileSet::roll_back(std::size_t renamed)
{
    for (std::size_t i = renamed; i-- > 0;) {
        Staged& s = *staged_[i];
        if (s.fd >= 0)
            continue;
        if (!s.existed) {
            unlink(s.target.c_str());
            continue;
        }
        // Whether or not it went back, the kept file is no longer the set's to remove.
        std::rename(s.kept.get(), s.target.c_str());
        s.kept.reset();
    }
}

}  // namespace platform
