#include "plots/scales.h"

#include <cmath>

#include "platform/graphics.h"
#include "plots/axis_labels.h"
#include "plots/colors.h"
#include "plots/parameters.h"
#include "plots/pixels.h"
#include "plots/views.h"

namespace plots {

namespace {

// No canvas is wider or taller than the screen, so more lines than that cannot show
// anything more; the bound also ends a walk whose limits are far apart in decades.
constexpr int kMaxGridLines = platform::kScreenWidth;

struct Map {
    long double a, b;
    bool logarithmic;
    long double at(long double v) const { return a * (logarithmic ? std::log(v) : v) + b; }
};

// Each line must move the walk forward: a step lost in the resolution of v would
// otherwise draw the same line for ever.
bool advance(long double& v, long double step)
{
    long double next = v + step;
    if (!(next > v))
        return false;
    v = next;
    return true;
}

void vertical_lines(long double xmin, long double xmax, const Map& column, int y1, int y2)
{
    // On a logarithmic axis the step starts at the decade of xmin, as the whole range would be too
    // coarse there. From 1 to 100 the lines fall at 2 to 9, then 10 is highlighted, the step
    // becomes 10 and 20 to 90 follow.
    long double d = column.logarithmic && xmin < xmax - xmin ? xmin : xmax - xmin;
    // The net 0.000001 added before floor keeps an exact power of ten from dropping a decade when
    // its logarithm comes out slightly low.
    long double step = std::pow(10.0L, std::floor(std::log10(d) - 0.499999L + 0.5L));
    long double v = (std::floor(xmin / step) + 1) * step;
    for (int lines = 0; v < xmax && lines < kMaxGridLines; ++lines) {
        if (column.logarithmic && std::floor(v / step + 0.5L) == 10) {
            step = 10 * step;
            platform::setcolor(cor[1]);
        }
        int x;
        if (drawable_pixel(column.at(v), x))
            platform::line(x, y1, x, y2);
        // Ends the highlight, which applies to the decade line alone.
        platform::setcolor(cor[7]);
        if (!advance(v, step))
            break;
    }
}

void horizontal_lines(long double ymin, long double ymax, const Map& row, int x1, int x2)
{
    // For -50 to 5 the range of 55 gives a step of 10, and the lines run from -40 to 0. The limits
    // themselves get no line.
    long double step = std::pow(10.0L, std::floor(std::log10(ymax - ymin)));
    long double v = (std::floor(ymin / step) + 1) * step;
    for (int lines = 0; v < ymax && lines < kMaxGridLines; ++lines) {
        int y;
        if (drawable_pixel(row.at(v), y))
            platform::line(x1, y, x2, y);
        if (!advance(v, step))
            break;
    }
}

// The walks need finite limits in order, and positive ones on a logarithmic axis.
bool grid_possible(long double xmin, long double xmax, long double ymin, long double ymax, bool logarithmic)
{
    bool finite = std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax);
    return finite && xmin < xmax && ymin < ymax && (!logarithmic || xmin > 0);
}

}  // namespace

int16_t flimx(long double f)
{
    bool logarithmic = frequency_parameters().slog == 2;
    const FrequencyView& v = views().frequency;
    long double u = v.aw * (logarithmic ? std::log(f) : f) + v.bw;
    return clamped_pixel(u, v.fxmin, v.fxmax, v.fxmin);
}

int16_t flimy(long double v, long double a, long double b)
{
    const FrequencyView& view = views().frequency;
    return clamped_pixel(a * v + b, view.fymin, view.fymax, view.fymax);
}

void DrawScales(long double xmin, long double xmax, long double ymin, long double ymax,
                int x1, int x2, int y1, int y2, bool logarithmic, bool grid)
{
    long double ay = (y2 - y1) / (ymin - ymax);
    Map row{ay, y2 - ymin * ay, false};
    Map column{0, 0, logarithmic};
    if (logarithmic) {
        column.a = (x2 - x1) / std::log(xmax / xmin);
        column.b = x1 - std::log(xmin) * column.a;
    } else {
        column.a = (x2 - x1) / (xmax - xmin);
        column.b = x1 - xmin * column.a;
    }
    if (grid && grid_possible(xmin, xmax, ymin, ymax, logarithmic)) {
        platform::setlinestyle(platform::DOTTED_LINE, 0, 1);
        platform::setcolor(cor[7]);
        vertical_lines(xmin, xmax, column, y1, y2);
        horizontal_lines(ymin, ymax, row, x1, x2);
    }
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
    platform::setcolor(cor[0]);
    platform::line(0, y2, x2, y2);
    platform::line(x1, y1, x1, platform::getmaxy());
    DrawTickLabels(xmin, xmax, ymin, ymax, x1, x2, y1, y2, logarithmic);
}

}  // namespace plots
