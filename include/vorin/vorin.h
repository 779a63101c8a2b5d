#pragma once
// Vorin as a library: a filter specification in, a design out, with the biquad cascade and
// the response on a grid made from it. Every call takes its inputs as values and returns
// its results as values; its working storage is its own, so designs may run on any number
// of threads at once. Nothing is printed: the messages the window would show come back in
// the result.
#include <array>
#include <complex>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorin {

enum class Family { butterworth, chebyshev, inverse_chebyshev, elliptic, irregular };
enum class Type { lowpass, highpass, bandpass, bandreject };
enum class Domain { continuous, bilinear, ldi };
enum class Unit { hertz, radians_per_second };

// The root finders' and the optimisation's parameters, as the precision window holds them.
struct Precision {
    int timax = 50;           // "Max. iterations": optimisation passes, and finder restarts
    double ttolr = 1e-11;     // starting convergence tolerance of the root finders
    double ttolrmax = 1e-9;   // the tolerance is relaxed only while below this value
    int tikmax = 1;           // "Max. iter. before inversion": has no effect on the design
    double ttolo = 1e-11;     // largest movement of an extreme that counts as converged
};

// An irregular filter's own shape: the roots of X(w) and Y(w) at the origin (none given
// keeps the family's) and the peak values of the characteristic function at the passband
// and stopband extremes, from the first on (fewer keep the defaults after them).
struct IrregularPeaks {
    std::optional<int> nx, ny;
    std::vector<double> fx, fy;
};

struct Specification {
    Family family = Family::butterworth;
    Type type = Type::lowpass;
    Domain domain = Domain::continuous;
    Unit unit = Unit::radians_per_second;
    int order = 5;
    double amax = 1;    // dB, the largest attenuation in the passband
    double amin = 40;   // dB, the least attenuation in the stopband
    double fs = 10;     // Hz, sampling frequency of a digital design
    // Band edges in the unit, ascending: one each for a low-pass or high-pass filter, two
    // each for a band-pass or band-reject one. The passband edges shape the design; the
    // stopband edges (may be empty) are where the mask report reads the attenuation.
    std::vector<double> passband, stopband;
    IrregularPeaks irregular;
    Precision precision;
    // The design's title, as the title field takes it: it names the exported files and
    // heads the listing.
    std::string title = "vorin";
    // Without them the result's messages stay empty and the design runs faster: formatting
    // extended reals costs as much as a low-order design.
    bool keep_messages = true;
};

enum class Status { completed, not_possible, refused };

// The completed design as the core holds it, for the cascade.
struct Record;

// H = P/E and the characteristic function K = F/P, each written constant * sum a[i] x^i
// with x = s in rad/s (continuous) or z (digital); a[i] lowest power first.
struct Polynomial {
    long double constant = 0;
    std::vector<long double> a;
};

struct MaskBorder {
    long double frequency = 0;     // in the specification's unit
    long double attenuation = 0;   // dB
    bool beyond_half_sampling = false;
};

struct MaskReport {
    long double passband_attenuation = 0, passband_max = 0;   // dB
    std::vector<MaskBorder> stopband;
    long double stopband_min = 0;   // dB
    bool met = false;
};

struct Result {
    Status status = Status::refused;
    std::vector<std::string> reasons;   // the refusals, without their "* "
    std::string messages;               // everything the Messages window would show
    // In s (rad/s) or z: H(x) = gain * prod(x - zeros) / prod(x - poles).
    std::vector<std::complex<long double>> zeros, poles, attenuation_zeros;
    long double gain = 0;
    long double epsilon = 0, alpha = 0;
    long double normalization = 0;   // rad/s: the frequency the prototype was scaled to
    Polynomial E, P, F;
    MaskReport mask;
    bool digital = false;
    double fs = 0;
    Unit unit = Unit::radians_per_second;
    std::shared_ptr<const Record> record;

    bool completed() const { return status == Status::completed; }
};

Result design(const Specification& specification);

// scipy's second-order sections: each row b0 b1 b2 a0 a1 a2 (a0 = 1), in z^-1 for a
// digital design, in descending powers of s (rad/s) for a continuous one; every section
// scaled so the cascade up to its output peaks at 0 dB, the exact overall gain folded
// into the first. Empty, with the reason, when the design is not completed or its roots
// cannot be paired.
struct Cascade {
    std::vector<std::array<long double, 6>> sos;
    std::vector<std::string> reasons;
};
Cascade cascade(const Result& result);
// The same layout in scipy's zpk2sos convention: the sections unscaled, the nearest
// instability last, each with the zeros nearest its poles, the whole gain in the first.
// Cheap: nothing is evaluated.
Cascade sections(const Result& result);

// The text of a file as Vorin writes it, the cascade's exact coefficients in the cascade
// forms: the design listing ("list design"), scipy's sos CSV, a MATLAB/Octave script, a
// CMSIS-DSP C header, and the multipliers file (TITLE.mul) of a digital design's biquad
// cascade as the pairing window's "Auto" designs it over the response window's starting
// grid in the result's unit. Empty, with the reasons, when it cannot be made.
enum class Export { listing, sos_csv, matlab, cmsis_df1_f32, cmsis_df2t_f32, cmsis_q15, cmsis_q31, multipliers };
struct ExportText {
    std::string text;
    std::vector<std::string> reasons;
};
ExportText export_text(const Result& result, Export kind);
// The name the window gives that file, from the design's title: TITLE.sos.csv, TITLE.m
// (TITLE_sos.m where Octave already has a function of that name), TITLE.h, TITLE.mul;
// TITLE.txt for the listing, which the window shows instead of saving. Empty for a design
// not completed.
std::string export_file_name(const Result& result, Export kind);

// H at each frequency, given in the result's unit: H(j w) for a continuous design,
// H(e^{j w / fs}) (w in rad/s) for a digital one. Empty for a design not completed.
std::vector<std::complex<long double>> response(const Result& result, const std::vector<double>& frequencies);

}  // namespace vorin
