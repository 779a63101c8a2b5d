#include <cctype>
#include <cmath>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/legend.h"
#include "plots/scales.h"
#include "plots/views.h"

namespace plots {

namespace {

void outline()
{
    const DragOutline& zoom = views().frequency.zoom;
    platform::rectangle(zoom.x1, zoom.y1, zoom.x2, zoom.y2);
}

void repaint(bool invalidate)
{
    if (invalidate)
        design::table().frequency_valid = 0;
    NotifyFrequency(nullptr);
}

// Every view the keys or the rectangle reach has finite limits: a limit that overflowed
// would be refused at the next repaint with the plot left broken, and 'Z' could then only
// go back to a view saved from it.
bool finite_view(const FrequencyParameters& s)
{
    return std::isfinite(s.twmin) && std::isfinite(s.twmax) && std::isfinite(s.tgmin) && std::isfinite(s.tgmax);
}

void zoom_to_outline(FrequencyParameters& s)
{
    bool logarithmic = s.slog == 2;
    const FrequencyView& v = views().frequency;
    const DragOutline& zoom = v.zoom;
    long double f1 = (zoom.x1 - v.bw) / v.aw, f2 = (zoom.x2 - v.bw) / v.aw;
    s.twmin = static_cast<double>(logarithmic ? std::exp(f1) : f1);
    s.twmax = static_cast<double>(logarithmic ? std::exp(f2) : f2);
    s.tgmin = static_cast<double>((zoom.y2 - v.bg) / v.ag);
    s.tgmax = static_cast<double>((zoom.y1 - v.bg) / v.ag);
}

// Only a rectangle that zooms saves the view it leaves, so a plain click keeps the view
// 'Z' goes back to.
void zoom_in()
{
    const FrequencyParameters before = frequency_parameters();
    FrequencyParameters s = before;
    zoom_to_outline(s);
    if (!finite_view(s)) {
        xview::impossible();
        return;
    }
    store_frequency_parameters(s);
    double (&saved)[4] = views().frequency.saved;
    saved[0] = before.twmin;
    saved[1] = before.twmax;
    saved[2] = before.tgmin;
    saved[3] = before.tgmax;
    repaint(true);
}

void drag_event()
{
    DragOutline& zoom = views().frequency.zoom;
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
    if (tk.ie_shiftcode == 0) {
        zoom.dragging = false;
        outline();
        platform::setwritemode(platform::COPY_PUT);
        if (zoom.x1 < zoom.x2 && zoom.y1 < zoom.y2)
            zoom_in();
        return;
    }
    platform::setwritemode(platform::COPY_PUT);
    repaint(true);
    // The repaint wiped the outline; drawing it again keeps the next erase an erase.
    platform::setwritemode(platform::XOR_PUT);
    platform::setcolor(cor[6]);
    outline();
    platform::setwritemode(platform::COPY_PUT);
}

// Of the completed designs, the one whose gain at the cursor's point is drawn nearest the
// pointer.
void pick_design()
{
    FrequencyView& v = views().frequency;
    long double best = 1e38L;
    for (int k = 0; k <= design::table().ndesigns; ++k) {
        const design::Design& d = design::table().filter[k];
        if (!d.designed)
            continue;
        const long double distance = std::fabs(flimy(d.gain[v.fcsr], v.ag, v.bg) - xview::toolkit().ie_locy);
        if (distance < best) {
            best = distance;
            v.fcsr_design = static_cast<int16_t>(k);
        }
    }
}

void move_cursor_to_pointer()
{
    FrequencyView& v = views().frequency;
    long double point = std::floor((xview::toolkit().ie_locx - v.bh) / v.ah + 0.5L);
    if (!(point > 0))
        v.fcsr = 0;
    else if (point > v.ultpt)
        v.fcsr = v.ultpt < 0 ? 0 : v.ultpt;
    else
        v.fcsr = static_cast<int16_t>(point);
}

// Pans and stretches of the frequency range; the logarithmic ratio is taken as two
// square roots.
void shift_frequencies(FrequencyParameters& s, int direction)
{
    long double wmin = s.twmin, wmax = s.twmax;
    if (s.slog == 2) {
        long double r = std::sqrt(std::sqrt(wmax / wmin));
        if (direction < 0)
            r = 1 / r;
        wmin *= r;
        wmax *= r;
    } else {
        long double quarter = direction * (wmax - wmin) / 4;
        wmin += quarter;
        wmax += quarter;
    }
    s.twmin = static_cast<double>(wmin);
    s.twmax = static_cast<double>(wmax);
}

// 'A' halves the range and 'R' doubles it, on the scale in use.
void set_maximum_frequency(FrequencyParameters& s, bool halve)
{
    long double wmin = s.twmin, wmax = s.twmax, ratio = wmax / wmin;
    if (s.slog == 2)
        wmax = wmin * (halve ? std::sqrt(ratio) : ratio * ratio);
    else
        wmax = wmin + (halve ? (wmax - wmin) / 2 : 2 * (wmax - wmin));
    s.twmax = static_cast<double>(wmax);
}

// Keys that change the settings; false when the key is not one of them. invalidate
// tells whether the curves must be computed again.
bool settings_key(int code, FrequencyParameters& s, bool& invalidate)
{
    double gain_quarter = (s.tgmax - s.tgmin) / 4;
    const double (&saved)[4] = views().frequency.saved;
    invalidate = true;
    switch (code) {
    case xview::KEY_UP: s.tgmin += gain_quarter; s.tgmax += gain_quarter; invalidate = false; break;
    case xview::KEY_DOWN: s.tgmin -= gain_quarter; s.tgmax -= gain_quarter; invalidate = false; break;
    case '+': s.tgmax = (s.tgmax + s.tgmin) / 2; invalidate = false; break;
    case '-': s.tgmax = 2 * s.tgmax - s.tgmin; invalidate = false; break;
    case ',': case '<': shift_frequencies(s, -1); break;
    case '.': case '>': shift_frequencies(s, 1); break;
    case 'A': set_maximum_frequency(s, true); break;
    case 'R': set_maximum_frequency(s, false); break;
    case 'L': s.slog = s.slog == 2 ? 1 : 2; break;
    case 'G': s.splot ^= kPlotGrid; invalidate = false; break;
    case 'M': s.splot ^= kPlotLimits; invalidate = false; break;
    case 'P': s.splot ^= kPlotPhase; invalidate = false; break;
    case 'D': s.splot ^= kPlotDelay; invalidate = false; break;
    case 'Z':
        s.twmin = saved[0];
        s.twmax = saved[1];
        s.tgmin = saved[2];
        s.tgmax = saved[3];
        break;
    default: return false;
    }
    return true;
}

}  // namespace

void EventsFrequency(xview::xv_object*)
{
    FrequencyView& v = views().frequency;
    DragOutline& zoom = v.zoom;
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
    case ' ': case xview::MIDDLE_PRESS: case xview::LOC_DRAG:
        if (design::table().frequency_valid) {
            move_cursor_to_pointer();
            pick_design();
        }
        DrawCursor();
        return;
    case xview::KEY_LEFT:
        if (design::table().frequency_valid && v.fcsr >= 1)
            --v.fcsr;
        DrawCursor();
        return;
    case xview::KEY_RIGHT:
        if (design::table().frequency_valid && v.fcsr < v.ultpt)
            ++v.fcsr;
        DrawCursor();
        return;
    case 'K':
        toggle_legend(kFrequencyLegend);
        repaint(false);
        return;
    default:
        break;
    }
    FrequencyParameters s = frequency_parameters();
    bool invalidate = false;
    if (!settings_key(code, s, invalidate))
        return;
    if (!finite_view(s)) {
        xview::impossible();   // the view stays as it was
        return;
    }
    store_frequency_parameters(s);
    repaint(invalidate);
}

}  // namespace plots
