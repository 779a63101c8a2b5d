#pragma once
// The one way Vorin writes a file. Each file is first written in full under a fresh
// name made by mkstemp beside it, synced, and only then renamed over its target, so a
// failed write leaves the old file whole, a planted link is never followed and no other
// file is consumed.
//
// The files of one set are replaced together or not at all. The commit waits for any
// other process committing into the same directories (an exclusive flock on each
// directory), keeps every old file beside itself (a hard link, or a copy where the file
// system refuses links or this process could not remove the link), renames, and puts the
// old files back when any rename fails. Catchable signals are held back during the
// commit and arrive after it. Temporaries are removed on every way out, a SIGINT, SIGTERM
// or SIGHUP included; what a SIGKILL or a power loss leaves (hidden ".NAME.PID.XXXXXX"
// files beside the set) is removed by the next commit of the same names.
//
// An existing regular target keeps its permissions; a read-only one is refused. A
// symbolic link is refused, not followed. A character device or a FIFO with a reader is
// written in place, never replaced; "-" is standard output.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileSet {
public:
    FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    // A set not committed removes what it staged and leaves every target as it was.
    ~FileSet();

    // Writes the whole of bytes under a temporary beside path (or opens a node written
    // in place). False, with the reason, when that failed; the set is then failed.
    bool add(const std::string& path, std::string_view bytes);
    // Replaces every target; false, with the reason, when any could not be, or when
    // the set has already failed. Nothing is then replaced.
    bool commit();

    // After a failure: the path that failed and the system's reason.
    const std::string& failed_path() const { return failed_path_; }
    const std::string& reason() const { return reason_; }

    struct Staged;

private:
    bool stage_in_place(const std::string& path, int fd, std::string_view bytes);
    bool stage_temporary(const std::string& path, const struct stat* old, std::string_view bytes);
    bool write_in_place();
    bool replace_all();
    void roll_back(std::size_t renamed);
    bool fail(const std::string& path, std::string reason);
    void discard();

    std::vector<std::unique_ptr<Staged>> staged_;
    std::string failed_path_, reason_;
    bool failed_ = false;
};

// One file alone; on failure, "Cannot write file <path>: <reason>" in failure (the path
// with its control characters spelt out; "-" is "standard output").
bool write_file(const std::string& path, std::string_view bytes, std::string& failure);

// For tests: called at the named step of each file with its target; a result other than
// 0 is the errno that step then fails with. Empty: no faults.
enum class FaultPoint { created, renaming };
void set_fault_hook(std::function<int(FaultPoint, const std::string& target)> hook);

}  // namespace platform
