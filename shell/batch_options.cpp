#include "shell/batch_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

#include "design/text_file.h"
#include "platform/escaped.h"
#include "shell/batch_outputs.h"
#include "shell/batch_export.h"
#include "shell/batch_fixed_point.h"
#include "shell/batch_words.h"

namespace shell {

namespace {

// The most extremes the irregular-filter window selects: half of order 40.
constexpr std::size_t kMaxExtremes = 20;

// The match is exact, case included. value is left alone when no word fits.
template <std::size_t N>
bool parse_word(const char* text, const Word (&words)[N], int& value)
{
    for (const Word& w : words) {
        if (std::strcmp(text, w.text) == 0) {
            value = w.value;
            return true;
        }
    }
    return false;
}

// The whole text must be the number: a field would otherwise hold a value the user
// never typed. Infinities and NaN are no values any control can hold, whatever option
// they are given to; a number too large for a double is one of them.
bool parse_real(const char* text, double& value)
{
    // strtod reports where it stopped: at the start for an empty text or a word, before the end
    // for "12abc"; both are refused. value is written before these tests, so it is changed even by
    // a refusal. A number too small for a double is accepted as whatever strtod returns for it.
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value);
}

// Whole decimal numbers from low to high, both included. "12.5" is refused because strtol stops at
// the point. Unlike parse_real(), a refusal leaves value as it was.
bool parse_int(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // strtol answers a number too large for a long with the nearest limit, so ERANGE is what tells
    // it from a typed one. The range test must precede the cast to int below.
    if (end == text || *end != '\0' || errno == ERANGE || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Reads numbers separated by commas, at most `most` of them. An empty item is refused, so "1,,2",
// "1,2," and an empty text all fail; a list that was accepted therefore holds at least one value,
// and an empty vector means the option was not given.
bool parse_list(const char* text, std::size_t most, std::vector<double>& values)
{
    // An option given twice keeps its last list rather than joining both.
    values.clear();
    std::string_view rest(text);
    while (true) {
        std::size_t comma = rest.find(',');
        // strtod needs a terminated text, which a view ending at a comma is not; hence the copy.
        // Without a further comma, substr takes the rest.
        std::string item(rest.substr(0, comma));
        double v;
        // The count is tested before the item is added: with most = 4, a fifth item finds size()
        // == 4 and refuses the list.
        if (values.size() == most || !parse_real(item.c_str(), v))
            return false;
        values.push_back(v);
        if (comma == std::string_view::npos)
            return true;
        rest.remove_prefix(comma + 1);
    }
}

using Setter = std::function<bool(const char* value, BatchOptions& o)>;

// One row of the table. expected does two jobs: it completes "the value must be ..." and, when not
// null, tells the parser to take the next argument as the value. A setter that can refuse
// therefore needs an expected text.
struct Option {
    const char* name;
    const char* expected;   // what the value must be, for the refusal; nullptr: a flag
    Setter set;
};

// The setter outlives this call, so the lambda holds copies of the member pointer and the limits.
// The functions below that return a Setter follow the same pattern.
Setter integer(int BatchOptions::*field, int low, int high)
{
    return [=](const char* v, BatchOptions& o) { return parse_int(v, low, high, o.*field); };
}

Setter precision_integer(int numeric::Precision::*field)
{
    return [=](const char* v, BatchOptions& o) { return parse_int(v, 1, 32767, o.precision.*field); };
}

Setter real(double BatchOptions::*field)
{
    return [=](const char* v, BatchOptions& o) { return parse_real(v, o.*field); };
}

Setter precision_real(double numeric::Precision::*field)
{
    return [=](const char* v, BatchOptions& o) { return parse_real(v, o.precision.*field); };
}

// words is captured by reference and must outlive the static options table; pass only arrays of
// static duration.
template <std::size_t N>
Setter word(int BatchOptions::*field, const Word (&words)[N])
{
    return [=, &words](const char* v, BatchOptions& o) { return parse_word(v, words, o.*field); };
}

Setter list(std::vector<double> BatchOptions::*field, std::size_t most)
{
    return [=](const char* v, BatchOptions& o) { return parse_list(v, most, o.*field); };
}

// An empty text names nothing: an output with an empty name would write nothing and say
// nothing.
Setter text(std::string BatchOptions::*field)
{
    return [=](const char* v, BatchOptions& o) {
        o.*field = v;
        return *v != '\0';
    };
}

// A title names files: a control character would end up in a file name.
bool set_title(const char* v, BatchOptions& o)
{
    if (design::holds_control_character(v))
        return false;
    o.title = v;
    return true;
}

// The assignment yields true, so a flag never refuses, and the refusal message never meets its
// null expected text.
Setter flag(bool BatchOptions::*field)
{
    return [=](const char*, BatchOptions& o) { return o.*field = true; };
}

Setter integer_in(int CircuitOptions::*field, int low, int high)
{
    return [=](const char* v, BatchOptions& o) { return parse_int(v, low, high, o.circuit.*field); };
}

Setter positive(double CircuitOptions::*field)
{
    return [=](const char* v, BatchOptions& o) { return set_positive(v, o.circuit.*field); };
}

Setter circuit_text(std::string CircuitOptions::*field)
{
    return [=](const char* v, BatchOptions& o) {
        o.circuit.*field = v;
        return true;
    };
}

bool set_approximation(const char* v, BatchOptions& o)
{
    // parse_word() writes an int and the field is an enum, so the value passes through a local;
    // the values in kApproximations must be those of Approximation.
    int value;
    if (!parse_word(v, kApproximations, value))
        return false;
    o.approximation = static_cast<Approximation>(value);
    return true;
}

// "min": the "Min" button finds the order instead of the field holding one.
bool set_order(const char* v, BatchOptions& o)
{
    // Assigned on each use, so the last --order decides: "min" then "5" clears the flag and stores
    // 5.
    o.minimum_order = std::strcmp(v, "min") == 0;
    return o.minimum_order || parse_int(v, 1, 40, o.order);
}

bool set_tmax(const char* v, BatchOptions& o) { return parse_real(v, o.tmax) && o.tmax > 0; }

const std::vector<Option>& options_table()
{
    static const std::vector<Option> table = {
        {"--type", "lowpass, highpass, bandpass or bandreject", word(&BatchOptions::type, kTypes)},
        {"--approx", "butterworth, chebyshev, inverse-chebyshev, elliptic or irregular", set_approximation},
        {"--order", "a whole number from 1 to 40, or min", set_order},
        {"--amax", "a finite number", real(&BatchOptions::amax)},
        {"--amin", "a finite number", real(&BatchOptions::amin)},
        {"--edges", "2 or 4 finite numbers separated by commas", list(&BatchOptions::edges, 4)},
        {"--unit", "hz or rad", word(&BatchOptions::unit, kUnits)},
        {"--time", "continuous, bilinear or ldi", word(&BatchOptions::time, kTimes)},
        {"--fs", "a finite number", real(&BatchOptions::fs)},
        {"--title", "a text without control characters", set_title},
        {"--dir", "a directory", text(&BatchOptions::dir)},
        {"--save", nullptr, flag(&BatchOptions::save)},
        {"--list", nullptr, flag(&BatchOptions::list)},
        {"--nx", "a whole number from 0 to 40", integer(&BatchOptions::nx, 0, 40)},
        {"--ny", "a whole number from 0 to 40", integer(&BatchOptions::ny, 0, 40)},
        {"--fx", "at most 20 finite numbers separated by commas", list(&BatchOptions::fx, kMaxExtremes)},
        {"--fy", "at most 20 finite numbers separated by commas", list(&BatchOptions::fy, kMaxExtremes)},
        {"--ax", "at most 20 finite numbers separated by commas", list(&BatchOptions::ax, kMaxExtremes)},
        {"--ay", "at most 20 finite numbers separated by commas", list(&BatchOptions::ay, kMaxExtremes)},
        {"--max-iter", "a whole number from 1 to 32767", precision_integer(&numeric::Precision::timax)},
        {"--tol-roots", "a finite number", precision_real(&numeric::Precision::ttolr)},
        {"--tol-roots-max", "a finite number", precision_real(&numeric::Precision::ttolrmax)},
        {"--iter-before-inversion", "a whole number from 1 to 32767",
         precision_integer(&numeric::Precision::tikmax)},
        {"--tol-opt", "a finite number", precision_real(&numeric::Precision::ttolo)},
        {"--biquads", nullptr, flag(&BatchOptions::biquads)},
        {"--multipliers", nullptr, flag(&BatchOptions::multipliers)},
        {"--response", "a file name", text(&BatchOptions::response)},
        {"--unwrap", nullptr, flag(&BatchOptions::unwrap)},
        {"--fmin", "a finite number", real(&BatchOptions::fmin)},
        {"--fmax", "a finite number", real(&BatchOptions::fmax)},
        {"--fscale", "lin or log", word(&BatchOptions::fscale, kScales)},
        {"--segments", "a whole number from 1 to 399", integer(&BatchOptions::segments, 1, 399)},
        {"--plot", "a file name", text(&BatchOptions::plot)},
        {"--roots", "a file name", text(&BatchOptions::roots)},
        {"--sos", "a file name", text(&BatchOptions::sos)},
        {"--matlab", "a file name", text(&BatchOptions::matlab)},
        {"--c-header", "a file name", text(&BatchOptions::c_header)},
        {"--c-format", "cmsis-df1-f32, cmsis-df2t-f32, cmsis-q15, cmsis-q15-fast or cmsis-q31", set_c_format},
        {"--quantize", "f32, q15, q31 or qM.N (N at least 1, M + N at most 62)", set_quantize},
        {"--scaling", "linf, l2 or l1", set_scaling},
        {"--simulate",
         "cmsis-df1-f32, cmsis-df2t-f32, cmsis-q15, cmsis-q15-fast, cmsis-q31, multipliers-q15, multipliers-q31 or "
         "multipliers-qM.N",
         set_simulate},
        {"--test-vectors", "a file name", text(&BatchOptions::test_vectors)},
        {"--c-name", "a C identifier: a letter, then letters, digits and underscores, at most 63", set_c_name},
        {"--impulse", "a file name", text(&BatchOptions::impulse)},
        {"--step", "a file name", text(&BatchOptions::step)},
        {"--samples", "a whole number from 1 to 100000", integer(&BatchOptions::samples, 1, 100000)},
        {"--tmax", "a positive finite number of seconds", set_tmax},
        {"--plot-time", "a file name", text(&BatchOptions::plot_time)},
        {"--circuit", "a file name", circuit_text(&CircuitOptions::table)},
        {"--spice", "a file name", circuit_text(&CircuitOptions::spice)},
        {"--rs", "a positive finite number", positive(&CircuitOptions::rs)},
        {"--rl", "a positive finite number", positive(&CircuitOptions::rl)},
        {"--first", "series or shunt", set_first},
        {"--active", "sallen-key or mfb", set_active},
        {"--capacitor", "a positive finite number", positive(&CircuitOptions::capacitor)},
        {"--eseries", "E12, E24, E48 or E96", set_eseries},
        {"--tolerance", "a positive finite number", positive(&CircuitOptions::tolerance)},
        {"--montecarlo", "a whole number from 1 to 10000", integer_in(&CircuitOptions::montecarlo, 1, 10000)},
        {"--from", "a file name", text(&BatchOptions::from)},
        {"--save-design", "a file name", text(&BatchOptions::save_design)},
        {"--help", nullptr, flag(&BatchOptions::help)},
    };
    return table;
}

// Whole names only: neither an abbreviation nor "--nx=3" is found. Null for an unknown name.
const Option* find_option(const char* name)
{
    for (const Option& option : options_table())
        if (std::strcmp(option.name, name) == 0)
            return &option;
    return nullptr;
}

bool sets_irregular_window(const BatchOptions& o)
{
    // A negative count stands for "not given", which edit_irregular() relies on too. 0 is a real
    // count, and --nx and --ny cannot produce a negative one.
    return o.nx >= 0 || o.ny >= 0 || !o.fx.empty() || !o.fy.empty() || !o.ax.empty() || !o.ay.empty();
}

// Standard output can carry one file, and only when the messages go elsewhere.
int outputs_to_standard_output(const BatchOptions& o)
{
    int count = 0;
    for (const std::string* path :
         {&o.response, &o.plot, &o.roots, &o.sos, &o.matlab, &o.c_header, &o.impulse, &o.step, &o.plot_time,
          &o.test_vectors, &o.circuit.table, &o.circuit.spice, &o.save_design})
        count += *path == "-";
    return count;
}

// Two outputs sent to one file would leave only the one written last, each reported as
// saved. The names are compared as paths, so "./a.csv" and "a.csv" are one file.
std::string output_named_twice(const BatchOptions& o)
{
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--response", &o.response}, {"--plot", &o.plot},     {"--roots", &o.roots},
        {"--sos", &o.sos},           {"--matlab", &o.matlab}, {"--c-header", &o.c_header},
        {"--impulse", &o.impulse},   {"--step", &o.step},     {"--plot-time", &o.plot_time},
        {"--test-vectors", &o.test_vectors}, {"--circuit", &o.circuit.table}, {"--spice", &o.circuit.spice},
        {"--save-design", &o.save_design}};
    std::error_code failure;
    auto place = [&](const std::string& name) { return std::filesystem::absolute(name, failure).lexically_normal(); };
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
            const std::string& a = *outputs[i].second;
            const std::string& b = *outputs[j].second;
            if (!a.empty() && a != "-" && !b.empty() && b != "-" && same_file(place(a), place(b)))
                return std::string(outputs[i].first) + " and " + outputs[j].first + " name the same file " +
                       platform::escaped(b);
        }
    for (const auto& [option, path] : outputs)
        if (const char* writer = !path->empty() && *path != "-" ? title_file_option(o, *path) : nullptr)
            return std::string(option) + " and " + writer + " name the same file " + platform::escaped(*path);
    return {};
}

bool edges_fit_type(const BatchOptions& o)
{
    // Types above 2 are the band types, with two borders on each side. No --edges at all fits any
    // type.
    const std::size_t borders = o.type > 2 ? 4 : 2;
    return o.edges.empty() || o.edges.size() == borders;
}

}  // namespace

// batch_main sends the messages to stderr when this is true, so that they do not mix with the
// file.
bool writes_standard_output(const BatchOptions& options) { return outputs_to_standard_output(options) > 0; }

bool parse_batch_options(int argc, const char* const* argv, BatchOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const Option* option = find_option(arg);
        if (!option) {
            error = "* Unknown option " + platform::escaped(arg) + "; " + kBatchUsage;
            return false;
        }
        if (option->expected && i + 1 >= argc) {
            error = std::string("* ") + arg + " needs a value: " + option->expected + "; " + kBatchUsage;
            return false;
        }
        const char* value = option->expected ? argv[++i] : "";
        if (!option->set(value, options)) {
            const std::string shown = *value ? platform::escaped(value) : "''";
            error = std::string("* ") + arg + " " + shown + ": the value must be " + option->expected + "; " + kBatchUsage;
            return false;
        }
    }
    if (sets_irregular_window(options) && options.approximation != Approximation::irregular) {
        error = std::string("* --nx, --ny, --fx, --fy, --ax and --ay shape an irregular filter: add --approx "
                            "irregular; ") +
                kBatchUsage;
        return false;
    }
    if (options.multipliers && options.time == 1) {
        error = std::string("* --multipliers: a continuous design has none; choose --time bilinear or ldi; ") +
                kBatchUsage;
        return false;
    }
    // Refused with the other arguments, before any output is written, not after them.
    if (!options.c_header.empty() && options.time == 1) {
        error = std::string("* --c-header: CMSIS-DSP filters are digital; choose --time bilinear or ldi; ") +
                kBatchUsage;
        return false;
    }
    if (outputs_to_standard_output(options) > 1) {
        error = std::string("* Only one of --response, --plot, --roots, --sos, --matlab, --c-header, --impulse, "
                            "--step, --plot-time, --circuit, --spice and --save-design can be - (standard output); ") +
                kBatchUsage;
        return false;
    }
    if (const std::string twice = output_named_twice(options); !twice.empty()) {
        error = "* " + twice + "; " + kBatchUsage;
        return false;
    }
    if (options.quantize.kind != cascade::NumberFormat::Kind::exact && options.time == 1) {
        error = std::string("* --quantize: a continuous design has no coefficients a processor stores; choose "
                            "--time bilinear or ldi; ") +
                kBatchUsage;
        return false;
    }
    // A digital response is a count of samples: two lengths would contradict each other.
    if (options.time != 1 && options.samples > 0 && options.tmax > 0) {
        error = std::string("* --samples and --tmax: a digital response takes its length from one of them; ") +
                kBatchUsage;
        return false;
    }
    if (const std::string conflict = circuit_option_conflict(options); !conflict.empty()) {
        error = "* " + conflict + "; " + kBatchUsage;
        return false;
    }
    if (const std::string fixed = fixed_point_argument_error(options); !fixed.empty()) {
        error = "* " + fixed + "; " + kBatchUsage;
        return false;
    }
    if (!edges_fit_type(options)) {
        error = std::string("* --edges: a ") + (options.type > 2 ? "band" : "low-pass or high-pass") +
                " filter has " + (options.type > 2 ? "4" : "2") + " borders; " + kBatchUsage;
        return false;
    }
    return true;
}

}  // namespace shell
