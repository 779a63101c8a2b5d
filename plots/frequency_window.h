#pragma once
// The frequency response canvas of the main frame: its repaint and event procedures,
// the cursor, and the repaint that completion and the "Apply" buttons ask for.
#include <cstdint>

#include "xview/xview.h"

namespace plots {

// Point under the cursor (kept across repaints), and the column of its line and row of
// its square as last drawn; -100 when nothing is drawn.
extern int16_t fcsr, fcolcsr, fycsr;
// The design the cursor reads: the one whose gain passes nearest the pointer when it was
// placed; the current design while that one is not completed.
extern int16_t fcsr_design;

void NotifyFrequency(xview::xv_object* object);
void EventsFrequency(xview::xv_object* object);
// Closes the windows above the main frame, then repaints the canvas.
void RedrawFrequency();

// Draws the cursor at fcsr with its readout box, when the cached curves are current.
void DrawCursor();
// Takes the cursor off the canvas before something is drawn over it in copy mode: its
// next erase by exclusive-or would otherwise leave the overdrawn pixels behind.
void HideCursor();
// Hatches where the filter asked for in the current controls may not go: the mask.
void DrawLimits();

}  // namespace plots
