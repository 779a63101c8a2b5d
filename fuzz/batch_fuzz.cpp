// Feeds arbitrary option values to the batch designer. Every input must end, in bounded
// time, with a completed design or a "* " message: a crash, a sanitizer report, a hang,
// a completed design holding a value that is not finite (in its record or in its "Mask:"
// line), or a run that wrote a file and still failed is a finding.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "design/table.h"
#include "shell/batch_options.h"
#include "shell/batch_run.h"
#include "shell/startup.h"

namespace {

std::string output_directory;

const char* const kOptionsWithWords[][7] = {
    {"--type", "lowpass", "highpass", "bandpass", "bandreject", nullptr},
    {"--approx", "butterworth", "chebyshev", "inverse-chebyshev", "elliptic", "irregular"},
    {"--time", "continuous", "bilinear", "ldi", nullptr, nullptr},
    {"--unit", "hz", "rad", nullptr, nullptr, nullptr},
    {"--fscale", "lin", "log", nullptr, nullptr, nullptr},
    {"--c-format", "cmsis-df1-f32", "cmsis-df2t-f32", "cmsis-q15", "cmsis-q15-fast", "cmsis-q31", nullptr},
    {"--quantize", "f32", "q15", "q31", "q1.14", nullptr},
    {"--order", "min", nullptr, nullptr, nullptr, nullptr},
    {"--first", "series", "shunt", nullptr, nullptr, nullptr},
    {"--active", "sallen-key", "mfb", nullptr, nullptr, nullptr},
    {"--eseries", "E12", "E24", "E48", "E96", nullptr},
    {"--scaling", "linf", "l2", "l1", nullptr, nullptr},
    {"--simulate", "cmsis-q15", "cmsis-q31", "cmsis-df2t-f32", "multipliers-q2.13", "multipliers-q0.15"},
};
const char* const kNumberOptions[] = {"--amax", "--amin", "--fs", "--fmin", "--fmax", "--tol-roots",
                                      "--tol-roots-max", "--tol-opt", "--tmax", "--rs", "--rl", "--capacitor",
                                      "--tolerance"};
const char* const kIntegerOptions[] = {"--order", "--nx", "--ny", "--segments", "--max-iter",
                                       "--iter-before-inversion", "--samples", "--montecarlo"};
const char* const kListOptions[] = {"--edges", "--fx", "--fy", "--ax", "--ay"};
// Edges of the number range: signed zeros, non-finite words, subnormal doubles such as 5e-324, and
// 1e4932, which overflows a double but fits an 80-bit extended.
const char* const kSpecialNumbers[] = {"0", "-0", "1", "-1", "nan", "inf", "-inf", "1e308", "-1e308", "1e-320",
                                       "1000", "5e-324", "40", "0.5", "1e4932"};

// Three sources give text in number form, the fourth up to 24 arbitrary characters, so the
// parser's refusals are exercised as well. %.17g keeps every digit a double needs to read back
// unchanged.
std::string number(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.PickValueInArray(kSpecialNumbers);
    case 1: return std::to_string(in.ConsumeIntegralInRange(-5, 45));
    case 2: {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", in.ConsumeFloatingPoint<double>());
        return text;
    }
    default: return in.ConsumeRandomLengthString(24);
    }
}

std::string number_list(FuzzedDataProvider& in)
{
    std::string list = number(in);
    // One to six entries; an arbitrary string among them may carry commas of its own, so the
    // parser can meet more fields than were joined here.
    for (int k = in.ConsumeIntegralInRange(0, 5); k > 0; --k)
        list += "," + number(in);
    return list;
}

void add_option(FuzzedDataProvider& in, std::vector<std::string>& args)
{
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: {
        const auto& choice = kOptionsWithWords[in.ConsumeIntegralInRange<size_t>(0, std::size(kOptionsWithWords) - 1)];
        args.push_back(choice[0]);
        const char* word = choice[in.ConsumeIntegralInRange(1, 6)];
        args.push_back(word ? word : in.ConsumeRandomLengthString(12));
        break;
    }
    case 1: args.push_back(in.PickValueInArray(kNumberOptions)); args.push_back(number(in)); break;
    case 2: args.push_back(in.PickValueInArray(kIntegerOptions)); args.push_back(number(in)); break;
    case 3: args.push_back(in.PickValueInArray(kListOptions)); args.push_back(number_list(in)); break;
    case 4: args.push_back("--title"); args.push_back(in.ConsumeRandomLengthString(12)); break;
    case 5: {
        static const char* const flags[] = {"--list", "--save", "--biquads", "--multipliers", "--unwrap"};
        args.push_back(in.PickValueInArray(flags));
        break;
    }
    default: {
        static const char* const files[] = {"--response", "--plot",     "--roots", "--sos",      "--matlab",
                                            "--c-header", "--impulse", "--step",  "--plot-time", "--circuit",
                                            "--spice", "--save-design"};
        const char* option = in.PickValueInArray(files);
        args.push_back(option);
        args.push_back(output_directory + "/out");
        break;
    }
    }
}

// abort makes libFuzzer treat the input as a crash and keep it; the arguments are printed first,
// so the command line can be read without decoding the input bytes.
[[noreturn]] void finding(const char* what, const std::vector<std::string>& args)
{
    std::fprintf(stderr, "%s:", what);
    for (const std::string& a : args)
        std::fprintf(stderr, " '%s'", a.c_str());
    std::fprintf(stderr, "\n");
    abort();
}

bool finite_polynomial(const numeric::Polynomial& p)
{
    // The range test comes before the loop because the degree is its bound. A zero polynomial of
    // degree -1 fails here.
    if (p.degree < 0 || p.degree > numeric::kMaxDegree || !std::isfinite(p.cte))
        return false;
    for (int i = 0; i <= p.degree; ++i)
        if (!std::isfinite(p.a[i]))
            return false;
    return true;
}

bool finite_roots(const numeric::RootList& roots, int count)
{
    // Root lists start at index 1; a count of zero or less passes without a look.
    for (int i = 1; i <= count && i <= numeric::kMaxDegree; ++i)
        if (!std::isfinite(roots.re[i]) || !std::isfinite(roots.im[i]))
            return false;
    return true;
}

bool finite_design(const design::Design& d)
{
    const bool digital = d.anadig > 1;
    const numeric::Polynomial& E = digital ? d.Ez : d.Es;
    const numeric::Polynomial& P = digital ? d.Pz : d.Ps;
    const numeric::Polynomial& F = digital ? d.Fz : d.Fs;
    // The polynomials are tested before the roots because their degrees serve as the root counts.
    return finite_polynomial(E) && finite_polynomial(P) && finite_polynomial(F) && finite_polynomial(d.Xw) &&
           finite_polynomial(d.Yw) && finite_roots(d.poles, E.degree) && finite_roots(d.tzeros, P.degree) &&
           finite_roots(d.azeros, F.degree) && std::isfinite(d.normalization) && std::isfinite(d.epsilon) &&
           std::isfinite(d.alpha);
}

// The "Mask:" line of a completed run compares finite attenuations.
bool finite_mask_line(const std::string& messages)
{
    const std::size_t start = messages.find("Mask:");
    if (start == std::string::npos)
        return true;
    std::string line = messages.substr(start, messages.find('\n', start) - start);
    for (char& c : line)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return line.find("nan") == std::string::npos && line.find("inf") == std::string::npos;
}

bool wrote_a_file()
{
    std::error_code failure;
    return !std::filesystem::is_empty(output_directory, failure);
}

void empty_output_directory()
{
    for (const auto& entry : std::filesystem::directory_iterator(output_directory))
        std::filesystem::remove_all(entry.path());
}

// Every field after the header line must be a finite number.
bool finite_table(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    // A missing table fails too, so a run that reports success without writing one is a finding.
    if (!file)
        return false;
    char line[512];
    bool finite = std::fgets(line, sizeof line, file) != nullptr;
    while (finite && std::fgets(line, sizeof line, file)) {
        const char* field = line;
        for (int column = 0; column < 4 && finite; ++column) {
            char* end = nullptr;
            // Each of the first four fields must hold a number that ends at a comma or newline. On
            // "1,2\n" the third read begins at the terminator, strtod takes nothing, end equals
            // field and the table fails.
            finite = std::isfinite(std::strtod(field, &end)) && end != field && (*end == ',' || *end == '\n');
            field = end + 1;
        }
    }
    std::fclose(file);
    return finite;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char name[] = "/tmp/vorin-fuzz-XXXXXX";
    if (!mkdtemp(name))
        abort();
    output_directory = name;
    // Registered after output_directory was constructed, so the handler runs before its
    // destruction. abort skips the handler, and the directory then stays.
    atexit([] { std::filesystem::remove_all(output_directory); });
    shell::start_up(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<std::string> args{"design", "--dir", output_directory};
    for (int k = in.ConsumeIntegralInRange(0, 12); k > 0 && in.remaining_bytes() > 0; --k)
        add_option(in, args);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    shell::BatchOptions options;
    std::string error;
    empty_output_directory();
    if (!shell::parse_batch_options(static_cast<int>(argv.size()), argv.data(), options, error))
        return 0;
    // The parity refusal of the irregular-filter window is the one without a "* ".
    bool refused = false, at_line_start = true;
    std::string messages;
    const int status = shell::run_batch(options, [&](std::string_view text) {
        refused = refused || (at_line_start && (text.starts_with("* ") || text.starts_with("Wrong parity")));
        if (!text.empty())
            at_line_start = text.back() == '\n';
        messages += text;
    });
    const design::Design& d = design::current();
    if (d.designed && !finite_design(d))
        finding("a completed design holds a value that is not finite", args);
    if (status != 0 && !refused)
        finding("the run failed without a \"* \" message", args);
    if (d.designed && !finite_mask_line(messages))
        finding("the Mask line of a completed design holds a value that is not finite", args);
    if (wrote_a_file() && status != 0 && status != 3)
        finding("a run that wrote a file failed", args);
    if (status == 0 && !options.response.empty() && !finite_table(options.response))
        finding("the response table holds a value that is not a finite number", args);
    return 0;
}
