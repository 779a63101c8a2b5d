/*
 * Checks that files are written whole or left alone, both one at a time through write_file and as
 * a group through FileSet. A FileSet stages each file with add and replaces the targets only in
 * commit; if one add fails, commit fails too and no target changes. The tests work in a scratch
 * directory and inspect contents, permissions, file kinds and the directory listing, so that a
 * leftover temporary shows up. Devices and pipes are written in place, and some tests fork a child
 * to read a pipe or to die from a signal.
 */
#include "platform/file_set.h"
#include "tests/support/text_files.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using platform::FileSet;
using platform::write_file;
using testing_support::contents;
namespace fs = std::filesystem;

namespace {

class FileWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time in separate directories;
        // remove_all then clears what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("vorin_file_set_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Gives the owner full access again first, since removing entries needs write permission
        // on the directory.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    // Every name in the directory, so a test sees a temporary left behind.
    std::string listing() const
    {
        std::string names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names += entry.path().filename().string() + " ";
        return names;
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// What is in the directory before the write, what the write must say, and what must be
// there afterwards.
struct FileCase {
    // The name becomes the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    // May be empty when the directory needs no preparation; check may be empty too.
    std::function<void(const fs::path& dir)> prepare;
    // The text expected after the path in the failure message; null means the write must succeed.
    const char* reason;   // nullptr: written
    std::function<void(const fs::path& dir)> check;
};

void old_target(const fs::path& dir) { std::ofstream(dir / "out.csv") << "old"; }

const FileCase kFileCases[] = {
    {"NewFileGetsTheUsualPermissions", nullptr, nullptr,
     [](const fs::path& dir) {
         EXPECT_EQ(contents(dir / "out.csv"), "new");
         // umask can only be read by setting it, so it is set to 0 and put back at once. With a
         // mask of 022 the new file must have 0666 & ~022 = 0644.
         const mode_t mask = umask(0);
         umask(mask);
         EXPECT_EQ(static_cast<mode_t>(fs::status(dir / "out.csv").permissions()), 0666 & ~mask);
     }},
    {"ExistingFileKeepsItsPermissions",
     [](const fs::path& dir) {
         old_target(dir);
         // 0640 differs from what a new file gets under the common mask 022, so a replacement that
         // took default permissions would be noticed.
         fs::permissions(dir / "out.csv", fs::perms(0640));
     },
     nullptr,
     [](const fs::path& dir) {
         EXPECT_EQ(contents(dir / "out.csv"), "new");
         EXPECT_EQ(fs::status(dir / "out.csv").permissions(), fs::perms(0640));
     }},
    {"LinkPlantedAtAGuessableTemporaryIsNotFollowed",
     [](const fs::path& dir) {
         std::ofstream(dir / "elsewhere") << "victim";
         fs::create_symlink(dir / "elsewhere", dir / "out.csv.tmp");
     },
     nullptr,
     [](const fs::path& dir) {
         EXPECT_EQ(contents(dir / "out.csv"), "new");
         // The link must survive as a link and its target keep its text, which shows that the
         // write used another temporary name.
         EXPECT_TRUE(fs::is_symlink(dir / "out.csv.tmp"));
         EXPECT_EQ(contents(dir / "elsewhere"), "victim");
     }},
    {"UsersTmpFileIsNotConsumed", [](const fs::path& dir) { std::ofstream(dir / "out.csv.tmp") << "mine"; }, nullptr,
     [](const fs::path& dir) {
         EXPECT_EQ(contents(dir / "out.csv"), "new");
         EXPECT_EQ(contents(dir / "out.csv.tmp"), "mine");
     }},
    {"SymbolicLinkIsRefusedNotFollowed",
     [](const fs::path& dir) {
         std::ofstream(dir / "elsewhere") << "victim";
         fs::create_symlink(dir / "elsewhere", dir / "out.csv");
     },
     "it is a symbolic link, which is not followed",
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "out.csv"));
         EXPECT_EQ(contents(dir / "elsewhere"), "victim");
     }},
    {"ReadOnlyFileIsRefused",
     [](const fs::path& dir) {
         old_target(dir);
         fs::permissions(dir / "out.csv", fs::perms(0444));
     },
     "it is read-only",
     [](const fs::path& dir) {
         EXPECT_EQ(contents(dir / "out.csv"), "old");
         EXPECT_EQ(fs::status(dir / "out.csv").permissions(), fs::perms(0444));
     }},
    {"FifoWithoutReaderIsRefusedWithoutWaiting", [](const fs::path& dir) { mkfifo((dir / "out.csv").c_str(), 0600); },
     "no program reads it", [](const fs::path& dir) { EXPECT_TRUE(fs::is_fifo(dir / "out.csv")); }},
    {"DirectoryIsRefused", [](const fs::path& dir) { fs::create_directory(dir / "out.csv"); }, "Is a directory",
     [](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / "out.csv")); }},
    {"MissingDirectoryGivesTheSystemsReason", [](const fs::path& dir) { fs::remove_all(dir); },
     "No such file or directory", nullptr},
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class FileCases : public FileWriter, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileCases, WriteOrRefusal)
{
    const FileCase& c = GetParam();
    if (c.prepare)
        c.prepare(dir_);
    // The case that removes the directory leaves nothing to list, and directory_iterator would
    // throw.
    const std::string before = fs::exists(dir_) ? listing() : "";
    std::string failure;
    const bool written = write_file(path("out.csv"), "new", failure);
    if (c.reason) {
        EXPECT_FALSE(written);
        EXPECT_EQ(failure, "Cannot write file " + path("out.csv") + ": " + c.reason);
        if (fs::exists(dir_)) {
            // A refusal must neither add nor remove a name, temporaries included.
            EXPECT_EQ(listing(), before);
        }
    } else {
        EXPECT_TRUE(written) << failure;
        // The leading dot matters: the search finds a name such as .out.csv.x but not out.csv.tmp,
        // which two cases leave there on purpose.
        EXPECT_EQ(listing().find(".out.csv."), std::string::npos) << listing();
    }
    if (c.check)
        c.check(dir_);
    // Brings back the directory that one case removes, because TearDown's permissions call throws
    // on a missing path.
    fs::create_directories(dir_);
}

INSTANTIATE_TEST_SUITE_P(Table, FileCases, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileWriter, CharacterDeviceIsWrittenInPlace)
{
    std::string failure;
    EXPECT_TRUE(write_file("/dev/null", "new", failure)) << failure;
    // Replacing the target by a renamed temporary would turn the device into a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // On Linux each write to /dev/full fails with ENOSPC, which tests the error path of writing in
    // place.
    EXPECT_FALSE(write_file("/dev/full", "new", failure));
    EXPECT_EQ(failure, "Cannot write file /dev/full: No space left on device");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(FileWriter, FifoWithAReaderIsWrittenInPlace)
{
    mkfifo(path("pipe").c_str(), 0600);
    const pid_t reader = fork();
    if (reader == 0) {
        // Opening a pipe for reading blocks until a writer opens it, so the child waits here for
        // the parent.
        std::ifstream in(path("pipe"));
        std::string line;
        std::getline(in, line);
        // _exit leaves the child without running the parent's test cleanup or flushing its copied
        // output buffers; the exit code carries the verdict.
        _exit(line == "new" ? 0 : 1);
    }
    std::string failure;
    bool written = false;
    // A pipe without a reader is refused at once, and the child may not have opened it yet. Up to
    // 500 tries 2 ms apart allow it about a second.
    for (int attempt = 0; attempt < 500 && !written; ++attempt) {
        written = write_file(path("pipe"), "new\n", failure);
        if (!written)
            usleep(2000);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(written) << failure;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
}

// The second file cannot be staged: the first keeps its old contents and no temporary
// is left.
TEST_F(FileWriter, SetIsReplacedWholeOrNotAtAll)
{
    std::ofstream(path("a.ps")) << "old a";
    // A directory in the place of the second target makes its add fail after the first file has
    // been staged.
    fs::create_directory(path("b.es"));
    {
        FileSet set;
        EXPECT_TRUE(set.add(path("a.ps"), "new a"));
        EXPECT_FALSE(set.add(path("b.es"), "new b"));
        // The failed add spoils the whole set, even though a.ps was staged successfully.
        EXPECT_FALSE(set.commit());
        EXPECT_EQ(set.failed_path(), path("b.es"));
    }
    EXPECT_EQ(contents(path("a.ps")), "old a");
    // The set has gone out of scope by now, so its staged temporary must be gone as well.
    EXPECT_EQ(listing().find(".a.ps."), std::string::npos) << listing();
    fs::remove(path("b.es"));
    FileSet set;
    EXPECT_TRUE(set.add(path("a.ps"), "new a"));
    EXPECT_TRUE(set.add(path("b.es"), "new b"));
    EXPECT_EQ(contents(path("a.ps")), "old a");   // nothing replaced before the commit
    EXPECT_TRUE(set.commit());
    EXPECT_EQ(contents(path("a.ps")), "new a");
    EXPECT_EQ(contents(path("b.es")), "new b");
}

// A file system that fills up while the file is written: a small tmpfs where this
// process may mount one, else a file size limit, which fails the write the same way.
TEST_F(FileWriter, FullFileSystemLeavesTheOldFileAndNoTemporary)
{
    // Mounting needs privileges, so failure here is expected in ordinary runs and selects the size
    // limit instead.
    const bool mounted = mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=16k") == 0;
    // Written after the mount, which would otherwise hide the file.
    std::ofstream(path("out.csv")) << "old";
    // Either size is four times what fits: 64 KiB on a 16 KiB file system, or 4096 bytes under a
    // limit of 1024.
    const std::string big(mounted ? 64 * 1024 : 4096, 'x');
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // Passing the size limit raises SIGXFSZ, which ends the process by default; when ignored, the
    // write fails with EFBIG instead.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    if (!mounted) {
        struct rlimit small = before;
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // limit again.
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    std::string failure;
    const bool written = write_file(path("out.csv"), big, failure);
    // The limit is lifted before the checks, so that it cannot cut short output the test program
    // itself writes to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(failure, "Cannot write file " + path("out.csv") + ": " +
                           (mounted ? "No space left on device" : "File too large"));
    EXPECT_EQ(contents(path("out.csv")), "old");
    EXPECT_EQ(listing(), "out.csv ");
    if (mounted)
        umount(dir_.c_str());
}

// A kill while a set is staged takes its temporaries with it.
TEST_F(FileWriter, TerminationRemovesTheTemporaries)
{
    const pid_t child = fork();
    if (child == 0) {
        FileSet set;
        set.add(path("a.ps"), "new a");
        set.add(path("b.es"), "new b");
        // Dying from the signal skips the destructor of set, so the temporaries must be removed
        // while the signal is handled.
        raise(SIGTERM);
        // Reached only if the signal does not end the child; the parent would then see a normal
        // exit and fail the test.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The cleanup must not swallow the signal: the parent still has to see death by SIGTERM.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(listing(), "");
}

}  // namespace
