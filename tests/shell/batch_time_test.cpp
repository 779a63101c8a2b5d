#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "batch_run.h"
#include "program_run.h"
#include "tests/support/fixture_cases.h"

namespace {

using testing_support::FixtureCase;
using testing_support::ProgramDirectory;

struct TimeRow {
    long double x, value;
};

// The header line, then "x,value" rows.
std::vector<TimeRow> csv(const std::string& text, std::string& header)
{
    std::istringstream in(text);
    std::getline(in, header);
    std::vector<TimeRow> rows;
    for (std::string line; std::getline(in, line);) {
        const std::size_t comma = line.find(',');
        rows.push_back({std::stold(line.substr(0, comma)), std::stold(line.substr(comma + 1))});
    }
    return rows;
}

std::vector<FixtureCase> batch_cases()
{
    std::vector<FixtureCase> out;
    for (const FixtureCase& c : testing_support::read_fixture_cases(VORIN_FIXTURES "/time_reference.txt"))
        if (c.name.rfind("Batch", 0) == 0)
            out.push_back(c);
    return out;
}

class BatchTime : public testing_support::StartedProgram {
protected:
    ProgramDirectory directory;
    std::string path(const char* name) const { return (directory.path() / name).string(); }
};

// The tables of the whole program against scipy's closed-form Butterworth designs: seconds
// for a continuous design, sample numbers for a digital one, to rounding.
TEST_F(BatchTime, TablesMatchScipysDesigns)
{
    const std::vector<FixtureCase> cases = batch_cases();
    ASSERT_EQ(cases.size(), 4u);
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.lines.at("options");
        for (const char* extra : {"--impulse", "impulse.csv", "--step", "step.csv"})
            args.push_back(extra[0] == '-' ? std::string(extra) : path(extra));
        const testing_support::BatchResult r = testing_support::run_design(args);
        ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
        const bool digital = c.name.find("Bilinear") != std::string::npos || c.name.find("Ldi") != std::string::npos;
        for (const char* key : {"impulse", "step"}) {
            std::string header;
            const std::vector<TimeRow> rows = csv(ProgramDirectory::read(path(key) + std::string(".csv")), header);
            EXPECT_EQ(header, digital ? "n,value" : "t,value");
            const std::size_t count = std::stoul(c.word(key));
            ASSERT_EQ(rows.size(), count);
            long double peak = 0;
            for (std::size_t i = 0; i < count; ++i)
                peak = std::max(peak, std::fabs(c.number(key, digital ? 1 + i : 2 + 2 * i)));
            for (std::size_t i = 0; i < count; ++i) {
                const long double x = digital ? i : c.number(key, 1 + 2 * i);
                const long double expected = c.number(key, digital ? 1 + i : 2 + 2 * i);
                EXPECT_NEAR(static_cast<double>(rows[i].x), static_cast<double>(x), 1e-15 * (1 + std::fabs(double(x))));
                EXPECT_NEAR(static_cast<double>(rows[i].value), static_cast<double>(expected),
                            static_cast<double>(1e-12L * peak))
                    << key << " " << i;
            }
        }
    }
}

// By default a digital table holds 200 samples and a continuous one runs until the
// response has settled; the unit impulse of an even elliptic filter is named, as the
// table cannot hold it.
TEST_F(BatchTime, DefaultLengthsAndTheImpulseAtZero)
{
    const testing_support::BatchResult digital = testing_support::run_design(
        {"--approx", "chebyshev", "--order", "4", "--time", "bilinear", "--impulse", path("d.csv")});
    ASSERT_TRUE(testing_support::completed(digital.status)) << digital.messages;
    std::string header;
    EXPECT_EQ(csv(ProgramDirectory::read(path("d.csv")), header).size(), 200u);

    const testing_support::BatchResult even = testing_support::run_design(
        {"--approx", "elliptic", "--order", "4", "--amax", "0.5", "--amin", "40", "--impulse", path("e.csv"), "--step",
         path("s.csv")});
    ASSERT_TRUE(testing_support::completed(even.status)) << even.messages;
    EXPECT_NE(even.messages.find("The impulse response also holds 0.01"), std::string::npos) << even.messages;
    const std::vector<TimeRow> step = csv(ProgramDirectory::read(path("s.csv")), header);
    ASSERT_GT(step.size(), 100u);
    long double peak = 0;
    for (const TimeRow& row : step)
        peak = std::max(peak, std::fabs(row.value));
    // The step of a low-pass settles at its gain at zero frequency, here -0.5 dB.
    const long double final_value = std::pow(10.0L, -0.5L / 20);
    EXPECT_LT(std::fabs(step.back().value - final_value), 1e-6L * peak);
    EXPECT_GT(std::fabs(step[step.size() * 9 / 10].value - final_value), 1e-8L * peak);
}

// The picture is the window the menu opens, with the response drawn in design 1's colour.
TEST_F(BatchTime, PictureOfTheWindow)
{
    const testing_support::BatchResult r =
        testing_support::run_design({"--approx", "butterworth", "--order", "3", "--plot-time", path("t.png")});
    ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    EXPECT_TRUE(shell::windows().ftimeplot->is_open);
    EXPECT_GT(std::filesystem::file_size(path("t.png")), 200u);
}

}  // namespace
