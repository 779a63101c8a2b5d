#include <cctype>
#include <cmath>

#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/time_window.h"
#include "plots/views.h"

namespace plots {

namespace {

void outline()
{
    const DragOutline& zoom = views().time.zoom;
    platform::rectangle(zoom.x1, zoom.y1, zoom.x2, zoom.y2);
}

long double column_time(int x) { return (x - views().time.plot.bt) / views().time.plot.at; }
long double row_value(int y) { return (y - views().time.plot.bv) / views().time.plot.av; }

bool usable(const TimeAxes& v)
{
    return std::isfinite(v.tmin) && std::isfinite(v.tmax) && std::isfinite(v.vmin) && std::isfinite(v.vmax) &&
           v.tmin < v.tmax && v.vmin < v.vmax;
}

// A view the keys or the rectangle would leave unusable is refused, and nothing moves.
void show(const TimeAxes& v)
{
    if (!usable(v)) {
        xview::impossible();
        return;
    }
    views().time.axes = v;
    NotifyTime(nullptr);
}

void zoom_in()
{
    TimeView& view = views().time;
    const DragOutline& zoom = view.zoom;
    TimeAxes v = view.axes;
    v.automatic = false;
    v.tmin = column_time(zoom.x1);
    v.tmax = column_time(zoom.x2);
    v.vmax = row_value(zoom.y1);
    v.vmin = row_value(zoom.y2);
    if (!usable(v)) {
        xview::impossible();
        return;
    }
    view.saved = view.axes;
    show(v);
}

void drag_event()
{
    DragOutline& zoom = views().time.zoom;
    xview::Toolkit& tk = xview::toolkit();
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[6]);
    if (tk.ie_code == xview::LOC_DRAG) {
        outline();
        zoom.x2 = tk.ie_locx;
        zoom.y2 = tk.ie_locy;
        outline();
        return;
    }
    zoom.dragging = false;
    outline();
    platform::setwritemode(platform::COPY_PUT);
    if (zoom.x1 < zoom.x2 && zoom.y1 < zoom.y2)
        zoom_in();
}

// The design whose curve passes nearest the pointer, at the pointer's time.
void cursor_to_pointer()
{
    const long double t = column_time(xview::toolkit().ie_locx);
    TimeView& view = views().time;
    const TimeAxes& axes = view.axes;
    const TimePlot& plot = view.plot;
    TimeCursor& cursor = view.cursor;
    const std::vector<TimeCurve> curves = time_curves(axes.kind, axes.tmax);
    long double best = 1e38L;
    for (const TimeCurve& c : curves) {
        const long double distance = std::fabs(plot.av * c.at(t) + plot.bv - xview::toolkit().ie_locy);
        if (distance < best) {
            best = distance;
            cursor.design = c.design;
        }
    }
    cursor.t = std::fmin(std::fmax(t, axes.tmin), axes.tmax);
    DrawTimeCursor(curves);
}

// One sample of a digital design, one column of a continuous one.
void step_cursor(int direction)
{
    TimeView& view = views().time;
    const TimeAxes& axes = view.axes;
    TimeCursor& cursor = view.cursor;
    const std::vector<TimeCurve> curves = time_curves(axes.kind, axes.tmax);
    for (const TimeCurve& c : curves) {
        if (c.design != cursor.design)
            continue;
        const long double step = c.digital ? 1 / c.sampling : 1 / view.plot.at;
        const long double t = cursor.t + direction * step;
        if (t >= axes.tmin - step / 2 && t <= axes.tmax + step / 2)
            cursor.t = t;
    }
    DrawTimeCursor(curves);
}

bool view_key(int code, TimeAxes& v)
{
    const TimeView& view = views().time;
    const TimeAxes& axes = view.axes;
    const long double values = (v.vmax - v.vmin) / 4, times = (v.tmax - v.tmin) / 4;
    v.automatic = false;
    switch (code) {
    case xview::KEY_UP: v.vmin += values; v.vmax += values; break;
    case xview::KEY_DOWN: v.vmin -= values; v.vmax -= values; break;
    case '+': v.vmax = (v.vmax + v.vmin) / 2; break;
    case '-': v.vmax = 2 * v.vmax - v.vmin; break;
    case ',': case '<': v.tmin -= times; v.tmax -= times; break;
    case '.': case '>': v.tmin += times; v.tmax += times; break;
    case 'A': v.tmax = v.tmin + 2 * times; break;
    case 'R': v.tmax = v.tmin + 8 * times; break;
    case 'G': v.grid = !v.grid; v.automatic = axes.automatic; break;
    case 'I': v.kind = TimeKind::impulse; v.automatic = axes.automatic; break;
    case 'S': v.kind = TimeKind::step; v.automatic = axes.automatic; break;
    case 'Z': v = view.saved; v.kind = axes.kind; v.grid = axes.grid; break;
    default: return false;
    }
    return true;
}

}  // namespace

void EventsTime(xview::xv_object*)
{
    DragOutline& zoom = views().time.zoom;
    xview::Toolkit& tk = xview::toolkit();
    if (zoom.dragging) {
        drag_event();
        return;
    }
    int code = tk.ie_code;
    if (code >= 0 && code < 256)
        code = std::toupper(code);
    switch (code) {
    case xview::LEFT_PRESS:
        zoom.x1 = zoom.x2 = tk.ie_locx;
        zoom.y1 = zoom.y2 = tk.ie_locy;
        zoom.dragging = true;
        return;
    case ' ': case xview::MIDDLE_PRESS: case xview::LOC_DRAG: cursor_to_pointer(); return;
    case xview::KEY_LEFT: step_cursor(-1); return;
    case xview::KEY_RIGHT: step_cursor(1); return;
    case 'K':
        toggle_legend(kTimeLegend);
        NotifyTime(nullptr);
        return;
    default: break;
    }
    TimeAxes v = views().time.axes;
    if (view_key(code, v))
        show(v);
}

}  // namespace plots
