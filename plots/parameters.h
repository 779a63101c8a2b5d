#pragma once
// The settings of the "Frequency response parameters" window as the plots use them.
// They are read at each repaint or command and written back when a command changes
// them (zoom, pan, scale type): the running program connects both to its fields,
// tests connect nothing and work on the values the views keep (plots/views.h).
#include <cstdint>

#include "design/defaults.h"

namespace plots {

struct FrequencyParameters {
    double twmin = design::kDefaults.wmin;        // "Minimum frequency"
    double twmax = design::kDefaults.wmax;        // "Maximum frequency"
    double tgmin = design::kDefaults.gmin;        // "Minimum gain (dB)"
    double tgmax = design::kDefaults.gmax;        // "Maximum gain (dB)"
    double tdmin = design::kDefaults.dmin;        // "Minimum delay (s)"
    double tdmax = design::kDefaults.dmax;        // "Maximum delay (s)"
    int16_t slog = design::kDefaults.scale;       // "Frequency scale": 1 linear, 2 logarithmic
    int16_t sHertz = design::kDefaults.unit;      // "Frequency unit ": 1 Hz, 2 rd/s
    int16_t splot = design::kDefaults.plot;       // "Plot" toggles: 1 grid, 2 limits, 4 phase, 8 delay
    int16_t tsegmf = design::kDefaults.segments;  // "Segments in the plots"
    int16_t scolor = design::kDefaults.colour;    // "Color curves": 1 by type, 2 by design
    int16_t sfunction = design::kDefaults.function;   // "Function to plot": 1 "1/H(jw)", 2 "1/K(jw)"
};

enum PlotToggle : int16_t { kPlotGrid = 1, kPlotLimits = 2, kPlotPhase = 4, kPlotDelay = 8 };

struct FrequencyParameterHooks {
    FrequencyParameters (*read)() = nullptr;
    void (*write)(const FrequencyParameters&) = nullptr;
};

// Connects the window's fields; a default-constructed value goes back to the values
// the views keep, which start as the window's defaults.
void set_frequency_parameter_hooks(FrequencyParameterHooks hooks);
FrequencyParameters frequency_parameters();
void store_frequency_parameters(const FrequencyParameters& values);

}  // namespace plots
