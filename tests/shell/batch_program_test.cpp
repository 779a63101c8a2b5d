#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "program_run.h"
#include "tests/support/case_name.h"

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
    {"--help", 0, "usage: vorin [--no-mouse] [--scale N]\n", ""},
    {"--version", 0, "Vorin " VORIN_VERSION "\n", ""},
    {"--scale 0", 2, "", "* The scale must be a whole number from 1 to 8: 0\n"
                         "usage: vorin [--script FILE [--window]] [--no-mouse] [--scale N]; "
                         "vorin --help lists every way to run it\n"},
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

INSTANTIATE_TEST_SUITE_P(Table, BatchProgram, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Run", p.arguments);
                         });

TEST(BatchProgramFiles, SavedFilesGoToTheCurrentDirectoryByDefault)
{
    ProgramDirectory dir;
    const Outcome o = run_vorin(dir, "design --time bilinear --title lp --save --edges 1,5");
    ASSERT_EQ(o.status, 0) << o.out;
    for (const char* name : {"lp.pz", "lp.ez", "lp.rpz", "lp.rez"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_NE(o.out.find("Polynomial saved in file lp.pz\n"), std::string::npos) << o.out;
}

// A --dir that does not exist is made, its parents too; one with a file in its way is
// refused with one line and nothing is written.
TEST(BatchProgramFiles, SaveDirectoryIsMadeWithItsParents)
{
    ProgramDirectory dir;
    const Outcome made = run_vorin(dir, "design --time bilinear --title lp --save --edges 1,5 --dir out/new");
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    for (const char* name : {"lp.pz", "lp.ez", "lp.rpz", "lp.rez"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "new" / name)) << name;

    std::ofstream(dir.path() / "plain") << "a file\n";
    const Outcome blocked = run_vorin(dir, "design --time bilinear --title lp --save --edges 1,5 --dir plain/new");
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.out.find("* Cannot create the directory plain/new: "), std::string::npos) << blocked.out;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "lp.pz"));
}

// Every name in the directory with its contents, apart from what the runs print.
std::string snapshot(const ProgramDirectory& dir)
{
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "out.txt" && name != "err.txt")
            all += name + "\n" + ProgramDirectory::read(entry.path()) + "\n";
    }
    return all;
}

struct RefusedRun {
    const char* arguments;   // added to a run that wrote a good set of files
    int status;
};

void PrintTo(const RefusedRun& c, std::ostream* out) { *out << c.arguments; }

const RefusedRun kRefusedRuns[] = {
    {"--nx 3", 1},             // the window refuses a count of the wrong parity
    {"--ax -1", 1},            // and an attenuation that is not positive
    {"--amax 0", 1},           // the approximation window refuses it: nothing designed
    {"--fx nan", 2},           // no option takes a value that is not a finite number
    {"--amax inf", 2},
    {"--fs nan", 2},
    {"--edges 1,inf", 2},
    {"--tol-opt -inf", 2},
    {"--fmax 1e999", 2},
    {"--plot - --roots -", 2},
    {"--order 4 --title a/b", 1},  // a title --save cannot use as a file name
    {"--order 4 --title ..", 1},
    {"--order 4 --sos r.csv", 2},      // two outputs to one file: one would silently replace the other
    {"--order 4 --roots ./f.png", 2},
};

class BatchRefusedRun : public ::testing::TestWithParam<RefusedRun> {};

TEST_P(BatchRefusedRun, LeavesTheDirectoryUntouched)
{
    const std::string base = "design --approx irregular --order 6 --title t --save --response r.csv --plot f.png ";
    ProgramDirectory dir;
    ASSERT_EQ(run_vorin(dir, base).status, 0);
    const std::string before = snapshot(dir);
    const Outcome o = run_vorin(dir, base + GetParam().arguments);
    EXPECT_EQ(o.status, GetParam().status) << o.out << o.err;
    EXPECT_NE((o.out + o.err).find("* "), std::string::npos) << o.out << o.err;
    EXPECT_EQ(snapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRefusedRun, ::testing::ValuesIn(kRefusedRuns),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Run", p.arguments);
                         });

// A full standard output is an output that was not written, for the messages as for a
// file sent there.
TEST(BatchProgramFiles, FullStandardOutputFailsTheRun)
{
    ProgramDirectory dir;
    for (const char* arguments : {"design --list", "design --help", "design --response -"}) {
        const std::string command = "cd '" + dir.path().string() + "' && '" VORIN_BINARY "' " + arguments +
                                    " >/dev/full 2>err.txt";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << arguments;
        const std::string err = ProgramDirectory::read(dir.path() / "err.txt");
        EXPECT_NE(err.find("No space left on device\n"), std::string::npos) << arguments << ": " << err;
    }
}

// With the table on standard output the messages go to stderr, so stdout holds the
// table alone.
TEST(BatchProgramFiles, ResponseOnStandardOutputKeepsItToItself)
{
    ProgramDirectory dir;
    const Outcome o = run_vorin(dir, "design --segments 3 --response - --edges 1,5");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("frequency (rad/s),gain (dB; floored at -400),phase (degrees),delay (s)\n", 0), 0u) << o.out;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 5);
    EXPECT_NE(o.err.find("Design complete\n"), std::string::npos) << o.err;
}

}  // namespace

namespace {

// File names from the command line reach the terminal with their control characters
// spelt out, in the reports of files written and of files that could not be.
TEST(BatchProgramFiles, OutsideTextIsSpeltOut)
{
    ProgramDirectory dir;
    const std::pair<const char*, const char*> cases[] = {
        {"design --time bilinear --sos \"$(printf 'x\\033[2J.csv')\"", "Cascade for scipy saved in file x\\x1b[2J.csv\n"},
        {"design --plot \"/nonexistent/$(printf 'p\\rq.png')\"",
         "* Cannot write file /nonexistent/p\\x0dq.png: No such file or directory\n"},
        {"design --response \"/nonexistent/$(printf 'p\\nq.csv')\"",
         "* Cannot write file /nonexistent/p\\x0aq.csv: No such file or directory\n"},
    };
    for (const auto& [arguments, line] : cases) {
        const Outcome o = run_vorin(dir, arguments);
        EXPECT_NE(o.out.find(line), std::string::npos) << arguments << "\n" << o.out;
        EXPECT_EQ(o.out.find('\033'), std::string::npos) << arguments;
    }
}

}  // namespace

namespace {

// A name as long as the directory takes is written, though its temporary's usual name
// would be longer than that.
TEST(BatchProgramFiles, LongestNamesAreWritten)
{
    ProgramDirectory dir;
    for (std::size_t length : {248, 255}) {
        const std::string name(length, 'r');
        const Outcome o = run_vorin(dir, "design --edges 1,5 --response " + name);
        EXPECT_EQ(o.status, 0) << o.out << o.err;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << length;
    }
}

}  // namespace
