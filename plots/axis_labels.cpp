#include "plots/axis_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/pixels.h"
#include "plots/ticks.h"

namespace plots {

namespace {

// The default font's cell, and the room a label of the bottom axis and a row of the
// side axes need to be read.
constexpr int kChar = 8;
constexpr int kColumnSpacing = 64;
constexpr int kRowSpacing = 30;
constexpr int kTick = 3;

int text_width(const std::string& s) { return kChar * static_cast<int>(s.size()); }

// The power of ten the labels are given in when written out they would not fit the
// columns beside the axis, 0 when they fit.
int label_exponent(const Ticks& t, int room)
{
    std::size_t longest = 0;
    long double largest = 0;
    for (long double v : t.values) {
        longest = std::max(longest, tick_label(v, t.step).size());
        largest = std::max(largest, std::fabs(v));
    }
    if (text_width(std::string(longest, ' ')) <= room || !(largest > 0))
        return 0;
    return static_cast<int>(std::floor(std::log10(largest)));
}

// Labels centred on their rows; one that would leave the axis's span is not written.
// Labels too wide for the room beside the axis are given in a power of ten, which is
// written once inside the plot beside the axis (under the title on the left, above the
// unit on the right).
void side_labels(const Ticks& t, long double vmin, long double vmax, int y1, int y2, int x, bool right)
{
    const long double a = (y2 - y1) / (vmin - vmax), b = y2 - vmin * a;
    const int exponent = label_exponent(t, right ? kRightScaleWidth - kTick - 2 : x - kTick - 1);
    const long double unit = std::pow(10.0L, static_cast<long double>(exponent));
    if (exponent != 0) {
        const std::string power = "x1e" + std::to_string(exponent);
        platform::outtextxy(right ? x - 2 - text_width(power) : x + 3, right ? y2 - 20 : y1 + 12, power.c_str());
    }
    for (long double v : t.values) {
        int y;
        if (!drawable_pixel(a * v + b, y) || y < y1 || y > y2)
            continue;
        platform::line(right ? x : x - kTick, y, right ? x + kTick : x, y);
        const std::string s = tick_label(v / unit, t.step / unit);
        // The end labels move inside the canvas rather than lose their top rows, and above
        // the bottom axis rather than have it struck through them.
        const int top = std::clamp(y - kChar / 2, 0, std::max(0, y2 - kChar - 1));
        platform::outtextxy(right ? x + kTick + 1 : x - kTick - 1 - text_width(s), top, s.c_str());
    }
}

void bottom_labels(const Ticks& t, long double xmin, long double xmax, int x1, int x2, int y2, bool logarithmic)
{
    const long double span = logarithmic ? std::log(xmax / xmin) : xmax - xmin;
    const long double a = (x2 - x1) / span;
    int free_from = 0;
    for (long double v : t.values) {
        int x;
        if (!drawable_pixel(a * (logarithmic ? std::log(v / xmin) : v - xmin) + x1, x) || x < x1 || x > x2)
            continue;
        platform::line(x, y2, x, y2 + 1);
        const std::string s = tick_label(v, t.step);
        // The ends keep inside the plot's width, clear of the side scales' labels and titles.
        const int left = std::max(std::min(x - text_width(s) / 2, x2 - text_width(s)), x1 + 2);
        if (left < free_from)
            continue;
        platform::outtextxy(left, y2 + 2, s.c_str());
        free_from = left + text_width(s) + kChar;
    }
}

}  // namespace

void DrawTickLabels(long double xmin, long double xmax, long double ymin, long double ymax, int x1, int x2, int y1,
                    int y2, bool logarithmic)
{
    platform::setcolor(cor[0]);
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    side_labels(linear_ticks(ymin, ymax, y2 - y1, kRowSpacing), ymin, ymax, y1, y2, x1, false);
    const Ticks x = logarithmic ? logarithmic_ticks(xmin, xmax, x2 - x1, kColumnSpacing)
                                : linear_ticks(xmin, xmax, x2 - x1, kColumnSpacing);
    bottom_labels(x, xmin, xmax, x1, x2, y2, logarithmic && xmin > 0);
}

void DrawRightScale(long double vmin, long double vmax, int x, int y1, int y2, int colour, const char* title,
                    bool degrees)
{
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    platform::setcolor(colour);
    platform::line(x, y1, x, y2);
    side_labels(degrees ? degree_ticks(vmin, vmax, y2 - y1, kRowSpacing) : linear_ticks(vmin, vmax, y2 - y1, kRowSpacing),
                vmin, vmax, y1, y2, x, true);
    // A cell further right than the labels, clear of the bottom axis's last label.
    platform::outtextxy(x + kTick + 1 + kChar, y2 + 2, title);
}

void DrawAxisTitles(int x1, int x2, int y1, int y2, const char* x_title, const char* y_title)
{
    platform::setcolor(cor[0]);
    platform::outtextxy(x1 + 3, y1 + 2, y_title);
    platform::outtextxy(x2 - text_width(x_title), y2 - 9, x_title);
}

}  // namespace plots
