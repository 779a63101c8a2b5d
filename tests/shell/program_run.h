#pragma once
// Runs the program itself on a script, in a directory of its own, and collects what it
// printed. The run is bounded in time so that a hang fails the test instead of stalling it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ProgramRun {
    int status = -1;   // exit status; 124 when the time ran out
    std::string out, err;
};

class ProgramDirectory {
public:
    ProgramDirectory()
    {
        char name[] = "/tmp/vorin-run-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~ProgramDirectory() { std::filesystem::remove_all(path_); }
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    ProgramRun run(const std::string& script, const std::string& arguments = "", int seconds = 120) const
    {
        std::ofstream(path_ / "session.txt") << script;
        std::string command = "cd '" + path_.string() + "' && timeout " + std::to_string(seconds) + " '" +
                              VORIN_BINARY + "' --script session.txt " + arguments + " >out.txt 2>err.txt";
        ProgramRun result;
        int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read(path_ / "out.txt");
        result.err = read(path_ / "err.txt");
        return result;
    }

    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
