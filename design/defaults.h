#pragma once
// What a fresh run starts from, in one table: the design records, the panel values the
// core reads, the fields the layout creates, the batch designer's options and its
// --help all take their first values from here. The precision parameters have theirs in
// numeric::Precision, below this layer.
#include "design/design.h"

namespace design {

struct Defaults {
    // Approximation window; the title of design k is the stem followed by k.
    FilterType type = kLowPass;
    PolynomialApproximation polynomial = kButterworth;
    int16_t order = 5;
    Domain domain = kContinuous;
    double sampling = 10;   // Hz
    double amax = 1;        // dB
    double amin = 40;       // dB
    const char* title_stem = "filter";
    // The four frequency-limits windows, in their field order.
    double lowpass[2] = {1, 1.2};                     // passband, stopband
    double highpass[2] = {1, 1.2};                    // stopband, passband
    double bandpass[4] = {0.5, 0.8, 1.25, 2};         // stopband, passband, passband, stopband
    double bandreject[4] = {0.5, 0.8, 1.25, 2};       // passband, stopband, stopband, passband
    // Frequency response parameters window.
    double wmin = 0.2, wmax = 5;      // "Minimum frequency", "Maximum frequency"
    double gmin = -80, gmax = 10;     // gains (dB)
    double dmin = -10, dmax = 50;     // delays (s)
    int16_t scale = 2;                // "Frequency scale": 1 linear, 2 logarithmic
    int16_t unit = 2;                 // "Frequency unit ": 1 Hz, 2 rd/s
    int16_t plot = 3;                 // "Plot" toggles: grid and limits
    int16_t segments = 299;           // "Segments in the plots"
    int16_t colour = 2;               // "Color curves": by design, so that designs can be told apart
    int16_t function = 1;             // "Function to plot": 1/H(jw)
    // Circuits of continuous designs.
    double source_ohm = 50, load_ohm = 50;
    double capacitor_farad = 10e-9;   // the capacitors of active sections
};

inline constexpr Defaults kDefaults{};

}  // namespace design
