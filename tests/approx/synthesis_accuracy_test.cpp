// Whole normalised syntheses against the scipy references.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "approx/synthesis.h"
#include "numeric/precision.h"
#include "numeric/random.h"
#include "tests/approx/prototype_fixtures.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"

namespace {

using prototype_fixtures::Reference;

numeric::Precision chosen_precision;
numeric::Precision read_chosen_precision() { return chosen_precision; }

struct Outcome {
    bool possible = false;
    long double error = 0;
    std::string warnings;   // the "* " lines
};

Outcome synthesise(const Reference& r)
{
    testing_support::MessageCapture messages;
    // As at start-up, so that each design restarts its root finders the same way.
    numeric::seed_random(1);
    design::Design d;
    prototype_setup::prepare(d, prototype_setup::family_named(r.family), r.order, r.amax, r.amin);
    Outcome outcome;
    outcome.possible = approx::NormalizedLPApproximation(d);
    outcome.error = prototype_fixtures::prototype_error(d, r);
    std::size_t start = 0;
    const std::string& text = messages.text();
    while ((start = text.find("* ", start)) != std::string::npos) {
        const std::size_t end = text.find('\n', start);
        outcome.warnings += text.substr(start, end - start) + "; ";
        start = end;
    }
    return outcome;
}

struct AccuracyCase {
    const char* family;
    double amax, amin;
    int highest_order;
    long double tolerance;
    double ttolo;
    int timax;
};

std::ostream& operator<<(std::ostream& out, const AccuracyCase& c)
{
    return out << c.family << " " << c.amax << "/" << c.amin << " dB to order " << c.highest_order << ", ttolo "
               << c.ttolo;
}

// Default precision unless the last two columns say otherwise. Elliptic designs with a
// narrow transition band (2 dB / 25 dB) need more than the default 50 passes above
// order 7, and a 1 dB / 40 dB design of order 12 is an honest "Singular system" refusal.
const AccuracyCase kAccuracy[] = {
    {"butterworth", 1, 40, 40, 1e-9L, 1e-11, 50},
    {"butterworth", 0.1, 100, 10, 1e-9L, 1e-11, 50},
    {"butterworth", 2, 25, 10, 1e-9L, 1e-11, 50},
    {"chebyshev", 1, 40, 20, 1e-9L, 1e-11, 50},
    {"chebyshev", 0.1, 100, 20, 1e-9L, 1e-11, 50},
    {"chebyshev", 2, 25, 20, 1e-9L, 1e-11, 50},
    {"inverse_chebyshev", 1, 40, 20, 1e-9L, 1e-11, 50},
    {"inverse_chebyshev", 0.1, 100, 20, 1e-9L, 1e-11, 50},
    {"inverse_chebyshev", 2, 25, 20, 1e-9L, 1e-11, 50},
    {"elliptic", 1, 40, 10, 1e-9L, 1e-11, 50},
    {"elliptic", 0.1, 100, 10, 1e-9L, 1e-11, 50},
    {"elliptic", 0.5, 80, 10, 1e-9L, 1e-11, 50},
    {"elliptic", 2, 25, 7, 1e-9L, 1e-11, 50},
    {"elliptic", 1, 40, 11, 1e-12L, 1e-17, 400},
    {"elliptic", 0.1, 100, 12, 1e-12L, 1e-17, 400},
    {"elliptic", 0.5, 80, 12, 1e-12L, 1e-17, 400},
    {"elliptic", 2, 25, 9, 1e-12L, 1e-17, 400},
};

class SynthesisAccuracy : public testing::TestWithParam<AccuracyCase> {
protected:
    void TearDown() override { numeric::set_precision_source(nullptr); }
};

TEST_P(SynthesisAccuracy, PolesAndTransmissionZerosMatchTheReference)
{
    const AccuracyCase& c = GetParam();
    chosen_precision = numeric::Precision{};
    chosen_precision.ttolo = c.ttolo;
    chosen_precision.timax = c.timax;
    numeric::set_precision_source(read_chosen_precision);
    int designs = 0;
    for (const Reference& r : prototype_fixtures::load()) {
        if (r.family != c.family || r.amax != c.amax || r.amin != c.amin || r.order > c.highest_order)
            continue;
        ++designs;
        const Outcome outcome = synthesise(r);
        EXPECT_TRUE(outcome.possible) << r.family << " " << r.order << ": " << outcome.warnings;
        EXPECT_LE(outcome.error, c.tolerance) << r.family << " order " << r.order << ": " << outcome.warnings;
    }
    EXPECT_EQ(designs, c.highest_order) << "references missing";
}

INSTANTIATE_TEST_SUITE_P(Families, SynthesisAccuracy, testing::ValuesIn(kAccuracy));

// Every order the panel accepts either gives the right filter or says why not: the
// registers have room for the optimisation's products up to order 40, and what the
// extended precision cannot resolve ends in a "* " refusal, never in a wrong design.
TEST(SynthesisAtEveryOrder, IsRightOrRefusedWithAReason)
{
    for (const Reference& r : prototype_fixtures::load()) {
        if (r.amax != 1.0 || r.amin != 40.0)
            continue;
        const Outcome outcome = synthesise(r);
        if (outcome.possible) {
            EXPECT_LE(outcome.error, 1e-6L) << r.family << " order " << r.order << ": " << outcome.warnings;
        } else {
            EXPECT_FALSE(outcome.warnings.empty()) << r.family << " order " << r.order;
        }
    }
}

// Run on demand (--gtest_also_run_disabled_tests): the largest relative error per family
// and order, 1 dB / 40 dB, default precision.
TEST(SynthesisAccuracyTable, DISABLED_ForEveryOrder)
{
    const char* families[] = {"butterworth", "chebyshev", "inverse_chebyshev", "elliptic"};
    std::printf("order %-12s %-12s %-12s %-12s\n", families[0], families[1], "inverse", families[3]);
    const auto references = prototype_fixtures::load();
    for (int order = 1; order <= 40; ++order) {
        std::printf("%5d", order);
        std::string notes;
        for (const char* family : families) {
            bool found = false;
            for (const Reference& r : references) {
                if (r.family != family || r.order != order || r.amax != 1.0 || r.amin != 40.0)
                    continue;
                found = true;
                const Outcome outcome = synthesise(r);
                if (outcome.possible)
                    std::printf(" %-12.2Le", outcome.error);
                else
                    std::printf(" %-12s", "refused");
                if (!outcome.warnings.empty())
                    notes += std::string(" ") + family + ": " + outcome.warnings;
            }
            if (!found)
                std::printf(" %-12s", "no ref.");
        }
        std::printf("%s\n", notes.c_str());
    }
}

}  // namespace
