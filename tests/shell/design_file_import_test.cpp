// Coefficients of other programs read back with --from as an imported design: its
// response against scipy's on the same coefficients (tools/import_fixtures.py), and what
// an imported design can still do.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using testing_support::ProgramDirectory;

struct DesignRun {
    int status = -1;
    std::string out;
};

DesignRun design(const ProgramDirectory& dir, const std::string& arguments)
{
    const std::string command = "cd '" + dir.path().string() + "' && timeout 120 '" + VORIN_BINARY + "' design " +
                                arguments + " >out.txt 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ProgramDirectory::read(dir.path() / "out.txt")};
}

struct Point {
    double w, gain, phase;
};

std::vector<Point> points(const std::string& text, char separator)
{
    std::vector<Point> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == 'f')
            continue;
        for (char& c : line)
            if (c == separator)
                c = ' ';
        Point p{};
        std::istringstream(line) >> p.w >> p.gain >> p.phase;
        out.push_back(p);
    }
    return out;
}

struct ImportCase {
    const char* name;
    const char* file;    // in tests/fixtures/imported; a pair names its P file
    const char* pair;    // the E file beside it, or nullptr
    const char* fs;      // digital designs are read at 1 Hz, where rad/s are rad/sample
    int poles, zeros;
    double db;   // the gain's tolerance: a multiple root found from coefficients is spread
};

const ImportCase kImports[] = {
    {"DigitalSosFromScipy", "ellip5.sos.csv", nullptr, "1", 5, 5, 1e-9},
    {"AnalogSosOfOurLayout", "cheby4bp.sos.csv", nullptr, "10", 8, 4, 1e-9},
    {"ContinuousPolynomialPair", "ellip4hp.ps", "ellip4hp.es", "10", 4, 4, 1e-9},
    // Six zeros at z = -1, which its coefficients hold to their last digit: taken out
    // exactly, not spread apart by the root finder (the table prints -173 dB to 1e-8).
    {"DigitalPolynomialPair", "butter6.pz", "butter6.ez", "1", 6, 6, 1e-8},
};

class ImportedDesign : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportedDesign, RespondsAsScipySaysTheCoefficientsDo)
{
    const ImportCase& c = GetParam();
    ProgramDirectory dir;
    const std::filesystem::path fixtures = std::filesystem::path(VORIN_FIXTURES) / "imported";
    std::filesystem::copy_file(fixtures / c.file, dir.path() / c.file);
    if (c.pair)
        std::filesystem::copy_file(fixtures / c.pair, dir.path() / c.pair);
    const DesignRun run = design(dir, std::string("--from ") + c.file + " --fs " + c.fs +
                                          " --unit rad --fscale lin --fmin 0.05 --fmax 3 --segments 59"
                                          " --response r.csv --biquads --sos back.sos.csv --save-design i.vorin");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Imported design: " + std::to_string(c.poles) + " poles, " + std::to_string(c.zeros) +
                           " zeros\n"),
              std::string::npos)
        << run.out;
    const std::vector<Point> ours = points(ProgramDirectory::read(dir.path() / "r.csv"), ',');
    const std::vector<Point> scipy =
        points(ProgramDirectory::read(fixtures / (std::string(c.file) + ".response.txt")), ' ');
    ASSERT_EQ(ours.size(), scipy.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(ours[i].w, scipy[i].w, 1e-12);
        EXPECT_NEAR(ours[i].gain, scipy[i].gain, c.db) << "at w = " << scipy[i].w;
        const double turn = std::remainder(ours[i].phase - scipy[i].phase, 360.0);
        EXPECT_NEAR(turn, 0, 1e-7) << "at w = " << scipy[i].w;
    }
    // Paired and exported like any design, and saved as a design file that opens again.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "back.sos.csv")) << run.out;
    const std::string saved = ProgramDirectory::read(dir.path() / "i.vorin");
    EXPECT_NE(saved.find("\napproximation imported\n"), std::string::npos) << saved;
    const DesignRun again = design(dir, "--from i.vorin --fmin 0.05 --fmax 3 --fscale lin --segments 59"
                                        " --response again.csv");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(ProgramDirectory::read(dir.path() / "again.csv"), ProgramDirectory::read(dir.path() / "r.csv"));
}

INSTANTIATE_TEST_SUITE_P(Table, ImportedDesign, testing::ValuesIn(kImports),
                         [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// The polynomial files "save design" writes for a digital design hold its zeros at z = 1
// and z = -1 exactly, the binomials of (z + 1)^n and (z - 1)^n; read back, those zeros
// are where the bilinear map puts every zero at infinity or at zero.
struct SavedPair {
    const char* name;
    const char* arguments;
    int at_minus_one, at_plus_one;
};

const SavedPair kSavedPairs[] = {
    {"ButterworthLowPass5", "--order 5", 5, 0},
    {"ButterworthHighPass4", "--type highpass --order 4", 0, 4},
    {"ChebyshevBandPass2", "--type bandpass --approx chebyshev --order 2", 2, 2},
};

class SavedPolynomialPair : public testing::TestWithParam<SavedPair> {};

TEST_P(SavedPolynomialPair, OpensWithItsMultipleZerosExact)
{
    const SavedPair& c = GetParam();
    ProgramDirectory dir;
    ASSERT_EQ(design(dir, std::string(c.arguments) + " --time bilinear --amin 3 --title q --save").status, 0);
    const DesignRun run = design(dir, "--from q.pz --list");
    ASSERT_EQ(run.status, 0) << run.out;
    const int zeros = c.at_minus_one + c.at_plus_one;
    EXPECT_NE(run.out.find("Imported design: " + std::to_string(zeros) + " poles, " + std::to_string(zeros) +
                           " zeros\n"),
              std::string::npos)
        << run.out;
    const std::size_t from = run.out.find("Roots of P(z):\n"), to = run.out.find("Roots of E(z):\n");
    ASSERT_LT(from, to) << run.out;
    const std::string listed = run.out.substr(from, to - from);
    auto count = [&listed](const std::string& root) {
        int n = 0;
        for (std::size_t at = listed.find(root); at != std::string::npos; at = listed.find(root, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("):-1 0j\n"), c.at_minus_one) << listed;
    EXPECT_EQ(count("):1 0j\n"), c.at_plus_one) << listed;
}

INSTANTIATE_TEST_SUITE_P(Table, SavedPolynomialPair, testing::ValuesIn(kSavedPairs),
                         [](const testing::TestParamInfo<SavedPair>& info) { return std::string(info.param.name); });

struct BadImport {
    const char* name;
    const char* file;
    const char* text;
    const char* refusal;
};

const BadImport kBadImports[] = {
    {"ShortRow", "a.sos.csv", "1,2,3,1,0\n", "* a.sos.csv line 1: a section is 6 finite numbers separated by commas\n"},
    {"NotANumber", "a.sos.csv", "# c\n1,2,x,1,0,0\n",
     "* a.sos.csv line 2: a section is 6 finite numbers separated by commas\n"},
    {"NoDenominator", "a.sos.csv", "1,0,0,0,0,0\n", "* a.sos.csv line 1: a section with no denominator\n"},
    {"NoSections", "a.sos.csv", "# only comments\n", "* a.sos.csv line 1: no sections\n"},
    {"MissingPartner", "a.ps", "0\n1\n1\n1\n", "* Cannot read file a.es: No such file or directory\n"},
    {"CutShortPolynomial", "a.ps", "3\n1\n2\n", "* a.ps line 4: the file ends before its coefficients, cte and factor\n"},
};

class BadImportFile : public testing::TestWithParam<BadImport> {};

TEST_P(BadImportFile, IsOneLineAndNoDesign)
{
    ProgramDirectory dir;
    std::ofstream(dir.path() / GetParam().file) << GetParam().text;
    const DesignRun run = design(dir, std::string("--from ") + GetParam().file + " --save-design x.vorin");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, GetParam().refusal);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.vorin"));
}

INSTANTIATE_TEST_SUITE_P(Table, BadImportFile, testing::ValuesIn(kBadImports),
                         [](const testing::TestParamInfo<BadImport>& info) { return std::string(info.param.name); });

}  // namespace
