// The cascade fitted to a fixed-point or float32 target, against scipy.signal
// (tools/fixed_point_fixtures.py): the norms the scaling reports, the simulation of the
// target's arithmetic, its noise and offset, and what the run says and exits with.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "program_run.h"
#include "tests/support/fixture_cases.h"

namespace {

using testing_support::BatchResult;
using testing_support::FixtureCase;
using testing_support::run_design;
using testing_support::split_words;

const std::vector<FixtureCase>& fixed_point_reference()
{
    static const std::vector<FixtureCase> cases =
        testing_support::read_fixture_cases(VORIN_FIXTURES "/fixed_point_reference.txt");
    return cases;
}

// The files go to a directory of the test's own: test programs run side by side.
class BatchFixedPoint : public testing_support::StartedProgram {
protected:
    testing_support::ProgramDirectory directory;
    std::string path(const char* name) const { return (directory.path() / name).string(); }
};

struct ReportedSection {
    double peak_db = 0, l1 = 0, l2 = 0, safe_dbfs = 0;
};

std::vector<ReportedSection> reported_sections(const std::string& messages)
{
    std::vector<ReportedSection> sections;
    std::size_t at = 0;
    while ((at = messages.find("\nSection ", at)) != std::string::npos) {
        ++at;
        int k;
        ReportedSection s;
        if (std::sscanf(messages.c_str() + at,
                        "Section %d: peak gain %lf dB, L1 %lf, L2 %lf, no overflow for inputs up to %lf dBFS", &k,
                        &s.peak_db, &s.l1, &s.l2, &s.safe_dbfs) == 5)
            sections.push_back(s);
    }
    return sections;
}

// Under each scaling the reported norms are scipy's for the 0 dB-peak cascade divided by
// the norm the scaling makes 1; the safe level is the L1 norm in dBFS.
TEST_F(BatchFixedPoint, ScalingReportsTheNormsScipyMeasures)
{
    const std::string csv = path("vorin_scaling.csv");
    for (const FixtureCase& c : fixed_point_reference()) {
        if (!c.has("norms1"))
            continue;
        for (const char* scaling : {"linf", "l2", "l1"}) {
            SCOPED_TRACE(c.name + " " + scaling);
            std::vector<std::string> args = c.lines.at("options");
            for (const std::string& w : split_words(std::string("--sos ") + csv + " --scaling " + scaling))
                args.push_back(w);
            const BatchResult r = run_design(args);
            ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
            EXPECT_NE(r.messages.find(std::string("Cascade scaled to ") + scaling + " (the output gain apart):\n"),
                      std::string::npos)
                << r.messages;
            const std::vector<ReportedSection> got = reported_sections(r.messages);
            std::size_t k = 1;
            for (; c.has("norms" + std::to_string(k)); ++k) {
                ASSERT_LT(k - 1, got.size()) << r.messages;
                const std::string key = "norms" + std::to_string(k);
                const double l1 = static_cast<double>(c.number(key, 0)), l2 = static_cast<double>(c.number(key, 1));
                const double norm = scaling[1] == '1' ? l1 : scaling[1] == '2' ? l2 : 1;
                const ReportedSection& s = got[k - 1];
                EXPECT_NEAR(s.peak_db, -20 * std::log10(norm), 0.006) << k;
                EXPECT_NEAR(s.l1 / (l1 / norm), 1, 6e-6) << k;   // six significant digits printed
                EXPECT_NEAR(s.l2 / (l2 / norm), 1, 6e-6) << k;   // six significant digits printed
                EXPECT_NEAR(s.safe_dbfs, -20 * std::log10(l1 / norm), 0.006) << k;
            }
            EXPECT_EQ(got.size(), k - 1) << r.messages;
        }
    }
    // A continuous cascade has no sampled impulse response: no norms are claimed for it.
    const BatchResult r = run_design(split_words("--approx elliptic --order 5 --sos " + csv));
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    EXPECT_EQ(r.messages.find("Cascade scaled to"), std::string::npos) << r.messages;
}

struct VectorRow {
    long double input, output;
};

std::vector<VectorRow> read_vectors(const std::string& path)
{
    std::vector<VectorRow> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "n,input,output");
    for (std::size_t n = 0; std::getline(in, line); ++n) {
        std::size_t index;
        char comma;
        VectorRow r;
        std::istringstream fields(line);
        EXPECT_TRUE(fields >> index >> comma >> r.input >> comma >> r.output) << line;
        EXPECT_EQ(index, n);
        rows.push_back(r);
    }
    return rows;
}

std::string c_format_of(const FixtureCase& c)
{
    return c.word("format") == "f32" ? "cmsis-df1-f32" : "cmsis-" + c.word("format");
}

long double header_macro(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.find(name + " ") != std::string::npos && line.rfind("#define", 0) == 0)
            return std::stold(line.substr(line.rfind(' ') + 1));
    ADD_FAILURE() << name << " not in " << path;
    return 0;
}

// The test vectors are scipy's sosfilt on the same rounded coefficients, up to the
// round-off of the target's own arithmetic: within the offset and eight times the noise
// the round-off model predicts for fixed point, within float32's steps for float32.
TEST_F(BatchFixedPoint, TestVectorsFollowScipyOnTheRoundedCoefficients)
{
    const std::string csv = path("vorin_vectors.csv");
    const std::string header = path("vorin_vectors.h");
    for (const FixtureCase& c : fixed_point_reference()) {
        if (!c.has("format"))
            continue;
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.lines.at("options");
        for (const std::string& w : split_words("--test-vectors " + csv + " --c-header " + header + " --title vectors" +
                                                " --c-format " + c_format_of(c)))
            args.push_back(w);
        const BatchResult r = run_design(args);
        ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
        const std::vector<VectorRow> rows = read_vectors(csv);
        ASSERT_EQ(rows.size(), 1024u + 1024u + 8192u);
        const bool fixed = c.word("format") != "f32";
        if (fixed) {
            EXPECT_EQ(header_macro(header, "VECTORS_POST_SHIFT"), c.number("shift"));
        }
        const long double unit = !fixed ? 1 : std::ldexp(1.0L, c.word("format") == "q15" ? 15 : 31);
        const long double bound = fixed ? unit * (std::fabs(c.number("noise", 1)) + 8 * c.number("noise", 0)) : 2e-5L;
        const std::vector<std::string>& ref = c.lines.at("reference");
        for (std::size_t i = 0; i + 2 < ref.size(); i += 3) {
            const std::size_t n = std::stoul(ref[i]);
            const long double input = std::stold(ref[i + 1]), output = std::stold(ref[i + 2]);
            EXPECT_NEAR(rows[n].input, input, fixed ? 0 : 1e-9L) << "sample " << n;
            EXPECT_NEAR(rows[n].output, output, bound) << "sample " << n;
        }
    }
}

double reported_dbfs(const std::string& messages, const std::string& label)
{
    const std::size_t at = messages.find("\n" + label + ": ");
    if (at == std::string::npos) {
        ADD_FAILURE() << label << " not reported:\n" << messages;
        return 0;
    }
    return std::stod(messages.substr(at + label.size() + 3));
}

// The block's noise floor and offset against the round-off noise model: each section's
// truncation a source of mean -q/2 and variance q^2/12, through its feedback and the
// sections after it.
TEST_F(BatchFixedPoint, NoiseFloorAndOffsetFollowTheRoundOffModel)
{
    for (const FixtureCase& c : fixed_point_reference()) {
        if (!c.has("noise"))
            continue;
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.lines.at("options");
        args.insert(args.end(), {"--simulate", c_format_of(c)});
        const BatchResult r = run_design(args);
        ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
        EXPECT_NE(r.messages.find("\nFixed point: " + c_format_of(c) + " (arm_biquad_cascade_df1_"), std::string::npos)
            << r.messages;
        EXPECT_NEAR(reported_dbfs(r.messages, "Noise floor"), 20 * std::log10(c.number("noise", 0)), 1.0);
        EXPECT_NEAR(reported_dbfs(r.messages, "DC offset"), 20 * std::log10(std::fabs(c.number("noise", 1))), 1.0);
    }
}

// The README's q15 example: truncation at each section holds the output away from zero
// once the input stops, and a full-scale input can overflow (L1 above 1). Float32 comes
// to rest; scaled to l1, q31 cannot overflow.
TEST_F(BatchFixedPoint, LimitCyclesAndHeadroomOfTheQ15Example)
{
    const std::vector<std::string> e7 = split_words(
        "--approx elliptic --order 7 --amax 0.5 --amin 60 --time bilinear --fs 1000 --unit hz --edges 10,12");
    std::vector<std::string> args = e7;
    args.insert(args.end(), {"--simulate", "cmsis-q15"});
    BatchResult r = run_design(args);
    EXPECT_NE(r.messages.find("\nZero-input limit cycle: peak -"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find(", it does not decay ("), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("\nWorst-case input gain (L1): 2.6"), std::string::npos) << r.messages;
    args = e7;
    args.insert(args.end(), {"--simulate", "cmsis-df2t-f32"});
    r = run_design(args);
    EXPECT_NE(r.messages.find("\nZero-input limit cycle: none, the output decays (8 runs)\n"), std::string::npos)
        << r.messages;
    args = e7;
    args.insert(args.end(), {"--simulate", "cmsis-q31", "--scaling", "l1"});
    r = run_design(args);
    EXPECT_NE(r.messages.find("\nWorst-case input gain (L1): 1, overflow headroom 0.00 dB\n"), std::string::npos)
        << r.messages;
}

// A design that meets its mask, run where the target cannot keep it: one "* " line, the
// outputs written, exit 3; the same design in q31 keeps it and exits 0.
TEST_F(BatchFixedPoint, ASimulationThatMissesTheMaskExitsThree)
{
    const std::string csv = path("vorin_missed.csv");
    std::filesystem::remove(csv);
    const std::vector<std::string> narrow = split_words(
        "--approx elliptic --order 20 --amax 0.1 --amin 100 --time bilinear --fs 48000 --unit hz --edges 1000,1050");
    std::vector<std::string> args = narrow;
    args.insert(args.end(), {"--simulate", "cmsis-q31"});
    BatchResult r = run_design(args);
    EXPECT_EQ(r.status, 0) << r.messages;
    args = narrow;
    args.insert(args.end(), {"--simulate", "cmsis-q15", "--test-vectors", csv});
    r = run_design(args);
    EXPECT_EQ(r.status, 3) << r.messages;
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), '*'), 1) << r.messages;
    EXPECT_NE(r.messages.find("\n* The cmsis-q15 simulation misses the mask the design meets: "), std::string::npos)
        << r.messages;
    EXPECT_TRUE(std::filesystem::exists(csv));
    // Narrower still, q15's steps put a pole on the unit circle: nothing is left to measure.
    r = run_design(split_words("--approx elliptic --order 30 --amax 0.1 --amin 100 --time bilinear --fs 48000 "
                               "--unit hz --edges 10,10.5 --simulate cmsis-q15"));
    EXPECT_EQ(r.status, 3) << r.messages;
    EXPECT_NE(r.messages.find(" simulation misses the mask the design meets: its stored coefficients put a pole at "
                              "radius 1: the filter is unstable\n"),
              std::string::npos)
        << r.messages;
    EXPECT_EQ(r.messages.find("\nPassband: "), std::string::npos) << r.messages;
}

// Coefficients or multipliers a format cannot hold are saturated and said so; the files
// are still written and the run exits 3, short of what was asked, not 1.
TEST_F(BatchFixedPoint, ASaturatedCoefficientExitsThreeWithTheOutputsWritten)
{
    const std::string csv = path("vorin_saturated.csv");
    const std::string design = "--approx elliptic --order 5 --amax 0.5 --amin 40 --time bilinear --fs 10 --dir " +
                               directory.path().string() + " ";
    for (const std::string& asked :
         {"--quantize q0.15 --sos " + csv, "--simulate multipliers-q0.15 --test-vectors " + csv,
          "--quantize q0.15 --multipliers --response " + csv}) {
        SCOPED_TRACE(asked);
        std::filesystem::remove(csv);
        const BatchResult r = run_design(split_words(design + asked));
        EXPECT_EQ(r.status, 3) << r.messages;
        EXPECT_NE(r.messages.find(": saturated to "), std::string::npos) << r.messages;
        EXPECT_TRUE(std::filesystem::exists(csv));
    }
}

// With the integer bits its multipliers need, the structure in fixed point keeps the
// design's passband; the multipliers of --quantize q15 keep the 16-bit word and say
// which format they took; their listing reports the structure in its format.
TEST_F(BatchFixedPoint, TheMultiplierStructureWithTheBitsItNeedsKeepsThePassband)
{
    const std::string design = "--type highpass --approx chebyshev --order 6 --amax 0.5 --edges 0.8,1.2 --time "
                               "bilinear --fs 10 --dir " +
                               directory.path().string() + " ";
    BatchResult r = run_design(split_words(design + "--simulate multipliers-q4.27"));
    const std::size_t at = r.messages.find("\nPassband: the measured gain is within ");
    ASSERT_NE(at, std::string::npos) << r.messages;
    EXPECT_LT(std::stod(r.messages.substr(at + 39)), 1e-4) << r.messages;
    const std::string csv = path("vorin_multipliers.csv");
    r = run_design(split_words(design + "--quantize q15 --response " + csv));
    std::ifstream in(csv);
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find(",multipliers q1.14 gain (dB)"), std::string::npos) << first;
    EXPECT_EQ(r.messages.find("* Section"), std::string::npos) << r.messages;
    r = run_design(split_words(design + "--simulate multipliers-q15"));
    EXPECT_NE(r.messages.find("\nFixed point: multipliers-q15 (the multiplier structure, every signal and multiplier "
                              "in q1.14,"),
              std::string::npos)
        << r.messages;
    // The listing of the multipliers ends with the same report for its format.
    r = run_design(split_words(design + "--multipliers --quantize q4.27"));
    const std::size_t listed = r.messages.find("\nH3 "), report = r.messages.find("\nFixed point: multipliers-q4.27 (");
    EXPECT_NE(report, std::string::npos) << r.messages;
    EXPECT_LT(listed, report) << r.messages;
    r = run_design(split_words(design + "--multipliers"));
    EXPECT_EQ(r.messages.find("Fixed point:"), std::string::npos) << r.messages;
}

}  // namespace
