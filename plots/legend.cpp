#include "plots/legend.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/views.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;
// Rows of the small font at size 4, and the space around the text inside the frame.
constexpr int kLineHeight = 9;
constexpr int kPadding = 3;

}  // namespace

bool legend_shown(LegendPlace place) { return views().legends[place]; }

void toggle_legend(LegendPlace place) { views().legends[place] = !views().legends[place]; }

void show_all_legends()
{
    bool (&shown)[3] = views().legends;
    std::fill(std::begin(shown), std::end(shown), true);
}

std::string legend_line(const design::Design& d, int k)
{
    char text[112];
    std::snprintf(text, sizeof text, "%d %s %s %d", k + 1, d.title, design::approximation_name(d), d.order);
    return text;
}

void DrawLegend(LegendPlace place, int right, int top)
{
    if (!legend_shown(place))
        return;
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    std::vector<std::pair<int, std::string>> lines;
    int width = 0;
    for (int k = 0; k <= design::table().ndesigns; ++k) {
        if (!design::table().filter[k].designed)
            continue;
        lines.emplace_back(k, legend_line(design::table().filter[k], k));
        width = std::max(width, platform::textwidth(lines.back().second.c_str()));
    }
    if (lines.empty())
        return;
    // Each line's cell starts below the frame, so that the frame crosses no letter.
    const int left = right - width - 2 * kPadding;
    const int bottom = top + 1 + kLineHeight * static_cast<int>(lines.size()) + kPadding;
    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(left + 1, top + 1, right - 1, bottom - 1);
    platform::setcolor(cor[0]);
    platform::rectangle(left, top, right, bottom);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        platform::setcolor(cor[lines[i].first]);
        platform::outtextxy(left + kPadding, top + 1 + kLineHeight * static_cast<int>(i), lines[i].second.c_str());
    }
}

}  // namespace plots
