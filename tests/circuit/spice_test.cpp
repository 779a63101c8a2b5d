// The netlist as ngspice runs it: its AC response at V(out) is the design's, across the
// passband and the stopband down to -100 dB, for a table of families, types and orders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/active_sections.h"
#include "circuit/design_ladder.h"
#include "circuit/design_response.h"
#include "circuit/netlist.h"
#include "numeric/pi.h"
#include "tests/circuit/circuit_designs.h"

namespace {

using circuit_designs::DesignCase;
using circuit_designs::Family;

bool ngspice_present() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

struct Point {
    long double hz;
    long double re, im;
};

// V(out) from an ASCII raw file: after "Values:", each point is its index and
// frequency, then one line per variable.
std::vector<Point> read_output(const std::string& raw)
{
    std::ifstream in(raw);
    std::string line;
    int variables = 0, out = -1;
    while (std::getline(in, line) && line.rfind("Values:", 0) != 0) {
        if (line.rfind("No. Variables:", 0) == 0)
            variables = std::stoi(line.substr(14));
        std::istringstream words(line);
        int index;
        std::string name;
        if (line[0] == '\t' && words >> index >> name && name == "v(out)")
            out = index;
    }
    std::vector<Point> points;
    if (out < 0)
        return points;
    std::string index;
    while (in >> index) {
        std::vector<std::string> values(variables);
        for (std::string& v : values)
            in >> v;
        Point p;
        p.hz = std::stold(values[0].substr(0, values[0].find(',')));
        p.re = std::stold(values[out].substr(0, values[out].find(',')));
        p.im = std::stold(values[out].substr(values[out].find(',') + 1));
        points.push_back(p);
    }
    return points;
}

enum class Realisation { ladder, sallen_key, mfb };

struct NetlistCase {
    DesignCase design;
    Realisation realisation;
    long double rl = 50;   // ohm, from a source of 50
};

std::string netlist_case_name(const ::testing::TestParamInfo<NetlistCase>& info)
{
    static const char* const names[] = {"Ladder", "SallenKey", "Mfb"};
    const std::string load = info.param.rl == 50 ? "" : "Load" + std::to_string(static_cast<int>(info.param.rl));
    return circuit_designs::name_of(info.param.design) + names[static_cast<int>(info.param.realisation)] + load;
}

// The circuit a case asks for; false when it could not be made.
bool make_circuit(const design::Design& d, Realisation r, long double rl, circuit::Circuit& out)
{
    if (r == Realisation::ladder) {
        circuit::Ladder ladder;
        circuit::LadderOptions options;
        options.rl = rl;
        const bool made = circuit::make_ladder(d, options, ladder);
        out = ladder.circuit;
        return made;
    }
    circuit::ActiveOptions options;
    options.family = r == Realisation::mfb ? circuit::ActiveFamily::mfb : circuit::ActiveFamily::sallen_key;
    return circuit::make_active(d, options, out);
}

class Spice : public ::testing::TestWithParam<NetlistCase> {
protected:
    void SetUp() override
    {
        if (!ngspice_present())
            GTEST_SKIP() << "ngspice is not installed: the netlist was not run";
        char pattern[] = "/tmp/vorin-spice-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    std::string dir_;
};

TEST_P(Spice, NgspiceGivesTheDesignsResponse)
{
    circuit_designs::Designer designer;
    const design::Design& d = designer.make(GetParam().design);
    ASSERT_EQ(d.designed, 1);
    circuit::Circuit circuit;
    testing_support::MessageCapture quiet;
    ASSERT_TRUE(make_circuit(d, GetParam().realisation, GetParam().rl, circuit)) << quiet.text();
    const long double hz = d.normalization / (2 * numeric::kPi);
    const circuit::Sweep sweep{hz / 20, hz * 20, 240, true};
    const std::string net = dir_ + "/ladder.cir", raw = dir_ + "/ladder.raw";
    std::ofstream(net) << circuit::spice_netlist(circuit, "test ladder", sweep).text();
    const std::string command =
        "cd " + dir_ + " && SPICE_ASCIIRAWFILE=1 ngspice -b -r ladder.raw ladder.cir >ngspice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<Point> points = read_output(raw);
    ASSERT_GT(points.size(), 200u);
    int compared = 0;
    for (const Point& p : points) {
        const long double want = 20 * std::log10(std::abs(circuit::design_response(d, 2 * numeric::kPi * p.hz)));
        if (want < -100)
            continue;
        const long double got = 10 * std::log10(p.re * p.re + p.im * p.im);
        EXPECT_NEAR(got, want, 0.001L) << p.hz << " Hz";
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

using circuit_designs::LP, circuit_designs::HP, circuit_designs::BP, circuit_designs::BR;

constexpr Realisation L = Realisation::ladder, SK_RC = Realisation::sallen_key, MFB_RC = Realisation::mfb;

const NetlistCase kNetlists[] = {
    {{LP, Family::butterworth, 3}, L},       {{LP, Family::butterworth, 10}, L},   {{LP, Family::chebyshev, 4}, L},
    {{LP, Family::chebyshev, 15}, L},        {{LP, Family::elliptic, 5}, L},       {{LP, Family::elliptic, 9}, L},
    {{LP, Family::inverse_chebyshev, 7}, L}, {{HP, Family::elliptic, 7}, L},       {{HP, Family::chebyshev, 6}, L},
    {{BP, Family::chebyshev, 5}, L},         {{BP, Family::elliptic, 5}, L},       {{BR, Family::butterworth, 4}, L},
    {{BR, Family::elliptic, 3}, L},          {{LP, Family::elliptic, 7}, L, 75},   {{LP, Family::chebyshev, 6}, L, 10},
    {{BP, Family::butterworth, 4}, L, 200},
    {{LP, Family::butterworth, 5}, SK_RC},      {{LP, Family::chebyshev, 8}, MFB_RC},    {{HP, Family::chebyshev, 5}, SK_RC},
    {{HP, Family::butterworth, 4}, MFB_RC},     {{BP, Family::chebyshev, 4}, SK_RC},     {{LP, Family::elliptic, 6}, SK_RC},
    {{LP, Family::elliptic, 7}, MFB_RC},        {{HP, Family::inverse_chebyshev, 5}, SK_RC},
    {{BR, Family::chebyshev, 3}, MFB_RC},
};
INSTANTIATE_TEST_SUITE_P(Families, Spice, ::testing::ValuesIn(kNetlists), netlist_case_name);

}  // namespace
