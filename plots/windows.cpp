#include "plots/windows.h"

namespace plots {

namespace {
PlotWindows connected;
}  // namespace

void set_plot_windows(const PlotWindows& windows) { connected = windows; }

const PlotWindows& plot_windows() { return connected; }

}  // namespace plots
