#pragma once
// The frames and canvases the plots draw in. The layout creates them; the shell hands
// them over at start-up, tests hand in their own. Until then nothing is drawn.
#include "xview/xview.h"

namespace plots {

struct PlotWindows {
    xview::xv_object* ffrequency = nullptr;   // the main frame
    xview::xv_object* cfrequency = nullptr;   // its frequency response canvas
    xview::xv_object* froots = nullptr;       // "Poles and Zeros"
    xview::xv_object* croots = nullptr;       // its canvas
};

void set_plot_windows(const PlotWindows& windows);
const PlotWindows& plot_windows();

}  // namespace plots
