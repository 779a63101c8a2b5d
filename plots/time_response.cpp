#include "plots/time_response.h"

#include <cmath>

#include "cascade/export.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace plots {

using Complex = std::complex<long double>;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// e^z - 1 without the loss of digits the difference would suffer for small |z|.
Complex exp_minus_one(Complex z)
{
    const long double a = z.real(), b = z.imag();
    const long double half_sine = std::sin(b / 2);
    return {std::expm1(a) * std::cos(b) - 2 * half_sine * half_sine, std::exp(a) * std::sin(b)};
}

std::vector<Complex> roots_of(const numeric::RootList& roots, int count)
{
    std::vector<Complex> out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back(roots.re[i], roots.im[i]);
    return out;
}

}  // namespace

bool partial_fractions(const design::Design& d, PartialFractions& out)
{
    out = PartialFractions{};
    out.scale = d.normalization;
    out.poles = roots_of(d.poles, d.Es.degree);
    const std::vector<Complex> zeros = roots_of(d.tzeros, d.Ps.degree);
    if (zeros.size() > out.poles.size()) {
        XREFUSE("The transfer function has more zeros than poles: it has no time response\n");
        return false;
    }
    const long double gain = d.Ps.cte / d.Es.cte;
    out.direct = zeros.size() == out.poles.size() ? gain : 0;
    for (std::size_t i = 0; i < out.poles.size(); ++i) {
        const Complex p = out.poles[i];
        Complex r = gain;
        for (const Complex& z : zeros)
            r *= p - z;
        for (std::size_t j = 0; j < out.poles.size(); ++j)
            if (j != i)
                r /= p - out.poles[j];
        if (!std::isfinite(r.real()) || !std::isfinite(r.imag())) {
            XREFUSE("Pole %zu coincides with another: the time response needs distinct poles\n", i + 1);
            return false;
        }
        out.residues.push_back(r);
    }
    return true;
}

// The impulse response is the sum of r e^(p t); the step response integrates it from 0,
// direct + sum r (e^(p t) - 1) / p, so that it starts at the direct term exactly.
long double continuous_response(const PartialFractions& f, TimeKind kind, long double t)
{
    const long double u = f.scale * t;
    long double sum = 0;
    for (std::size_t i = 0; i < f.poles.size(); ++i) {
        const Complex p = f.poles[i], r = f.residues[i];
        if (kind == TimeKind::impulse)
            sum += (r * std::exp(p * u)).real();
        else
            sum += (r * exp_minus_one(p * u) / p).real();
    }
    return kind == TimeKind::impulse ? f.scale * sum : f.direct + sum;
}

// Each exponential is carried from one time to the next by one product, and taken afresh
// every so many steps, so that the rounding of the products never adds up past a few
// units of its last digits.
std::vector<long double> continuous_samples(const PartialFractions& f, TimeKind kind, long double tmax, int count)
{
    constexpr int kFreshEvery = 64;
    std::vector<long double> out(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    const long double du = count > 1 ? f.scale * tmax / (count - 1) : 0;
    for (std::size_t i = 0; i < f.poles.size(); ++i) {
        const Complex p = f.poles[i];
        const Complex c = kind == TimeKind::impulse ? f.residues[i] * f.scale : f.residues[i] / p;
        const Complex step = std::exp(p * du);
        Complex e = 1;
        for (int n = 0; n < count; ++n) {
            if (n % kFreshEvery == 0)
                e = std::exp(p * (du * n));
            out[static_cast<std::size_t>(n)] += (c * (kind == TimeKind::impulse ? e : e - Complex(1))).real();
            e *= step;
        }
    }
    if (kind == TimeKind::step)
        for (long double& v : out)
            v += f.direct;
    return out;
}

std::vector<long double> digital_response(const design::Design& d, TimeKind kind, int count)
{
    cascade::ExportedCascade exported;
    if (!cascade::export_cascade(d, exported))
        return {};
    const cascade::ExportedCascade c = cascade::folded(exported);
    // Direct form I per section: each keeps its last two inputs and outputs.
    struct State {
        long double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    std::vector<State> state(c.sections.size());
    std::vector<long double> out;
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int n = 0; n < count; ++n) {
        long double v = kind == TimeKind::step || n == 0 ? 1 : 0;
        for (std::size_t k = 0; k < c.sections.size(); ++k) {
            const cascade::ExportSection& s = c.sections[k];
            State& m = state[k];
            const long double y = s.b[0] * v + s.b[1] * m.x1 + s.b[2] * m.x2 - s.a[1] * m.y1 - s.a[2] * m.y2;
            m.x2 = m.x1;
            m.x1 = v;
            m.y2 = m.y1;
            m.y1 = y;
            v = y;
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace plots
