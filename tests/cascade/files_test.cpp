// The .biq and .mul files of cascades whose coefficients are set by hand, with the
// multipliers worked out by hand from the table of the biquad structure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cascade/files.h"
#include "cascade/multipliers.h"
#include "design/files.h"
#include "hand_designs.h"
#include "tests/support/message_capture.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Takes the numerator first, each polynomial from the highest power down, as the files list them.
// Gain and root slots are left alone.
void set(design::Section& s, long double b2, long double b1, long double b0, long double a2, long double a1,
         long double a0)
{
    s.b2 = b2;
    s.b1 = b1;
    s.b0 = b0;
    s.a2 = a2;
    s.a1 = a1;
    s.a0 = a0;
}

// Gives each test its own temporary directory as the save directory, so the files written can be
// read back byte for byte and do not mix between tests.
class CascadeFiles : public HandDesigns {
protected:
    void SetUp() override
    {
        HandDesigns::SetUp();
        // mkdtemp replaces the X characters in place, so the name must be a writable array and not
        // a string literal.
        char name[] = "/tmp/vorin-cascade-files-XXXXXX";
        directory_ = mkdtemp(name);
        design::set_save_directory(directory_.string());
    }
    void TearDown() override
    {
        design::set_save_directory("");
        fs::remove_all(directory_);
    }
    // Reads in binary so that line ends are compared as written. A file that does not exist gives
    // an empty string, not an error.
    std::string read(const char* name) const
    {
        std::ifstream in(directory_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Titled "hand", digital at 8000 Hz, with n empty sections.
    design::Design& sections(int n)
    {
        // A design without roots gets (0 + 1) / 2 = 0 sections and has all its section entries
        // cleared, so the count is set by hand below.
        design::Design& d = hand_design({}, {});
        // The title also becomes the file name: hand.biq and hand.mul.
        std::snprintf(d.title, sizeof d.title, "hand");
        d.sampling = 8000;
        d.nbiquads = static_cast<int16_t>(n);
        d.biquadsdesigned = 1;
        return d;
    }
    fs::path directory_;
    MessageCapture messages_;
};

TEST_F(CascadeFiles, CoefficientsOfAContinuousCascade)
{
    design::Design& d = sections(2);
    d.anadig = 1;
    d.normalization = 6.25L;
    set(d.biquad[1], 0, 0, 0.5L, 1, 2, 2);
    set(d.biquad[2], 0, 1.5L, 0.75L, 0, 1, -0.25L);
    cascade::SaveBiquads(&d);
    // The last part of each name is the section number: b21 is b2 of section 1 and a02 is a0 of
    // section 2. The whole file is compared, so spacing and order are fixed too.
    EXPECT_EQ(read("hand.biq"),
              "NB 2\nNO                 6.25\n"
              "b21    0.000000000000000\nb11    0.000000000000000\nb01    0.500000000000000\n"
              "a21    1.000000000000000\na11    2.000000000000000\na01    2.000000000000000\n"
              "b22    0.000000000000000\nb12    1.500000000000000\nb02    0.750000000000000\n"
              "a22    0.000000000000000\na12    1.000000000000000\na02   -0.250000000000000\n");
    EXPECT_EQ(messages_.text(), "Biquads saved in file hand.biq\n");
}

// A small gain spread over the sections keeps its digits: exponent form, same width.
TEST_F(CascadeFiles, SmallCoefficientsKeepFifteenDigits)
{
    design::Design& d = sections(1);
    d.anadig = 2;
    set(d.biquad[1], 1.25e-7L, 2.5e-7L, 1.25e-7L, 1, -1.5L, 0.5625L);
    cascade::SaveBiquads(&d);
    // 1.25000000000000e-07 has 15 significant digits and fills the same 20 columns as the fixed
    // form, which would have kept few of them.
    EXPECT_EQ(read("hand.biq"),
              "NB 1\nNO                    1\n"
              "b21 1.25000000000000e-07\nb11 2.50000000000000e-07\nb01 1.25000000000000e-07\n"
              "a21    1.000000000000000\na11   -1.500000000000000\na01    0.562500000000000\n");
}

TEST_F(CascadeFiles, DigitalCascadeOfTenSections)
{
    design::Design& d = sections(10);
    for (int k = 1; k <= 10; ++k)
        set(d.biquad[k], 0, 0, k, 0, 1, 0.5L);
    cascade::SaveBiquads(&d);
    const std::string text = read("hand.biq");
    EXPECT_EQ(text.rfind("NB 10\nNO                    1\nb21 ", 0), 0u) << text;
    // Section 10 shows that a two-digit number is simply appended, as in b010 for b0. The newline
    // in front ties the match to the start of a line.
    EXPECT_NE(text.find("\nb010   10.000000000000000\na210    0.000000000000000\na110    1.000000000000000\n"
                        "a010    0.500000000000000\n"),
              std::string::npos)
        << text;
    // Two header lines and six coefficients for each of the 10 sections.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 62);
}

TEST_F(CascadeFiles, RefusalsLeaveNoFile)
{
    design::Design& d = sections(1);
    set(d.biquad[1], 0, 0, NAN, 0, 1, 0.5L);
    cascade::SaveBiquads(&d);
    EXPECT_EQ(messages_.text(), "* Cannot write file hand.biq: section 1 has a coefficient that is not a number\n");
    // Cleared so that the second half does not find the message of the first.
    messages_.clear();
    set(d.biquad[1], 0, 0, 1, 0, 1, 0.5L);
    // The coefficients are valid now, so what stops both writers is the directory that does not
    // exist.
    design::set_save_directory((directory_ / "absent").string());
    cascade::SaveBiquads(&d);
    cascade::ComputeMultipliers(&d);
    const std::string text = messages_.text();
    EXPECT_NE(text.find("* Cannot write file hand.biq: No such file or directory\n"), std::string::npos) << text;
    EXPECT_NE(text.find("* Cannot write file hand.mul: No such file or directory\n"), std::string::npos) << text;
    // Covers both halves: the not-a-number case left no partial file, and the absent directory was
    // not created on the way.
    EXPECT_TRUE(fs::is_empty(directory_));
}

// Section 1 the double pole at 0.9 with a double zero at -1 and gain 0.25; 2 the real
// poles 1.2 and 0.5; 3 a first-order section; 4 one pole with two zeros, built with a
// second pole at the origin; 5 a double pole at 0.5 with zeros +-j.
TEST_F(CascadeFiles, MultipliersOfEverySectionThatCanBeBuilt)
{
    design::Design& d = sections(5);
    set(d.biquad[1], 0.25L, 0.5L, 0.25L, 1, -1.8L, 0.81L);
    set(d.biquad[2], 1, 0, 1, 1, -1.7L, 0.6L);
    set(d.biquad[3], 0, 2, 2, 0, 1, -0.5L);
    set(d.biquad[4], 1, 0, -1, 0, 1, -0.5L);
    set(d.biquad[5], 1, 0, 1, 1, -1, 0.25L);
    cascade::ComputeMultipliers(&d);

    const std::string text = read("hand.mul");
    const std::string exact_sections =
        "A3    1.000000000000000\nC3    0.000000000000000\nF3    0.500000000000000\n"
        "L3    0.000000000000000\nB3    4.000000000000000\nH3    2.000000000000000\n"
        "A4    0.707106781186548\nC4    0.707106781186548\nF4    2.121320343559643\n"
        "L4    0.000000000000000\nB4    2.828427124746190\nH4    1.000000000000000\n"
        "A5    0.500000000000000\nC5    0.500000000000000\nF5    2.000000000000000\n"
        "L5    8.000000000000000\nB5    4.000000000000000\nH5    1.000000000000000\n";
    EXPECT_EQ(text.rfind("SR             8000.000\nNB 5\nA1 ", 0), 0u) << text;
    ASSERT_GE(text.size(), exact_sections.size());
    EXPECT_EQ(text.substr(text.size() - exact_sections.size()), exact_sections);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 * 6) << text;
    EXPECT_EQ(text.find("A2 "), std::string::npos);

    cascade::Multipliers m;
    ASSERT_EQ(cascade::section_multipliers(d.biquad[1], m), cascade::Conversion::done);
    const long double hand[6] = {0.1L, 0.1L, 2, 100, 10, 0.25L};
    const long double got[6] = {m.A, m.C, m.F, m.L, m.B, m.H};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(static_cast<double>(got[i] / hand[i]), 1, 1e-15) << i;

    const std::string said = messages_.text();
    EXPECT_EQ(said.rfind("Biquad multipliers:\nSection 1: second order\nA1 ", 0), 0u) << said;
    EXPECT_NE(said.find("Section 2: second order\n* The design of biquad #2 is not possible.\n"
                        "Section 3: first order\nA3    1.000000000000000\n"),
              std::string::npos)
        << said;
    const std::size_t four = exact_sections.find("A4"), five = exact_sections.find("A5");
    EXPECT_NE(said.find("Section 4: second order\n" + exact_sections.substr(four, five - four) +
                        "Section 5: second order\n" + exact_sections.substr(five)),
              std::string::npos)
        << said;
    EXPECT_TRUE(said.ends_with("Biquad multipliers saved in file hand.mul\n")) << said;
}

// With x = z - 1 the structure gives back the section's own polynomials.
TEST_F(CascadeFiles, MultipliersRebuildTheSectionPolynomials)
{
    design::Design& d = sections(3);
    set(d.biquad[1], 0.3L, -0.2L, 0.7L, 1, -1.3L, 0.45L);
    set(d.biquad[2], 0.25L, 0.5L, 0.25L, 1, -1.8L, 0.81L);
    set(d.biquad[3], 0, -0.4L, 1.1L, 0, 1, 0.3L);
    for (int k = 1; k <= 3; ++k) {
        // Adds the section number to a failure message, which would otherwise not tell the passes
        // of the loop apart.
        SCOPED_TRACE(k);
        const design::Section& s = d.biquad[k];
        cascade::Multipliers m;
        ASSERT_EQ(cascade::section_multipliers(s, m), cascade::Conversion::done);
        // First order: with x = z - 1, x + F is z + (F - 1) and H x + B is H z + (B - H), which
        // gives the three comparisons.
        if (s.a2 == 0) {
            EXPECT_NEAR(static_cast<double>(m.F - 1), static_cast<double>(s.a0), 1e-18);   // x + F
            EXPECT_NEAR(static_cast<double>(m.H), static_cast<double>(s.b1), 1e-18);       // H x + B
            EXPECT_NEAR(static_cast<double>(m.B - m.H), static_cast<double>(s.b0), 1e-18);
            continue;
        }
        // Expanding x = z - 1 gives z^2 + (A F - 2) z + (1 - A F + A C) for the denominator. For
        // section 1, A F = 0.7 and A C = 0.15, so a1 = -1.3 and a0 = 0.45. The numerator expands
        // in the same way, with H as its leading coefficient.
        const long double AF = m.A * m.F, AC = m.A * m.C, AB = m.A * m.B;   // x^2 + AF x + AC
        EXPECT_NEAR(static_cast<double>(AF - 2), static_cast<double>(s.a1), 1e-17);
        EXPECT_NEAR(static_cast<double>(1 - AF + AC), static_cast<double>(s.a0), 1e-17);
        EXPECT_NEAR(static_cast<double>(m.H), static_cast<double>(s.b2), 1e-18);     // H x^2 + AB x + ACL
        EXPECT_NEAR(static_cast<double>(AB - 2 * m.H), static_cast<double>(s.b1), 1e-17);
        EXPECT_NEAR(static_cast<double>(m.H - AB + AC * m.L), static_cast<double>(s.b0), 1e-17);
    }
}

}  // namespace
