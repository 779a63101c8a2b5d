#include <cmath>
#include <cstdio>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/pixels.h"
#include "plots/time_window.h"
#include "plots/views.h"

namespace plots {

namespace {

constexpr int kHorizontal = 0;

void draw_marker(const TimeCursor& cursor, const TimePlot& plot)
{
    platform::setcolor(cor[6]);
    platform::line(cursor.column, plot.top, cursor.column, plot.bottom);
    platform::setcolor(cor[1]);
    platform::rectangle(cursor.column - 4, cursor.row - 4, cursor.column + 4, cursor.row + 4);
}

// The continuous impulse response is a density in time; steps and samples have no unit.
const char* value_unit(const TimeCurve& c)
{
    return !c.digital && c.kind == TimeKind::impulse ? " 1/s" : "";
}

void readout(const TimeCurve& c, long double t, long double v)
{
    char text[3][80];
    std::snprintf(text[0], sizeof text[0], "Design %d %s", c.design + 1, design::table().filter[c.design].title);
    if (c.digital)
        std::snprintf(text[1], sizeof text[1], "t:%11.5Lg s (n %.0Lf)", t, std::floor(t * c.sampling + 0.5L));
    else
        std::snprintf(text[1], sizeof text[1], "t:%11.5Lg s", t);
    std::snprintf(text[2], sizeof text[2], "v:%11.5Lg%s", v, value_unit(c));
    const TimePlot& plot = views().time.plot;
    const int left = plot.left + 3, bottom = plot.bottom - 3;
    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(left + 1, bottom - 29, left + 119, bottom - 1);
    platform::setcolor(cor[0]);
    platform::rectangle(left, bottom - 30, left + 120, bottom);
    platform::settextstyle(platform::SMALL_FONT, kHorizontal, 4);
    for (int i = 0; i < 3; ++i) {
        platform::setcolor(i == 0 ? cor[c.design] : cor[0]);
        platform::outtextxy(left + 3, bottom - 31 + 9 * i, text[i]);
    }
}

}  // namespace

void DrawTimeCursor(const std::vector<TimeCurve>& curves)
{
    TimeView& view = views().time;
    TimeCursor& cursor = view.cursor;
    const TimePlot& plot = view.plot;
    const TimeCurve* c = nullptr;
    for (const TimeCurve& each : curves)
        if (each.design == cursor.design)
            c = &each;
    if (!c)
        return;
    long double t = cursor.t;
    if (c->digital)
        t = std::floor(t * c->sampling + 0.5L) / c->sampling;
    const long double v = c->at(t);
    if (!std::isfinite(v))
        return;
    platform::setwritemode(platform::XOR_PUT);
    if (cursor.column != -100)
        draw_marker(cursor, plot);
    cursor.column = clamped_pixel(plot.at * t + plot.bt, plot.left, plot.right, plot.left);
    cursor.row = clamped_pixel(plot.av * v + plot.bv, plot.top, plot.bottom, plot.bottom);
    draw_marker(cursor, plot);
    platform::setwritemode(platform::COPY_PUT);
    readout(*c, t, v);
}

}  // namespace plots
