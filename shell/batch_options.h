#pragma once
// The command line of `vorin design`: one design without a window. Every value is the
// value of a panel control; the defaults are the controls' values at start-up, from the
// one table of defaults.
#include <memory>
#include <string>
#include <vector>

#include "cascade/export_files.h"
#include "cascade/number_format.h"
#include "cascade/scaling.h"
#include "cascade/simulate_target.h"
#include "design/defaults.h"
#include "design/design_file.h"
#include "numeric/precision.h"
#include "shell/batch_circuit.h"

namespace shell {

enum class Approximation { butterworth, chebyshev, inverse_chebyshev, elliptic, irregular };

struct BatchOptions {
    // Approximation window.
    int type = design::kDefaults.type;   // as the "Filter type" choice: 1 low-pass .. 4 band-reject
    Approximation approximation = Approximation::butterworth;   // the table's default polynomial
    static_assert(design::kDefaults.polynomial == design::kButterworth);
    int order = design::kDefaults.order;
    bool minimum_order = false;   // --order min: the "Min" button instead of "Design"
    double amax = design::kDefaults.amax, amin = design::kDefaults.amin;
    int time = design::kDefaults.domain;   // as the "Time" choice: 1 continuous, 2 bilinear, 3 LDI
    double fs = design::kDefaults.sampling;
    std::string title = std::string(design::kDefaults.title_stem) + "1";
    // The limits window of the type, in its field order; empty keeps its defaults.
    std::vector<double> edges;
    // Frequency response parameters window.
    int unit = design::kDefaults.unit;   // as "Frequency unit ": 1 Hz, 2 rd/s
    double fmin = design::kDefaults.wmin, fmax = design::kDefaults.wmax;
    int fscale = design::kDefaults.scale;   // as "Frequency scale": 1 linear, 2 logarithmic
    int segments = design::kDefaults.segments;
    // Irregular filter window; a count of -1 keeps what "Design" prepared.
    int nx = -1, ny = -1;
    std::vector<double> fx, fy, ax, ay;
    numeric::Precision precision;
    // What is done with the design.
    std::string dir = ".";
    bool save = false, list = false, biquads = false, multipliers = false;
    std::string response, plot, roots;
    bool unwrap = false;
    // The cascade for other tools, and the number format its coefficients are rounded to.
    std::string sos, matlab, c_header;
    cascade::CFormat c_format = cascade::CFormat::df2t_f32;
    cascade::NumberFormat quantize;
    cascade::Scaling scaling = cascade::Scaling::linf;
    // The bit-true simulation of a target's arithmetic, and its test vectors.
    bool simulating = false;
    cascade::Target simulate;
    std::string test_vectors;
    std::string c_name;   // the header's identifiers; empty: from the whole title
    // Time responses as tables and the "time response" window's picture; 0 leaves the
    // length to the design.
    std::string impulse, step, plot_time;
    int samples = 0;
    double tmax = 0;   // seconds
    CircuitOptions circuit;
    bool help = false;
    // --from: the design file the options start from (read before the command line is
    // parsed, so that every option given overrides it), and --save-design.
    std::string from, save_design;
    std::shared_ptr<const design::DesignFile> design_file;
};

// The line printed with every refusal of the command line.
constexpr const char* kBatchUsage = "usage: vorin design [options]; vorin design --help lists them";

// argv[0] is "design". False, with one "* " line naming the option in error, for an
// argument that is unknown, lacks its value or holds a value the control refuses, and
// for borders or multipliers the filter asked for cannot have.
bool parse_batch_options(int argc, const char* const* argv, BatchOptions& options, std::string& error);

// Reads the file of --from, if the command line has one, into options: the values the
// options share, and the whole file beside them. False, with one "* " line in refusal,
// for a file that cannot be read or is not a design file of this version.
bool preload_design_file(int argc, const char* const* argv, BatchOptions& options, std::string& refusal);

// True when one output goes to standard output ("-"): the messages then go to stderr.
bool writes_standard_output(const BatchOptions& options);

// The text of --help: every option with its values and default.
const char* batch_help();

}  // namespace shell
