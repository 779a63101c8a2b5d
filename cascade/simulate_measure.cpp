#include "cascade/simulate_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "cascade/simulate_run.h"

namespace cascade {

namespace {

constexpr long kLongestSettle = 1L << 20;
constexpr long kWindow = 8192, kLongestWindow = 1L << 17;
constexpr long kSampleBudget = 1L << 27;   // section-samples of all the stepped sines together
constexpr long kRoundOffSamples = 1L << 16;
constexpr long kTail = 4096;
constexpr int kLimitCycleRuns = 8;
constexpr double kPi = std::numbers::pi;

long double largest_radius(const ExportSection& s)
{
    // Roots of z^2 + a1 z + a2 (z + a1 for a first-order section).
    const std::complex<long double> d = std::sqrt(std::complex<long double>(s.a[1] * s.a[1] - 4 * s.a[2]));
    return std::max(std::abs((-s.a[1] + d) / 2.0L), std::abs((-s.a[1] - d) / 2.0L));
}

// cos(theta i) and sin(theta i) by rotation, set again from the functions every few
// thousand samples so that the rounding of the rotation cannot build up.
struct Oscillator {
    long double theta, c, s, step_c, step_s;
    long i;
    Oscillator(long double angle, long start)
        : theta(angle), c(0), s(0), step_c(std::cos(angle)), step_s(std::sin(angle)), i(start)
    {
        reset();
    }
    void reset()
    {
        c = std::cos(theta * static_cast<long double>(i));
        s = std::sin(theta * static_cast<long double>(i));
    }
    void next()
    {
        const long double n = c * step_c - s * step_s;
        s = s * step_c + c * step_s;
        c = n;
        if (++i % 4096 == 0)
            reset();
    }
};

// Least squares of y on cos, sin and a constant over the window: the sine's amplitude.
long double fitted_amplitude(const std::vector<double>& y, long start, long double theta)
{
    long double m[3][4] = {};
    Oscillator wave(theta, start);
    for (long i = start; i < static_cast<long>(y.size()); ++i, wave.next()) {
        const long double basis[3] = {wave.c, wave.s, 1};
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k)
                m[r][k] += basis[r] * basis[k];
            m[r][3] += basis[r] * y[static_cast<std::size_t>(i)];
        }
    }
    // At 0 and at half the sampling rate the sine vanishes or is the cosine alone.
    const bool no_sine = std::fabs(std::sin(theta)) < 1e-9L;
    const int n = no_sine ? (std::cos(theta) > 0 ? 1 : 2) : 3;
    int order[3] = {0, 1, 2};
    if (no_sine)
        order[0] = n == 1 ? 2 : 0, order[1] = 2;
    long double a[3][4];
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k)
            a[r][k] = m[order[r]][order[k]];
        a[r][3] = m[order[r]][3];
    }
    for (int p = 0; p < n; ++p)
        for (int r = 0; r < n; ++r) {
            if (r == p)
                continue;
            const long double f = a[r][p] / a[p][p];
            for (int k = p; k < 4; ++k)
                a[r][k] -= f * a[p][k];
        }
    long double x[3] = {};
    for (int r = 0; r < n; ++r)
        x[r] = a[r][3] / a[r][r];
    return n == 3 ? std::hypot(x[0], x[1]) : std::fabs(x[0]);
}

// A repeatable noise: the same runs every time.
struct Noise {
    std::uint64_t state;
    double next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * 0x1.0p-53 * 2 - 1;
    }
};

}  // namespace

long double largest_pole_radius(const TargetCascade& c)
{
    long double radius = 0;
    for (const ExportSection& s : c.stored.sections)
        radius = std::max(radius, largest_radius(s));
    return radius;
}

long settle_samples(const TargetCascade& c)
{
    const long double radius = largest_pole_radius(c);
    if (!(radius < 1))
        return kLongestSettle;
    if (radius <= 0)
        return 64;
    return std::clamp(static_cast<long>(std::ceil(std::log(1e-7L) / std::log(radius))), 64L, kLongestSettle);
}

Schedule measurement_schedule(const TargetCascade& c, std::size_t measurements)
{
    const long sections = static_cast<long>(std::max<std::size_t>(1, c.stored.sections.size()));
    const long each = kSampleBudget / (static_cast<long>(std::max<std::size_t>(1, measurements)) * sections);
    Schedule s;
    s.needed = settle_samples(c);
    s.longest_window = std::clamp(each / 4, kWindow, kLongestWindow);
    s.settle = std::min(s.needed, std::max(64L, each - s.longest_window));
    return s;
}

long double measured_gain(const TargetCascade& c, long double theta, double amplitude, const Schedule& schedule)
{
    const long settle = schedule.settle;
    // A sine slower than one period over the longest window cannot be told from the
    // constant term of the fit: so near zero the gain at zero frequency is measured.
    if (theta * schedule.longest_window < 2 * kPi)
        theta = 0;
    // Eight periods where the window allows, so that the fit tells the sine from the
    // constant; the lowest frequencies are flat enough for fewer.
    const long double periods = theta > 0 ? 16 * kPi / theta : kLongestSettle;
    const long window = std::clamp(static_cast<long>(std::min<long double>(kLongestWindow, periods)),
                                   std::min(kWindow, schedule.longest_window), schedule.longest_window);
    std::vector<double> x(static_cast<std::size_t>(settle + window));
    Oscillator wave(theta, 0);
    for (double& v : x) {
        v = static_cast<double>(amplitude * wave.c);
        wave.next();
    }
    const std::vector<double> y = run_target(c, x);
    return fitted_amplitude(y, settle, theta) / amplitude * c.output_gain;
}

double log_chirp(long i, long n, double amplitude)
{
    const double f0 = 1e-4, f1 = 0.45, rate = std::log(f1 / f0) / static_cast<double>(n);
    const double phase = 2 * kPi * f0 * (std::exp(rate * static_cast<double>(i)) - 1) / rate;
    return amplitude * std::sin(phase);
}

RoundOff measure_round_off(const TargetCascade& c, double amplitude, long settle)
{
    // A busy input keeps the rounding errors of successive samples apart, as the
    // round-off noise model takes them.
    Noise noise{271828};
    const long n = settle + kRoundOffSamples;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (double& v : x)
        v = amplitude * noise.next();
    const std::vector<double> y = run_target(c, x);
    const std::vector<long double> exact = run_exact(c, x);
    long double sum = 0, squares = 0;
    for (long i = settle; i < n; ++i) {
        const long double e = y[static_cast<std::size_t>(i)] - exact[static_cast<std::size_t>(i)];
        sum += e;
        squares += e * e;
    }
    const long double mean = sum / kRoundOffSamples;
    return {std::sqrt(std::max(0.0L, squares / kRoundOffSamples - mean * mean)), mean};
}

LimitCycle measure_limit_cycle(const TargetCascade& c, double amplitude, long settle)
{
    LimitCycle result;
    const bool floating = c.target.arithmetic == Arithmetic::df1_f32 || c.target.arithmetic == Arithmetic::df2t_f32;
    Noise noise{12345};
    for (int run = 0; run < kLimitCycleRuns; ++run) {
        std::vector<double> x(static_cast<std::size_t>(2 * settle + kTail), 0.0);
        for (long i = 0; i < settle; ++i)
            x[static_cast<std::size_t>(i)] = amplitude * noise.next();
        const std::vector<double> y = run_target(c, x);
        long double peak = 0;
        for (std::size_t i = y.size() - kTail; i < y.size(); ++i)
            peak = std::max(peak, static_cast<long double>(std::fabs(y[i])));
        // Float32 keeps decaying towards its smallest numbers; in fixed point anything
        // left after the filter has settled is the arithmetic's own.
        const bool rests = floating ? peak < 1e-6L * amplitude : peak == 0;
        result.persisting += !rests;
        result.peak = std::max(result.peak, peak);
        ++result.runs;
    }
    return result;
}

}  // namespace cascade
