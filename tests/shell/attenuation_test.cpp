/*
 * Checks the four attenuation functions against a table of reference values, then their behaviour
 * around 1000 dB. Each row gives a kind letter, the two attenuation limits, an argument and the
 * expected result; the limits are turned into the epsilon and alpha the functions take.
 */
#include "shell/attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
    char kind;
    long double amax, amin, argument, expected;
};

std::vector<Case> load_cases()
{
    std::ifstream in(VORIN_FIXTURES "/irregular_attenuation.txt");
    std::vector<Case> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Case c{};
        fields >> c.kind >> c.amax >> c.amin >> c.argument >> c.expected;
        cases.push_back(c);
    }
    return cases;
}

long double computed(const Case& c)
{
    // With Amax 3.0103 dB the power is 2 and epsilon is 1; Amin 40 dB then gives alpha =
    // sqrt(sqrt(9999) / 1), about 10.
    long double epsilon = std::sqrt(std::pow(10.0L, 0.1L * c.amax) - 1);
    long double alpha = std::sqrt(std::sqrt(std::pow(10.0L, 0.1L * c.amin) - 1) / epsilon);
    switch (c.kind) {
    case 'p': return shell::passband_attenuation(epsilon, c.argument);
    case 's': return shell::stopband_attenuation(epsilon, alpha, c.argument);
    case 'P': return shell::passband_peak(epsilon, c.argument);
    default: return shell::stopband_peak(epsilon, alpha, c.argument);
    }
}

TEST(Attenuation, MatchesReference)
{
    const std::vector<Case> cases = load_cases();
    // An unreadable file yields no rows, and the loop below would then pass without comparing
    // anything.
    ASSERT_GT(cases.size(), 40u);
    // Attenuations of tiny peaks are compared absolutely: ln(1 + x) keeps few digits of a tiny x.
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(computed(c)), static_cast<double>(c.expected),
                    1e-11 * std::fabs(static_cast<double>(c.expected)) + 1e-15)
            << c.kind << " Amax " << static_cast<double>(c.amax) << " Amin " << static_cast<double>(c.amin)
            << " argument " << static_cast<double>(c.argument);
}

TEST(Attenuation, ThousandDecibelsStandsForADoubleTransmissionZero)
{
    EXPECT_EQ(shell::stopband_attenuation(0.5L, 3, 0), 1000);
    EXPECT_EQ(shell::stopband_peak(0.5L, 3, 1000), 0);
    EXPECT_EQ(shell::stopband_peak(0.5L, 3, 1e6L), 0);
    // Just under the limit the peak is still positive, so the exact 0 begins at 1000 and not
    // earlier.
    EXPECT_GT(shell::stopband_peak(0.5L, 3, 999.9L), 0);
}

}  // namespace
