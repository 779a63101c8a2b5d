#include "shell/batch_fixed_point.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "approx/panel.h"
#include "cascade/export_files.h"
#include "cascade/octave_names.h"
#include "cascade/quantize.h"
#include "cascade/simulate_measure.h"
#include "cascade/simulate_report.h"
#include "cascade/simulate_run.h"
#include "design/files.h"
#include "design/table.h"
#include "design/text_file.h"

namespace shell {

namespace {

constexpr long kImpulseSamples = 1024, kStepSamples = 1024, kChirpSamples = 8192;
constexpr double kVectorLevel = 0.5;   // -6 dBFS

bool floating(const cascade::Target& t)
{
    return t.arithmetic == cascade::Arithmetic::df1_f32 || t.arithmetic == cascade::Arithmetic::df2t_f32;
}

// Impulse, step, then the log chirp, one stream from a zero state.
std::vector<double> vector_input()
{
    std::vector<double> x;
    for (long i = 0; i < kImpulseSamples; ++i)
        x.push_back(i == 0 ? kVectorLevel : 0);
    for (long i = 0; i < kStepSamples; ++i)
        x.push_back(kVectorLevel);
    for (long i = 0; i < kChirpSamples; ++i)
        x.push_back(cascade::log_chirp(i, kChirpSamples, kVectorLevel));
    return x;
}

design::TextFile test_vectors(const cascade::TargetCascade& t)
{
    const std::vector<double> x = cascade::target_input(t, vector_input());
    design::TextFile f;
    f.add("n,input,output\n");
    if (floating(t.target)) {
        const std::vector<float> in(x.begin(), x.end());
        const std::vector<float> out = cascade::run_float(t, in);
        for (std::size_t n = 0; n < in.size(); ++n)
            f.add("%zu,%.9g,%.9g\n", n, static_cast<double>(in[n]), static_cast<double>(out[n]));
        return f;
    }
    std::vector<std::int64_t> in;
    for (double v : x)
        in.push_back(static_cast<std::int64_t>(std::ldexp(v, t.fraction_bits)));
    const std::vector<std::int64_t> out = cascade::run_fixed(t, in);
    for (std::size_t n = 0; n < in.size(); ++n)
        f.add("%zu,%" PRId64 ",%" PRId64 "\n", n, in[n], out[n]);
    return f;
}

}  // namespace

bool set_scaling(const char* value, BatchOptions& o) { return cascade::parse_scaling(value, o.scaling); }

bool set_simulate(const char* value, BatchOptions& o)
{
    o.simulating = cascade::parse_target(value, o.simulate);
    return o.simulating;
}

bool set_c_name(const char* value, BatchOptions& o)
{
    if (!cascade::usable_c_name(value))
        return false;
    o.c_name = value;
    return true;
}

std::string header_name(const BatchOptions& o)
{
    return o.c_name.empty() ? cascade::c_identifier(o.title.c_str()) : o.c_name;
}

std::string fixed_point_argument_error(const BatchOptions& o)
{
    const std::filesystem::path script(o.matlab);
    if (!o.matlab.empty() && o.matlab != "-" && script.extension() == ".m" &&
        cascade::octave_function(script.stem().string()))
        return "--matlab " + o.matlab + ": a script of that name would shadow Octave's " + script.stem().string() +
               "; choose another name (" + cascade::script_name(script.stem().string().c_str()) + ".m)";
    if (o.scaling != cascade::Scaling::linf && o.time == 1)
        return "--scaling: the norms are of a sampled impulse response, and a continuous design has none; choose "
               "--time bilinear or ldi";
    if ((o.simulating || !o.test_vectors.empty()) && o.time == 1)
        return "--simulate and --test-vectors: a continuous design has no arithmetic to simulate; choose --time "
               "bilinear or ldi";
    return {};
}

cascade::Target vector_target(const BatchOptions& o)
{
    if (o.simulating)
        return o.simulate;
    static const char* const kNames[] = {"cmsis-df1-f32", "cmsis-df2t-f32", "cmsis-q15", "cmsis-q15-fast",
                                         "cmsis-q31"};
    cascade::Target t;
    cascade::parse_target(kNames[static_cast<int>(o.c_format)], t);
    return t;
}

ShortfallCount::ShortfallCount(int& count) : count_(count) {}

ShortfallCount::~ShortfallCount() { count_ += recording_.record().shortfalls; }

bool simulate_outputs(const BatchOptions& o, CascadeExport& e, int& shortfalls)
{
    if (!o.simulating && o.test_vectors.empty())
        return true;
    if (!e.made || !e.target_made)
        return false;
    bool ok = true;
    if (o.simulating) {
        ShortfallCount count(shortfalls);
        cascade::report_simulation(design::current(), approx::panel(), e.exact, e.target);
    }
    if (!o.test_vectors.empty())
        ok = design::save_text_at(o.test_vectors.c_str(), test_vectors(e.target), "Test vectors");
    return ok;
}

}  // namespace shell
