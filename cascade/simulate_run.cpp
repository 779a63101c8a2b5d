#include "cascade/simulate_run.h"

#include <cmath>

#include "cascade/simulate_kernels.h"

namespace cascade {

namespace {

bool floating(const TargetCascade& c)
{
    return c.target.arithmetic == Arithmetic::df1_f32 || c.target.arithmetic == Arithmetic::df2t_f32;
}

// Scaling by a power of two is exact in double, and so is the rounding that follows:
// the long runs of the measurements convert every sample.
std::int64_t to_integer(const TargetCascade& c, double v)
{
    const int bits = c.integer_bits + c.fraction_bits;
    const double scaled = std::ldexp(v, c.fraction_bits), top = std::ldexp(1.0, bits);
    if (!(scaled < top - 0.5))
        return static_cast<std::int64_t>((std::uint64_t{1} << bits) - 1);
    if (!(scaled >= -top))
        return -static_cast<std::int64_t>(std::uint64_t{1} << bits);
    return std::llround(scaled);
}

}  // namespace

std::vector<std::int64_t> run_fixed(const TargetCascade& c, const std::vector<std::int64_t>& input)
{
    std::vector<std::int64_t> samples = input;
    if (c.target.arithmetic == Arithmetic::multipliers)
        run_multiplier_structure(c, samples);
    else
        run_cmsis_fixed(c, samples);
    return samples;
}

std::vector<float> run_float(const TargetCascade& c, const std::vector<float>& input)
{
    std::vector<float> samples = input;
    run_cmsis_float(c, samples);
    return samples;
}

std::vector<double> target_input(const TargetCascade& c, const std::vector<double>& input)
{
    std::vector<double> rounded;
    rounded.reserve(input.size());
    for (double v : input)
        rounded.push_back(floating(c) ? static_cast<float>(v)
                                      : std::ldexp(static_cast<double>(to_integer(c, v)), -c.fraction_bits));
    return rounded;
}

std::vector<double> run_target(const TargetCascade& c, const std::vector<double>& input)
{
    std::vector<double> out;
    out.reserve(input.size());
    if (floating(c)) {
        const std::vector<float> y = run_float(c, std::vector<float>(input.begin(), input.end()));
        out.assign(y.begin(), y.end());
        return out;
    }
    std::vector<std::int64_t> k;
    k.reserve(input.size());
    for (double v : input)
        k.push_back(to_integer(c, v));
    for (std::int64_t v : run_fixed(c, k))
        out.push_back(std::ldexp(static_cast<double>(v), -c.fraction_bits));
    return out;
}

std::vector<long double> run_exact(const TargetCascade& c, const std::vector<double>& input)
{
    const std::vector<double> rounded = target_input(c, input);
    std::vector<long double> samples(rounded.begin(), rounded.end());
    for (const ExportSection& s : c.stored.sections) {
        long double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (long double& v : samples) {
            const long double y = s.b[0] * v + s.b[1] * x1 + s.b[2] * x2 - s.a[1] * y1 - s.a[2] * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    return samples;
}

}  // namespace cascade
