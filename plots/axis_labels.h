#pragma once
// Tick marks, labels at round values and axis titles of the three plots, and the scales of
// their own that phase and delay take on the right.
namespace plots {

// Columns kept right of the response plot for each scale drawn there.
constexpr int kRightScaleWidth = 44;

// Ticks and labels on the left axis (x1) for ymin..ymax and on the bottom axis (y2) for
// xmin..xmax, no label closer to another than it can be read.
void DrawTickLabels(long double xmin, long double xmax, long double ymin, long double ymax, int x1, int x2, int y1,
                    int y2, bool logarithmic);

// The axis at column x for vmin..vmax (vmin at the bottom, y2), its labels right of it in
// colour (at multiples of 15 to 180 for degrees), and its title with the unit under its
// bottom end.
void DrawRightScale(long double vmin, long double vmax, int x, int y1, int y2, int colour, const char* title,
                    bool degrees);

// The value's title inside the plot at its top left, the x axis's at its bottom right.
void DrawAxisTitles(int x1, int x2, int y1, int y2, const char* x_title, const char* y_title);

}  // namespace plots
