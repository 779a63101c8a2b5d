#include "plots/roots_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/table.h"
#include "messages/messages.h"
#include "platform/graphics.h"
#include "plots/axis_labels.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/parameters.h"
#include "plots/pixels.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "plots/windows.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;
// Roots closer than this in both parts are one multiple root.
constexpr long double kSameRoot = 1e-12L;

// Zoomed in closely or panned far, the circle no longer fits the device's coordinates. The
// part of it near the view is then drawn as short chords, each well under a pixel away
// from the arc, and only those that lie close to the view, so that no end is clamped.
void unit_circle_arc(const RootsView& r, int origin_x, int origin_y)
{
    constexpr int kChords = 64;
    long double centre_re = r.txmin + r.tdelta / 2, centre_im = r.tymin + r.tdelta / 2;
    long double middle = std::atan2(centre_im, centre_re), half_width = 1.5L * r.tdelta;
    int x0 = 0, y0 = 0;
    bool have_previous = false;
    for (int i = 0; i <= kChords; ++i) {
        long double angle = middle - half_width + 2 * half_width * i / kChords;
        long double u = r.ax * std::cos(angle) + r.bx, v = r.ay * std::sin(angle) + r.by;
        bool near_view =
            std::fabs(u - r.rxmin) < 4 * (r.rxmax - r.rxmin) && std::fabs(v - r.rymin) < 4 * (r.rymax - r.rymin);
        int x = 0, y = 0;
        bool usable = near_view && drawable_pixel(u - origin_x, x) && drawable_pixel(v - origin_y, y);
        if (usable && have_previous)
            platform::line(x0, y0, x, y);
        x0 = x;
        y0 = y;
        have_previous = usable;
    }
}

// Drawn solid, as the device applies line patterns to straight lines only. Zoomed in,
// the circle passes the square of the plot: it is drawn clipped to that square, in a
// viewport of its own, so that it never crosses the labels beside it.
void unit_circle()
{
    const RootsView& r = views().roots;
    if (!(std::isfinite(r.ax) && std::isfinite(r.bx) && std::isfinite(r.by) && r.ax >= 0))
        return;   // a view that is not a number has no place for it
    platform::viewporttype canvas;
    platform::getviewsettings(&canvas);
    platform::setviewport(canvas.left + r.rxmin, canvas.top + r.rymin, canvas.left + r.rxmax, canvas.top + r.rymax, 1);
    if (r.ax >= 32000 || std::fabs(r.bx) >= 32000 || std::fabs(r.by) >= 32000) {
        platform::setlinestyle(platform::SOLID_LINE, 0, 1);
        unit_circle_arc(r, r.rxmin, r.rymin);
    } else {
        auto nearest = [](long double v) { return static_cast<int>(std::floor(v + 0.5L)); };
        platform::circle(nearest(r.bx) - r.rxmin, nearest(r.by) - r.rymin, nearest(r.ax));
    }
    platform::setviewport(canvas.left, canvas.top, canvas.right, canvas.bottom, canvas.clip);
}

void axes_of(const design::Design& d)
{
    platform::setlinestyle(platform::DOTTED_LINE, 0, 1);
    platform::setcolor(cor[5]);
    const RootsView& r = views().roots;
    if (d.anadig > design::kContinuous) {
        unit_circle();
    } else {
        platform::line(r.rxmin, rlimy(0), r.rxmax, rlimy(0));
        platform::line(rlimx(0), r.rymin, rlimx(0), r.rymax);
    }
    platform::setlinestyle(platform::SOLID_LINE, 0, 1);
}

int multiplicity(const numeric::RootList& roots, int count, int i)
{
    int m = 1;
    for (int j = 1; j <= count; ++j)
        if (j != i && std::fabs(roots.re[i] - roots.re[j]) < kSameRoot &&
            std::fabs(roots.im[i] - roots.im[j]) < kSameRoot)
            ++m;
    return m;
}

}  // namespace

DisplayedRoots displayed_roots(const design::Design& d)
{
    bool digital = d.anadig > design::kContinuous;
    bool characteristic = frequency_parameters().sfunction == 2;
    const numeric::Polynomial& denominator =
        characteristic ? (digital ? d.Fz : d.Fs) : (digital ? d.Ez : d.Es);
    return {characteristic ? &d.azeros : &d.poles, denominator.degree,
            (digital ? d.Pz : d.Ps).degree, digital ? 1 : d.normalization};
}

int16_t rlimx(long double v)
{
    const RootsView& r = views().roots;
    return clamped_pixel(r.ax * v + r.bx, r.rxmin, r.rxmax, r.rxmin);
}

int16_t rlimy(long double v)
{
    const RootsView& r = views().roots;
    return clamped_pixel(r.ay * v + r.by, r.rymin, r.rymax, r.rymax);
}

namespace {

bool same_root(const numeric::RootList& roots, int i, int j)
{
    return std::fabs(roots.re[i] - roots.re[j]) < kSameRoot && std::fabs(roots.im[i] - roots.im[j]) < kSameRoot;
}

// The numbers of the roots at the place of root i, given once, at the first of them.
void number_root(const numeric::RootList& roots, int count, int i, int x, int y)
{
    std::string text;
    for (int j = 1; j <= count; ++j) {
        if (!same_root(roots, i, j))
            continue;
        if (j < i)
            return;
        text += (text.empty() ? "" : ",") + std::to_string(j);
    }
    platform::outtextxy(x + 6, y - 11, text.c_str());
}

void plot_roots(const numeric::RootList& roots, int count, int cross, long double scale, bool numbered)
{
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    const RootsView& r = views().roots;
    for (int i = 1; i <= count; ++i) {
        // A root outside the view is not shown on its border, where it would seem to lie.
        const long double u = r.ax * scale * roots.re[i] + r.bx, v = r.ay * scale * roots.im[i] + r.by;
        if (!(u >= r.rxmin - 0.5L && u < r.rxmax + 0.5L && v >= r.rymin - 0.5L && v < r.rymax + 0.5L))
            continue;
        int x = rlimx(scale * roots.re[i]), y = rlimy(scale * roots.im[i]);
        if (cross) {
            platform::line(x - 2, y - 2, x + 2, y + 2);
            platform::line(x - 2, y + 2, x + 2, y - 2);
        } else {
            platform::circle(x, y, 4);
        }
        int m = multiplicity(roots, count, i);
        if (m > 1) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", m);
            platform::outtextxy(x + 5, y + 2, text);
        }
        if (numbered)
            number_root(roots, count, i, x, y);
    }
}

}  // namespace

void PlotRoots(const numeric::RootList& roots, int count, int cross, long double scale)
{
    plot_roots(roots, count, cross, scale, false);
}

void NotifyRoots(xview::xv_object*)
{
    const xview::xv_object* canvas = plot_windows().croots;
    if (!canvas)
        return;
    int width = canvas->width, height = canvas->height;
    RootsView& view = views().roots;
    int16_t &rxmin = view.rxmin, &rxmax = view.rxmax, &rymin = view.rymin, &rymax = view.rymax;
    const long double txmin = view.txmin, tymin = view.tymin, tdelta = view.tdelta;
    rxmin = 50;
    rymin = 3;
    // The square plot takes the height, unless the readout to its right, 92 pixels and a
    // margin, would then leave the canvas: a tall window keeps both inside.
    const int side = std::max(1, std::min(height - 11 - rymin, width - rxmin - 94));
    rymax = static_cast<int16_t>(rymin + side);
    rxmax = static_cast<int16_t>(rymax - rymin + rxmin);
    view.xcsr = view.ycsr = -100;
    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(0, 0, width - 2, height - 2);
    view.ay = (rymax - rymin) / -tdelta;
    view.by = rymax - view.ay * tymin;
    view.ax = (rxmax - rxmin) / tdelta;
    view.bx = rxmin - view.ax * txmin;
    bool grid = frequency_parameters().splot & kPlotGrid;
    DrawScales(txmin, txmin + tdelta, tymin, tymin + tdelta, rxmin, rxmax, rymin, rymax, false, grid);
    for (int k = 0; k <= design::table().ndesigns; ++k) {
        const design::Design& d = design::table().filter[k];
        if (!d.designed)
            continue;
        axes_of(d);
        platform::setcolor(cor[k]);
        DisplayedRoots r = displayed_roots(d);
        const bool numbered = view.root_numbers && k == design::table().inuse;
        plot_roots(*r.crosses, r.crosses_count, 1, r.scale, numbered);
        plot_roots(d.tzeros, r.zeros_count, 0, r.scale, numbered);
    }
    DrawAxisTitles(rxmin, rxmax, rymin, rymax, "Re", "Im");
    DrawLegend(kRootsLegend, rxmax - 1, rymin + 1);
}

void ShowPolesAndZeros()
{
    if (!design::current().designed) {
        messages::XPRINTF("No filter designed.\n");
        return;
    }
    const PlotWindows& w = plot_windows();
    if (!w.froots)
        return;
    bool was_open = w.froots->is_open;
    xview::open_window(w.froots);
    if (was_open && xview::toolkit().xv_ok)
        NotifyRoots(w.croots);
}

}  // namespace plots
