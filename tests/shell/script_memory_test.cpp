// What a script costs in memory while it plays: a small multiple of its text, whether it
// is one long typed text or many short lines.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;

// The peak resident size, in bytes, of the program playing the script to its end.
long peak_bytes(const ProgramDirectory& dir, const std::string& script)
{
    const std::string path = (dir.path() / "s.vs").string();
    std::ofstream(path) << script;
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        execl(VORIN_BINARY, VORIN_BINARY, "--script", path.c_str(), static_cast<char*>(nullptr));
        _exit(98);
    }
    int status = 0;
    struct rusage usage = {};
    wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return usage.ru_maxrss * 1024L;
}

struct ScriptCase {
    const char* name;
    std::string script;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class ScriptMemory : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptMemory, StaysWithinFourTimesItsText)
{
    ProgramDirectory dir;
    const long base = peak_bytes(dir, "move 1 2\n");
    const std::string& script = GetParam().script;
    const long peak = peak_bytes(dir, script);
    EXPECT_LT(peak - base, 4 * static_cast<long>(script.size())) << "peak " << peak << ", without the script " << base;
}

constexpr std::size_t kSize = 4 << 20;

std::string repeated(const std::string& line)
{
    std::string text;
    while (text.size() + line.size() <= kSize)
        text += line;
    return text;
}

const ScriptCase kScripts[] = {
    {"OneLongTypedText", "type \"" + std::string(kSize, 'a') + "\"\n"},
    {"ShortMoves", repeated("move 1 2\n")},
    {"ShortClicks", repeated("click 5 470\n")},   // on the desktop, where a click does nothing
    {"ShortPresses", repeated("press\n")},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptMemory, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
