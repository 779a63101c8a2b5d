// Whole user sessions with the mouse: clicks and typing replayed against the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/files.h"
#include "design/table.h"
#include "plots/views.h"
#include "scripted_session.h"
#include "platform/graphics.h"
#include "plots/scales.h"
#include "shell/layout.h"
#include "tests/support/message_capture.h"

namespace {

using namespace shell;
using namespace testing_support;

// The driver's epsilon and alpha lines, from the reference script.
std::vector<std::string> reference_lines(const std::string& attenuations)
{
    // Looks for the one line keyed by the two attenuations: "1 40|a|b" gives {"a\n", "b\n"}. If
    // the key isn't found or the file can't be read, the list is empty and adds nothing to what
    // the caller expects.
    std::ifstream in(VORIN_FIXTURES "/shell_design_messages.txt");
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 can match only at the start of the line, and the bar in the key
        // keeps "1 40" from matching a line for "1 400".
        if (line.rfind(attenuations + "|", 0) != 0)
            continue;
        std::vector<std::string> fields;
        std::stringstream parts(line.substr(attenuations.size() + 1));
        std::string field;
        // The newline goes back on because the terminal text is searched for whole lines, line end
        // included.
        while (std::getline(parts, field, '|'))
            fields.push_back(field + "\n");
        return fields;
    }
    return {};
}

// Each expected line appears, whole, after the one before it.
void expect_in_order(const std::string& text, const std::vector<std::string>& lines)
{
    // The search resumes after the last match, so a line listed twice must occur twice, while
    // other lines may lie between the expected ones.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "in:\n" << text;
        // The match must start a line, so the tail of a longer message doesn't count. Only an
        // expected string that ends in a newline fixes the end of the line as well.
        ASSERT_TRUE(found == 0 || text[found - 1] == '\n') << "not a whole line: " << line;
        at = found + line.size();
    }
}

// SetUp opens the Approximation window last, so the first play of each test starts with the panel
// on top.
class Session : public StartedProgram {};

TEST_F(Session, ButterworthFromThePanel)
{
    MessagesSince messages;
    play(click(button_place(panels().bapplyapprox)));
    std::vector<std::string> lines = {"Butterworth filter\n"};
    for (const std::string& l : reference_lines("1 40"))
        lines.push_back(l);
    for (const char* l : {"X(w): ", "Y(w): ", "Preparing cascade design...\n", "Design complete\n"})
        lines.push_back(l);
    expect_in_order(messages.text(), lines);
    EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_EQ(design::table().filter[0].npoles, 5);
    // The repaint after completion leaves the main frame on top.
    EXPECT_EQ(xview::toolkit().active_w, windows().ffrequency);
}

// The start-up mask, 1 dB to 1 rad/s and 40 dB from 1.2 rad/s, needs scipy's buttord 29.
TEST_F(Session, MinButtonFillsTheOrderFieldAndDesigns)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(click(button_place(p.bminorder)));
    expect_in_order(messages.text(), {"Minimum order: 29\n", "Design cleared\n", "Butterworth filter\n",
                                      "Design complete\n"});
    EXPECT_EQ(p.torder->int_value, 29);
    EXPECT_STREQ(p.torder->text_value, "29");
    EXPECT_EQ(design::table().filter[0].designed, 1);
    EXPECT_EQ(design::table().filter[0].npoles, 29);
    EXPECT_EQ(messages.text().find("* Mask not met"), std::string::npos) << messages.text();
}

TEST_F(Session, EllipticOfOrderSevenWithOtherAttenuations)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(click(choice_place(p.srational, 1)) + type_into(p.torder, "7") + type_into(p.tamax, "0.5") +
         type_into(p.tamin, "60") + click(button_place(p.bapplyapprox)));
    std::vector<std::string> lines = {"Design cleared\n", "Design cleared\n", "Elliptic filter\n"};
    for (const std::string& l : reference_lines("0.5 60"))
        lines.push_back(l);
    for (const char* l : {"X(w): ", "Y(w): ", "Preparing cascade design...\n", "Design complete\n"})
        lines.push_back(l);
    expect_in_order(messages.text(), lines);
    EXPECT_EQ(testing_support::computation_problems(messages.text()), "") << messages.text();
    const design::Design& d = design::table().filter[0];
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(d.rational, 1);
    EXPECT_EQ(d.polynomial, 0);
    EXPECT_EQ(d.order, 7);
    EXPECT_EQ(d.nx, 1);
    EXPECT_EQ(d.ny, 1);
    EXPECT_EQ(d.Amax, 0.5L);
}

TEST_F(Session, ChangingTheOrderClearsADesign)
{
    const shell::Panels& p = shell::panels();
    play(click(button_place(p.bapplyapprox)));
    ASSERT_EQ(design::table().filter[0].designed, 1);
    MessagesSince messages;
    play(menu_command(1) + type_into(p.torder, "6"));
    EXPECT_EQ(messages.text(), "Design cleared\n");
    EXPECT_EQ(design::table().filter[0].designed, 0);
    EXPECT_EQ(p.torder->int_value, 6);
}

// Refused, the order keeps its value and the editor closes with a word of the range; Esc
// leaves an edit with the value the field had.
TEST_F(Session, OutOfRangeOrderIsRefusedAndEscLeavesTheEditor)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(type_into(p.torder, "70"));
    EXPECT_EQ(messages.text(), "* Order of low-pass prototype must be an integer from 1 to 40\n");
    EXPECT_EQ(p.torder->int_value, 5);
    EXPECT_STREQ(p.torder->text_value, "5");
    play(click(field_place(p.torder)) + "type \"12\"\nkey Esc\n" + type_into(p.torder, "9"));
    EXPECT_EQ(p.torder->int_value, 9);
    EXPECT_EQ(messages.text().find("Design cleared"), messages.text().rfind("Design cleared"))
        << "the edit left with Esc was taken: " << messages.text();
}

// The refusal's line raises the Messages window; the field is still drawn again in its
// own window, showing the value it kept, and nowhere else.
TEST_F(Session, ARefusedValueIsDrawnBackInItsOwnField)
{
    const std::string away = "move 630 470\n";
    auto approximation_pixels = [] {
        platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
        std::vector<int> pixels;
        for (int y = windows().fapproximation->y; y <= windows().fapproximation->y + windows().fapproximation->height;
             ++y)
            for (int x = windows().fapproximation->x;
                 x <= windows().fapproximation->x + windows().fapproximation->width; ++x)
                pixels.push_back(platform::getpixel(x, y));
        return pixels;
    };
    play(click(field_place(panels().torder)) + "key Esc\n" + away);
    const std::vector<int> before = approximation_pixels();
    play(type_into(panels().torder, "70") + away);
    EXPECT_STREQ(panels().torder->text_value, "5");
    EXPECT_EQ(approximation_pixels() == before, true);
}

TEST_F(Session, SwitchingDesignsLoadsThePanelAndTheLimitsWindowOfItsType)
{
    const shell::Panels& p = shell::panels();
    const shell::Windows& w = shell::windows();
    play(type_into(p.tnumber, "2") + click(choice_place(p.stype, 2)) + click(choice_place(p.spolynomial, 2)) +
         type_into(p.ttitle, "second"));
    EXPECT_EQ(design::table().inuse, 1);
    EXPECT_TRUE(w.fhplimits->is_open);
    play(click(button_place(p.bapplyapprox)));
    EXPECT_EQ(design::table().filter[1].designed, 1);
    EXPECT_EQ(design::table().filter[1].type, 2);
    EXPECT_STREQ(design::table().filter[1].title, "second");
    play(menu_command(1) + type_into(p.tnumber, "1"));
    EXPECT_EQ(design::table().inuse, 0);
    EXPECT_EQ(p.stype->value, 1);
    EXPECT_EQ(p.spolynomial->value, 1);
    EXPECT_STREQ(p.ttitle->text_value, "filter1");
    EXPECT_FALSE(w.fhplimits->is_open);
    EXPECT_TRUE(w.flplimits->is_open);
}

TEST_F(Session, FifthDesignCannotBeSelected)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(type_into(p.tnumber, "5"));
    EXPECT_EQ(messages.text(), "* Design # must be an integer from 1 to 4\n");
    EXPECT_EQ(design::table().inuse, 0);
    EXPECT_EQ(p.tnumber->int_value, 1);
    play(type_into(p.tnumber, "4"));
    EXPECT_EQ(design::table().inuse, 3);
    EXPECT_STREQ(p.ttitle->text_value, "filter4");
}

TEST_F(Session, IrregularFilterWithEditedPeaks)
{
    const shell::Panels& p = shell::panels();
    MessagesSince messages;
    play(click(choice_place(p.srational, 2)) + click(button_place(p.bapplyapprox)));
    ASSERT_TRUE(windows().firregular->is_open);
    EXPECT_EQ(design::table().filter[0].designed, 0);
    EXPECT_EQ(p.tpx->int_value, 1);
    EXPECT_EQ(p.tpy->int_value, 1);
    EXPECT_EQ(p.tchangefx->max_value, 2);
    EXPECT_EQ(messages.text().find("X(w): "), std::string::npos) << "completion ran too early";

    MessagesSince listing;
    play(click(button_place(p.blistf)));
    EXPECT_EQ(listing.text(),
              "Extremes of X(w):\nfx(1)=1 (1 dB)\nfx(2)=-1 (1 dB)\n"
              "Extremes of Y(w):\nfy(1)=1 (40 dB)\nfy(2)=-1 (40 dB)\n");

    MessagesSince edits;
    play(type_into(p.tchangefy, "2") + type_into(p.tfyto, "0") + type_into(p.tpx, "2") + type_into(p.tpx, "3") +
         click(button_place(p.blistf)));
    const design::Design& d = design::table().filter[0];
    EXPECT_EQ(d.fy[2], 0);
    EXPECT_DOUBLE_EQ(p.tchangeAy->real_value, 1000);
    EXPECT_EQ(d.nx, 3);
    expect_in_order(edits.text(), {"Wrong parity in X(w) roots at 0\n", "Extremes of X(w):\n", "fx(1)=-1 (1 dB)\n",
                                   "Extremes of Y(w):\n", "fy(1)=1 (40 dB)\n", "fy(2)=0 (infinity)\n"});

    MessagesSince completion;
    play(click(button_place(p.bcomplete)));
    expect_in_order(completion.text(), {"X(w): ", "Y(w): ", "Design complete\n"});
    EXPECT_EQ(completion.text().find("* The specified design was not possible"), std::string::npos)
        << completion.text();
    EXPECT_EQ(d.designed, 1);

    // A later "Design" keeps the edited counts and peaks while the design stays valid.
    play(menu_command(1) + click(button_place(p.bapplyapprox)));
    EXPECT_EQ(d.nx, 3);
    EXPECT_EQ(d.fy[2], 0);
}

TEST_F(Session, SaveWritesTheFilesOfTheDesignsThatAreDesigned)
{
    namespace fs = std::filesystem;
    char dir_template[] = "/tmp/vorin-save-XXXXXX";
    const fs::path dir = mkdtemp(dir_template);
    design::set_save_directory(dir.string());
    play(type_into(panels().ttitle, "lowpass") + click(button_place(panels().bapplyapprox)) + menu_command(5));
    for (const char* name : {"lowpass.ps", "lowpass.es", "lowpass.rps", "lowpass.res"}) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_GT(fs::file_size(dir / name), 0u) << name;
    }
    // "save all designs" visits every record and writes only the designed one again.
    fs::remove_all(dir);
    fs::create_directory(dir);
    play(menu_command(7));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().stem(), "lowpass");
        ++files;
    }
    EXPECT_EQ(files, 4u);
    fs::remove_all(dir);
}

TEST_F(Session, PolesAndZerosOpenAndRedrawForADesignedFilter)
{
    const shell::Windows& w = shell::windows();
    play(click(button_place(panels().bapplyapprox)) + menu_command(3));
    EXPECT_TRUE(w.froots->is_open);
    EXPECT_EQ(xview::toolkit().active_w, w.froots);
    // Chosen again while open, the window is redrawn where it is.
    const int16_t x = w.froots->x, y = w.froots->y;
    MessagesSince messages;
    play("move 100 300\npress right\nrelease\nmove 120 335\npress left\nrelease\n");
    EXPECT_TRUE(w.froots->is_open);
    EXPECT_EQ(w.froots->x, x);
    EXPECT_EQ(w.froots->y, y);
    EXPECT_EQ(messages.text(), "");
    play(menu_command(8));
    EXPECT_TRUE(w.fbiquad->is_open);
    EXPECT_EQ(xview::toolkit().active_w, w.fbiquad);
}

// The rectangle is the one the pointer left when the button came up, however many moves
// the drag took.
TEST_F(Session, ZoomRectangleEndsWhereTheDragEnds)
{
    const shell::Panels& p = shell::panels();
    play(click(button_place(p.bapplyapprox)));
    ASSERT_EQ(xview::toolkit().active_w, windows().ffrequency);
    const long double wmin = p.twmin->real_value, wmax = p.twmax->real_value;
    const long double gmin = p.tgmin->real_value, gmax = p.tgmax->real_value;
    play("move 200 300\npress left\nmove 300 250\nmove 400 350\nrelease\n");
    // Canvas pixels: the client area starts 5 right of and 22 below the screen corner.
    const plots::FrequencyView& fv = plots::views().frequency;
    const long double span = fv.fxmax - fv.fxmin, height = fv.fymax - fv.fymin;
    auto frequency = [&](int x) { return wmin * std::pow(wmax / wmin, (x - 5 - fv.fxmin) / span); };
    auto gain = [&](int y) { return gmax - (gmax - gmin) * (y - 22 - fv.fymin) / height; };
    EXPECT_NEAR(p.twmin->real_value, frequency(200), 1e-9);
    EXPECT_NEAR(p.twmax->real_value, frequency(400), 1e-9);
    EXPECT_NEAR(p.tgmin->real_value, gain(350), 1e-9);
    EXPECT_NEAR(p.tgmax->real_value, gain(300), 1e-9);
    play("key Z\n");
    EXPECT_DOUBLE_EQ(p.twmax->real_value, static_cast<double>(wmax));
}

TEST_F(Session, BiquadStructurePictureHasNoMenu)
{
    const shell::Windows& w = shell::windows();
    play(menu_command(12));
    ASSERT_EQ(xview::toolkit().active_w, w.fcircuit);
    // A right press on its title bar, then a left press where "frequency response" would be.
    play("move 100 10\npress right\nrelease\nmove 120 37\npress left\nrelease\n");
    EXPECT_FALSE(w.fparameters->is_open);
    EXPECT_EQ(xview::toolkit().active_w, w.fcircuit);
}

}  // namespace
