#include "plots/frequency_window.h"

#include <cmath>

#include "design/table.h"
#include "platform/graphics.h"
#include "plots/axis_labels.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/evaluate.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "plots/windows.h"

namespace plots {

namespace {

void set_value_maps(FrequencyView& v, const FrequencyParameters& s)
{
    long double gmin = s.tgmin, gmax = s.tgmax, dmin = s.tdmin, dmax = s.tdmax;
    v.ag = (v.fymax - v.fymin) / (gmin - gmax);
    v.bg = v.fymax - gmin * v.ag;
    v.ap = (v.fymin - v.fymax) / 360.0L;
    v.bp = v.fymax + 180 * v.ap;
    v.ad = (v.fymax - v.fymin) / (dmin - dmax);
    v.bd = v.fymax - dmin * v.ad;
}

void set_frequency_map(FrequencyView& v, const FrequencyParameters& s)
{
    long double wmin = s.twmin, wmax = s.twmax;
    if (s.slog == 2) {
        v.aw = (v.fxmax - v.fxmin) / std::log(wmax / wmin);
        v.bw = v.fxmax - v.aw * std::log(wmax);
    } else {
        v.aw = (v.fxmax - v.fxmin) / (wmax - wmin);
        v.bw = v.fxmax - v.aw * wmax;
    }
}

int point_column(int i)
{
    const FrequencyView& v = views().frequency;
    return static_cast<int>(std::floor(i * v.ah + v.bh + 0.5L));
}

// Coloured by design, the three curves of a design share its colour: phase is then drawn
// in dashes and delay in dots of whole segments, which no line pattern could give curves
// made of segments a pixel or two long.
enum class Stroke { solid, dashed, dotted };

bool stroked(Stroke stroke, int i)
{
    switch (stroke) {
    case Stroke::dashed: return (i / 4) % 2 == 0;
    case Stroke::dotted: return (i / 2) % 2 == 0;
    default: return true;
    }
}

void draw_segment(int16_t& last, int16_t y, int i, int colour_by_type, bool by_type, Stroke stroke = Stroke::solid)
{
    if (i > 0 && (by_type || stroked(stroke, i))) {
        if (by_type)
            platform::setcolor(colour_by_type);
        platform::line(point_column(i - 1), last, point_column(i), y);
    }
    last = y;
}

// Design 0 is drawn last, so that it stays on top.
void draw_curves(const FrequencyView& v, const FrequencyParameters& s)
{
    bool by_type = s.scolor != 2;
    for (int i = 0; i <= v.ultpt; ++i) {
        for (int k = design::table().ndesigns; k >= 0; --k) {
            design::Design& d = design::table().filter[k];
            if (!d.designed)
                continue;
            platform::setcolor(cor[k]);
            draw_segment(d.ygain, flimy(d.gain[i], v.ag, v.bg), i, cor[0], by_type);
            if (s.splot & kPlotPhase)
                draw_segment(d.yphase, flimy(d.phase[i], v.ap, v.bp), i, cor[1], by_type, Stroke::dashed);
            if (s.splot & kPlotDelay)
                draw_segment(d.ydelay, flimy(d.delay[i], v.ad, v.bd), i, cor[3], by_type, Stroke::dotted);
        }
    }
}

// By type the scale takes the colour of its curves; by design the curves take the
// designs' colours and the scales stay white.
void draw_right_scales(const FrequencyView& v, const FrequencyParameters& s)
{
    const bool by_type = s.scolor != 2;
    int x = v.fxmax;
    if (s.splot & kPlotPhase) {
        DrawRightScale(-180, 180, x, v.fymin, v.fymax, by_type ? cor[1] : cor[0], "deg", true);
        x += kRightScaleWidth;
    }
    if (s.splot & kPlotDelay)
        DrawRightScale(s.tdmin, s.tdmax, x, v.fymin, v.fymax, by_type ? cor[3] : cor[0], "s", false);
}

}  // namespace

void NotifyFrequency(xview::xv_object*)
{
    const xview::xv_object* canvas = plot_windows().cfrequency;
    if (!canvas)
        return;
    int width = canvas->width, height = canvas->height;
    FrequencyParameters s = frequency_parameters();
    FrequencyView& v = views().frequency;
    int16_t &fxmin = v.fxmin, &fxmax = v.fxmax, &fymin = v.fymin, &fymax = v.fymax;
    fxmin = 50;
    fymin = 3;
    // Phase and delay each take a scale of their own right of the plot.
    const int right_scales = ((s.splot & kPlotPhase) != 0) + ((s.splot & kPlotDelay) != 0);
    fxmax = static_cast<int16_t>(width - 5 - right_scales * kRightScaleWidth);
    fymax = static_cast<int16_t>(height - 11);
    set_value_maps(v, s);
    apply_scale_rule(s);
    PrepareGrid(s, fxmin, fxmax);
    set_frequency_map(v, s);

    platform::setfillstyle(platform::SOLID_FILL, cor[8]);
    platform::bar(0, 0, width, height);
    if (s.splot & kPlotLimits)
        DrawLimits();
    DrawScales(s.twmin, s.twmax, s.tgmin, s.tgmax, fxmin, fxmax, fymin, fymax, s.slog == 2, s.splot & kPlotGrid);
    platform::outtextxy(fxmax - 32, fymax - 9, s.sHertz == 1 ? "Hz" : "rd/s");
    DrawAxisTitles(fxmin, fxmax, fymin, fymax, "", "dB");
    draw_right_scales(v, s);

    v.fcolcsr = v.fycsr = -100;
    EvaluationPass(s);
    // The legend names the curves: without them it would name what is not drawn.
    if (design::current().designed) {
        draw_curves(v, s);
        DrawLegend(kFrequencyLegend, fxmax - 1, fymin + 1);
    }
}

void RedrawFrequency()
{
    if (raise_main_frame())
        NotifyFrequency(plot_windows().cfrequency);
}

}  // namespace plots
