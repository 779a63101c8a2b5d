#pragma once
// The "time response" window: the impulse or step responses of every completed design
// over one time axis in seconds, with a cursor that reads one design, and the zoom.
#include <cstdint>

#include "plots/time_curves.h"
#include "xview/xview.h"

namespace plots {

// What the window shows: the response, the view (seconds and values), whether the view
// follows the designs (until a zoom or a key moves it), and the grid.
struct TimeView {
    TimeKind kind = TimeKind::impulse;
    bool automatic = true;
    long double tmin = 0, tmax = 1, vmin = -1, vmax = 1;
    bool grid = true;
};
extern TimeView time_view;

// Plot edges in canvas pixels and the maps column = at * t + bt, row = av * v + bv.
struct TimePlot {
    int16_t left = 50, right = 379, top = 3, bottom = 201;
    long double at = 1, bt = 0, av = 1, bv = 0;
};
extern TimePlot time_plot;

void NotifyTime(xview::xv_object* object);
void EventsTime(xview::xv_object* object);

// The main menu's "time response": opens the window, or repaints it when it is open.
void ShowTimeResponse();

// The cursor: the design it reads and its time; the column and row as last drawn (-100:
// none). Drawn again after every repaint that keeps its design.
struct TimeCursor {
    int design = -1;
    long double t = 0;
    int16_t column = -100, row = -100;
};
extern TimeCursor time_cursor;
void DrawTimeCursor(const std::vector<TimeCurve>& curves);

}  // namespace plots
