// The normalised element values against the textbook closed forms of Butterworth and
// Chebyshev ladders (tools/ladder_fixtures.py), from both ends of the duality.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/design_ladder.h"
#include "tests/circuit/circuit_designs.h"

namespace {

using circuit_designs::Family;

struct Textbook {
    std::string family;
    int order;
    double amax;
    std::vector<long double> g;   // g1 .. gn, g(n+1)
};

std::vector<Textbook> read_textbook()
{
    std::ifstream in(std::string(VORIN_FIXTURES) + "/ladder_prototypes.txt");
    std::vector<Textbook> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Textbook t;
        words >> t.family >> t.order >> t.amax;
        std::string v;
        while (words >> v)
            t.g.push_back(std::stold(v));
        out.push_back(t);
    }
    return out;
}

long double value_of(const circuit::Arm& a) { return a.kind == circuit::ArmKind::shunt_capacitor ? a.c : a.l; }

TEST(TextbookValues, LadderElementsAreTheClosedForms)
{
    const std::vector<Textbook> cases = read_textbook();
    ASSERT_FALSE(cases.empty());
    for (const Textbook& t : cases) {
        for (bool series : {false, true}) {
            SCOPED_TRACE(t.family + " " + std::to_string(t.order) + " " + std::to_string(t.amax) +
                         (series ? " series" : " shunt"));
            circuit_designs::Designer designer;
            const Family family = t.family == "butterworth" ? Family::butterworth : Family::chebyshev;
            const design::Design& d = designer.make({design::kLowPass, family, t.order, t.amax, 60});
            circuit::Ladder ladder;
            circuit::LadderOptions options;
            options.first_series = series;
            testing_support::MessageCapture quiet;
            ASSERT_TRUE(circuit::make_ladder(d, options, ladder));
            ASSERT_EQ(ladder.prototype.arms.size(), static_cast<std::size_t>(t.order));
            for (int k = 0; k < t.order; ++k) {
                const circuit::Arm& arm = ladder.prototype.arms[k];
                EXPECT_EQ(arm.kind, (k % 2 == 0) == series ? circuit::ArmKind::series_inductor
                                                           : circuit::ArmKind::shunt_capacitor);
                EXPECT_NEAR(value_of(arm) / t.g[k], 1, 1e-14L) << "g" << k + 1;
            }
            // g(n+1) is a resistance after a shunt capacitor, a conductance after a series inductor.
            const bool ends_in_series = (t.order % 2 == 1) == series;
            const long double load = ends_in_series ? 1 / t.g[t.order] : t.g[t.order];
            EXPECT_NEAR(ladder.prototype.load / load, 1, 1e-14L);
        }
    }
}

}  // namespace
