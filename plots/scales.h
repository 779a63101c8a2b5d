#pragma once
// Axes, grid and labels of the three plots, and the clamping maps from values to the
// pixels of the frequency response plot.
#include <cstdint>

namespace plots {

// The column of frequency f under the current "Frequency scale", kept inside the plot.
int16_t flimx(long double f);
// The row of value v under the map (a, b), kept inside the plot.
int16_t flimy(long double v, long double a, long double b);

// Grid (dotted, decade lines highlighted on a logarithmic x axis), the two axes and their
// labels at round values for the value ranges xmin..xmax, ymin..ymax spread over the
// pixel edges x1 (left), x2 (right), y1 (top), y2 (bottom).
void DrawScales(long double xmin, long double xmax, long double ymin, long double ymax,
                int x1, int x2, int y1, int y2, bool logarithmic, bool grid);

}  // namespace plots
