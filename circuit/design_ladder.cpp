#include "circuit/design_ladder.h"

#include <cmath>

#include "approx/synthesis.h"
#include "circuit/feldtkeller_refinement.h"
#include "circuit/realisation.h"
#include "messages/messages.h"
#include "messages/refusals.h"
#include "numeric/workspace.h"

namespace circuit {

using design::Design;
using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// The low-pass prototype a type transformation started from, made again from the
// design's own characteristic function, quietly: the record keeps only the result.
bool prototype_of(const Design& d, Design& lp)
{
    lp = d;
    if (d.type == design::kLowPass)
        return true;
    // A workspace of its own leaves the caller's registers as they were.
    numeric::WorkspaceScope scope;
    messages::ThreadSink quiet(nullptr);
    return approx::NormalizedLPApproximation(lp);
}

long double real_sum(const numeric::RootList& r, int count, bool reciprocal)
{
    long double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const std::complex<long double> z(r.re[i], r.im[i]);
        sum += (reciprocal ? 1.0L / z : z).real();
    }
    return sum;
}

// The relative bandwidth b of a band transformation, which the record does not keep:
// each prototype pole p becomes two whose sum is b p (band-pass) or b / p (band-reject).
long double bandwidth_of(const Design& d, const Design& lp)
{
    const long double band = real_sum(d.poles, d.Es.degree, false);
    return band / real_sum(lp.poles, lp.Es.degree, d.type == design::kBandReject);
}

std::vector<long double> finite_zeros(const Design& lp)
{
    std::vector<long double> zeros;
    for (int i = 1; i <= lp.Ps.degree; ++i)
        if (lp.tzeros.im[i] > 0)
            zeros.push_back(lp.tzeros.im[i]);
    return zeros;
}

Coefficients stored_coefficients(const numeric::Polynomial& p)
{
    Coefficients c(static_cast<std::size_t>(p.degree) + 1);
    for (int i = 0; i <= p.degree; ++i)
        c[i] = static_cast<Wide>(p.cte) * p.a[i];
    return c;
}

// E from its roots where they pair up as conjugates: the poles are what the design
// proved; else from the stored coefficients.
Coefficients polynomial_of(const numeric::Polynomial& p, const numeric::RootList& roots)
{
    Coefficients c = coefficients_from_roots(p.cte, roots, p.degree);
    return c.size() == static_cast<std::size_t>(p.degree) + 1 ? c : stored_coefficients(p);
}

bool sound(long double v) { return std::isfinite(v) && v > 0; }

bool elements_sound(const Circuit& c)
{
    for (const Element& e : c.elements) {
        if (sound(e.value))
            continue;
        const char* what = !std::isfinite(e.value) ? "not finite" : e.value < 0 ? "negative" : "zero";
        XREFUSE("Ladder element %s comes out %s (%.6Lg): this design has no such ladder\n", e.name.c_str(), what,
                e.value);
        return false;
    }
    return true;
}

bool load_is(const Prototype& p, long double ratio) { return std::fabs(p.load - ratio) <= 1e-6L * ratio; }

struct Terminations {
    long double scale = 1;         // the transmission's flat loss, 1 for none
    bool other_first_arm = false;  // the ratio is reached only with the other first arm
};

// The prototype between the terminations asked for where the design allows it: its own
// F where that gives the load, else the transmission scaled down by the flat loss the
// ratio needs.
Terminations take_apart(const Design& lp, const LadderOptions& o, Prototype& out)
{
    const Coefficients F = stored_coefficients(lp.Fs);
    const Coefficients P = stored_coefficients(lp.Ps);
    auto polished = [&](const Coefficients& f, const Coefficients& p) {
        Coefficients E = refined_E(f, p, lp.Es.cte, lp.poles, lp.Es.degree);
        return E.empty() ? polynomial_of(lp.Es, lp.poles) : E;
    };
    const Coefficients E = polished(F, P);
    out = synthesise_lowpass(E, F, finite_zeros(lp), o.first_series);
    const long double ratio = o.rl / o.rs;
    Coefficients lossy;
    long double c = 1;
    if (load_is(out, ratio) || !flat_loss_F(E, P, ratio, lossy, c))
        return {};
    Coefficients scaled = P;
    for (Wide& v : scaled)
        v *= c;
    // An even order reaches a ratio above or below one with one kind of first arm only.
    for (bool first_series : {o.first_series, !o.first_series})
        for (const Coefficients& f : {lossy, mirrored(lossy)}) {
            const Prototype p = synthesise_lowpass(polished(f, scaled), f, finite_zeros(lp), first_series);
            if (!load_is(p, ratio) || first_fault(p).arm != -1)
                continue;
            if (first_series != o.first_series)
                return {1, true};
            out = p;
            return {c, false};
        }
    return {};
}

}  // namespace

bool make_ladder(const Design& d, const LadderOptions& o, Ladder& out)
{
    if (!d.designed) {
        XREFUSE("No completed design to make a circuit of\n");
        return false;
    }
    if (d.anadig != design::kContinuous) {
        XREFUSE("A circuit needs a continuous design; this one is digital\n");
        return false;
    }
    Design lp;
    if (!prototype_of(d, lp)) {
        XREFUSE("The low-pass prototype of this design could not be made again\n");
        return false;
    }
    if (lp.Ps.degree >= lp.Es.degree) {
        XREFUSE("No LC ladder between resistors has this design's finite attenuation at infinity (all %d "
                "transmission zeros finite); an odd order would, or an irregular design with 2 transmission zeros "
                "at infinity (and 2 attenuation zeros at zero for equal terminations)\n",
                lp.Ps.degree);
        return false;
    }
    // The extraction pairs E with F term by term from the top.
    if (lp.Fs.degree != lp.Es.degree) {
        XREFUSE("No ladder is made of this design: its reflection is of degree %d, its order %d\n", lp.Fs.degree,
                lp.Es.degree);
        return false;
    }
    const Terminations terminations = take_apart(lp, o, out.prototype);
    const long double loss = terminations.scale;
    Scaling scaling{d.type, o.rs, d.normalization, 0};
    if (d.type == design::kBandPass || d.type == design::kBandReject)
        scaling.b = bandwidth_of(d, lp);
    out.circuit = realise(out.prototype, scaling);
    if (!elements_sound(out.circuit))
        return false;
    if (loss < 1) {
        XPRINTF("Terminations %.6Lg and %.6Lg ohm: a flat loss of %.4Lf dB, made up by the source voltage\n", o.rs,
                o.rl, -20 * std::log10(loss));
    }
    // The load the extraction ends with is the one asked for, but for rounding, unless
    // the design's reflection at DC needs another (an even-order Chebyshev filter
    // between equal terminations, or a ratio the flat loss cannot reach).
    if (std::fabs(out.circuit.rl - o.rl) > 1e-6L * o.rl) {
        XPRINTF("Load %.6Lg ohm: the termination this design needs (not the %.6Lg ohm asked for%s)\n",
                out.circuit.rl, o.rl,
                !terminations.other_first_arm ? ""
                : o.first_series              ? "; a shunt arm first reaches it"
                                              : "; a series arm first reaches it");
        return true;
    }
    out.circuit.rl = o.rl;
    out.circuit.elements.back().value = o.rl;
    // The ladder passes loss times the design's transmission: the source makes it up.
    out.circuit.source_voltage = 2 * std::sqrt(o.rs / o.rl) / loss;
    return true;
}

}  // namespace circuit
