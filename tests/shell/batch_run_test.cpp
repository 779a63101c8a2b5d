#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "design/table.h"
#include "messages/messages.h"
#include "program_run.h"
#include "shell/batch_response.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::BatchResult;
using testing_support::run_design;
using testing_support::split_words;

class BatchRun : public testing_support::StartedProgram {};

// The window's log grid from fmin to fmax; a gain this deep is a transmission zero,
// where neither phase nor gain has a value worth comparing.
constexpr double kDeepestCompared = -150;

// Each case brings its extra command-line words under "options" and its reference numbers under
// "point"; at() throws if either is absent.
class BatchReference : public BatchRun, public ::testing::WithParamInterface<testing_support::FixtureCase> {};

// Runs while gtest registers the tests, before any fixture is set up, so it must not depend on the
// started program.
std::vector<testing_support::FixtureCase> reference_cases()
{
    // The macro has to be a string literal, since it is joined to the file name by literal
    // concatenation.
    return testing_support::read_fixture_cases(VORIN_FIXTURES "/batch_responses.txt");
}

TEST_P(BatchReference, ResponseOnTheGridMatchesScipy)
{
    const testing_support::FixtureCase& c = GetParam();
    std::vector<std::string> args = split_words("--fmin 0.1 --fmax 10 --fscale log --segments 40");
    for (const std::string& w : c.lines.at("options"))
        args.push_back(w);
    const BatchResult r = run_design(args);
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    const std::vector<shell::ResponsePoint> points = shell::response_points();
    const std::vector<std::string>& expected = c.lines.at("point");
    // Each point has four numbers in the order frequency, gain, phase, delay: 40 segments make 41
    // points, hence 164 values. The check is fatal because the loop indexes expected by the number
    // of points.
    ASSERT_EQ(points.size() * 4, expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const long double w = std::stold(expected[4 * i]), gain = std::stold(expected[4 * i + 1]);
        const long double phase = std::stold(expected[4 * i + 2]), delay = std::stold(expected[4 * i + 3]);
        EXPECT_NEAR(points[i].frequency, w, 1e-12 * w);
        // Skipped only after the frequency check, so the grid itself is still compared at
        // transmission zeros.
        if (gain < kDeepestCompared)
            continue;
        EXPECT_NEAR(points[i].gain, gain, 1e-6) << "at " << w;
        // Phases that differ by whole turns are equal. With 179.999999 against -179.999999 the
        // plain difference is 359.999998, which remainder folds to -0.000002, within the
        // tolerance.
        EXPECT_NEAR(std::remainder(points[i].phase - phase, 360.0L), 0, 1e-5) << "at " << w;
        // The tolerance is absolute for small delays and relative for large ones: 1e-6 at delay 0,
        // about 1e-4 at delay 100.
        EXPECT_NEAR(points[i].delay, delay, 1e-6 * (1 + std::fabs(delay))) << "at " << w;
    }
}

// The fixture's case names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scipy, BatchReference, ::testing::ValuesIn(reference_cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(BatchRun, MessagesAreThoseOfTheDesignButton)
{
    const BatchResult r = run_design({"--approx", "chebyshev", "--order", "4"});
    EXPECT_TRUE(testing_support::completed(r.status));
    // Searching backwards from position 0 can match only at the very start, so any text before the
    // filter's name fails the test.
    EXPECT_EQ(r.messages.rfind("Chebyshev filter\nepsilon:", 0), 0u) << r.messages;
    EXPECT_NE(r.messages.find("Design complete\n"), std::string::npos);
    // The controls are set as typed, not through their procedures: nothing is cleared.
    EXPECT_EQ(r.messages.find("Design cleared"), std::string::npos);
}

// A command line that asks for an impossible design, with text its refusal must contain.
struct NotPossible {
    std::vector<std::string> args;
    const char* message;
};

// Found by gtest through argument-dependent lookup; a failing case then shows its options instead
// of the raw bytes of the struct.
void PrintTo(const NotPossible& c, std::ostream* out)
{
    for (const auto& a : c.args)
        *out << a << ' ';
}

class BatchNotPossible : public BatchRun, public ::testing::WithParamInterface<NotPossible> {};

// Options a row leaves out keep their defaults. A sampling frequency of 0.1, for example, has its
// half at 0.05, below the default lowpass border. Entries ending in a newline also pin the end of
// the message, while the others fix only its beginning.
const NotPossible kNotPossible[] = {
    {{"--amax", "0"}, "* Max passband attenuation must be positive\n"},
    {{"--approx", "elliptic", "--amin", "0.5"}, "* Min stopband attenuation must be above the max passband"},
    {{"--type", "bandpass", "--order", "21"}, "* Too high order\n"},
    {{"--time", "bilinear", "--fs", "0.1"}, "* Passband border must be below half the sampling frequency\n"},
    {{"--type", "bandreject", "--edges", "2,1.5,1.2,1"}, "* Lower passband border must be below the upper"},
    {{"--approx", "irregular", "--ax", "-1"}, "* Invalid attenuation\n"},
};

TEST_P(BatchNotPossible, EndsWithOneRefusalAndStatusOne)
{
    // Status 1 is distinct from both statuses that completed() accepts, so a design that merely
    // misses its mask does not pass here.
    const BatchResult r = run_design(GetParam().args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.messages.find(GetParam().message), std::string::npos) << r.messages;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchNotPossible, ::testing::ValuesIn(kNotPossible),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.args);
                         });

// The passband maxima of an irregular filter sit at the attenuations asked for, and a
// stopband attenuation of 1000 dB or more is a double transmission zero.
TEST_F(BatchRun, IrregularAttenuationsShapeTheResponse)
{
    const BatchResult r = run_design({"--approx", "irregular", "--order", "6", "--ax", "0.25,0.25,0.25", "--ay",
                                      "60,1000", "--fscale", "lin", "--fmin", "0", "--fmax", "0.98", "--segments",
                                      "399"});
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    long double worst = 0;
    for (const shell::ResponsePoint& p : shell::response_points())
        worst = std::max(worst, -p.gain);
    EXPECT_NEAR(worst, 0.25, 2e-3);
    const design::Design& d = design::table().filter[0];
    EXPECT_EQ(d.fy[2], 0);
}

// The design goes on without a refused value, but the run did not do what was asked.
TEST_F(BatchRun, IrregularCountsAndExtremesBeyondTheDesignAreRefused)
{
    const BatchResult r = run_design({"--approx", "irregular", "--order", "5", "--nx", "2", "--ny", "7", "--fx",
                                      "1,-1,1"});
    EXPECT_EQ(r.status, 1) << r.messages;
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_NE(r.messages.find("Wrong parity in X(w) roots at 0\n"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("* --ny 7: this design takes 0 to 5\n"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("* --fx: this design has 2 extremes to set; the values from 3 on are not used\n"),
              std::string::npos)
        << r.messages;
}

// Width and height from the header of a PNG file; zero when it is not one.
std::pair<int, int> png_size(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // Zero-filled, so a missing or very short file fails the signature test below and yields {0,
    // 0}. The 24 bytes reach just to the end of the height field.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (std::string(reinterpret_cast<char*>(header) + 1, 3) != "PNG")
        return {0, 0};
    // PNG stores its numbers with the highest byte first: bytes 0, 0, 2, 128 give 2 * 256 + 128 =
    // 640.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

// gtest builds a new fixture for each test, so each has its own directory object, which lasts
// until after TearDown.
class BatchFiles : public BatchRun {
protected:
    testing_support::ProgramDirectory dir;
    std::string path(const char* name) const { return (dir.path() / name).string(); }
};

TEST_F(BatchFiles, SaveAndExportsGoWhereTheyAreAsked)
{
    const BatchResult r = run_design({"--type", "highpass", "--unit", "hz", "--title", "longtitle99", "--save",
                                      "--list", "--dir", dir.path().string(), "--segments", "20", "--response",
                                      path("r.csv"), "--plot", path("f.png"), "--roots", path("z.png")});
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    for (const char* name : {"longtitl.ps", "longtitl.es", "longtitl.rps", "longtitl.res", "f.png", "z.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_NE(r.messages.find("Design #1 - longtitl:"), std::string::npos);
    std::ifstream csv(dir.path() / "r.csv");
    std::string header, line;
    std::getline(csv, header);
    EXPECT_EQ(header, "frequency (Hz),gain (dB; floored at -400),phase (degrees),delay (s)");
    int rows = 0;
    while (std::getline(csv, line))
        ++rows;
    EXPECT_EQ(rows, 21);
    EXPECT_EQ(png_size(dir.path() / "f.png"), (std::pair<int, int>{640, 480}));
    EXPECT_EQ(png_size(dir.path() / "z.png"),
              (std::pair<int, int>{shell::windows().froots->width, shell::windows().froots->height}));
}

// Every field of every row after the header, as numbers.
std::vector<std::vector<double>> table_rows(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty table, so callers check the number of rows
    // before using them.
    std::ifstream csv(file);
    std::string line;
    std::getline(csv, line);
    std::vector<std::vector<double>> rows;
    while (std::getline(csv, line)) {
        std::vector<double> row;
        std::stringstream fields(line);
        // An empty or non-numeric field makes stod throw and so fails the test. An empty field
        // after the last comma is not seen by getline and shows only as a shorter row.
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

TEST_F(BatchFiles, UnwrappedPhaseStepsLessThanHalfATurnAndKeepsTheWrappedAngle)
{
    const BatchResult r = run_design({"--approx", "chebyshev", "--order", "9", "--fmin", "0.1", "--fmax", "3",
                                      "--response", path("r.csv"), "--unwrap"});
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    // These points stay wrapped although the run had --unwrap, which makes them the reference for
    // the file's phase column.
    const std::vector<shell::ResponsePoint> wrapped = shell::response_points();
    std::string header;
    std::getline(std::ifstream(dir.path() / "r.csv") >> std::ws, header);
    const std::vector<std::vector<double>> rows = table_rows(dir.path() / "r.csv");
    EXPECT_EQ(header, "frequency (rad/s),gain (dB; floored at -400),phase (degrees),delay (s)");
    ASSERT_EQ(rows.size(), wrapped.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Unwrapping may add only whole turns, so the difference modulo 360 must vanish.
        EXPECT_NEAR(std::remainder(rows[i][2] - wrapped[i].phase, 360.0L), 0, 1e-9) << i;
        if (i > 0) {
            EXPECT_LT(std::fabs(rows[i][2] - rows[i - 1][2]), 180) << i;
        }
    }
    // Nine poles turn the phase by 810 degrees across the band.
    EXPECT_LT(rows.back()[2], -540);
}

// The turns added to the six phases are 0, 1, 1, 1, 2, 1. From 170 to -170 the drop of 340 adds a
// turn, giving 190; from 160 to -179 the drop of 339 adds another, giving 541; the rise of 358 to
// 179 takes one back, giving 539.
TEST(UnwrapPhase, AddsWholeTurnsWhereThePhaseFoldsBack)
{
    std::vector<shell::ResponsePoint> points;
    for (long double phase : {170.0L, -170.0L, -10.0L, 160.0L, -179.0L, 179.0L})
        points.push_back({0, 0, phase, 0});
    shell::unwrap_phase(points);
    const long double expected[] = {170, 190, 350, 520, 541, 539};
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_DOUBLE_EQ(static_cast<double>(points[i].phase), static_cast<double>(expected[i])) << i;
}

// The grid ends on the transmission zeros at z = -1: no gain in dB, written as the floor.
TEST_F(BatchFiles, GainOnATransmissionZeroIsTheFloor)
{
    // The last grid point, 5 Hz, is half the sampling frequency of 10 Hz, which the bilinear
    // transform maps to z = -1. Ten segments of 0.5 Hz make the 11 rows.
    const BatchResult r = run_design({"--time", "bilinear", "--order", "30", "--unit", "hz", "--fs", "10", "--fscale",
                                      "lin", "--fmin", "0", "--fmax", "5", "--segments", "10", "--response",
                                      path("r.csv")});
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto rows = table_rows(path("r.csv"));
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.back()[0], 5);
    EXPECT_EQ(rows.back()[1], -400);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        // stod accepts "inf" and "nan" as numbers, so reading the table is not enough to show that
        // the values are finite.
        for (double v : row)
            EXPECT_TRUE(std::isfinite(v));
    }
}

// Beyond about 1e247 rad/s the products of an order-20 design overflow: refused, not nan.
TEST_F(BatchFiles, GridBeyondTheEvaluationsRangeIsRefused)
{
    // At the first point the 20th power of the frequency is 1e5420, while long double ends near
    // 1e4932. The linear grid starts exactly at --fmin, the value the message names.
    const BatchResult r = run_design({"--order", "20", "--fmin", "1e271", "--fmax", "1e272", "--segments", "1",
                                      "--fscale", "lin", "--response", path("n.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.messages.find("* Cannot write file " + path("n.csv") +
                              ": the response has no finite value at 1e+271, beyond the range it can be evaluated in\n"),
              std::string::npos)
        << r.messages;
    // A refused response must not leave a partial file, such as one with only its header.
    EXPECT_FALSE(std::filesystem::exists(path("n.csv")));
}

struct FailedOutput {
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const FailedOutput& c, std::ostream* out)
{
    for (const auto& a : c.args)
        *out << a << ' ';
}

// Built on BatchFiles for its directory, although the table's arguments are fixed text and cannot
// contain that directory's path.
class BatchFailedOutput : public BatchFiles, public ::testing::WithParamInterface<FailedOutput> {};

const FailedOutput kFailedOutputs[] = {
    {{"--title", "../x", "--save"}, "* "},
    {{"--response", "/nonexistent/r.csv"}, "* Cannot write file /nonexistent/r.csv: No such file or directory\n"},
    {{"--plot", "/nonexistent/f.png"}, "* Cannot write file /nonexistent/f.png: No such file or directory\n"},
    {{"--roots", "/nonexistent/z.png"}, "* Cannot write file /nonexistent/z.png: No such file or directory\n"},
    {{"--plot", "/dev/full"}, "* Cannot write file /dev/full: No space left on device\n"},
    {{"--amax", "-1", "--response", "r.csv"}, "* No filter designed: r.csv not written\n"},
    {{"--amax", "-1", "--plot", "f.png"}, "* No filter designed: f.png not written\n"},
    {{"--amax", "-1", "--roots", "z.png"}, "* No filter designed: z.png not written\n"},
    {{"--amax", "-1", "--impulse", "i.csv"}, "* No filter designed: i.csv not written\n"},
    {{"--amax", "-1", "--save-design", "d.vorin"}, "* No filter designed: d.vorin not written\n"},
};

// A requested output that is not written is no success, even for a completed design.
TEST_P(BatchFailedOutput, IsReportedAndEndsWithStatusOne)
{
    const BatchResult r = run_design(GetParam().args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.messages.find(GetParam().message), std::string::npos) << r.messages;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchFailedOutput, ::testing::ValuesIn(kFailedOutputs),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.args);
                         });

// A run hands its messages to its own sink only while it lasts.
TEST_F(BatchRun, TheSinkBeforeTheRunIsBackAfterIt)
{
    // Installed before the run, because this is the sink the run has to put back.
    testing_support::MessageCapture capture;
    const BatchResult r = run_design({});
    EXPECT_NE(r.messages.find("Design complete\n"), std::string::npos);
    messages::XPRINTF("after\n");
    // Equality also shows that none of the run's own messages reached this capture.
    EXPECT_EQ(capture.text(), "after\n");
}

// Each run starts from the program's first state, whatever the run before it left.
TEST_F(BatchRun, ARunDependsOnlyOnItsOwnOptions)
{
    const BatchResult first = run_design({"--approx", "elliptic", "--order", "7"});
    // Changes type, approximation, edges, unit and iteration limit between two identical runs, so
    // that a leftover of any would show in the second one's messages. Its own outcome is ignored.
    run_design({"--type", "bandpass", "--approx", "irregular", "--edges", "0.1,0.2,0.3,0.4", "--unit", "hz",
                "--max-iter", "3"});
    const BatchResult again = run_design({"--approx", "elliptic", "--order", "7"});
    EXPECT_EQ(first.messages, again.messages);
}

}  // namespace
