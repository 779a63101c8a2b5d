/*
 * Repaints the frequency plot from the current settings. NotifyFrequency sizes the plot area from
 * the canvas, sets the shared value and frequency maps, clears the canvas, draws limits and
 * scales, brings the curve buffers up to date and draws the curves. The cursor and the mouse zoom
 * read the same maps afterwards.
 */
#include "plots/frequency_window.h"

#include <cmath>

#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/scales.h"
#include "plots/windows.h"

namespace plots {

namespace {

// Each map is row = value * slope + offset, with negative slopes for rising ranges because rows
// grow downwards. With fymin 3 and fymax 363, ap is -1 and bp 183, so phase 180 lands on row 3 and
// -180 on row 363.
void set_value_maps(const FrequencyParameters& s)
{
    long double gmin = s.tgmin, gmax = s.tgmax, dmin = s.tdmin, dmax = s.tdmax;
    ag = (fymax - fymin) / (gmin - gmax);
    bg = fymax - gmin * ag;
    ap = (fymin - fymax) / 360.0L;
    bp = fymax + 180 * ap;
    ad = (fymax - fymin) / (dmin - dmax);
    bd = fymax - dmin * ad;
}

void set_frequency_map(const FrequencyParameters& s)
{
    long double wmin = s.twmin, wmax = s.twmax;
    if (s.slog == 2) {
        aw = (fxmax - fxmin) / std::log(wmax / wmin);
        bw = fxmax - aw * std::log(wmax);
    } else {
        aw = (fxmax - fxmin) / (wmax - wmin);
        bw = fxmax - aw * wmax;
    }
}

int point_column(int i) { return static_cast<int>(std::floor(i * ah + bh + 0.5L)); }

// last carries the curve's previous row from call to call; point 0 only stores it, having nothing
// to join to.
void draw_segment(int16_t& last, int16_t y, int i, int colour_by_type, bool by_type)
{
    if (i > 0) {
        if (by_type)
            platform::setcolor(colour_by_type);
        platform::line(point_column(i - 1), last, point_column(i), y);
    }
    last = y;
}

// Design 0 is drawn last, so that it stays on top.
void draw_curves(const FrequencyParameters& s)
{
    bool by_type = s.scolor != 2;
    for (int i = 0; i <= ultpt; ++i) {
        for (int k = design::ndesigns; k >= 0; --k) {
            design::Design& d = design::filter[k];
            if (!d.designed)
                continue;
            platform::setcolor(cor[k]);
            draw_segment(d.ygain, flimy(d.gain[i], ag, bg), i, cor[0], by_type);
            if (s.splot & kPlotPhase)
                draw_segment(d.yphase, flimy(d.phase[i], ap, bp), i, cor[1], by_type);
            if (s.splot & kPlotDelay)
                draw_segment(d.ydelay, flimy(d.delay[i], ad, bd), i, cor[3], by_type);
        }
    }
}

}  // namespace

void NotifyFrequency(xview::xv_object*)
{
    const xview::xv_object* canvas = plot_windows().cfrequency;
    if (!canvas)
        return;
    int width = canvas->width, height = canvas->height;
    FrequencyParameters s = frequency_parameters();
    fxmin = 50;
    fymin = 3;
    fxmax = static_cast<int16_t>(width - 5);
    fymax = static_cast<int16_t>(height - 11);
    set_value_maps(s);
    // This may switch s to the linear scale, so it must precede the two frequency maps, which
    // divide the limits and take logarithms on the logarithmic one.
    apply_scale_rule(s);
    PrepareGrid(s, fxmin, fxmax);
    set_frequency_map(s);

    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(0, 0, width, height);
    if (s.splot & kPlotLimits)
        DrawLimits();
    DrawScales(s.twmin, s.twmax, s.tgmin, s.tgmax, fxmin, fxmax, fymin, fymax, s.slog == 2, s.splot & kPlotGrid);
    platform::outtextxy(fxmax - 32, fymax - 9, s.sHertz == 1 ? "Hz" : "rd/s");

    // Clearing the canvas wiped the marker; forgetting its place stops the next erase from drawing
    // a stray one.
    fcolcsr = fycsr = -100;
    // Computes only points beyond ultpt, so a repaint for gain or colour alone reuses the buffers.
    EvaluationPass(s);
    if (design::filter[design::inuse].designed)
        draw_curves(s);
}

void RedrawFrequency()
{
    if (raise_main_frame())
        NotifyFrequency(plot_windows().cfrequency);
}

}  // namespace plots
