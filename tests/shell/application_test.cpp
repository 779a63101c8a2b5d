#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "design/table.h"
#include "plots/views.h"
#include "program_run.h"
#include "shell/application.h"
#include "shell/batch_run.h"
#include "shell/session.h"
#include "xview/toolkit.h"

namespace application_test {

using testing_support::ProgramDirectory;

struct BatchRun {
    int status = -1;
    std::string out;
    std::vector<std::string> files;   // the contents of the named outputs, in their order
};

std::vector<std::string> words_of(const std::string& arguments)
{
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Every output of a run (a word "@NAME") names a file in its own directory, so that two
// runs of the same arguments can be told apart only by what they wrote.
std::string in_directory(const std::string& arguments, const std::filesystem::path& dir)
{
    std::string placed;
    for (const std::string& w : words_of(arguments))
        placed += (w[0] == '@' ? (dir / w.substr(1)).string() : w) + " ";
    return placed + "--dir " + (dir / "saved").string();
}

std::vector<std::string> outputs(const std::filesystem::path& dir, const std::vector<std::string>& names)
{
    std::vector<std::string> contents;
    for (const std::string& name : names)
        contents.push_back(ProgramDirectory::read(dir / name));
    return contents;
}

BatchRun in_this_process(const std::string& arguments, const std::filesystem::path& dir,
                    const std::vector<std::string>& names)
{
    std::vector<std::string> words = words_of("design " + in_directory(arguments, dir));
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    BatchRun run;
    ::testing::internal::CaptureStdout();
    run.status = shell::batch_main(static_cast<int>(argv.size()), argv.data());
    run.out = ::testing::internal::GetCapturedStdout();
    run.files = outputs(dir, names);
    return run;
}

BatchRun in_a_fresh_process(const std::string& arguments, const std::filesystem::path& dir,
                       const std::vector<std::string>& names)
{
    const std::string command = "timeout 120 '" VORIN_BINARY "' design " + in_directory(arguments, dir) + " >'" +
                                (dir / "out.txt").string() + "'";
    const int raw = std::system(command.c_str());
    BatchRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ProgramDirectory::read(dir / "out.txt");
    run.files = outputs(dir, names);
    return run;
}

// A digital band-pass with its cascade quantised, in radians on a linear scale of its
// own: it leaves every window, table and plot of the program set otherwise than start-up
// does. The second run is the same whether the first ran before it in this process or not.
const char* const kFirst =
    "--type bandpass --approx elliptic --order 6 --time bilinear --fs 10 --edges 1,2,3,4 --unit rad "
    "--fscale lin --segments 50 --fmin 0.5 --fmax 4.5 --biquads --multipliers --quantize q15 --title first "
    "--plot @first.bmp --impulse @first.csv --save";
const char* const kSecond =
    "--approx chebyshev --order 5 --list --biquads --save --response @r.csv --plot @p.bmp --roots @z.bmp "
    "--impulse @i.csv --plot-time @t.bmp";
const std::vector<std::string> kSecondOutputs = {"r.csv", "p.bmp", "z.bmp", "i.csv", "t.bmp", "saved/filter1.ps",
                                                 "saved/filter1.es", "saved/filter1.rps", "saved/filter1.biq"};

TEST(Application, EachBatchRunInOneProcessStartsFromTheStartUpValues)
{
    const ProgramDirectory first, second, fresh;
    const BatchRun before = in_this_process(kFirst, first.path(), {});
    ASSERT_EQ(before.status, 3) << before.out;
    // The caller's own toolkit, views and table, changed, are none of the run's business,
    // and the run leaves them as they were.
    xview::toolkit().c_normal = 4;
    plots::views().legends[0] = false;
    design::table().filter[0].order = 9;
    const BatchRun after = in_this_process(kSecond, second.path(), kSecondOutputs);
    EXPECT_EQ(xview::toolkit().c_normal, 4);
    EXPECT_FALSE(plots::views().legends[0]);
    EXPECT_EQ(design::table().filter[0].order, 9);
    const BatchRun alone = in_a_fresh_process(kSecond, fresh.path(), kSecondOutputs);
    EXPECT_EQ(alone.status, 3) << alone.out;
    EXPECT_EQ(after.status, alone.status);
    EXPECT_EQ(after.out, alone.out);
    for (std::size_t i = 0; i < kSecondOutputs.size(); ++i) {
        EXPECT_FALSE(alone.files[i].empty()) << kSecondOutputs[i];
        EXPECT_TRUE(after.files[i] == alone.files[i]) << kSecondOutputs[i] << " differs from a fresh run's";
    }
}

TEST(Application, ARunLeavesTheSessionBeforeItInForce)
{
    shell::Session mine;
    const shell::SessionScope scope(mine);
    mine.multiplier_format = "q15";
    const ProgramDirectory dir;
    const BatchRun run = in_this_process("--approx chebyshev --order 5", dir.path(), {});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(&shell::session(), &mine);
    EXPECT_EQ(mine.multiplier_format, "q15");
    // The run built its windows in its own session, not in this one.
    EXPECT_EQ(mine.windows.fapproximation, nullptr);
    EXPECT_EQ(mine.panels.stype, nullptr);
}

TEST(Application, ScopesNestAndRestoreTheSessionBefore)
{
    shell::Session& process = shell::session();
    process.confirmed = true;
    {
        shell::Application application;
        EXPECT_EQ(&shell::session(), &application.session());
        EXPECT_FALSE(shell::session().confirmed);
        {
            shell::Session inner;
            const shell::SessionScope scope(inner);
            EXPECT_EQ(&shell::session(), &inner);
            EXPECT_EQ(&shell::panels(), &inner.panels);
        }
        EXPECT_EQ(&shell::session(), &application.session());
    }
    EXPECT_EQ(&shell::session(), &process);
    EXPECT_TRUE(process.confirmed);
    process.confirmed = false;
}

}  // namespace application_test
