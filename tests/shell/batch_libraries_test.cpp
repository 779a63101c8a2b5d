// A run without a window must not load SDL: the dynamic loader's own account of every
// object it maps (LD_DEBUG=files) is read for a command-line design and a headless script.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;

// The objects the loader mapped, as it names them on its "file=" lines.
std::vector<std::string> loaded_objects(const std::string& log)
{
    std::vector<std::string> objects;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("file=");
        if (at != std::string::npos)
            objects.push_back(line.substr(at + 5, line.find_first_of(" \t", at) - at - 5));
    }
    return objects;
}

std::vector<std::string> objects_of_run(const std::filesystem::path& dir, const std::string& arguments)
{
    const std::string command = "cd '" + dir.string() + "' && LD_DEBUG=files timeout 120 '" VORIN_BINARY "' " +
                                arguments + " >out.txt 2>err.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << ProgramDirectory::read(dir / "err.txt");
    return loaded_objects(ProgramDirectory::read(dir / "err.txt"));
}

void expect_no_sdl(const std::vector<std::string>& objects)
{
    bool libc = false;
    for (const std::string& object : objects) {
        libc = libc || object.find("libc.so") != std::string::npos;
        EXPECT_EQ(object.find("SDL"), std::string::npos) << object;
        EXPECT_EQ(object.find("vorin-sdl"), std::string::npos) << object;
    }
    EXPECT_TRUE(libc) << "the loader's account names no C library, so it was not read";
}

TEST(BatchLibraries, CommandLineDesignLoadsNoSdl)
{
    ProgramDirectory dir;
    expect_no_sdl(objects_of_run(dir.path(), "design --approx elliptic --order 10"));
}

TEST(BatchLibraries, HeadlessScriptLoadsNoSdl)
{
    ProgramDirectory dir;
    std::ofstream(dir.path() / "session.txt") << "click 38 187\n";
    expect_no_sdl(objects_of_run(dir.path(), "--script session.txt"));
}

TEST(BatchLibraries, WindowModuleIsBesideTheProgram)
{
    const std::filesystem::path program(VORIN_BINARY);
    EXPECT_TRUE(std::filesystem::is_regular_file(program.parent_path() / "vorin-sdl.so"));
}

}  // namespace
