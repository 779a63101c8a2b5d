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
    xview::xv_object* ftimeplot = nullptr;        // "Time response"
    xview::xv_object* ctimeplot = nullptr;        // its canvas
};

void set_plot_windows(const PlotWindows& windows);
const PlotWindows& plot_windows();

// Closes the windows over the main frame until it is on top and directs output to it.
// False when there is no main frame or a window over it would not close: it stays covered.
bool raise_main_frame();

}  // namespace plots
