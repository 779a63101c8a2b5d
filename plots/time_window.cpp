#include "plots/time_window.h"

#include <algorithm>
#include <cmath>

#include "design/table.h"
#include "messages/messages.h"
#include "platform/graphics.h"
#include "plots/axis_labels.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/pixels.h"
#include "plots/scales.h"
#include "plots/windows.h"

namespace plots {

namespace {

// The automatic view leaves this fraction of the values' range free above and below.
constexpr long double kMargin = 0.05L;

long double automatic_span(TimeKind kind)
{
    long double span = 0;
    for (const TimeCurve& c : time_curves(kind, 0))
        span = std::max(span, c.span());
    return span > 0 && std::isfinite(span) ? span : 1;
}

long double column_time(int x)
{
    const TimePlot& plot = views().time.plot;
    return (x - plot.bt) / plot.at;
}

// Calls visit(t, v) for the points a curve is drawn through, in time order.
template <class Visit>
void walk(const TimeCurve& c, Visit visit)
{
    const TimeView& view = views().time;
    const TimePlot& plot = view.plot;
    const TimeAxes& axes = view.axes;
    if (!c.digital) {
        for (int x = plot.left; x <= plot.right; ++x)
            visit(column_time(x), c.at(column_time(x)));
        return;
    }
    const long double first = std::max(0.0L, std::ceil(axes.tmin * c.sampling));
    const long double last = std::min(std::floor(axes.tmax * c.sampling), c.samples.size() - 1.0L);
    for (long double n = first; n <= last; ++n)
        visit(n / c.sampling, c.samples[static_cast<std::size_t>(n)]);
}

void fit_values(const std::vector<TimeCurve>& curves)
{
    TimeAxes& axes = views().time.axes;
    long double low = 0, high = 0;
    for (const TimeCurve& c : curves)
        walk(c, [&](long double, long double v) {
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        });
    const long double range = high - low;
    if (!(range > 0)) {
        axes.vmin = low - 1;
        axes.vmax = high + 1;
        return;
    }
    axes.vmin = low - kMargin * range;
    axes.vmax = high + kMargin * range;
}

void set_maps()
{
    TimeView& view = views().time;
    TimePlot& plot = view.plot;
    const TimeAxes& axes = view.axes;
    plot.at = (plot.right - plot.left) / (axes.tmax - axes.tmin);
    plot.bt = plot.left - axes.tmin * plot.at;
    plot.av = (plot.bottom - plot.top) / (axes.vmin - axes.vmax);
    plot.bv = plot.bottom - axes.vmin * plot.av;
}

void draw_curve(const TimeCurve& c)
{
    platform::setcolor(cor[c.design]);
    const TimePlot& plot = views().time.plot;
    bool have_previous = false;
    int x0 = 0, y0 = 0;
    walk(c, [&](long double t, long double v) {
        const int x = clamped_pixel(plot.at * t + plot.bt, plot.left, plot.right, plot.left);
        const int y = clamped_pixel(plot.av * v + plot.bv, plot.top, plot.bottom, plot.bottom);
        if (have_previous)
            platform::line(x0, y0, x, y);
        x0 = x;
        y0 = y;
        have_previous = true;
    });
}

const char* kind_title()
{
    return views().time.axes.kind == TimeKind::impulse ? "impulse response" : "step response";
}

}  // namespace

void NotifyTime(xview::xv_object*)
{
    const xview::xv_object* canvas = plot_windows().ctimeplot;
    if (!canvas)
        return;
    const int width = canvas->width, height = canvas->height;
    TimeView& view = views().time;
    TimePlot& plot = view.plot;
    TimeAxes& axes = view.axes;
    plot.left = 50;
    plot.top = 3;
    plot.right = static_cast<int16_t>(std::max(width - 5, plot.left + 1));
    plot.bottom = static_cast<int16_t>(std::max(height - 11, plot.top + 1));
    if (axes.automatic) {
        axes.tmin = 0;
        axes.tmax = automatic_span(axes.kind);
    }
    const std::vector<TimeCurve> curves = time_curves(axes.kind, axes.tmax);
    set_maps();
    if (axes.automatic)
        fit_values(curves);
    set_maps();
    view.cursor.column = view.cursor.row = -100;

    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(0, 0, width, height);
    DrawScales(axes.tmin, axes.tmax, axes.vmin, axes.vmax, plot.left, plot.right,
               plot.top, plot.bottom, false, axes.grid);
    DrawAxisTitles(plot.left, plot.right, plot.top, plot.bottom, "s", kind_title());
    for (auto c = curves.rbegin(); c != curves.rend(); ++c)
        draw_curve(*c);
    DrawLegend(kTimeLegend, plot.right - 1, plot.top + 1);
    DrawTimeCursor(curves);
}

void ShowTimeResponse()
{
    if (!design::current().designed) {
        messages::XPRINTF("No filter designed.\n");
        return;
    }
    const PlotWindows& w = plot_windows();
    if (!w.ftimeplot)
        return;
    const bool was_open = w.ftimeplot->is_open;
    xview::open_window(w.ftimeplot);
    if (was_open && xview::toolkit().xv_ok)
        NotifyTime(w.ctimeplot);
}

}  // namespace plots
