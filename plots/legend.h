#pragma once
// The legend of the plots that compare designs: one line per completed design in its
// colour, in the top right corner of the plot, which each window can hide with a key.
#include <string>

#include "design/design.h"

namespace plots {

enum LegendPlace { kFrequencyLegend, kRootsLegend, kTimeLegend };

bool legend_shown(LegendPlace place);
void toggle_legend(LegendPlace place);
// Every window shows its legend again, as at start-up.
void show_all_legends();

// "2 filter2 elliptic 5": the design's number, title, approximation and order.
std::string legend_line(const design::Design& d, int k);

// Draws the legend of the completed designs with its box's top right corner at (right,
// top), when the place shows one.
void DrawLegend(LegendPlace place, int right, int top);

}  // namespace plots
