#pragma once
// The "Poles and Zeros" window: every completed design's roots over the axes or the unit
// circle, the nearest-root readout, and the square zoom.
#include <cstdint>

#include "design/design.h"
#include "numeric/polynomial.h"
#include "xview/xview.h"

namespace plots {

// Crosses are the denominator roots of the "Function to plot", circles the transmission
// zeros; a continuous design's roots are shown times its normalisation factor.
struct DisplayedRoots {
    const numeric::RootList* crosses;
    int crosses_count;
    int zeros_count;
    long double scale;
};
DisplayedRoots displayed_roots(const design::Design& d);

int16_t rlimx(long double v);
int16_t rlimy(long double v);

// Crosses (cross = 1) or circles (cross = 0) for the first count roots, scaled, each
// with its multiplicity beside it when above one.
void PlotRoots(const numeric::RootList& roots, int count, int cross, long double scale);
void NotifyRoots(xview::xv_object* object);
// One design's list in the nearest-root search (pole = 1 for denominator roots).
void Testar(int k, int count, const numeric::RootList& roots, int pole);
void EventsRoots(xview::xv_object* object);

// The main menu's "poles and zeros": opens the window, or repaints it when it is open.
void ShowPolesAndZeros();

}  // namespace plots
