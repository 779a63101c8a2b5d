#pragma once
// The panel controls that completion and the driver read, read at each use: the running
// program connects them to its windows, tests and the batch designer connect their own.
// The driver also writes a few controls of the irregular-filter window back; it does so
// through the hooks below, which do nothing until something is connected. What is
// connected belongs to the design table in use (design/table.h).
#include <cstdint>
#include <cstdio>

#include "design/defaults.h"

namespace approx {

struct PanelValues {
    // Approximation window, as it stands once design 1 is loaded at start-up.
    int16_t stype = design::kDefaults.type;               // FilterType
    int16_t spolynomial = design::kDefaults.polynomial;   // PolynomialApproximation
    int16_t sinverse = design::kNoInverse;                // InverseApproximation
    int16_t srational = design::kNoRational;              // RationalApproximation
    int16_t torder = design::kDefaults.order;
    int16_t sanadig = design::kDefaults.domain;           // Domain
    double tsampling = design::kDefaults.sampling;        // Hz
    double tamax = design::kDefaults.amax;                // dB
    double tamin = design::kDefaults.amin;                // dB
    char ttitle[60] = {};                                 // design 1's title
    // The four frequency-limits windows.
    double tlpf1 = design::kDefaults.lowpass[0], tlpf2 = design::kDefaults.lowpass[1];
    double thpf1 = design::kDefaults.highpass[0], thpf2 = design::kDefaults.highpass[1];
    double tbpf1 = design::kDefaults.bandpass[0], tbpf2 = design::kDefaults.bandpass[1];
    double tbpf3 = design::kDefaults.bandpass[2], tbpf4 = design::kDefaults.bandpass[3];
    double tbrf1 = design::kDefaults.bandreject[0], tbrf2 = design::kDefaults.bandreject[1];
    double tbrf3 = design::kDefaults.bandreject[2], tbrf4 = design::kDefaults.bandreject[3];
    // Frequency response parameters window.
    int16_t sHertz = design::kDefaults.unit;              // 1 Hz, 2 rd/s

    PanelValues() { std::snprintf(ttitle, sizeof ttitle, "%s1", design::kDefaults.title_stem); }
};

using PanelSource = PanelValues (*)();

// Connects the source read at each use; nullptr restores the start-up values.
void set_panel_source(PanelSource source);
PanelValues panel();

// What the driver puts into the irregular-filter window when a design starts afresh:
// the values and maxima of "Atten. zeros at zero" and "Trans. zeros at infinity", and
// the maxima of "Change fx" and "Change fy".
struct IrregularLimits {
    int16_t tpx = 0, tpx_max = 0;
    int16_t tpy = 0, tpy_max = 0;
    int16_t tchangefx_max = 0, tchangefy_max = 0;
};

struct IrregularPanelHooks {
    void (*set_limits)(const IrregularLimits&) = nullptr;
    // Redisplays tpx and tpy (which opens the window), then runs Ntchangefx and Ntchangefy.
    void (*open_editor)() = nullptr;
};

// Connects the irregular-filter window; a default-constructed value disconnects it.
void set_irregular_panel(IrregularPanelHooks hooks);
IrregularPanelHooks irregular_panel();

// Repaints the frequency-response window once a completion ends; nothing by default.
void set_redraw_frequency(void (*redraw)());
void redraw_frequency();

}  // namespace approx
