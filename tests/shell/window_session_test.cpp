// Sessions that walk the windows as a designer does: digits typed into a covered pairing
// table, refusals left in view, values given again unchanged, the plots' borders and
// the fields' checks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "design/table.h"
#include "mickey/mickey.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/input.h"
#include "plots/colors.h"
#include "plots/frequency_window.h"
#include "plots/roots_window.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "scripted_session.h"
#include "shell/layout.h"
#include "shell/notice.h"

namespace {

using namespace shell;
using namespace testing_support;

std::string move(Place p) { return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

// The pole cell of the pairing table's row (12 pixels a row, 15 a column, poles from 3).
Place pole_cell(int row)
{
    const shell::Windows& w = shell::windows();
    return {w.fbiquad->x + 5 + w.cbiquad->x + 15 * 3 + 7, w.fbiquad->y + 22 + w.cbiquad->y + 12 * row + 6};
}

// A point of the canvas in screen pixels.
Place on_canvas(const xview::xv_object* canvas, int x, int y)
{
    return {canvas->owner->x + 5 + canvas->x + x, canvas->owner->y + 22 + canvas->y + y};
}

// Every pixel of the colour in a rectangle of the screen.
int pixels_of(int colour, int left, int top, int right, int bottom)
{
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            count += static_cast<int>(platform::getpixel(x, y)) == colour;
    return count;
}

int canvas_pixels_of(int colour, const xview::xv_object* frame)
{
    const int16_t* v = frame->viewport;
    return pixels_of(colour, v[0], v[1], v[2], v[3]);
}

// Without the arrow, which the loop leaves drawn where the script ended.
std::vector<int> canvas_picture(const xview::xv_object* frame)
{
    mickey::cursor_off();
    const int16_t* v = frame->viewport;
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
    std::vector<int> picture;
    for (int y = v[1]; y <= v[3]; ++y)
        for (int x = v[0]; x <= v[2]; ++x)
            picture.push_back(static_cast<int>(platform::getpixel(x, y)));
    return picture;
}

std::string design_button() { return click(button_place(panels().bapplyapprox)); }

class WindowSession : public StartedProgram {};

// The pairing window lies below Messages, which does not cover the table. Between the
// digits the pointer steps down one row: each digit is a pole number of its own row.
TEST_F(WindowSession, DigitsTypedOverACoveredTableLandInTheirRows)
{
    const shell::Panels& p = shell::panels();
    const shell::Windows& w = shell::windows();
    play(click(choice_place(p.stype, 3)) + click(choice_place(p.spolynomial, 2)) + type_into(p.torder, "6") +
         design_button());
    const design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.designed, 1);
    ASSERT_EQ(d.npoles, 12);
    // The help's lines raise Messages over the pairing window.
    play(menu_command(8) + click(button_place(p.bhelpbiquad)));
    ASSERT_EQ(xview::toolkit().active_w, w.fmessages);
    ASSERT_EQ(w.fmessages->below, w.fbiquad);
    std::string keys;
    for (int row = 1; row <= 6; ++row)
        keys += move(pole_cell(row)) + "type \"" + std::to_string(row) + "\"\n";
    play(keys + move(pole_cell(0)));
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(d.biquad[row].pole[0], row);
        EXPECT_EQ(d.biquad[row].pole[1], 13 - row);
    }
}

struct WindowRefusal {
    const char* name;
    std::string (*script)();
    const char* line;
};

const WindowRefusal kWindowRefusals[] = {
    {"EllipticWithAminBelowAmax",
     [] { return click(choice_place(panels().srational, 1)) + type_into(panels().tamin, "0.5") + design_button(); },
     "* Min stopband attenuation"},
    {"BilinearAtSamplingZero",
     [] { return click(choice_place(panels().sanadig, 2)) + type_into(panels().tsampling, "0") + design_button(); },
     "* Sampling frequency"},
};

class RefusedDesign : public StartedProgram, public ::testing::WithParamInterface<WindowRefusal> {};

// With no plot to show, the windows stay, Messages on top showing the refusal's line.
TEST_P(RefusedDesign, LeavesMessagesOnTopWithItsLine)
{
    const shell::Windows& w = shell::windows();
    const WindowRefusal& r = GetParam();
    MessagesSince messages;
    play(r.script());
    EXPECT_EQ(design::table().filter[0].designed, 0);
    EXPECT_NE(messages.text().find(r.line), std::string::npos) << messages.text();
    EXPECT_EQ(xview::toolkit().active_w, w.fmessages);
    EXPECT_TRUE(w.fapproximation->is_open);
    // The line is on the screen: text pixels in the terminal's last rows.
    const int bottom = w.fmessages->y + 22 + w.tty1->y + w.tty1->pen_y;
    EXPECT_GT(pixels_of(w.tty1->fg_color, w.fmessages->x + 8, bottom - 8, w.fmessages->x + 200, bottom), 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedDesign, ::testing::ValuesIn(kWindowRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

struct Unchanged {
    const char* name;
    std::string (*script)();
};

const Unchanged kUnchanged[] = {
    {"EnterOnTheOrder", [] { return click(field_place(panels().torder)) + "key Enter\n"; }},
    {"SameOrderTyped", [] { return type_into(panels().torder, "5"); }},
    {"SameSamplingTyped", [] { return type_into(panels().tsampling, "10"); }},
    {"SelectedTimeChoice", [] { return click(choice_place(panels().sanadig, 1)); }},
    {"TimeLabel", [] { return click(in_frame(panels().sanadig, 8)); }},
    {"SelectedApproximation", [] { return click(choice_place(panels().spolynomial, 1)); }},
    {"SelectedFilterType", [] { return click(choice_place(panels().stype, 1)); }},
    {"StartOfAnUnselectedApproximationRow", [] { return click(in_frame(panels().srational, 2)); }},
};

class UnchangedValue : public StartedProgram, public ::testing::WithParamInterface<Unchanged> {};

TEST_P(UnchangedValue, KeepsTheDesignAndItsPairing)
{
    play(design_button());
    design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.designed, 1);
    d.biquad[1].pole[0] = 1;
    d.biquad[1].pole[1] = 5;
    MessagesSince messages;
    play(menu_command(1) + GetParam().script());
    EXPECT_EQ(messages.text().find("Design cleared"), std::string::npos) << messages.text();
    EXPECT_EQ(d.designed, 1);
    EXPECT_EQ(d.biquad[1].pole[0], 1);
    EXPECT_EQ(d.biquad[1].pole[1], 5);
    EXPECT_EQ(panels().spolynomial->value, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, UnchangedValue, ::testing::ValuesIn(kUnchanged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowSession, SegmentCountOutsideItsRangeIsRefused)
{
    const shell::Panels& p = shell::panels();
    play(menu_command(2));
    ASSERT_EQ(xview::toolkit().active_w, windows().fparameters);
    for (const char* typed : {"0", "-5", "400"}) {
        MessagesSince messages;
        play(type_into(p.tsegmf, typed));
        EXPECT_EQ(messages.text(), "* Segments in the plots must be an integer from 1 to 399\n") << typed;
        EXPECT_EQ(p.tsegmf->int_value, 299) << typed;
        play(menu_command(2));
    }
    play(type_into(p.tsegmf, "1"));
    EXPECT_EQ(p.tsegmf->int_value, 1);
    p.tsegmf->int_value = 299;
}

// A design cleared by a new filter type leaves no curve and no cursor on the plot: the
// screen is what a fresh repaint under the windows gives.
TEST_F(WindowSession, ClearingADesignRepaintsThePlot)
{
    const shell::Windows& w = shell::windows();
    play(design_button());
    ASSERT_EQ(xview::toolkit().active_w, w.ffrequency);
    play(move(on_canvas(w.cfrequency, 300, 200)) + "key Space\n");
    ASSERT_GT(canvas_pixels_of(plots::cor[6], w.ffrequency), 0);
    play(menu_command(1) + click(choice_place(panels().stype, 2)));
    ASSERT_EQ(design::table().filter[0].designed, 0);
    const std::vector<int> after_clearing = canvas_picture(w.ffrequency);
    xview::redraw_in_place(w.ffrequency);
    EXPECT_TRUE(after_clearing == canvas_picture(w.ffrequency));
}

// A second cascade with another pairing is drawn on a clean plot.
TEST_F(WindowSession, ASecondCascadeLeavesNoCurveOfTheFirst)
{
    const shell::Panels& p = shell::panels();
    play(click(choice_place(p.srational, 1)) + click(choice_place(p.sanadig, 2)) + design_button());
    design::Design& d = design::table().filter[0];
    ASSERT_EQ(d.designed, 1);
    ASSERT_EQ(d.nbiquads, 3);
    auto pair = [&d](const int16_t (&sections)[4][4]) {
        for (int k = 1; k <= 3; ++k) {
            d.biquad[k].pole[0] = sections[k][0];
            d.biquad[k].pole[1] = sections[k][1];
            d.biquad[k].zero[0] = sections[k][2];
            d.biquad[k].zero[1] = sections[k][3];
        }
    };
    const int16_t first[4][4] = {{}, {3, 0, 3, 0}, {1, 5, 1, 5}, {2, 4, 2, 4}};
    const int16_t second[4][4] = {{}, {3, 0, 3, 0}, {2, 4, 1, 5}, {1, 5, 2, 4}};
    pair(first);
    play(menu_command(8) + click(button_place(p.bbiquad)));
    ASSERT_EQ(d.biquadsdesigned, 1);
    pair(second);
    play(menu_command(8) + click(button_place(p.bbiquad)));
    const std::vector<int> after_both = canvas_picture(windows().ffrequency);
    plots::RedrawFrequency();
    play(menu_command(8) + click(button_place(p.bbiquad)));
    EXPECT_TRUE(after_both == canvas_picture(windows().ffrequency));
}

// Zoomed in on the unit circle of an LDI design, nothing of it passes into the margin
// of labels left of the plot's square.
TEST_F(WindowSession, UnitCircleStaysInsideThePoleZeroPlot)
{
    const shell::Windows& w = shell::windows();
    play(click(choice_place(panels().srational, 1)) + click(choice_place(panels().sanadig, 3)) + design_button());
    ASSERT_EQ(design::table().filter[0].designed, 1);
    play(menu_command(3));
    ASSERT_EQ(xview::toolkit().active_w, w.froots);
    // The view from -0.5 to 1.5 and -1 to 1: the left of the circle lies beyond the view.
    play(move(on_canvas(w.croots, 150, 100)) + "type \"+\"\nkey Right\n");
    const int left = w.froots->viewport[0], top = w.froots->viewport[1];
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(pixels_of(plots::cor[5], left, top, left + rv.rxmin - 1, top + rv.rymax), 0);
    EXPECT_GT(pixels_of(plots::cor[5], left + rv.rxmin, top, left + rv.rxmax, top + rv.rymax), 20);
}

// A low-pass mask whose stopband begins beyond the view shows no hatching at its right
// border, and a gain limit just below zero reads 0.0.
TEST_F(WindowSession, MaskOutsideTheViewAndLabelsNearZero)
{
    const shell::Panels& p = shell::panels();
    play(design_button() + menu_command(2) + type_into(p.twmax, "1.1") + type_into(p.tgmax, "-0.01") +
         click(button_place(p.bapplyparameters)));
    const int left = windows().ffrequency->viewport[0], top = windows().ffrequency->viewport[1];
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_EQ(pixels_of(plots::cor[5], left + fv.fxmax, top + fv.fymin, left + fv.fxmax,
                        top + fv.fymax),
              0);
    EXPECT_GT(pixels_of(plots::cor[5], left + fv.fxmin, top + fv.fymin, left + fv.fxmax,
                        top + fv.fymax),
              100);
    EXPECT_EQ(pixels_of(15, left, top + fv.fymin, left + 7, top + fv.fymin + 7), 0)
        << "a minus sign before 0.0";
    play(menu_command(2) + type_into(p.twmax, "10") +
         type_into(p.tgmax, "10") + click(button_place(p.bapplyparameters)));
}

struct FieldCheck {
    const char* name;
    std::string (*script)();
    const char* message;   // "" when taken
    const char* title;
    int order;
};

const FieldCheck kFieldChecks[] = {
    {"TitleWithAPathSeparator", [] { return type_into(panels().ttitle, "a/b"); },
     "* Title a/b is not a file name: it holds a path separator\n", "filter1", 5},
    {"TitleOfDots", [] { return type_into(panels().ttitle, ".."); }, "* Title .. is not a file name: it is only dots\n",
     "filter1", 5},
    {"TitleWithBlanksAround", [] { return type_into(panels().ttitle, " ab "); }, "", "ab", 5},
    {"OrderNotWhole", [] { return type_into(panels().torder, "2.5"); },
     "* Order of low-pass prototype must be an integer from 1 to 40\n", "filter1", 5},
    {"OrderWithALeadingBlank", [] { return type_into(panels().torder, " 7"); }, "Design cleared\n", "filter1", 7},
};

class FieldChecks : public StartedProgram, public ::testing::WithParamInterface<FieldCheck> {};

TEST_P(FieldChecks, OneRuleAtEntry)
{
    const FieldCheck& c = GetParam();
    MessagesSince messages;
    play(c.script());
    EXPECT_EQ(messages.text(), c.message);
    EXPECT_STREQ(design::table().filter[0].title, c.title);
    EXPECT_STREQ(panels().ttitle->text_value, c.title);
    EXPECT_EQ(panels().torder->int_value, c.order);
}

INSTANTIATE_TEST_SUITE_P(Windows, FieldChecks, ::testing::ValuesIn(kFieldChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// A host whose pointer is its own, as the desktop window's is: it must be told where the
// program put the pointer, or the next click lands where the hand left it.
class PointerHost : public platform::Host {
public:
    explicit PointerHost(std::unique_ptr<platform::Host> inner) : inner_(std::move(inner)) {}
    bool poll(bool may_wait) override { return inner_->poll(may_wait); }
    void show() override { inner_->show(); }
    void pointer_read_resumes() override { inner_->pointer_read_resumes(); }
    void beep(int frequency_hz, int duration_ms) override { inner_->beep(frequency_hz, duration_ms); }
    void warp_pointer(int x, int y) override { warps.push_back({x, y}); }
    std::vector<Place> warps;

private:
    std::unique_ptr<platform::Host> inner_;
};

// The notice puts the pointer on "no"; a click without moving answers it there.
TEST_F(WindowSession, QuitNoticeMovesTheHostPointerToNo)
{
    ASSERT_TRUE(platform::use_script_text(menu_command(13) + "press left\nrelease\n", "session", [] {}));
    auto owned = std::make_unique<PointerHost>(platform::set_host(nullptr));
    PointerHost* host = owned.get();
    platform::set_host(std::move(owned));
    xview::xv_main_loop(xview::toolkit().active_w);
    EXPECT_FALSE(xview::toolkit().xv_end);
    ASSERT_FALSE(host->warps.empty());
    const Place no = host->warps.back();
    // The right half of the box centred on the screen, where "no " lies.
    EXPECT_GT(no.x, platform::getmaxx() / 2);
    EXPECT_LT(no.x, (platform::getmaxx() + 179) / 2);
    EXPECT_NEAR(no.y, platform::getmaxy() / 2 + 8, 12);
    EXPECT_EQ(mickey::pointer().mousex, no.x);
    EXPECT_EQ(mickey::pointer().mousey, no.y);
    platform::use_headless_host();
}

}  // namespace
