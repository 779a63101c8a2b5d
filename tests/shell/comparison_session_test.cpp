#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/roots_window.h"
#include "plots/scales.h"
#include "plots/time_window.h"
#include "plots/views.h"
#include "scripted_session.h"
#include "shell/layout.h"
#include "shell/menu.h"

namespace {

using namespace shell;
using namespace testing_support;

// A canvas's pixel (x, y) on the screen: its frame's canvas is drawn from 6 right of and 23
// below the frame's corner.
struct Origin {
    int x, y;
};
Origin origin_of(const xview::xv_object* frame) { return {frame->x + 6, frame->y + 23}; }

// Whether the screen shows text at (x, y) exactly as the device draws it alone on the
// background in that style and colour; the screen is left as it was.
bool shows_text(int x, int y, const std::string& text, int font, int size, int colour)
{
    platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 1);
    platform::settextstyle(font, 0, size);
    const int w = platform::textwidth(text.c_str()), h = platform::textheight(text.c_str());
    std::vector<int> seen, expected;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            seen.push_back(platform::getpixel(x + i, y + j));
    platform::setfillstyle(platform::SOLID_FILL, 0);
    platform::bar(x, y, x + w - 1, y + h - 1);
    platform::setcolor(colour);
    platform::outtextxy(x, y, text.c_str());
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            expected.push_back(platform::getpixel(x + i, y + j));
    for (int j = 0, k = 0; j < h; ++j)
        for (int i = 0; i < w; ++i, ++k)
            platform::putpixel(x + i, y + j, seen[static_cast<std::size_t>(k)]);
    platform::settextstyle(platform::DEFAULT_FONT, 0, 1);
    return seen == expected;
}

// The legend's lines as DrawLegend lays them out against the box's top right corner.
bool shows_legend(Origin o, int right, int top, const std::vector<std::pair<int, std::string>>& lines)
{
    platform::settextstyle(platform::SMALL_FONT, 0, 4);
    int width = 0;
    for (const auto& line : lines)
        width = std::max(width, platform::textwidth(line.second.c_str()));
    const int left = right - width - 6;
    bool all = true;
    for (std::size_t i = 0; i < lines.size(); ++i)
        all = all && shows_text(o.x + left + 3, o.y + top + 1 + 9 * static_cast<int>(i), lines[i].second,
                                platform::SMALL_FONT, 4, plots::cor[lines[i].first]);
    return all;
}

int count(int colour, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            n += static_cast<int>(platform::getpixel(x, y)) == colour;
    return n;
}

class ComparisonSession : public StartedProgram {
protected:
    // Design 1 as the panel starts (Butterworth 5), then design 2 an elliptic filter of
    // order 6 with its own title, both through the panel as a user makes them.
    void two_designs()
    {
        const shell::Panels& p = shell::panels();
        plots::show_all_legends();
        play(click(button_place(p.bapplyapprox)) + menu_command(1) + type_into(p.tnumber, "2") +
             click(choice_place(p.srational, 1)) + type_into(p.torder, "6") + type_into(p.ttitle, "ell6") +
             click(button_place(p.bapplyapprox)));
        ASSERT_TRUE(design::table().filter[0].designed);
        ASSERT_TRUE(design::table().filter[1].designed);
        ASSERT_EQ(xview::toolkit().active_w, windows().ffrequency);
    }
    const std::vector<std::pair<int, std::string>> legend{{0, "1 filter1 Butterworth 5"}, {1, "2 ell6 elliptic 6"}};
};

// The response window compares the two: each design's gain in its own colour, a legend
// naming both in those colours that K hides and shows again, and labels at round values.
TEST_F(ComparisonSession, ResponseWindowHasLegendTicksAndColours)
{
    two_designs();
    const Origin o = origin_of(windows().ffrequency);
    const plots::FrequencyView& fv = plots::views().frequency;
    EXPECT_TRUE(shows_legend(o, fv.fxmax - 1, fv.fymin + 1, legend));
    const int plot_left = o.x + fv.fxmin + 1, plot_right = o.x + fv.fxmax - 1;
    EXPECT_GT(count(plots::cor[1], plot_left, o.y + 40, plot_right, o.y + fv.fymax - 1), 200);
    EXPECT_GT(count(plots::cor[0], plot_left, o.y + 40, plot_right, o.y + fv.fymax - 1), 200);
    EXPECT_TRUE(shows_text(o.x + fv.fxmin - 4 - 24, o.y + plots::flimy(-40, fv.ag, fv.bg) - 4, "-40",
                           platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(o.x + plots::flimx(1) - 4, o.y + fv.fymax + 2, "1", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(o.x + plots::flimx(0.5L) - 12, o.y + fv.fymax + 2, "0.5", platform::DEFAULT_FONT, 1,
                           15));
    play("move 300 300\nkey K\n");
    EXPECT_FALSE(shows_legend(o, fv.fxmax - 1, fv.fymin + 1, legend));
    play("key K\n");
    EXPECT_TRUE(shows_legend(o, fv.fxmax - 1, fv.fymin + 1, legend));
}

// The menu's "time response" and "poles and zeros" show the same legend over their plots.
TEST_F(ComparisonSession, TimeAndPoleZeroWindowsHaveTheLegend)
{
    const shell::Windows& w = shell::windows();
    two_designs();
    play(menu_command(kMenuTimeResponse));
    ASSERT_TRUE(w.ftimeplot->is_open);
    const Origin t = origin_of(w.ftimeplot);
    const plots::TimeView& tv = plots::views().time;
    EXPECT_TRUE(shows_legend(t, tv.plot.right - 1, tv.plot.top + 1, legend));
    EXPECT_TRUE(shows_text(t.x + tv.plot.left + 3, t.y + tv.plot.top + 2, "impulse response",
                           platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(t.x + tv.plot.right - 8, t.y + tv.plot.bottom - 9, "s",
                           platform::DEFAULT_FONT, 1, 15));
    play("move 400 150\nkey s\n");
    EXPECT_TRUE(shows_text(t.x + tv.plot.left + 3, t.y + tv.plot.top + 2, "step response",
                           platform::DEFAULT_FONT, 1, 15));

    play(menu_command(kMenuPolesAndZeros));
    ASSERT_TRUE(w.froots->is_open);
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_TRUE(shows_legend(origin_of(w.froots), rv.rxmax - 1, rv.rymin + 1, legend));
}

// Clearing design 2 (a new filter type) takes it out of the time and pole-zero windows
// open beside the response: the time legend then names design 1 alone, and no root of
// design 2 is left in its colour below the limits window that covers the top of the map.
TEST_F(ComparisonSession, ClearingADesignRepaintsTheTimeAndPoleZeroWindows)
{
    const shell::Windows& w = shell::windows();
    two_designs();
    play(menu_command(kMenuTimeResponse) + menu_command(kMenuPolesAndZeros));
    ASSERT_TRUE(w.ftimeplot->is_open && w.froots->is_open);
    const Origin r = origin_of(w.froots);
    const int below_limits = w.fhplimits->y + w.fhplimits->height + 1;
    const plots::RootsView& rv = plots::views().roots;
    ASSERT_GT(count(plots::cor[1], r.x + rv.rxmin, below_limits, r.x + rv.rxmax, r.y + rv.rymax), 0);
    play(menu_command(1) + click(choice_place(panels().stype, 2)));
    ASSERT_EQ(design::table().filter[1].designed, 0);
    const std::vector<std::pair<int, std::string>> first{legend[0]};
    const plots::TimeView& tv = plots::views().time;
    EXPECT_TRUE(shows_legend(origin_of(w.ftimeplot), tv.plot.right - 1, tv.plot.top + 1, first));
    EXPECT_FALSE(shows_legend(origin_of(w.ftimeplot), tv.plot.right - 1, tv.plot.top + 1, legend));
    EXPECT_EQ(count(plots::cor[1], r.x + rv.rxmin, below_limits, r.x + rv.rxmax, r.y + rv.rymax), 0);
}

}  // namespace
