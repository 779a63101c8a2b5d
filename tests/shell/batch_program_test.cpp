#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run_vorin(const ProgramDirectory& dir, const std::string& arguments)
{
    const std::string command = "cd '" + dir.path().string() + "' && timeout 60 '" VORIN_BINARY "' " + arguments +
                                " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ProgramDirectory::read(dir.path() / "out.txt"),
            ProgramDirectory::read(dir.path() / "err.txt")};
}

struct StatusCase {
    const char* arguments;
    int status;
    const char* out;   // the start of stdout
    const char* err;   // the whole of stderr
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.arguments; }

const StatusCase kStatusCases[] = {
    // The default stopband border, 1.2 rad/s, is far inside the transition band of order 5.
    {"design", 3, "Butterworth filter\n", ""},
    {"design --approx elliptic --order 6 --amax 0.5 --amin 60 --edges 1,1.3 --unit hz --time bilinear --fs 10", 3,
     "Elliptic filter\n", ""},
    {"design --approx elliptic --order 7 --amax 0.5 --amin 60 --edges 1,1.3 --unit hz --time bilinear --fs 10", 0,
     "Elliptic filter\n", ""},
    {"design --approx elliptic --amin 0.5", 1, "Elliptic filter\n", ""},
    {"design --order 0", 2, "",
     "* --order 0: the value must be a whole number from 1 to 40, or min; usage: vorin design [options]; "
     "vorin design --help lists them\n"},
    {"design --bogus", 2, "", "* Unknown option --bogus; usage: vorin design [options]; vorin design --help lists them\n"},
    {"design --help", 0, "usage: vorin design [options]\n", ""},
};

class BatchProgram : public ::testing::TestWithParam<StatusCase> {};

TEST_P(BatchProgram, ExitStatusAndWhatIsPrinted)
{
    ProgramDirectory dir;
    const Outcome o = run_vorin(dir, GetParam().arguments);
    EXPECT_EQ(o.status, GetParam().status) << o.out << o.err;
    EXPECT_EQ(o.out.rfind(GetParam().out, 0), 0u) << o.out;
    EXPECT_EQ(o.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchProgram, ::testing::ValuesIn(kStatusCases));

TEST(BatchProgramFiles, SavedFilesGoToTheCurrentDirectoryByDefault)
{
    ProgramDirectory dir;
    const Outcome o = run_vorin(dir, "design --time bilinear --title lp --save --edges 1,5");
    ASSERT_EQ(o.status, 0) << o.out;
    for (const char* name : {"lp.pz", "lp.ez", "lp.rpz", "lp.rez"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_NE(o.out.find("Polynomial saved in file lp.pz\n"), std::string::npos) << o.out;
}

}  // namespace
