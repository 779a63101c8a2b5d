#include "circuit/netlist.h"

#include <cmath>

namespace circuit {

namespace {

const char* kind_name(Part p)
{
    switch (p) {
    case Part::resistor: return "resistor";
    case Part::inductor: return "inductor";
    case Part::capacitor: return "capacitor";
    default: return "amplifier";
    }
}

const char* unit_of(Part p)
{
    switch (p) {
    case Part::resistor: return "ohm";
    case Part::inductor: return "H";
    case Part::capacitor: return "F";
    default: return "V/V";
    }
}

std::string nodes_of(const Circuit& c, const Element& e)
{
    std::string text = node_name(c, e.a) + " " + node_name(c, e.b);
    if (e.part == Part::amplifier)
        text += " " + node_name(c, e.plus) + " " + node_name(c, e.minus);
    return text;
}

// A line of the .ac analysis: decades at the plot's density on a logarithmic scale, the
// plot's points on a linear one; ngspice needs a start above zero.
void add_sweep(design::TextFile& f, const Sweep& s)
{
    // A logarithmic plot starting at zero is drawn linear, and so is it swept.
    if (s.logarithmic && s.fmin > 0 && s.fmax > s.fmin) {
        const long double decades = std::log10(s.fmax / s.fmin);
        const long double per_decade = std::max(1.0L, std::ceil(s.segments / std::max(decades, 1e-3L)));
        f.add(".ac dec %.0Lf %.15Le %.15Le\n", per_decade, s.fmin, s.fmax);
        return;
    }
    const long double step = (s.fmax - s.fmin) / s.segments;
    const long double start = s.fmin > 0 ? s.fmin : step;
    f.add(".ac lin %d %.15Le %.15Le\n", s.fmin > 0 ? s.segments + 1 : s.segments, start, s.fmax);
}

}  // namespace

design::TextFile element_table(const Circuit& c, const std::string& what, const std::vector<long double>& snapped)
{
    design::TextFile f;
    if (c.rs > 0)
        f.add("# %s; source %.6Lg ohm, load %.6Lg ohm\n", what.c_str(), c.rs, c.rl);
    else
        f.add("# %s; ideal source, load %.6Lg ohm\n", what.c_str(), c.rl);
    f.add("# %-8s %-10s %-16s %-26s %s\n", "element", "kind", "nodes", "value", "snapped");
    for (std::size_t i = 0; i < c.elements.size(); ++i) {
        const Element& e = c.elements[i];
        char snap[40] = "-";
        if (snapped.size() == c.elements.size())
            std::snprintf(snap, sizeof snap, "%.6Lg", snapped[i]);
        f.add("%-10s %-10s %-16s %.15Le %-4s %s\n", e.name.c_str(), kind_name(e.part), nodes_of(c, e).c_str(),
              e.value, unit_of(e.part), snap);
    }
    return f;
}

design::TextFile spice_netlist(const Circuit& c, const std::string& what, const Sweep& sweep)
{
    design::TextFile f;
    f.add("* %s\n", what.c_str());
    f.add("Vin in 0 AC %.15Le\n", c.source_voltage);
    for (const Element& e : c.elements)
        f.add("%s %s %.15Le\n", e.name.c_str(), nodes_of(c, e).c_str(), e.value);
    add_sweep(f, sweep);
    f.add(".end\n");
    return f;
}

}  // namespace circuit
