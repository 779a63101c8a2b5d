#include "cascade/design_biquads.h"

#include <cmath>

#include "cascade/coefficients.h"
#include "cascade/placement.h"
#include "cascade/section_response.h"
#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "platform/graphics.h"
#include "plots/colors.h"
#include "plots/evaluate.h"
#include "plots/frequency_window.h"
#include "plots/scales.h"
#include "plots/views.h"
#include "plots/windows.h"

namespace cascade {

using design::Design;
using messages::XPRINTF;
using messages::XSHORTFALL;

namespace {

int point_column(int i)
{
    const plots::FrequencyView& v = plots::views().frequency;
    return static_cast<int>(std::floor(i * v.ah + v.bh + 0.5L));
}

// The equalisation divides every starting gain out again, so any usable one will do; one
// that is zero or not a number would leave nothing to divide.
void usable_starting_gains(Design& d)
{
    for (int k = 1; k <= d.nbiquads; ++k) {
        design::Section& s = d.biquad[k];
        if (s.gain == 0 || !std::isfinite(s.gain))
            s.gain = 1;
    }
}

// Both passes visit the grid the same way, point by point, with every section's output
// magnitude there: the grid of the settings with its step.
template <class Visit>
void walk_grid(const Design& d, const plots::FrequencyParameters& settings, long double step, Visit visit)
{
    const int n = plots::segment_count(settings);
    long double w = settings.twmin;
    SectionMagnitudes magnitude;
    for (int i = 0; i <= n; ++i) {
        section_magnitudes(d, w, settings, magnitude);
        visit(i, magnitude);
        w = settings.slog == 2 ? w * step : w + step;
    }
}

void find_peaks(Design& d, const plots::FrequencyParameters& settings, long double step)
{
    walk_grid(d, settings, step, [&d](int, const SectionMagnitudes& magnitude) {
        for (int k = 1; k <= d.nbiquads; ++k)
            if (magnitude[k] > d.biquad[k].peak)
                d.biquad[k].peak = magnitude[k];
    });
}

// A section whose output is zero or not a number at every point shown, or unbounded at
// one, has no level to bring to 0 dB; dividing by it would spoil every coefficient after
// it. Such a section is marked in kept.
void equalise(Design& d, bool (&kept)[design::kMaxSections + 1])
{
    long double m = 1;
    for (int k = 1; k <= d.nbiquads; ++k) {
        design::Section& s = d.biquad[k];
        kept[k] = s.peak == 0 || !std::isfinite(s.peak);
        if (kept[k])
            continue;
        s.gain = (m / s.peak) * s.gain;
        m = s.peak;
    }
}

// Written once the curves are drawn: a message raises the Messages window over the plot.
void report_kept_gains(const Design& d, const bool (&kept)[design::kMaxSections + 1])
{
    for (int k = 1; k <= d.nbiquads; ++k)
        if (kept[k])
            XSHORTFALL("Section %d output has no peak on the displayed frequencies: its gain is kept\n", k);
}

void draw_section_outputs(Design& d, const plots::FrequencyParameters& settings)
{
    const plots::FrequencyView& v = plots::views().frequency;
    walk_grid(d, settings, v.dw, [&d, &v](int i, const SectionMagnitudes& magnitude) {
        for (int k = 1; k <= d.nbiquads; ++k) {
            design::Section& s = d.biquad[k];
            const int16_t y = plots::flimy(20 * std::log10(magnitude[k]), v.ag, v.bg);
            platform::setcolor(plots::cor[k % 7]);
            if (i >= 1)
                platform::line(point_column(i - 1), s.ylast, point_column(i), y);
            s.ylast = y;
        }
    });
}

// A completed design whose every root has its place; the peaks start afresh.
bool sections_ready(Design& d)
{
    if (!d.designed)
        return false;
    for (int k = 1; k <= d.nbiquads; ++k)
        d.biquad[k].peak = 0;
    return roots_placed(d);
}

void equalise_over(Design& d, const plots::FrequencyParameters& settings, long double step,
                   bool (&kept)[design::kMaxSections + 1])
{
    usable_starting_gains(d);
    find_peaks(d, settings, step);
    equalise(d, kept);
}

void finish_sections(Design& d, const bool (&kept)[design::kMaxSections + 1])
{
    compute_coefficients(d);
    d.biquadsdesigned = 1;
    report_kept_gains(d, kept);
}

}  // namespace

bool design_biquads(Design& d, const plots::FrequencyParameters& settings)
{
    if (!sections_ready(d))
        return false;
    bool kept[design::kMaxSections + 1] = {};
    equalise_over(d, settings, plots::grid_step(settings), kept);
    finish_sections(d, kept);
    return true;
}

void DesignBiquads(xview::xv_object*)
{
    Design& d = design::current();
    if (!sections_ready(d))
        return;
    // When the main frame cannot be brought to the top, the cascade is still designed,
    // only not drawn.
    const bool visible = plots::raise_main_frame();
    const plots::FrequencyParameters settings = plots::frequency_parameters();
    const int16_t last_point = static_cast<int16_t>(plots::segment_count(settings));
    bool kept[design::kMaxSections + 1] = {};
    plots::FrequencyView& view = plots::views().frequency;
    // The grid of the last painting of the response window.
    equalise_over(d, settings, view.dw, kept);
    view.ultpt = last_point;
    if (visible) {
        // The curves of an earlier cascade and the cursor's readout go with a fresh plot.
        plots::NotifyFrequency(nullptr);
        draw_section_outputs(d, settings);
        view.ultpt = last_point;
    }
    finish_sections(d, kept);
}

}  // namespace cascade
