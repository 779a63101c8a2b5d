#pragma once
// The "time response" window: the impulse or step responses of every completed design
// over one time axis in seconds, with a cursor that reads one design, and the zoom.
// What it shows and where lives in plots::views().time.
#include <vector>

#include "plots/time_curves.h"
#include "plots/views.h"
#include "xview/xview.h"

namespace plots {

void NotifyTime(xview::xv_object* object);
void EventsTime(xview::xv_object* object);

// The main menu's "time response": opens the window, or repaints it when it is open.
void ShowTimeResponse();

// Draws the cursor of the time view at its time, on the curve of its design.
void DrawTimeCursor(const std::vector<TimeCurve>& curves);

}  // namespace plots
