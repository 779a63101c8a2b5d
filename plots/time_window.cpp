#include "plots/time_window.h"

#include <algorithm>
#include <cmath>

#include "design/design.h"
#include "messages/messages.h"
#include "platform/graphics.h"
#include "plots/axis_labels.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/pixels.h"
#include "plots/scales.h"
#include "plots/windows.h"

namespace plots {

TimeView time_view;
TimePlot time_plot;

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

long double column_time(int x) { return (x - time_plot.bt) / time_plot.at; }

// Calls visit(t, v) for the points a curve is drawn through, in time order.
template <class Visit>
void walk(const TimeCurve& c, Visit visit)
{
    if (!c.digital) {
        for (int x = time_plot.left; x <= time_plot.right; ++x)
            visit(column_time(x), c.at(column_time(x)));
        return;
    }
    const long double first = std::max(0.0L, std::ceil(time_view.tmin * c.sampling));
    const long double last = std::min(std::floor(time_view.tmax * c.sampling), c.samples.size() - 1.0L);
    for (long double n = first; n <= last; ++n)
        visit(n / c.sampling, c.samples[static_cast<std::size_t>(n)]);
}

void fit_values(const std::vector<TimeCurve>& curves)
{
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
        time_view.vmin = low - 1;
        time_view.vmax = high + 1;
        return;
    }
    time_view.vmin = low - kMargin * range;
    time_view.vmax = high + kMargin * range;
}

void set_maps()
{
    time_plot.at = (time_plot.right - time_plot.left) / (time_view.tmax - time_view.tmin);
    time_plot.bt = time_plot.left - time_view.tmin * time_plot.at;
    time_plot.av = (time_plot.bottom - time_plot.top) / (time_view.vmin - time_view.vmax);
    time_plot.bv = time_plot.bottom - time_view.vmin * time_plot.av;
}

void draw_curve(const TimeCurve& c)
{
    platform::setcolor(cor[c.design]);
    bool have_previous = false;
    int x0 = 0, y0 = 0;
    walk(c, [&](long double t, long double v) {
        const int x = clamped_pixel(time_plot.at * t + time_plot.bt, time_plot.left, time_plot.right, time_plot.left);
        const int y = clamped_pixel(time_plot.av * v + time_plot.bv, time_plot.top, time_plot.bottom, time_plot.bottom);
        if (have_previous)
            platform::line(x0, y0, x, y);
        x0 = x;
        y0 = y;
        have_previous = true;
    });
}

const char* kind_title() { return time_view.kind == TimeKind::impulse ? "impulse response" : "step response"; }

}  // namespace

void NotifyTime(xview::xv_object*)
{
    const xview::xv_object* canvas = plot_windows().ctimeplot;
    if (!canvas)
        return;
    const int width = canvas->width, height = canvas->height;
    time_plot.left = 50;
    time_plot.top = 3;
    time_plot.right = static_cast<int16_t>(std::max(width - 5, time_plot.left + 1));
    time_plot.bottom = static_cast<int16_t>(std::max(height - 11, time_plot.top + 1));
    if (time_view.automatic) {
        time_view.tmin = 0;
        time_view.tmax = automatic_span(time_view.kind);
    }
    const std::vector<TimeCurve> curves = time_curves(time_view.kind, time_view.tmax);
    set_maps();
    if (time_view.automatic)
        fit_values(curves);
    set_maps();
    time_cursor.column = time_cursor.row = -100;

    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(0, 0, width, height);
    DrawScales(time_view.tmin, time_view.tmax, time_view.vmin, time_view.vmax, time_plot.left, time_plot.right,
               time_plot.top, time_plot.bottom, false, time_view.grid);
    DrawAxisTitles(time_plot.left, time_plot.right, time_plot.top, time_plot.bottom, "s", kind_title());
    for (auto c = curves.rbegin(); c != curves.rend(); ++c)
        draw_curve(*c);
    DrawLegend(kTimeLegend, time_plot.right - 1, time_plot.top + 1);
    DrawTimeCursor(curves);
}

void ShowTimeResponse()
{
    if (!design::filter[design::inuse].designed) {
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
