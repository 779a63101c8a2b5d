// The cascade fitted to a fixed-point or float32 target, against scipy.signal
// (tools/fixed_point_fixtures.py): the norms the scaling reports, and the scaling itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "batch_run.h"
#include "tests/support/fixture_cases.h"

namespace {

using testing_support::BatchResult;
using testing_support::FixtureCase;
using testing_support::run_design;
using testing_support::split_words;

const std::vector<FixtureCase>& reference()
{
    static const std::vector<FixtureCase> cases =
        testing_support::read_fixture_cases(VORIN_FIXTURES "/fixed_point_reference.txt");
    return cases;
}

class BatchFixedPoint : public testing_support::BatchSession {};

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
    const std::string csv = testing::TempDir() + "/vorin_scaling.csv";
    for (const FixtureCase& c : reference()) {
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
}

}  // namespace
