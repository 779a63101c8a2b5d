#pragma once
// The frequency response canvas of the main frame: its repaint and event procedures,
// the cursor, and the repaint that completion and the "Apply" buttons ask for.
#include <cstdint>

#include "xview/xview.h"

namespace plots {

void NotifyFrequency(xview::xv_object* object);
void EventsFrequency(xview::xv_object* object);
// Closes the windows above the main frame, then repaints the canvas.
void RedrawFrequency();

// Draws the cursor at its point with its readout box, when the cached curves are current.
void DrawCursor();
// Takes the cursor off the canvas before something is drawn over it in copy mode: its
// next erase by exclusive-or would otherwise leave the overdrawn pixels behind.
void HideCursor();
// Hatches where the filter asked for in the current controls may not go: the mask.
void DrawLimits();

}  // namespace plots
