// A digital elliptic design paired in the pairing window by replayed user input, its
// cascade designed, listed, saved and turned into multipliers, against scipy's cascade of
// the same filter and pairing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cascade/section_response.h"
#include "design/table.h"
#include "tests/cascade/cascade_reference.h"
#include "design/files.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/parameters.h"
#include "plots/scales.h"
#include "tests/shell/scripted_session.h"

namespace {

namespace fs = std::filesystem;
using namespace shell;
using namespace testing_support;

// The cell of the table under column `column` (15 pixels each) of row `row` (12 pixels).
Place table_cell(int row, int column)
{
    const shell::Windows& w = shell::windows();
    return {w.fbiquad->x + 5 + w.cbiquad->x + 15 * column + 7, w.fbiquad->y + 22 + w.cbiquad->y + 12 * row + 6};
}

// Moves the pointer without a click, since a typed number goes to the cell the pointer is on. The
// pole slots start at column 3, so slot 0 is column 3 and slot 1 is column 4.
std::string type_pole(int row, int slot, const char* number)
{
    const Place p = table_cell(row, slot + 3);
    return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\ntype \"" + number + "\"\n";
}

// Zero 1 is in column 8, next to the columns before it, so zero 3 is ticked in column 10.
std::string tick_zero(int row, int zero) { return click(table_cell(row, zero + 7)); }

// Every pixel of the colour inside the response canvas.
int pixels_of(int colour)
{
    const int16_t* v = windows().ffrequency->viewport;
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
    int count = 0;
    for (int y = v[1]; y <= v[3]; ++y)
        for (int x = v[0]; x <= v[2]; ++x)
            count += static_cast<int>(platform::getpixel(x, y)) == colour;
    return count;
}

// A file that cannot be opened gives an empty string, so a save that wrote nothing shows up in the
// callers' checks of the first lines.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after the key on the line that starts with it.
long double value_of(const std::string& text, const std::string& key)
{
    // The space added to the key makes it match as a whole word at its end: "b2" followed by
    // section 1 is looked up as "b21 ".
    const std::size_t at = text.find(key + " ");
    // Only the first match is looked at. If it stands in the middle of a line the check fails; the
    // search does not go on to a later one.
    EXPECT_TRUE(at == 0 || (at != std::string::npos && text[at - 1] == '\n')) << key;
    // A missing key gives NAN, which also fails the caller's EXPECT_NEAR, where 0 could pass for a
    // coefficient that is really zero.
    return at == std::string::npos ? NAN : std::stold(text.substr(at + key.size() + 1));
}

class PairingSession : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        char name[] = "/tmp/vorin-cascade-XXXXXX";
        directory_ = mkdtemp(name);
        design::set_save_directory(directory_.string());
    }
    void TearDown() override
    {
        fs::remove_all(directory_);
    }

    // Elliptic, bilinear, order 5 at the panel's 10 Hz; then the pairing of the reference:
    // section 1 the real pole 3 with the zero at -1, section 2 poles 2, 4 with zeros 1, 5,
    // section 3 poles 1, 5 with zeros 2, 4. Each conjugate comes by itself.
    void design_and_pair()
    {
        const shell::Panels& p = shell::panels();
        play(click(choice_place(p.srational, 1)) + click(choice_place(p.sanadig, 2)) +
             click(button_place(p.bapplyapprox)));
        ASSERT_EQ(design::table().filter[0].designed, 1);
        ASSERT_EQ(design::table().filter[0].sampling, 10);
        play(menu_command(8));
        ASSERT_EQ(xview::toolkit().active_w, windows().fbiquad);
        play(type_pole(1, 0, "3") + type_pole(2, 0, "2") + type_pole(3, 0, "1") + tick_zero(1, 3) +
             tick_zero(2, 1) + tick_zero(3, 2));
    }

    fs::path directory_;
    // GoogleTest builds a new fixture object for each test, so the reference is loaded again each
    // time, before SetUp runs.
    const CascadeReference reference_ = load_cascade_reference();
};

TEST_F(PairingSession, TheTableHoldsThePairingTyped)
{
    design_and_pair();
    const design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.npoles, 5);
    ASSERT_EQ(d.nzeros, 5);
    ASSERT_EQ(d.nbiquads, 3);
    // Our numbering of the roots is scipy's, so the pairing means the same sections.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(static_cast<double>(d.poles.re[i]), static_cast<double>(reference_.poles.at(i)[0]), 1e-9);
        EXPECT_NEAR(static_cast<double>(d.poles.im[i]), static_cast<double>(reference_.poles.at(i)[1]), 1e-9);
        EXPECT_NEAR(static_cast<double>(d.tzeros.re[i]), static_cast<double>(reference_.zeros.at(i)[0]), 1e-9);
        EXPECT_NEAR(static_cast<double>(d.tzeros.im[i]), static_cast<double>(reference_.zeros.at(i)[1]), 1e-9);
    }
    const int16_t expected[4][4] = {{}, {3, 0, 3, 0}, {2, 4, 1, 5}, {1, 5, 2, 4}};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.biquad[k].pole[0], expected[k][0]);
        EXPECT_EQ(d.biquad[k].pole[1], expected[k][1]);
        EXPECT_EQ(d.biquad[k].zero[0], expected[k][2]);
        EXPECT_EQ(d.biquad[k].zero[1], expected[k][3]);
    }
    EXPECT_EQ(d.biquadsdesigned, 0);
}

TEST_F(PairingSession, DesignBiquadsEqualisesEverySectionAndDrawsItsOutput)
{
    design_and_pair();
    // The plot as the design left it, uncovered, then the pairing window over it again.
    plots::RedrawFrequency();
    const int before[4] = {0, pixels_of(plots::cor[1]), pixels_of(plots::cor[2]), pixels_of(plots::cor[3])};
    MessagesSince messages;
    play(menu_command(8) + click(button_place(panels().bbiquad)));
    const design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.biquadsdesigned, 1) << messages.text();
    EXPECT_EQ(messages.text().find("* "), std::string::npos) << messages.text();
    EXPECT_EQ(xview::toolkit().active_w, windows().ffrequency);

    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& r = reference_.sections.at(k);
        const design::Section& s = d.biquad[k];
        EXPECT_NEAR(static_cast<double>(s.gain / r[0]), 1, 1e-7);
        const long double coefficients[6] = {s.b2, s.b1, s.b0, s.a2, s.a1, s.a0};
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(static_cast<double>(coefficients[c]), static_cast<double>(r[c + 1]), 1e-9) << c;
        EXPECT_GT(pixels_of(plots::cor[k]), before[k]) << "no curve in the section's colour";
    }

    // Measured on the grid itself: each output reaches 0 dB and no higher, and the whole
    // cascade is scipy's filter scaled to the same peak.
    const plots::FrequencyParameters settings = plots::frequency_parameters();
    ASSERT_EQ(reference_.response.size(), static_cast<std::size_t>(plots::segment_count(settings) + 1));
    // The design's own response differs from the cascade's by one constant: the gain the
    // equalisation took out.
    long double highest[4] = {};
    long double w = settings.twmin;
    const long double offset = plots::EvaluateResponse(d, w, settings).gain - reference_.response[0][1];
    for (const auto& point : reference_.response) {
        ASSERT_NEAR(static_cast<double>(w / point[0]), 1, 1e-12);
        cascade::SectionMagnitudes m;
        cascade::section_magnitudes(d, w, settings, m);
        for (int k = 1; k <= 3; ++k)
            highest[k] = std::max(highest[k], m[k]);
        const long double cascade_db = 20 * std::log10(m[3]);
        EXPECT_NEAR(static_cast<double>(cascade_db), static_cast<double>(point[1]), 1e-6) << static_cast<double>(w);
        EXPECT_NEAR(static_cast<double>(plots::EvaluateResponse(d, w, settings).gain - offset),
                    static_cast<double>(cascade_db), 1e-6)
            << static_cast<double>(w);
        w = plots::next_frequency(w, settings);
    }
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(static_cast<double>(highest[k]), 1, 1e-15) << k;
}

TEST_F(PairingSession, SavedCoefficientsAndMultipliers)
{
    design_and_pair();
    play(click(button_place(panels().bbiquad)));
    ASSERT_EQ(design::table().filter[0].biquadsdesigned, 1);
    MessagesSince messages;
    play(menu_command(5) + menu_command(9));
    const std::string biq = read_file(directory_ / "filter1.biq");
    EXPECT_EQ(biq.rfind("NB 3\nNO                    1\n", 0), 0u) << biq;
    const char* keys[6] = {"b2", "b1", "b0", "a2", "a1", "a0"};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(static_cast<double>(value_of(biq, keys[c] + std::to_string(k))),
                        static_cast<double>(reference_.sections.at(k)[c + 1]), 2e-15 + 1e-9);

    const std::string mul = read_file(directory_ / "filter1.mul");
    EXPECT_EQ(mul.rfind("SR               10.000\nNB 3\n", 0), 0u) << mul;
    const char* names[6] = {"A", "C", "F", "L", "B", "H"};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(static_cast<double>(value_of(mul, names[c] + std::to_string(k))),
                        static_cast<double>(reference_.multipliers.at(k)[c]), 1e-8)
                << names[c] << k;

    const std::string text = messages.text();
    for (const char* line : {"Biquads saved in file filter1.biq\n", "Section 1: first order\n",
                             "Section 2: second order\n", "Section 3: second order\n",
                             "Biquad multipliers saved in file filter1.mul\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
    EXPECT_EQ(text.find("* "), std::string::npos) << text;
}

TEST_F(PairingSession, ListingShowsTheCascadeAfterTheDesign)
{
    design_and_pair();
    play(click(button_place(panels().bbiquad)));
    MessagesSince messages;
    play(menu_command(4));
    const std::string text = messages.text();
    const std::size_t cascade = text.find("Realization in cascade of biquads:\nSection 1:\n  Pole: ");
    ASSERT_NE(cascade, std::string::npos) << text;
    EXPECT_NE(text.find("Biquad coefficients:\nSection 1:\nb21    "), std::string::npos) << text;
    EXPECT_GT(cascade, text.find("Roots of E(z)"));
}

TEST_F(PairingSession, MenuItemsOnADesignWithoutACascade)
{
    MessagesSince messages;
    play(menu_command(8) + menu_command(9));
    EXPECT_EQ(messages.text(), "No approximation made.\nNo biquads designed.\n");
    EXPECT_FALSE(windows().fbiquad->is_open);
}

}  // namespace
