// Whole normalised syntheses against the exact references (mpmath closed forms).
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "approx/synthesis.h"
#include "tests/approx/prototype_fixtures.h"
#include "tests/support/prototype_setup.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using prototype_fixtures::Reference;

struct Outcome {
    bool possible = false;
    long double error = 0;
    std::string warnings;   // the "* " lines
};

Outcome synthesise(const Reference& r)
{
    testing_support::MessageCapture messages;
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

// Up to order 20 the roots are right to 1e-15, to 30 to 1e-12, to 40 to 1e-9.
long double tolerance_for(int order)
{
    return order <= 20 ? 1e-15L : order <= 30 ? 1e-12L : 1e-9L;
}

// The sanitizer build checks every fifth order and the last: the product forms are the
// same at every order, and the instrumented arithmetic is slow.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCheckedOrderStep = 5;
#else
constexpr int kCheckedOrderStep = 1;
#endif

bool order_checked(int order) { return order % kCheckedOrderStep == 0 || order == 1 || order == 40; }

struct AccuracyCase {
    const char* family;
    double amax, amin;
    // From this order on a refusal with its reason is right: the selectivity of the
    // elliptic function rounds to 1 in an extended real (1 - k below 1e-19 at 3 / 30 dB
    // of order 33), so no long double design meets the specification.
    int refusal_allowed_from = 41;
};

std::ostream& operator<<(std::ostream& out, const AccuracyCase& c)
{
    return out << c.family << " " << c.amax << "/" << c.amin << " dB";
}

const AccuracyCase kAccuracy[] = {
    {"butterworth", 1, 40},         {"butterworth", 0.1, 80},         {"butterworth", 0.5, 60},
    {"butterworth", 3, 30},         {"butterworth", 0.01, 100},       {"chebyshev", 1, 40},
    {"chebyshev", 0.1, 80},         {"chebyshev", 0.5, 60},           {"chebyshev", 3, 30},
    {"chebyshev", 0.01, 100},       {"inverse_chebyshev", 1, 40},     {"inverse_chebyshev", 0.1, 80},
    {"inverse_chebyshev", 0.5, 60}, {"inverse_chebyshev", 3, 30},     {"inverse_chebyshev", 0.01, 100},
    {"elliptic", 1, 40},            {"elliptic", 0.1, 80},            {"elliptic", 0.5, 60},
    {"elliptic", 3, 30, 32},            {"elliptic", 0.01, 100},
};

class SynthesisAccuracy : public testing::TestWithParam<AccuracyCase> {};

// Every order the panel accepts, against the exact closed forms.
TEST_P(SynthesisAccuracy, PolesAndZerosMatchTheExactReferenceAtEveryOrder)
{
    const AccuracyCase& c = GetParam();
    int designs = 0;
    for (const Reference& r : prototype_fixtures::load()) {
        if (r.family != c.family || r.amax != c.amax || r.amin != c.amin || !order_checked(r.order))
            continue;
        ++designs;
        const Outcome outcome = synthesise(r);
        if (!outcome.possible && r.order >= c.refusal_allowed_from) {
            EXPECT_FALSE(outcome.warnings.empty()) << r.family << " order " << r.order;
            continue;
        }
        EXPECT_TRUE(outcome.possible) << r.family << " " << r.order << ": " << outcome.warnings;
        EXPECT_LE(outcome.error, tolerance_for(r.order)) << r.family << " order " << r.order << ": "
                                                          << outcome.warnings;
        EXPECT_EQ(outcome.warnings, "") << r.family << " order " << r.order;
    }
    EXPECT_GE(designs, 40 / kCheckedOrderStep) << "references missing";
}

INSTANTIATE_TEST_SUITE_P(Families, SynthesisAccuracy, testing::ValuesIn(kAccuracy),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.family, "Amax", p.amax, "Amin", p.amin);
                         });

struct ExtremeCase {
    const char* family;
    double amax, amin;
    // From this order the elliptic selectivity lies within 1e-16 of 1 (3 / 10 dB from
    // order 19, 1 / 20 dB from order 33), closer than the roots of the Feldtkeller
    // polynomial can be told apart in an extended real: solved for, the design is refused;
    // taken from the closed form, its poles are exact and it completes.
    int edge_from = 41;
};

std::ostream& operator<<(std::ostream& out, const ExtremeCase& c)
{
    return out << c.family << " " << c.amax << "/" << c.amin << " dB";
}

// Stopbands of 150 to 1000 dB put the transmission zeros up to 1e25 rad/s out; the
// elliptic 3/10 and 1/20 dB meet the precision edge at orders 17-19 and 31-33.
const ExtremeCase kExtremes[] = {
    {"butterworth", 0.05, 150},       {"chebyshev", 0.05, 150},       {"inverse_chebyshev", 0.05, 150},
    {"elliptic", 0.05, 150},          {"butterworth", 0.5, 200},      {"chebyshev", 0.5, 200},
    {"inverse_chebyshev", 0.5, 200},  {"elliptic", 0.5, 200},         {"inverse_chebyshev", 0.1, 500},
    {"elliptic", 0.1, 500},           {"butterworth", 0.5, 1000},     {"chebyshev", 0.5, 1000},
    {"inverse_chebyshev", 0.5, 1000}, {"elliptic", 0.5, 1000},        {"chebyshev", 3, 10},
    {"inverse_chebyshev", 3, 10},     {"elliptic", 3, 10, 19},        {"inverse_chebyshev", 1, 20},
    {"elliptic", 1, 20, 33},
};

class ExtremeSynthesis : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeSynthesis, AccurateRootsCompleteAndOnlyThePrecisionEdgeIsRefused)
{
    const ExtremeCase& c = GetParam();
    int designs = 0;
    for (const Reference& r : prototype_fixtures::load("extreme_prototypes.txt")) {
        if (r.family != c.family || r.amax != c.amax || r.amin != c.amin || !order_checked(r.order))
            continue;
        ++designs;
        const Outcome outcome = synthesise(r);
        if (r.order >= c.edge_from && !outcome.possible) {
            EXPECT_FALSE(outcome.warnings.empty()) << r.family << " order " << r.order;
            continue;
        }
        EXPECT_TRUE(outcome.possible) << r.family << " " << r.order << ": " << outcome.warnings;
        EXPECT_LE(outcome.error, tolerance_for(r.order)) << r.family << " order " << r.order;
        EXPECT_EQ(outcome.warnings, "") << r.family << " order " << r.order;
    }
    EXPECT_GE(designs, 40 / kCheckedOrderStep) << "references missing";
}

std::string extreme_name(const testing::TestParamInfo<ExtremeCase>& info)
{
    std::string name = std::string(info.param.family) + "_" + std::to_string(static_cast<int>(info.param.amax * 100)) +
                       "cdB_" + std::to_string(static_cast<int>(info.param.amin)) + "dB";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Specifications, ExtremeSynthesis, testing::ValuesIn(kExtremes), extreme_name);

// Run on demand (--gtest_also_run_disabled_tests): the largest relative error per family
// and order for each specification, default precision.
TEST(SynthesisAccuracyTable, DISABLED_ForEveryOrder)
{
    const auto references = prototype_fixtures::load();
    for (const AccuracyCase& c : kAccuracy) {
        std::printf("%s %g/%g:", c.family, c.amax, c.amin);
        for (const Reference& r : references) {
            if (r.family != c.family || r.amax != c.amax || r.amin != c.amin)
                continue;
            const Outcome outcome = synthesise(r);
            if (outcome.possible)
                std::printf(" %d:%.1Le", r.order, outcome.error);
            else
                std::printf(" %d:refused", r.order);
        }
        std::printf("\n");
    }
}

}  // namespace
