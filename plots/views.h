#pragma once
// Everything the plots remember between repaints and events: the frequency response's
// grid, scales and cursor, the pole-zero window's view and selection, the time window's
// view and cursor, the legends, the settings kept while no window is connected, the
// cascade's windows, and what the shell connects. The carried-over routines (NotifyFrequency,
// EventsRoots, Testar ...) work on the views the running program owns (ViewsScope), so a
// second program in the same process, or a test, starts from the start-up scales with a
// cursor of its own.
#include <cstdint>

#include "cascade/biquads.h"
#include "design/defaults.h"
#include "design/design.h"
#include "plots/parameters.h"
#include "plots/time_response.h"
#include "plots/windows.h"

namespace plots {

// A rectangle dragged with the left button from (x1, y1) to (x2, y2), drawn by exclusive-or.
struct DragOutline {
    bool dragging = false;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct FrequencyView {
    // Frequency of each grid point in the unit of "Frequency unit ", as entered and stepped.
    long double Frq[design::kCurvePoints] = {};
    // Index of the last point held in the designs' curve buffers; -1 when none is.
    int16_t ultpt = -1;
    // Grid step (a ratio on the logarithmic scale, an increment on the linear one) and the
    // point-to-column map: column of point i is floor(i * ah + bh + 0.5).
    long double dw = 1, ah = 1, bh = 0;
    // Edges of the plot in canvas pixels and the value-to-pixel maps, recomputed at every
    // repaint: column = aw * f + bw (aw * ln f + bw on the logarithmic scale); rows of
    // gain, phase and delay = a * v + b with (ag, bg), (ap, bp), (ad, bd).
    int16_t fxmin = 50, fxmax = 635, fymin = 3, fymax = 469;
    long double aw = 1, bw = 0, ag = 1, bg = 0, ap = 1, bp = 0, ad = 1, bd = 0;
    // Point under the cursor (kept across repaints), and the column of its line and row of
    // its square as last drawn; -100 when nothing is drawn.
    int16_t fcsr = 0, fcolcsr = -100, fycsr = -100;
    // The design the cursor reads: the one whose gain passes nearest the pointer when it was
    // placed; the current design while that one is not completed.
    int16_t fcsr_design = -1;
    DragOutline zoom;
    // Frequencies and gains before the last zoom, which 'Z' goes back to.
    double saved[4] = {design::kDefaults.wmin, design::kDefaults.wmax, design::kDefaults.gmin,
                       design::kDefaults.gmax};
};

struct RootsView {
    // Lower left corner and side of the square shown, in root units.
    long double txmin = -2, tymin = -2, tdelta = 4;
    // Plot edges in canvas pixels and the maps column = ax * re + bx, row = ay * im + by.
    int16_t rxmin = 50, rxmax = 516, rymin = 3, rymax = 469;
    long double ax = 1, bx = 0, ay = 1, by = 0;
    // The selection: pointer in root units, best distance, design, pole (1) or zero (0),
    // index, the root as shown, the scale of the design being searched, whether the search
    // found a root, and the centre of the selection square as last drawn (-100: none).
    long double rx1 = 0, ry1 = 0, rdist = 0;
    int16_t ratual = 0, rpolos = 0, ix = 0;
    long double rx = 0, ry = 0, rnorm = 1;
    bool root_found = false;
    int16_t xcsr = -100, ycsr = -100;
    // Nonzero: each root of the design in use carries its number, the index the pairing
    // table takes; the plot's key 'N' switches it.
    int16_t root_numbers = 0;
    DragOutline square;
};

// What the time window shows: the response, the axes' ranges (seconds and values),
// whether they follow the designs (until a zoom or a key moves them), and the grid.
struct TimeAxes {
    TimeKind kind = TimeKind::impulse;
    bool automatic = true;
    long double tmin = 0, tmax = 1, vmin = -1, vmax = 1;
    bool grid = true;
};

// Plot edges in canvas pixels and the maps column = at * t + bt, row = av * v + bv.
struct TimePlot {
    int16_t left = 50, right = 379, top = 3, bottom = 201;
    long double at = 1, bt = 0, av = 1, bv = 0;
};

// The cursor: the design it reads and its time; the column and row as last drawn (-100:
// none). Drawn again after every repaint that keeps its design.
struct TimeCursor {
    int design = -1;
    long double t = 0;
    int16_t column = -100, row = -100;
};

struct TimeView {
    TimeAxes axes;
    TimePlot plot;
    TimeCursor cursor;
    DragOutline zoom;
    TimeAxes saved;   // the axes before the last zoom; at first the automatic ones
};

struct Views {
    FrequencyView frequency;
    RootsView roots;
    TimeView time;
    cascade::Biquads biquads;
    // Which windows show their legend: frequency, roots, time (LegendPlace).
    bool legends[3] = {true, true, true};
    // The frequency response parameters while no window's fields are connected.
    FrequencyParameters kept;
    struct Connections {
        FrequencyParameterHooks parameters;
        PlotWindows windows;
    } connections;
};

// The views of the program running on this thread; outside any ViewsScope, one the
// thread keeps for itself (the window program's, a test's).
Views& views();

// Gives the calls made during its life the caller's views, and gives the previous ones
// back at its end.
class ViewsScope {
public:
    explicit ViewsScope(Views& views);
    ~ViewsScope();
    ViewsScope(const ViewsScope&) = delete;
    ViewsScope& operator=(const ViewsScope&) = delete;

private:
    Views* outer_;
};

}  // namespace plots
