// Design files through the program itself: each setting changed, saved, opened in a fresh
// `vorin design` and saved again gives the same file, and the reopened design agrees with
// the roots saved in it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;

struct RoundTripRun {
    int status = -1;
    std::string out;
};

RoundTripRun design_run(const ProgramDirectory& dir, const std::string& arguments)
{
    const std::string command = "cd '" + dir.path().string() + "' && timeout 120 '" + VORIN_BINARY + "' design " +
                                arguments + " >out.txt 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ProgramDirectory::read(dir.path() / "out.txt")};
}

// The line that begins with key, and as many after it as by has lines, become by.
std::string replace_lines(const std::string& text, const std::string& key, const std::string& by)
{
    const std::size_t at = text.find("\n" + key + " ");
    std::size_t end = at;
    for (std::size_t lines = 0; lines <= static_cast<std::size_t>(std::count(by.begin(), by.end(), '\n')); ++lines)
        end = text.find('\n', end + 1);
    return text.substr(0, at + 1) + by + text.substr(end);
}

struct RoundTrip {
    const char* name;
    const char* arguments;   // what the first run is given
    const char* line;        // the line of the file that shows it
    const char* edit_key;    // a setting no option reaches: its line is edited in the file instead
};

const RoundTrip kRoundTrips[] = {
    {"Title", "--title notch2", "title notch2", nullptr},
    {"Type", "--type highpass", "type highpass", nullptr},
    {"Chebyshev", "--approx chebyshev", "approximation chebyshev", nullptr},
    {"InverseChebyshev", "--approx inverse-chebyshev --amin 50", "approximation inverse-chebyshev", nullptr},
    {"Elliptic", "--approx elliptic --order 6", "approximation elliptic", nullptr},
    {"IrregularPeaks", "--approx irregular --order 7 --nx 3 --fx 0.5,-1 --fy 0,1,-1", "fx 0.5 -1", nullptr},
    {"IrregularAttenuations", "--approx irregular --order 6 --ax 0.25,0.5 --ay 60,1000", "fy", nullptr},
    {"Order", "--order 9", "order 9", nullptr},
    {"Bilinear", "--time bilinear --fs 20", "time bilinear", nullptr},
    {"Ldi", "--time ldi --fs 7.5", "sampling 7.5", nullptr},
    {"Amax", "--amax 0.1", "amax 0.1", nullptr},
    {"Amin", "--amin 63.25", "amin 63.25", nullptr},
    {"LowPassBorders", "--edges 2,2.5", "lowpass 2 2.5", nullptr},
    {"BandPassBorders", "--type bandpass --edges 0.4,0.7,1.3,2.5", "bandpass 0.4 0.7 1.3 2.5", nullptr},
    {"BandRejectBorders", "--type bandreject --approx elliptic --order 4 --edges 0.5,0.9,1.1,2",
     "bandreject 0.5 0.9 1.1 2", nullptr},
    {"Hertz", "--unit hz", "unit hz", nullptr},
    {"FrequencyRange", "--fmin 0.05 --fmax 20", "fmax 20", nullptr},
    {"LinearScale", "--fscale lin", "scale lin", nullptr},
    {"Segments", "--segments 123", "segments 123", nullptr},
    {"Iterations", "--max-iter 77", "max-iter 77", nullptr},
    {"RootTolerance", "--tol-roots 1e-12", "tol-roots 1e-12", nullptr},
    {"RelaxedRootTolerance", "--tol-roots-max 1e-08", "tol-roots-max 1e-08", nullptr},
    {"IterationsBeforeInversion", "--approx elliptic --iter-before-inversion 3", "iter-before-inversion 3",
     nullptr},
    {"OptimisationTolerance", "--approx elliptic --tol-opt 1e-12", "tol-opt 1e-12", nullptr},
    {"Cascade", "--approx elliptic --time bilinear --biquads", "biquads yes", nullptr},
    {"OtherTypesBorders", "", "highpass 0.3 0.45", "highpass"},
    {"GainRange", "", "gmin -123.5", "gmin"},
    {"GainTop", "", "gmax 3", "gmax"},
    {"DelayRange", "", "dmin -2", "dmin"},
    {"DelayTop", "", "dmax 12.5", "dmax"},
    {"PlotToggles", "", "plot phase delay", "plot"},
    {"NoPlotToggles", "", "plot none", "plot"},
    {"ColourByDesign", "", "colour design", "colour"},
    {"CharacteristicFunction", "", "function K", "function"},
    {"HandPairing", "--approx elliptic --order 4 --time bilinear --biquads", "section 1 4 2 3\nsection 2 3 1 4",
     "section"},
};

class DesignFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(DesignFileRoundTrip, SavedOpenedAndSavedAgainIsTheSameFile)
{
    const RoundTrip& c = GetParam();
    ProgramDirectory dir;
    const RoundTripRun first = design_run(dir, std::string(c.arguments) + " --save-design a.vorin");
    ASSERT_TRUE(first.status == 0 || first.status == 3) << first.out;
    std::string saved = ProgramDirectory::read(dir.path() / "a.vorin");
    if (c.edit_key) {
        saved = replace_lines(saved, c.edit_key, c.line);
        std::ofstream(dir.path() / "a.vorin") << saved;
    }
    EXPECT_NE(saved.find(std::string("\n") + c.line), std::string::npos) << saved;

    const RoundTripRun again = design_run(dir, "--from a.vorin --save-design b.vorin");
    EXPECT_TRUE(again.status == 0 || again.status == 3) << again.out;
    EXPECT_NE(again.out.find("The design agrees with the roots saved in a.vorin\n"), std::string::npos)
        << again.out;
    EXPECT_EQ(ProgramDirectory::read(dir.path() / "b.vorin"), saved);
}

INSTANTIATE_TEST_SUITE_P(EverySetting, DesignFileRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

}  // namespace
