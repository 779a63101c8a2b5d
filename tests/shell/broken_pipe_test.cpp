// Standard output a pipe whose reader has gone: the run says so once and fails, and
// leaves nothing behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::ProgramDirectory;

struct Broken {
    int status;   // -1: ended by a signal
    std::string err;
};

// The pipe's reader is closed before the program starts, so every write to it fails.
Broken run_into_closed_pipe(const ProgramDirectory& dir, const std::vector<std::string>& arguments)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {-2, ""};
    close(ends[0]);
    const std::string err_path = (dir.path() / "err.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (chdir(dir.path().c_str()) != 0 || err < 0)
            _exit(99);
        dup2(ends[1], STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<const char*> argv{VORIN_BINARY};
        for (const std::string& a : arguments)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        execv(VORIN_BINARY, const_cast<char* const*>(argv.data()));
        _exit(98);
    }
    close(ends[1]);
    int raw = 0;
    waitpid(child, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ProgramDirectory::read(dir.path() / "err.txt")};
}

struct PipeCase {
    const char* name;
    std::vector<std::string> arguments;
};

const PipeCase kPipeCases[] = {
    {"Messages", {"design", "--approx", "elliptic", "--order", "5", "--list"}},
    {"ResponseTable", {"design", "--approx", "elliptic", "--order", "5", "--response", "-"}},
    {"ResponseTableBesideASave", {"design", "--title", "t", "--save", "--response", "-"}},
    {"DesignHelp", {"design", "--help"}},
    {"ProgramHelp", {"--help"}},
    {"Version", {"--version"}},
};

void PrintTo(const PipeCase& c, std::ostream* out) { *out << c.name; }

class ClosedPipe : public ::testing::TestWithParam<PipeCase> {};

TEST_P(ClosedPipe, OneLineOnStderrAndStatusOne)
{
    ProgramDirectory dir;
    const Broken b = run_into_closed_pipe(dir, GetParam().arguments);
    EXPECT_EQ(b.status, 1) << b.err;
    std::vector<std::string> failures;
    for (const std::string& line : testing_support::lines_of(b.err))
        if (line.rfind("* Cannot", 0) == 0)
            failures.push_back(line);
    EXPECT_EQ(failures, std::vector<std::string>{"* Cannot write standard output: Broken pipe"}) << b.err;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Table, ClosedPipe, ::testing::ValuesIn(kPipeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
