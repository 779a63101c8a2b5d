#pragma once
// A design file, TITLE.vorin: everything the user set for one design (the approximation
// panel, the four limits windows, the irregular peaks, the precision and plot windows,
// the pairing) and, to check the reopened design by, the roots it was completed to.
// The text format is in design/DESIGN-FILE.md; this is the same content as values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/defaults.h"
#include "numeric/precision.h"

namespace design {

// The first line of every design file names the format and its version; a reader
// refuses a version above its own.
constexpr const char* kDesignFileMagic = "vorin-design";
constexpr int kDesignFileVersion = 1;

// The approximation panel's three choices as one: an imported design holds coefficients
// read back from files, with no specification to design it from again.
enum FileApproximation : int16_t {
    kFileButterworth, kFileChebyshev, kFileInverseChebyshev, kFileElliptic, kFileIrregular, kFileImported
};

struct FileRoot {
    long double re = 0, im = 0;
};

struct FileSection {
    int16_t pole[2] = {};   // as Section: indexes from 1, 0 for an empty slot
    int16_t zero[2] = {};
};

struct DesignFile {
    // Approximation window; approximation is a FileApproximation.
    std::string title = std::string(kDefaults.title_stem) + "1";
    int16_t type = kDefaults.type;
    int16_t approximation = kFileButterworth;
    int16_t order = kDefaults.order;
    int16_t anadig = kDefaults.domain;
    double sampling = kDefaults.sampling, amax = kDefaults.amax, amin = kDefaults.amin;
    // The four limits windows, in their field order.
    double lowpass[2] = {kDefaults.lowpass[0], kDefaults.lowpass[1]};
    double highpass[2] = {kDefaults.highpass[0], kDefaults.highpass[1]};
    double bandpass[4] = {kDefaults.bandpass[0], kDefaults.bandpass[1], kDefaults.bandpass[2], kDefaults.bandpass[3]};
    double bandreject[4] = {kDefaults.bandreject[0], kDefaults.bandreject[1], kDefaults.bandreject[2],
                            kDefaults.bandreject[3]};
    // Irregular-filter window, once "Design" has prepared it; a count of -1: not shaped.
    int16_t nx = -1, ny = -1;
    std::vector<long double> fx, fy;
    numeric::Precision precision;
    // Frequency response parameters window.
    double wmin = kDefaults.wmin, wmax = kDefaults.wmax;
    double gmin = kDefaults.gmin, gmax = kDefaults.gmax;
    double dmin = kDefaults.dmin, dmax = kDefaults.dmax;
    int16_t scale = kDefaults.scale, unit = kDefaults.unit, plot = kDefaults.plot;
    int16_t segments = kDefaults.segments, colour = kDefaults.colour, function = kDefaults.function;
    // The completed design: its roots, P.cte/E.cte and the normalisation factor.
    bool designed = false;
    long double gain = 1, normalization = 1;
    std::vector<FileRoot> poles, zeros;
    // The pairing window's sections, and whether "Design biquads" equalised them.
    std::vector<FileSection> sections;
    bool biquads = false;
};

// The text of the file; a value the format cannot hold marks it incomplete.
std::string design_file_text(const DesignFile& file);

// Strict: the whole text must be a design file of this version or older. False, with
// the reason beginning "line N: ", for anything else; file is then left as it was.
bool read_design_file(std::string_view text, DesignFile& file, std::string& reason);

// Reads the file at path (or its refusal, naming the file, in reason).
bool load_design_file(const char* path, DesignFile& file, std::string& reason);

}  // namespace design
