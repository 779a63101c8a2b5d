// A set's commit against what can fail or arrive in its middle, with faults put in at
// fixed steps of the writer rather than by timing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_set.h"
#include "tests/support/text_files.h"

using platform::FaultPoint;
using platform::FileSet;
using testing_support::contents;
namespace fs = std::filesystem;

namespace {

const char* const kNames[] = {"t.ps", "t.es", "t.rps", "t.res"};

class FileCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("vorin_commit_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        platform::set_fault_hook({});
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Every hidden name: a temporary or a kept file left behind.
    std::string hidden() const
    {
        std::string names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string()[0] == '.')
                names += entry.path().filename().string() + " ";
        return names;
    }
    // t.rps does not exist before: a rollback removes it instead of restoring it.
    void old_set() const
    {
        for (const char* name : kNames)
            if (std::string(name) != "t.rps")
                std::ofstream(dir_ / name) << "old " << name;
    }
    bool stage_new(FileSet& set) const
    {
        for (const char* name : kNames)
            if (!set.add(path(name), std::string("new ") + name))
                return false;
        return true;
    }
    void expect_old() const
    {
        for (const char* name : kNames) {
            if (std::string(name) == "t.rps")
                EXPECT_FALSE(fs::exists(dir_ / name));
            else
                EXPECT_EQ(contents(dir_ / name), std::string("old ") + name);
        }
    }
    void expect_new() const
    {
        for (const char* name : kNames)
            EXPECT_EQ(contents(dir_ / name), std::string("new ") + name);
    }
    // Runs body in a child and returns its wait status.
    static int in_child(const std::function<void()>& body)
    {
        const pid_t child = fork();
        if (child == 0) {
            body();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
    fs::path dir_;
};

class RenameFailure : public FileCommit, public ::testing::WithParamInterface<int> {};

// Whichever rename fails, those already made are undone and nothing is left hidden.
TEST_P(RenameFailure, RollsBackTheRenamesAlreadyMade)
{
    old_set();
    const std::string failing = path(kNames[GetParam()]);
    platform::set_fault_hook([&](FaultPoint point, const std::string& target) {
        return point == FaultPoint::renaming && target == failing ? EPERM : 0;
    });
    FileSet set;
    ASSERT_TRUE(stage_new(set));
    EXPECT_FALSE(set.commit());
    EXPECT_EQ(set.failed_path(), failing);
    EXPECT_EQ(set.reason(), "Operation not permitted");
    expect_old();
    EXPECT_EQ(hidden(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, RenameFailure, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string("Fails") + (kNames[info.param] + 2); });

class SignalInCommit : public FileCommit, public ::testing::WithParamInterface<int> {};

// The signal comes while the renames are half made; it ends the program only once the
// set is whole, and takes no file with it.
TEST_P(SignalInCommit, ArrivesAfterTheSetIsWhole)
{
    old_set();
    const int signal_number = GetParam();
    const int status = in_child([&] {
        platform::set_fault_hook([&](FaultPoint point, const std::string& target) {
            if (point == FaultPoint::renaming && target == path("t.rps"))
                raise(signal_number);
            return 0;
        });
        FileSet set;
        stage_new(set);
        set.commit();
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    expect_new();
    EXPECT_EQ(hidden(), "");
}

INSTANTIATE_TEST_SUITE_P(Catchable, SignalInCommit, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGALRM, SIGUSR1),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

volatile sig_atomic_t handled_with = -1;

// A program with a handler of its own sees the signal after the commit, and the set it
// then reads is the new one.
TEST_F(FileCommit, OwnHandlerRunsAfterTheCommit)
{
    old_set();
    static std::string last;
    last = path("t.res");
    const int status = in_child([&] {
        struct sigaction action = {};
        action.sa_handler = [](int) {
            char text[32] = {};
            const int fd = open(last.c_str(), O_RDONLY);
            handled_with = fd >= 0 && read(fd, text, sizeof text - 1) > 0 && std::string(text) == "new t.res";
        };
        sigaction(SIGINT, &action, nullptr);
        platform::set_fault_hook([&](FaultPoint point, const std::string& target) {
            if (point == FaultPoint::renaming && target == path("t.es"))
                raise(SIGINT);
            return 0;
        });
        FileSet set;
        const bool committed = stage_new(set) && set.commit();
        _exit(committed && handled_with == 1 ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    expect_new();
}

// A signal just after mkstemp made the temporary: it is already recorded when the
// signal arrives, and goes with it.
TEST_F(FileCommit, SignalWhileATemporaryIsCreatedLeavesNone)
{
    const int status = in_child([&] {
        platform::set_fault_hook([](FaultPoint point, const std::string&) {
            if (point == FaultPoint::created)
                raise(SIGTERM);
            return 0;
        });
        FileSet set;
        stage_new(set);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(fs::is_empty(dir_));
}

// A commit killed for good in its middle leaves each file whole, old or new, and the next
// save of the same set replaces it and removes what the killed one left.
TEST_F(FileCommit, NextSaveRemovesWhatAKilledCommitLeft)
{
    old_set();
    const int status = in_child([&] {
        platform::set_fault_hook([&](FaultPoint point, const std::string& target) {
            if (point == FaultPoint::renaming && target == path("t.rps"))
                raise(SIGKILL);
            return 0;
        });
        FileSet set;
        stage_new(set);
        set.commit();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(contents(dir_ / "t.ps"), "new t.ps");
    EXPECT_EQ(contents(dir_ / "t.res"), "old t.res");
    EXPECT_NE(hidden(), "");
    // A hidden name of a process that still runs may be its own save under way.
    const std::string running = ".t.ps.1.abcdef";
    std::ofstream(dir_ / running) << "staged";
    FileSet set;
    ASSERT_TRUE(stage_new(set));
    EXPECT_TRUE(set.commit());
    expect_new();
    EXPECT_EQ(hidden(), running + " ");
}

bool waits_for_lock(pid_t pid)
{
    std::ifstream locks("/proc/locks");
    const std::string mark = " " + std::to_string(pid) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(mark) != std::string::npos)
            return true;
    return false;
}

// While one process commits into the directory another waits, and its set then comes
// whole after the first.
TEST_F(FileCommit, TwoWritersOfOneDirectoryTakeTurns)
{
    old_set();
    const int lock = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(lock);   // the lock belongs to the parent's description, which the child shares
        FileSet set;
        _exit(stage_new(set) && set.commit() ? 0 : 1);
    }
    bool waiting = false;
    for (int look = 0; look < 60000 && !waiting; ++look) {
        waiting = waits_for_lock(child);
        if (!waiting)
            usleep(1000);
    }
    EXPECT_TRUE(waiting);
    expect_old();
    close(lock);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    expect_new();
    EXPECT_EQ(hidden(), "");
}

// Names up to the longest a directory takes, where ".NAME.XXXXXX" would not fit.
TEST_F(FileCommit, NamesUpToTheLongestAreWritten)
{
    for (std::size_t length : {200, 247, 248, 250, 255}) {
        const std::string name(length, 'n');
        std::ofstream(dir_ / name) << "old";
        std::string failure;
        EXPECT_TRUE(platform::write_file(path(name), "new", failure)) << length << ": " << failure;
        EXPECT_EQ(contents(dir_ / name), "new");
        fs::remove(dir_ / name);
    }
    std::string failure;
    EXPECT_FALSE(platform::write_file(path(std::string(256, 'n')), "new", failure));
    EXPECT_NE(failure.find("File name too long"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_empty(dir_));
}

// As an ordinary user in a sticky directory, where the last file belongs to root: its
// rename is refused by the system, and the three already replaced are put back. The old
// file of root's is kept as a copy, which that user can remove again.
TEST_F(FileCommit, StickyDirectoryRefusalAsAnOrdinaryUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the files to nobody";
    fs::permissions(dir_, fs::perms(01777));
    old_set();
    for (const char* name : {"t.ps", "t.es"})
        ASSERT_EQ(chown(path(name).c_str(), 65534, 65534), 0);
    fs::permissions(dir_ / "t.res", fs::perms(0666));
    const int status = in_child([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        FileSet set;
        const bool refused = stage_new(set) && !set.commit() && set.failed_path() == path("t.res") &&
                             set.reason() == "Operation not permitted";
        _exit(refused ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    expect_old();
    EXPECT_EQ(hidden(), "");
}

// The same tests again as an ordinary user, where this machine can start one.
TEST(FileCommitAsUser, PassUnderNobody)
{
    if (std::getenv("VORIN_AS_USER"))
        GTEST_SKIP() << "already the ordinary user's run";
    if (geteuid() != 0)
        GTEST_SKIP() << "already an ordinary user: the tests above ran as one";
    if (std::system("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "setpriv is not installed: no run as an ordinary user";
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string command = std::string("VORIN_AS_USER=1 setpriv --reuid=nobody --regid=nogroup --clear-groups '") +
                                self + "' --gtest_filter='FileCommit.*:*RenameFailure*:*SignalInCommit*:*FileCases*:" +
                                "FileWriter.*' >/tmp/vorin_as_user_" + std::to_string(getpid()) + ".txt 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = "/tmp/vorin_as_user_" + std::to_string(getpid()) + ".txt";
    const std::string output = contents(log);
    fs::remove(log);
    if (output.find("Permission denied") != std::string::npos && output.find("[==========]") == std::string::npos)
        GTEST_SKIP() << "nobody cannot run the test program here: " << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

}  // namespace

namespace {

// A FIFO in the set whose reader left after it was opened: the set fails with the
// system's reason and leaves no temporary, as the program, which ignores SIGPIPE, sees it.
TEST_F(FileCommit, FifoWhoseReaderLeftFailsTheSet)
{
    void (*before)(int) = std::signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(mkfifo(path("t.es").c_str(), 0600), 0);
    const int reader = open(path("t.es").c_str(), O_RDONLY | O_NONBLOCK);
    FileSet set;
    EXPECT_TRUE(set.add(path("t.ps"), "new t.ps"));
    EXPECT_TRUE(set.add(path("t.es"), "new t.es"));
    close(reader);
    EXPECT_FALSE(set.commit());
    std::signal(SIGPIPE, before);
    EXPECT_EQ(set.reason(), "Broken pipe");
    EXPECT_FALSE(fs::exists(dir_ / "t.ps"));
    EXPECT_EQ(hidden(), "");
}

}  // namespace
