#include "circuit/active_sections.h"

#include <cmath>

#include "cascade/export.h"
#include "circuit/design_response.h"
#include "circuit/nodal_analysis.h"
#include "messages/messages.h"
#include "messages/refusals.h"

namespace circuit {

using messages::XPRINTF;
using messages::XREFUSE;

namespace {

// An ideal op-amp as the netlist holds it.
constexpr long double kOpAmpGain = 1e9L;

class Sections {
public:
    Sections(Circuit& c, long double capacitor) : c_(c), cap_(capacitor) {}

    int node() { return ++c_.nodes; }

    void part(Part p, const std::string& name, int a, int b, long double v)
    {
        c_.elements.push_back({name + "_" + std::to_string(section_), p, a, b, v});
    }
    void resistor(const std::string& n, int a, int b, long double v) { part(Part::resistor, "R" + n, a, b, v); }
    void capacitor(const std::string& n, int a, int b, long double v) { part(Part::capacitor, "C" + n, a, b, v); }
    // Output o = gain (plus - minus).
    void amplifier(const std::string& n, int o, int plus, int minus)
    {
        c_.elements.push_back({"E" + n + "_" + std::to_string(section_), Part::amplifier, o, kGround, kOpAmpGain,
                               plus, minus});
    }
    void next_section() { ++section_; }

    // Each returns the section's output node.
    int first_order(int in, long double w, bool highpass)
    {
        const int a = node(), out = node();
        const long double r = 1 / (w * cap_);
        if (highpass) {
            capacitor("1", in, a, cap_);
            resistor("1", a, kGround, r);
        } else {
            resistor("1", in, a, r);
            capacitor("1", a, kGround, cap_);
        }
        amplifier("1", out, a, out);
        return out;
    }

    int sallen_key(int in, long double w, long double q, bool highpass)
    {
        const int a = node(), b = node(), out = node();
        const long double c = cap_;
        if (highpass) {
            capacitor("1", in, a, c);
            capacitor("2", a, b, c);
            resistor("1", a, out, 1 / (2 * q * w * c));
            resistor("2", b, kGround, 2 * q / (w * c));
        } else {
            const long double r = 1 / (2 * q * w * c);
            resistor("1", in, a, r);
            resistor("2", a, b, r);
            capacitor("1", a, out, 4 * q * q * c);
            capacitor("2", b, kGround, c);
        }
        amplifier("1", out, b, out);
        return out;
    }

    int mfb_lowpass(int in, long double w, long double q)
    {
        const int a = node(), m = node(), out = node();
        const long double c = cap_, r = 1 / (2 * q * w * c);
        resistor("1", in, a, r);
        capacitor("1", a, kGround, 8 * q * q * c);
        resistor("2", a, out, r);
        resistor("3", a, m, 1 / (4 * q * w * c));
        capacitor("2", m, out, c);
        amplifier("1", out, kGround, m);
        return out;
    }

    int mfb_highpass(int in, long double w, long double q)
    {
        const int a = node(), m = node(), out = node();
        const long double c = cap_;
        capacitor("1", in, a, c);
        capacitor("2", a, m, c);
        capacitor("3", a, out, c);
        resistor("1", a, kGround, 1 / (3 * q * w * c));
        resistor("2", m, out, 3 * q / (w * c));
        amplifier("1", out, kGround, m);
        return out;
    }

    int mfb_bandpass(int in, long double w, long double q)
    {
        const int a = node(), m = node(), out = node();
        const long double c = cap_, r = 1 / (q * w * c);
        resistor("1", in, a, r);
        resistor("2", a, kGround, r);
        capacitor("1", a, out, c);
        capacitor("2", a, m, c);
        resistor("3", m, out, 2 * q / (w * c));
        amplifier("1", out, kGround, m);
        return out;
    }

    // -(k2 s^2 + k1 s + k0) / (s^2 + s w/q + w^2): a lossy and a plain integrator and an
    // inverter in a loop, the input fed forward into both integrators; any numerator of
    // positive coefficients, a notch's among them.
    int three_amplifier(int in, long double w, long double q, long double k2, long double k1, long double k0)
    {
        const int a1 = node(), o1 = node(), a2 = node(), o2 = node(), a3 = node(), o3 = node();
        const long double c = cap_, r = 1 / (w * c);
        capacitor("1", o1, a1, c);
        resistor("q", o1, a1, q * r);
        resistor("f", o3, a1, r);
        if (k2 != 0)
            capacitor("k", in, a1, k2 * c);
        if (k1 != 0)
            resistor("k", in, a1, 1 / (k1 * c));
        resistor("2", o1, a2, r);
        capacitor("2", o2, a2, c);
        resistor("z", in, a2, r * w * w / k0);
        resistor("3", o2, a3, r);
        resistor("4", o3, a3, r);
        amplifier("1", o1, kGround, a1);
        amplifier("2", o2, kGround, a2);
        amplifier("3", o3, kGround, a3);
        return o1;
    }

private:
    Circuit& c_;
    long double cap_;
    int section_ = 1;
};

bool negligible(long double v, long double scale) { return std::fabs(v) <= 1e-12L * scale; }

int place_section(Sections& s, int in, const cascade::ExportSection& e, ActiveFamily family)
{
    const long double scale = std::max({std::fabs(e.b[0]), std::fabs(e.b[1]), std::fabs(e.b[2])});
    // Continuous sections hold s^2, s, 1 in slots 0, 1, 2 whatever their order.
    if (e.order == 1)
        return s.first_order(in, e.a[2] / e.a[1], negligible(e.b[2], scale));
    const long double w = std::sqrt(e.a[2]), q = w / e.a[1];
    const bool lowpass = negligible(e.b[0], scale) && negligible(e.b[1], scale);
    const bool highpass = negligible(e.b[1], scale) && negligible(e.b[2], scale);
    const bool bandpass = negligible(e.b[0], scale) && negligible(e.b[2], scale);
    if (bandpass)
        return s.mfb_bandpass(in, w, q);
    if (lowpass || highpass) {
        if (family == ActiveFamily::sallen_key)
            return s.sallen_key(in, w, q, highpass);
        return highpass ? s.mfb_highpass(in, w, q) : s.mfb_lowpass(in, w, q);
    }
    return s.three_amplifier(in, w, q, e.b[0], negligible(e.b[1], scale) ? 0 : e.b[1], e.b[2]);
}

// The frequency of the largest response on a wide logarithmic grid: where the constant
// that matches the circuit to the design is best measured.
long double reference_frequency(const design::Design& d)
{
    long double best = d.normalization, peak = 0;
    for (int i = 0; i <= 400; ++i) {
        const long double w = d.normalization * std::pow(10.0L, -2 + 4.0L * i / 400);
        const long double m = std::abs(design_response(d, w));
        if (m > peak)
            peak = m, best = w;
    }
    return best;
}

bool elements_sound(const Circuit& c)
{
    for (const Element& e : c.elements) {
        if (std::isfinite(e.value) && e.value > 0)
            continue;
        XREFUSE("Active element %s comes out %s (%.6Lg): this section has no such realisation\n", e.name.c_str(),
                std::isfinite(e.value) ? (e.value < 0 ? "negative" : "zero") : "not finite", e.value);
        return false;
    }
    return true;
}

}  // namespace

bool make_active(const design::Design& d, const ActiveOptions& o, Circuit& out)
{
    if (d.designed && d.anadig != design::kContinuous) {
        XREFUSE("A circuit needs a continuous design; this one is digital\n");
        return false;
    }
    cascade::ExportedCascade cascade;
    if (!cascade::export_cascade(d, cascade))
        return false;
    out = Circuit{};
    out.rl = o.rl;
    Sections s(out, o.capacitor);
    int node = kSourceNode;
    for (const cascade::ExportSection& e : cascade.sections) {
        node = place_section(s, node, e, o.family);
        s.next_section();
    }
    out.output = node;
    out.elements.push_back({"Rl", Part::resistor, node, kGround, o.rl});
    if (!elements_sound(out))
        return false;
    const long double w = reference_frequency(d);
    out.source_voltage = 1;
    out.source_voltage = (design_response(d, w) / output_voltage(out, w)).real();
    return true;
}

}  // namespace circuit
