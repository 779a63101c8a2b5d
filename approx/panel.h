#pragma once
// The panel controls that completion and the driver read, read at each use: the running
// program connects them to its windows, tests and the batch designer connect their own.
// The driver also writes a few controls of the irregular-filter window back; it does so
// through the hooks below, which do nothing until something is connected.
#include <cstdint>

namespace approx {

struct PanelValues {
    // Approximation window, as it stands once design 1 is loaded at start-up.
    int16_t stype = 1;         // 1 low-pass, 2 high-pass, 3 band-pass, 4 band-reject
    int16_t spolynomial = 1;   // 0 none, 1 Butterworth, 2 Chebyshev
    int16_t sinverse = 0;      // 0 none, 1 Inverse Chebyshev
    int16_t srational = 0;     // 0 none, 1 Elliptic, 2 Irregular
    int16_t torder = 5;
    int16_t sanadig = 1;       // 1 continuous, 2 bilinear, 3 LDI
    double tsampling = 10;     // Hz
    double tamax = 1;          // dB
    double tamin = 40;         // dB
    char ttitle[60] = "filter1";
    // The four frequency-limits windows.
    double tlpf1 = 1, tlpf2 = 1.2;                           // low-pass: passband, stopband
    double thpf1 = 1, thpf2 = 1.2;                           // high-pass: stopband, passband
    double tbpf1 = 0.5, tbpf2 = 0.8, tbpf3 = 1.25, tbpf4 = 2;   // band-pass: s, p, p, s
    double tbrf1 = 0.5, tbrf2 = 0.8, tbrf3 = 1.25, tbrf4 = 2;   // band-reject: p, s, s, p
    // Frequency response parameters window.
    int16_t sHertz = 2;        // 1 Hz, 2 rd/s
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
