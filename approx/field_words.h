#pragma once
// The labels of the fields whose values the core reads, as the window shows them and as
// every refusal of their values names them, with the irregular-filter window's own line
// for a root count of the wrong parity: the window, the library and the Python module
// take their words from here.
namespace approx::words {

// Approximation window.
inline constexpr const char* kOrder = "Order of low-pass prototype";
inline constexpr int kLeastOrder = 1, kMostOrder = 40;
inline constexpr const char* kSampling = "Sampling frequency (Hz)";
inline constexpr const char* kAmin = "Min stopband attenuation (dB)";
inline constexpr const char* kAmax = "Max passband attenuation (dB)";
inline constexpr const char* kTitle = "Title";

// The frequency-limits windows.
inline constexpr const char* kPassbandBorder = "passband border";
inline constexpr const char* kStopbandBorder = "stopband border";
inline constexpr const char* kLowerPassbandBorder = "lower passband border";
inline constexpr const char* kUpperPassbandBorder = "upper passband border";
inline constexpr const char* kLowerStopbandBorder = "lower stopband border";
inline constexpr const char* kUpperStopbandBorder = "upper stopband border";

// Precision control parameters window; its whole numbers start at 1.
inline constexpr const char* kTimax = "Max. number of iterations";
inline constexpr const char* kTtolr = "Min. tol. for roots";
inline constexpr const char* kTtolrmax = "Max. tol. for roots";
inline constexpr const char* kTikmax = "Max. iter. before inversion";
inline constexpr const char* kTtolo = "Tol. for optimization";
inline constexpr int kLeastIterations = 1;

// Irregular filter specifications window: the root counts start at 0, the extreme
// selectors at 1, and "to" takes the selected extreme's peak value.
inline constexpr const char* kRootsX = "Atten. zeros at zero    ";
inline constexpr const char* kRootsY = "Trans. zeros at infinity";
inline constexpr const char* kChangeFx = "Change fx";
inline constexpr const char* kChangeFy = "Change fy";
inline constexpr const char* kPeakTo = "to";
inline constexpr const char* kWrongParityX = "Wrong parity in X(w) roots at 0";
inline constexpr const char* kWrongParityY = "Wrong parity in Y(w) roots at 0";

}  // namespace approx::words
