#include "plots/evaluate.h"

#include <cmath>

#include "design/table.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/complex.h"
#include "numeric/pi.h"
#include "plots/views.h"

namespace plots {

namespace {

constexpr long double kPi = numeric::kPi;
// Roots this close to the imaginary axis have no delay term: their term is a spike of
// zero width that the grid cannot show.
constexpr long double kAxisThreshold = 1e-12L;

struct Product {
    long double re = 1, im = 0;
    void times(long double g, long double h)
    {
        re = numeric::Cmult(re, im, g, h);
        im = numeric::Imag;
    }
};

struct Function {
    const numeric::Polynomial* numerator;
    const numeric::Polynomial* denominator;
    const numeric::RootList* zeros;
    const numeric::RootList* poles;
};

Function chosen_function(const design::Design& d, const FrequencyParameters& settings)
{
    bool digital = d.anadig > design::kContinuous;
    if (settings.sfunction == 2)
        return {digital ? &d.Pz : &d.Ps, digital ? &d.Fz : &d.Fs, &d.tzeros, &d.azeros};
    return {digital ? &d.Pz : &d.Ps, digital ? &d.Ez : &d.Es, &d.tzeros, &d.poles};
}

// Contribution of one root factor to the delay of a continuous design, as the
// derivative of its phase with respect to the normalised frequency.
long double axis_delay_term(long double re, long double im, long double wv)
{
    if (std::fabs(re) <= kAxisThreshold)
        return 0;
    long double d = wv - im;
    return re / (re * re + d * d);   // (1 / (1 + t^2)) / re with t = d / re, in one division
}

// The same on the unit circle, in samples. Exactly on the root the factor has no
// phase; its limit beside the root, for a root on the circle, is one half.
long double circle_delay_term(long double dx, long double dy, long double c, long double s)
{
    long double squared = dx * dx + dy * dy;
    if (squared == 0)
        return 0.5L;
    return (dx * c + dy * s) / squared;
}

}  // namespace

int16_t segment_count(const FrequencyParameters& settings)
{
    if (settings.tsegmf < 1)
        return 1;
    if (settings.tsegmf > design::kCurvePoints - 1)
        return design::kCurvePoints - 1;
    return settings.tsegmf;
}

void apply_scale_rule(FrequencyParameters& settings)
{
    if (settings.slog == 2 && !(settings.twmin * settings.twmax > 0)) {
        settings.slog = 1;
        store_frequency_parameters(settings);
    }
}

long double grid_step(const FrequencyParameters& settings)
{
    const long double n = segment_count(settings);
    const long double wmin = settings.twmin, wmax = settings.twmax;
    return settings.slog == 2 ? std::pow(wmax / wmin, 1 / n) : (wmax - wmin) / n;
}

void PrepareGrid(const FrequencyParameters& settings, int left, int right)
{
    long double n = segment_count(settings);
    FrequencyView& v = views().frequency;
    v.dw = grid_step(settings);
    v.ah = (right - left) / n;
    v.bh = left;
}

long double next_frequency(long double w, const FrequencyParameters& settings)
{
    const long double dw = views().frequency.dw;
    return settings.slog == 2 ? w * dw : w + dw;
}

long double design_frequency(const design::Design& d, long double w, const FrequencyParameters& settings)
{
    long double omega = design::in_hertz(settings.sHertz) ? 2 * kPi * w : w;
    return d.anadig > design::kContinuous ? omega : omega / d.normalization;
}

namespace {

// Numerator and denominator at one frequency, with the delay gathered on the way.
struct Factors {
    Product numerator, denominator;
    long double delay = 0;
};

Factors on_unit_circle(const Function& f, long double wv, long double sampling)
{
    Factors p;
    long double theta = wv / sampling, c = std::cos(theta), s = std::sin(theta);
    for (int i = f.numerator->degree; i >= 1; --i) {
        long double dx = c - f.zeros->re[i], dy = s - f.zeros->im[i];
        p.numerator.times(dx, dy);
        p.delay -= circle_delay_term(dx, dy, c, s);
    }
    for (int i = f.denominator->degree; i >= 1; --i) {
        long double dx = c - f.poles->re[i], dy = s - f.poles->im[i];
        p.denominator.times(dx, dy);
        p.delay += circle_delay_term(dx, dy, c, s);
    }
    p.delay /= sampling;
    return p;
}

Factors on_imaginary_axis(const Function& f, long double wv, long double normalization)
{
    Factors p;
    for (int i = f.numerator->degree; i >= 1; --i) {
        p.numerator.times(-f.zeros->re[i], wv - f.zeros->im[i]);
        p.delay += axis_delay_term(f.zeros->re[i], f.zeros->im[i], wv);
    }
    for (int i = f.denominator->degree; i >= 1; --i) {
        p.denominator.times(-f.poles->re[i], wv - f.poles->im[i]);
        p.delay -= axis_delay_term(f.poles->re[i], f.poles->im[i], wv);
    }
    p.delay /= normalization;
    return p;
}

Response gain_and_phase(const Function& f, const Factors& p)
{
    const Product& a = p.numerator;
    const Product& b = p.denominator;
    Response r;
    r.delay = p.delay;
    // On a pole the quotient has no finite value: the gain is stored as +infinity and
    // the plot clamps it to its top edge.
    if (b.re == 0 && b.im == 0) {
        r.gain = HUGE_VALL;
        return r;
    }
    long double gc = f.numerator->cte / f.denominator->cte;
    long double vre = gc * numeric::Cdiv(a.re, a.im, b.re, b.im);
    long double vim = gc * numeric::Imag;
    r.phase = std::atan2(vim, vre) * 180 / kPi;
    r.gain = 10 * std::log10(vre * vre + vim * vim);
    return r;
}

}  // namespace

Response EvaluateResponse(const design::Design& d, long double w, const FrequencyParameters& settings)
{
    Function f = chosen_function(d, settings);
    long double wv = design_frequency(d, w, settings);
    if (d.anadig > design::kContinuous)
        return gain_and_phase(f, on_unit_circle(f, wv, d.sampling));
    return gain_and_phase(f, on_imaginary_axis(f, wv, d.normalization));
}

void EvaluationPass(const FrequencyParameters& settings)
{
    design::Table& t = design::table();
    FrequencyView& v = views().frequency;
    int16_t& ultpt = v.ultpt;
    if (!t.frequency_valid)
        ultpt = -1;
    if (!design::current().designed)
        return;
    // The fields keep what strtod made of the text ("1e999", "nan"): no point of such a
    // grid can be computed, and nothing is left cached.
    if (!std::isfinite(settings.twmin) || !std::isfinite(settings.twmax)) {
        messages::XREFUSE("Minimum and maximum frequency must be finite numbers\n");
        ultpt = -1;
        return;
    }
    int16_t n = segment_count(settings);
    long double w = settings.twmin;
    for (int i = 0; i <= n; ++i) {
        if (i > ultpt) {
            for (int k = 0; k <= t.ndesigns; ++k) {
                design::Design& d = t.filter[k];
                if (!d.designed)
                    continue;
                Response r = EvaluateResponse(d, w, settings);
                d.gain[i] = r.gain;
                d.phase[i] = r.phase;
                d.delay[i] = r.delay;
            }
            v.Frq[i] = w;
        }
        w = next_frequency(w, settings);
    }
    ultpt = n;
    t.frequency_valid = 1;
}

}  // namespace plots
