#include "plots/windows.h"

#include "plots/views.h"

namespace plots {

void set_plot_windows(const PlotWindows& windows) { views().connections.windows = windows; }

const PlotWindows& plot_windows() { return views().connections.windows; }

bool raise_main_frame()
{
    xview::xv_object*& active_w = xview::toolkit().active_w;
    const PlotWindows& windows = plot_windows();
    if (windows.ffrequency == nullptr)
        return false;
    while (active_w != nullptr && active_w != windows.ffrequency) {
        xview::xv_object* top = active_w;
        xview::close_window(top);
        if (active_w == top)
            return false;
    }
    if (active_w != windows.ffrequency)
        return false;
    xview::direct_output();
    return true;
}

}  // namespace plots
