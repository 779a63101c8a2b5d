#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/batch_options.h"
#include "tests/support/case_name.h"

namespace {

using shell::Approximation;
using shell::BatchOptions;

// Puts "design" in front, because the parser is given the command word as its first argument and
// reads options after it. That is why a test passing "design" itself is giving a stray second
// word, which is refused.
bool parse(std::vector<const char*> args, BatchOptions& options, std::string& error)
{
    args.insert(args.begin(), "design");
    return shell::parse_batch_options(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(BatchOptions, DefaultsAreTheControlsAtStartUp)
{
    BatchOptions o;
    std::string error;
    // No words beyond the command: what the checks below see is what the parser leaves when
    // nothing is typed.
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.type, 1);
    EXPECT_EQ(o.approximation, Approximation::butterworth);
    EXPECT_EQ(o.order, 5);
    EXPECT_EQ(o.amax, 1);
    EXPECT_EQ(o.amin, 40);
    // Choices are stored as numbers counted from 1. Here unit 2 and time 1 are the defaults, while
    // the next test shows hz stored as 1 and ldi as 3.
    EXPECT_EQ(o.unit, 2);
    EXPECT_EQ(o.time, 1);
    EXPECT_EQ(o.fs, 10);
    EXPECT_EQ(o.title, "filter1");
    EXPECT_EQ(o.dir, ".");
    // Borders that were not typed stay an empty list, so the number of borders is only an issue
    // when --edges is given.
    EXPECT_TRUE(o.edges.empty());
    EXPECT_EQ(o.precision.timax, 50);
    EXPECT_EQ(o.precision.ttolr, 1e-11);
    // One check covers all five switches: a single one that is on makes the whole expression true
    // and fails it.
    EXPECT_FALSE(o.save || o.list || o.biquads || o.multipliers || o.help);
}

TEST(BatchOptions, EveryOptionReachesItsControl)
{
    BatchOptions o;
    std::string error;
    // The options depend on one another: bandreject needs four borders, the --nx to --ay group
    // needs irregular, and --multipliers needs a time domain that is not continuous. Order 40 and
    // 399 segments are the largest accepted values, since the refusal table has 41 and 400.
    ASSERT_TRUE(parse({"--type", "bandreject", "--approx", "irregular", "--order", "40", "--amax", "0.5",
                       "--amin", "-3", "--edges", "1,2,3,4", "--unit", "hz", "--time", "ldi", "--fs", "8000",
                       "--title", "notch", "--dir", "/tmp", "--save", "--list", "--nx", "3", "--ny", "0", "--fx",
                       "0.5,-0.5", "--fy", "0", "--ax", "0.1", "--ay", "1000,60", "--max-iter", "7", "--tol-roots",
                       "1e-12", "--tol-roots-max", "1e-8", "--iter-before-inversion", "2", "--tol-opt", "1e-10",
                       "--biquads", "--multipliers", "--response", "r.csv", "--fmin", "0.01", "--fmax", "100",
                       "--fscale", "lin", "--segments", "399", "--plot", "f.png", "--roots", "z.png"},
                      o, error))
        << error;
    EXPECT_EQ(o.type, 4);
    EXPECT_EQ(o.approximation, Approximation::irregular);
    EXPECT_EQ(o.order, 40);
    EXPECT_EQ(o.amax, 0.5);
    // A value may begin with a minus sign: "-3" after --amin is its value and not another option.
    EXPECT_EQ(o.amin, -3);
    EXPECT_EQ(o.edges, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(o.unit, 1);
    EXPECT_EQ(o.time, 3);
    EXPECT_EQ(o.fs, 8000);
    EXPECT_EQ(o.title, "notch");
    EXPECT_EQ(o.dir, "/tmp");
    EXPECT_TRUE(o.save && o.list && o.biquads && o.multipliers);
    EXPECT_EQ(o.nx, 3);
    EXPECT_EQ(o.ny, 0);
    // Lists keep the order and signs in which they were typed.
    EXPECT_EQ(o.fx, (std::vector<double>{0.5, -0.5}));
    EXPECT_EQ(o.fy, (std::vector<double>{0}));
    EXPECT_EQ(o.ax, (std::vector<double>{0.1}));
    EXPECT_EQ(o.ay, (std::vector<double>{1000, 60}));
    EXPECT_EQ(o.precision.timax, 7);
    EXPECT_EQ(o.precision.ttolr, 1e-12);
    EXPECT_EQ(o.precision.ttolrmax, 1e-8);
    EXPECT_EQ(o.precision.tikmax, 2);
    EXPECT_EQ(o.precision.ttolo, 1e-10);
    EXPECT_EQ(o.response, "r.csv");
    EXPECT_EQ(o.fmin, 0.01);
    EXPECT_EQ(o.fmax, 100);
    EXPECT_EQ(o.fscale, 1);
    EXPECT_EQ(o.segments, 399);
    EXPECT_EQ(o.plot, "f.png");
    EXPECT_EQ(o.roots, "z.png");
}

// Finite values the design itself must judge pass the command line: the design refuses
// them with its own message.
TEST(BatchOptions, NumbersTheDesignJudgesAreTakenAsTyped)
{
    BatchOptions o;
    std::string error;
    // A negative attenuation, a huge one and falling borders are all finite numbers, so parsing
    // succeeds. Only nan, infinities and overflows such as 1e999 are refused at this stage.
    ASSERT_TRUE(parse({"--amax", "-1", "--amin", "1e300", "--fs", "-1", "--edges", "2,1"}, o, error)) << error;
    EXPECT_EQ(o.amax, -1);
    EXPECT_EQ(o.amin, 1e300);
    EXPECT_EQ(o.edges, (std::vector<double>{2, 1}));
}

// One command line that must be refused.
struct Refusal {
    std::vector<const char*> args;
    const char* named;   // what the one line must name
};

// GoogleTest finds this by argument type and prints the words of a failing row instead of its raw
// bytes.
void PrintTo(const Refusal& c, std::ostream* out)
{
    for (const auto& a : c.args)
        *out << a << ' ';
}

class BatchRefusal : public ::testing::TestWithParam<Refusal> {};

const Refusal kRefusals[] = {
    {{"--colour"}, "--colour"},
    {{"design"}, "design"},
    {{"--order"}, "--order needs a value"},
    {{"--order", "0"}, "--order 0"},
    {{"--order", "41"}, "--order 41"},
    {{"--order", "5x"}, "--order 5x"},
    {{"--order", "99999999999999999999"}, "--order 9999"},
    {{"--type", "allpass"}, "--type allpass"},
    {{"--approx", "Elliptic"}, "--approx Elliptic"},
    {{"--amax", ""}, "--amax"},
    {{"--amax", "1dB"}, "--amax 1dB"},
    {{"--edges", "1"}, "--edges: a low-pass or high-pass filter has 2 borders"},
    {{"--edges", "1,2,3"}, "--edges: a low-pass or high-pass filter has 2 borders"},
    {{"--type", "bandpass", "--edges", "1,2"}, "--edges: a band filter has 4 borders"},
    {{"--edges", "1,2,3,4,5"}, "--edges 1,2,3,4,5"},
    {{"--edges", "1,,2"}, "--edges 1,,2"},
    {{"--edges", "1,2,"}, "--edges 1,2,"},
    {{"--fx", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}, "--fx"},
    {{"--fmax", "inf"}, "--fmax inf"},        // no grid reaches it: the table would hold no numbers
    {{"--fmax", "1e999"}, "--fmax 1e999"},
    {{"--fmin", "nan"}, "--fmin nan"},
    {{"--scaling", "l3"}, "--scaling l3"},
    {{"--scaling", "l1", "--time", "continuous"}, "--scaling: the norms are of a sampled impulse response"},
    {{"--simulate", "cmsis-q16"}, "--simulate cmsis-q16"},
    {{"--simulate", "multipliers-f32"}, "--simulate multipliers-f32"},
    {{"--simulate", "cmsis-q15", "--time", "continuous"}, "--simulate and --test-vectors: a continuous design"},
    {{"--test-vectors", "t.csv", "--response", "t.csv"}, "--response and --test-vectors name the same file"},
    {{"--c-name", "2x"}, "--c-name 2x"},
    {{"--c-name", "a-b"}, "--c-name a-b"},
    {{"--matlab", "freqz.m"}, "--matlab freqz.m: a script of that name would shadow Octave's freqz"},
    // A value that is not a finite number is a bad argument, whatever option it is for.
    {{"--amax", "nan"}, "--amax nan: the value must be a finite number"},
    {{"--amin", "inf"}, "--amin inf"},
    {{"--fs", "-inf"}, "--fs -inf"},
    {{"--edges", "1,nan"}, "--edges 1,nan"},
    {{"--approx", "irregular", "--fx", "nan"}, "--fx nan"},
    {{"--approx", "irregular", "--ax", "inf"}, "--ax inf"},
    {{"--tol-roots", "nan"}, "--tol-roots nan"},
    {{"--tol-opt", "1e400"}, "--tol-opt 1e400"},
    {{"--c-header", "f.h", "--save"}, "--c-header: CMSIS-DSP filters are digital"},
    // An empty name would write nothing and say nothing.
    {{"--response", ""}, "--response '': the value must be a file name"},
    {{"--plot", ""}, "--plot ''"},
    {{"--roots", ""}, "--roots ''"},
    {{"--sos", ""}, "--sos ''"},
    {{"--matlab", ""}, "--matlab ''"},
    {{"--c-header", ""}, "--c-header ''"},
    // Outside text reaches the terminal spelt out: no forged line, no escape sequence.
    {{"--x\n* forged line"}, "* Unknown option --x\\x0a* forged line;"},
    {{"--order", "\x1b[2J"}, "--order \\x1b[2J: the value"},
    {{"--response", "a\xc2\x9b" "1m.csv", "--plot", "a\xc2\x9b" "1m.csv"}, "name the same file a\\xc2\\x9b1m.csv"},
    {{"--title", "a\nb"}, "--title a\\x0ab: the value must be a text without control characters"},
    {{"--response", "-", "--plot", "-"}, "Only one of --response, --plot, --roots, --sos, --matlab, --c-header, --impulse, --step, --plot-time, --circuit, --spice and --save-design can be -"},
    {{"--segments", "0"}, "--segments 0"},
    {{"--segments", "400"}, "--segments 400"},
    {{"--max-iter", "0"}, "--max-iter 0"},
    {{"--unit", "khz"}, "--unit khz"},
    {{"--fscale", "db"}, "--fscale db"},
    {{"--time", "z"}, "--time z"},
    {{"--multipliers"}, "--multipliers: a continuous design has none"},
    {{"--approx", "elliptic", "--ay", "50"}, "shape an irregular filter: add --approx irregular"},
    {{"--nx", "1"}, "shape an irregular filter"},
    {{"--samples", "0"}, "--samples 0: the value must be a whole number from 1 to 100000"},
    {{"--samples", "100001"}, "--samples 100001"},
    {{"--tmax", "0"}, "--tmax 0: the value must be a positive finite number of seconds"},
    {{"--tmax", "-2"}, "--tmax -2"},
    {{"--tmax", "inf"}, "--tmax inf"},
    {{"--time", "ldi", "--samples", "50", "--tmax", "2"}, "--samples and --tmax: a digital response takes its length"},
    {{"--impulse", "t.csv", "--step", "./t.csv"}, "--impulse and --step name the same file"},
    {{"--step", "-", "--plot-time", "-"}, "Only one of"},
};

TEST_P(BatchRefusal, OneLineNamesTheOptionAndTheUsage)
{
    BatchOptions o;
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, o, error));
    // Searching backwards from position 0 can match only there, so this tests that the message
    // begins with "* ".
    EXPECT_EQ(error.rfind("* ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
    EXPECT_NE(error.find(shell::kBatchUsage), std::string::npos) << error;
    // The message must stay on one line even when the refused value holds a line break, as in the
    // --title row, where it is shown as \x0a.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.args);
                         });

// Two outputs that are one file, whatever their names: the run would write one and report
// both.
class OutputAliases : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("vorin_aliases_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "real");
        std::filesystem::create_directory_symlink(dir_ / "real", dir_ / "link");
        std::ofstream(dir_ / "real" / "old.csv") << "old";
        std::filesystem::create_hard_link(dir_ / "real" / "old.csv", dir_ / "real" / "hard.csv");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string at(const char* name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

TEST_F(OutputAliases, AreABadArgument)
{
    const std::string link = at("link/a.csv"), real = at("real/a.csv"), hard = at("real/hard.csv"),
                      old = at("real/old.csv"), dir = at("real"), pz = at("real/t.pz"), mul = at("real/t.mul"),
                      biq = at("real/t.biq"), ps = at("real/t.ps"), other = at("real/b.csv");
    const std::vector<std::vector<const char*>> aliases = {
        {"--response", link.c_str(), "--sos", real.c_str()},
        {"--plot", hard.c_str(), "--roots", old.c_str()},
        {"--response", ps.c_str(), "--save", "--title", "t", "--dir", dir.c_str()},
        {"--c-header", pz.c_str(), "--time", "bilinear", "--save", "--title", "t", "--dir", dir.c_str()},
        {"--matlab", mul.c_str(), "--time", "ldi", "--multipliers", "--title", "t", "--dir", dir.c_str()},
        {"--sos", biq.c_str(), "--biquads", "--save", "--title", "t", "--dir", dir.c_str()},
    };
    for (const auto& args : aliases) {
        BatchOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[1];
        EXPECT_NE(error.find("name the same file"), std::string::npos) << error;
    }
    // Names a save of another domain, or without the cascade, does not write.
    const std::vector<std::vector<const char*>> apart = {
        {"--response", pz.c_str(), "--save", "--title", "t", "--dir", dir.c_str()},
        {"--sos", biq.c_str(), "--save", "--title", "t", "--dir", dir.c_str()},
        {"--response", link.c_str(), "--sos", other.c_str()},
    };
    for (const auto& args : apart) {
        BatchOptions o;
        std::string error;
        EXPECT_TRUE(parse(args, o, error)) << error;
    }
}

TEST(BatchOptions, HelpDocumentsEveryOption)
{
    const char* const names[] = {"--type", "--approx", "--order", "--amax", "--amin", "--edges", "--unit", "--time",
                                 "--fs", "--title", "--dir", "--save", "--list", "--nx", "--ny", "--fx", "--fy",
                                 "--ax", "--ay", "--max-iter", "--tol-roots", "--tol-roots-max",
                                 "--iter-before-inversion", "--tol-opt", "--biquads", "--multipliers", "--response",
                                 "--unwrap", "--fmin", "--fmax", "--fscale", "--segments", "--plot", "--roots", "--impulse",
                                 "--step", "--samples", "--tmax", "--plot-time", "--sos", "--matlab", "--c-header",
                                 "--c-format", "--quantize", "--scaling", "--c-name", "--simulate", "--test-vectors",
                                 "--from", "--save-design", "--circuit", "--spice", "--rs", "--rl", "--first",
                                 "--active", "--capacitor", "--eseries", "--tolerance", "--montecarlo", "--help"};
    const std::string help = shell::batch_help();
    for (const char* name : names) {
        EXPECT_NE(help.find(std::string(" ") + name + " "), std::string::npos) << name;
        BatchOptions o;
        std::string error;
        parse({"--approx", "irregular", "--time", "ldi", name}, o, error);
        EXPECT_EQ(error.find("Unknown option"), std::string::npos) << name;
    }
}

}  // namespace
